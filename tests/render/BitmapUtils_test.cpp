/*
 * Takes byte buffers through the steps of a packed picture: load, decrypt, unpack and draw, and
 * the way back for packing. The steps share the one buffer inside a BitmapUtils and work on what
 * the step before left there, so their order matters: packing compresses before it encrypts, and
 * reading decrypts before it unpacks. Failures go onto a list that the tests look at after a run
 * of calls; an empty SetByteData also throws. The pictures are mostly built here byte by byte.
 */
#include "render/BitmapUtils.h"

#include <gtest/gtest.h>

#include <zlib.h>
#include <QCryptographicHash>

#include "platform/codepage.h"
#include "support/temp_folder.h"
#include "tarvolis_settings.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the lowest byte first, as BMP headers need it. Going through uint32_t makes a negative
// number shift as its plain bit pattern. The four bytes must already exist in b.
void put32(Bytes& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// A 24-bit bottom-up BMP of w x h pixels, each (x, y) coloured by colour(x, y).
Bytes bmp(int w, int h, QRgb (*colour)(int, int)) {
  // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4
  // gives 16.
  const int stride = (w * 3 + 3) / 4 * 4;
  Bytes b(54 + static_cast<size_t>(stride) * h, 0);
  b[0] = 'B', b[1] = 'M';
  put32(b, 2, static_cast<int32_t>(b.size()));
  // Pixels start after the 14-byte file header and the 40-byte info header.
  put32(b, 10, 54);
  put32(b, 14, 40);
  put32(b, 18, w);
  put32(b, 22, h);
  b[26] = 1, b[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = colour(x, y);
      // The bottom row is stored first, so y = 0 lands in the last row of the data.
      const size_t at = 54 + static_cast<size_t>(h - 1 - y) * stride + x * 3;
      b[at] = static_cast<uint8_t>(qBlue(c)), b[at + 1] = static_cast<uint8_t>(qGreen(c)),
      b[at + 2] = static_cast<uint8_t>(qRed(c));
    }
  return b;
}

// Neighbouring pixels differ, so a swapped axis, a flipped picture or a shifted row shows up. The
// products fit a byte up to x = 6 and y = 4.
QRgb sheetColour(int x, int y) { return qRgb(x * 40, y * 60, (x + y) % 2 ? 255 : 0); }

// The bytes must not be empty, because SetByteData throws on a null pointer with length 0.
BitmapUtils holding(const Bytes& bytes) {
  BitmapUtils b;
  b.SetByteData(bytes.data(), static_cast<int32_t>(bytes.size()));
  return b;
}

// 0 stands for no failure, which also keeps back() away from an empty list.
uint32_t lastNumber(const BitmapUtils& b) { return b.failures().empty() ? 0 : b.failures().back().Number; }

TEST(BitmapUtils, Rc4AndItsKeyAreTheStandardOnes) {
  // "Key" and "Plaintext" are a widely published RC4 test pair.
  const std::string k = "Key";
  const Bytes cipher = render::rc4(Bytes(k.begin(), k.end()), Bytes{'P', 'l', 'a', 'i', 'n', 't', 'e', 'x', 't'});
  EXPECT_EQ(cipher, (Bytes{0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3}));
  const QByteArray md5 = QCryptographicHash::hash("8605", QCryptographicHash::Md5);
  Bytes expected(16, 0);
  // The key is 16 bytes long, but just the first five come from the MD5 digest; the other eleven
  // stay zero.
  for (int i = 0; i < 5; ++i) expected[i] = static_cast<uint8_t>(md5[i]);
  EXPECT_EQ(render::bitmapCipherKey("8605"), expected);
}

TEST(BitmapUtils, EncryptionDoublesEveryByteAsItsCodePageCharacterAndDecryptionUndoesIt) {
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  BitmapUtils b = holding(all);
  b.EncryptByteData("  tajne ");
  ASSERT_EQ(b.ByteDataLen(), 512);
  // The expected cipher uses the key without blanks, which shows that EncryptByteData trims its
  // key text.
  const Bytes cipher = render::rc4(render::bitmapCipherKey("tajne"), all);
  for (size_t i = 0; i < cipher.size(); ++i) {
    // Each cipher byte was turned into a two-byte character, low byte first, so 256 bytes became
    // 512.
    const char32_t u = static_cast<char32_t>(b.buffer()[2 * i] | b.buffer()[2 * i + 1] << 8);
    ASSERT_EQ(u, platform::cp1250ToCodePoint(cipher[i])) << i;
  }
  b.DecryptByteData("tajne");
  EXPECT_EQ(b.buffer(), all);
  EXPECT_TRUE(b.failures().empty());
}

TEST(BitmapUtils, ZlibKeepsItsLengthInFrontAndRoundTrips) {
  const Bytes ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  BitmapUtils b = holding(ten);
  b.CompressByteData_ZLib();
  ASSERT_GE(b.ByteDataLen(), 4);
  // The four bytes in front hold the unpacked length, here 10, lowest byte first.
  EXPECT_EQ(Bytes(b.buffer().begin(), b.buffer().begin() + 4), (Bytes{0x0A, 0, 0, 0}));
  b.DecompressByteData_ZLib();
  EXPECT_EQ(b.buffer(), ten);
  // Data that packs worse than its own size still packs whole.
  Bytes noise(5000);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  BitmapUtils n = holding(noise);
  n.CompressByteData_ZLib();
  n.DecompressByteData_ZLib();
  EXPECT_EQ(n.buffer(), noise);
  EXPECT_TRUE(n.failures().empty());

  // Three bytes are too few for the length in front, so unpacking leaves the buffer as it was.
  BitmapUtils three = holding({7, 8, 9});
  three.DecompressByteData_ZLib();
  EXPECT_EQ(three.buffer(), (Bytes{7, 8, 9}));
}

TEST(BitmapUtils, EachFailureIsRecordedWithItsCodeAndLeavesTheBufferAsStated) {
  testsupport::TempProgramFolder folder;
  folder.write("taken.bin", "x");
  Bytes packed = {10, 0, 0, 0, 0x78, 0x9C, 0xFF, 0xFF};  // a zlib head, then rubbish
  // These four bytes read as 2147483647, the largest int32_t; the next buffer's read as -1.
  Bytes tooLong = {0xFF, 0xFF, 0xFF, 0x7F, 0x78, 0x9C};
  Bytes negative = {0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x9C};
  Bytes shortPicture = bmp(4, 4, sheetColour);
  // A 4 x 4 picture has 12-byte rows and 102 bytes in all. With 97 left, the headers are still
  // whole and just the row stored last is short.
  shortPicture.resize(shortPicture.size() - 5);  // the last row is cut off
  Bytes farOffset = bmp(2, 2, sheetColour);
  put32(farOffset, 10, 1 << 30);
  Bytes hugeWidth = bmp(2, 2, sheetColour);
  // Three bytes for each pixel of such a width no longer fit in 32 bits, so the row size cannot be
  // worked out in int32_t.
  put32(hugeWidth, 18, 0x7FFFFFFF);
  struct Case {
    const char* what;
    Bytes start;
    std::function<void(BitmapUtils&)> act;
    uint32_t number;
    Bytes after;
  } cases[] = {
      {"save onto a file that exists",
       {1, 2},
       [&](BitmapUtils& b) { b.SaveByteData(folder.file("taken.bin").string()); },
       1002,
       {1, 2}},
      {"draw from a short buffer",
       {1, 2},
       [](BitmapUtils& b) {
         QImage i(4, 4, QImage::Format_ARGB32);
         b.Blt(i);
       },
       1003,
       {1, 2}},
      {"draw into no picture", bmp(2, 2, sheetColour),
       [](BitmapUtils& b) {
         QImage none;
         b.Blt(none);
       },
       1004, bmp(2, 2, sheetColour)},
      {"pixels cut short", shortPicture,
       [](BitmapUtils& b) {
         QImage i(4, 4, QImage::Format_ARGB32);
         b.Blt(i);
       },
       1005, shortPicture},
      {"pixel offset past the end", farOffset,
       [](BitmapUtils& b) {
         QImage i(4, 4, QImage::Format_ARGB32);
         b.Blt(i);
       },
       1005, farOffset},
      {"width past any picture", hugeWidth,
       [](BitmapUtils& b) {
         QImage i(4, 4, QImage::Format_ARGB32);
         b.Blt(i);
       },
       1005, hugeWidth},
      {"half a character", {1, 2, 3}, [](BitmapUtils& b) { b.DecryptByteData("k"); }, 1011, {1, 2, 3}},
      {"blank key", {1, 2}, [](BitmapUtils& b) { b.EncryptByteData("   "); }, 1012, {1, 2}},
      {"damaged stream", packed, [](BitmapUtils& b) { b.DecompressByteData_ZLib(); }, 1014, {}},
      {"declared length too long", tooLong, [](BitmapUtils& b) { b.DecompressByteData_ZLib(); }, 1014, {}},
      {"declared length negative", negative, [](BitmapUtils& b) { b.DecompressByteData_ZLib(); }, 1014, {}},
      {"LZNT1 length past any picture", {1, 2, 3, 4, 5}, [](BitmapUtils& b) { b.DecompressByteData(); }, 1014, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh object, so the last failure belongs to its own call. Failed unpacking
    // empties the buffer, while the other failures in the table keep it.
    BitmapUtils b = holding(c.start);
    c.act(b);
    EXPECT_EQ(lastNumber(b), BitmapUtils::FailureBase + c.number);
    EXPECT_EQ(b.failures().back().Source, "Bitmap Utility Class");
    EXPECT_EQ(b.buffer(), c.after);
  }
  EXPECT_EQ(folder.read("taken.bin"), "x");

  BitmapUtils empty;
  // This failure is both thrown and recorded, so the list can be checked after the exception.
  EXPECT_THROW(empty.SetByteData(nullptr, 0), BitmapFailure);
  EXPECT_EQ(lastNumber(empty), BitmapUtils::FailureBase + 1003);
  EXPECT_EQ(empty.ImageWidth(), 0);
  empty.LoadByteData(folder.file("missing.bin").string());
  // File errors carry the plain errno value, without FailureBase added.
  EXPECT_EQ(lastNumber(empty), static_cast<uint32_t>(ENOENT));
  EXPECT_EQ(empty.ByteDataLen(), 0);
  BitmapUtils kept = holding({4, 5});
  kept.LoadByteData(folder.path().string());  // a folder is no file
  // A failed load does not cost the object the bytes it already held.
  EXPECT_EQ(lastNumber(kept), static_cast<uint32_t>(EISDIR));
  EXPECT_EQ(kept.buffer(), (Bytes{4, 5}));
}

TEST(BitmapUtils, APackedEmoticonSheetReadsBackToItsPicture) {
  testsupport::TempProgramFolder folder;
  const Bytes sheet = bmp(5, 3, sheetColour);
  // Our packer: zlib behind its length, then enciphered with the key text.
  BitmapUtils packer = holding(sheet);
  packer.CompressByteData_ZLib();
  packer.EncryptByteData(settings::GfxPassword);
  packer.SaveByteData(folder.file("emoticons.vyq").string());
  ASSERT_TRUE(packer.failures().empty());

  BitmapUtils reader;
  reader.LoadByteData(folder.file("emoticons.vyq").string());
  // The blanks around the key must not matter, as the packer used it without them.
  reader.DecryptByteData(std::string(" ") + settings::GfxPassword + " ");
  reader.DecompressByteData_ZLib();
  ASSERT_EQ(reader.buffer(), sheet);
  EXPECT_EQ(reader.ImageWidth(), 5);
  EXPECT_EQ(reader.ImageHeight(), 3);
  // The box is one pixel wider and higher than the sheet, so the last column and row must keep
  // their fill.
  QImage box(6, 4, QImage::Format_ARGB32);
  box.fill(qRgb(1, 2, 3));
  reader.Blt(box);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(box.pixel(x, y), x < 5 && y < 3 ? sheetColour(x, y) : qRgb(1, 2, 3)) << x << "," << y;
  EXPECT_TRUE(reader.failures().empty());
}

TEST(BitmapUtils, TheFixtureSheetFromTheIndependentPackerDecodesToItsPicture) {
  BitmapUtils reader;
  reader.LoadByteData(std::string(TARVOLIS_FIXTURES) + "/editors/emoticons.vyq");
  reader.DecryptByteData(" 8605 ");  // the key text the fixture was packed with
  reader.DecompressByteData_ZLib();
  ASSERT_TRUE(reader.failures().empty());
  ASSERT_EQ(reader.ImageWidth(), 4);
  ASSERT_EQ(reader.ImageHeight(), 3);
  QImage box(4, 3, QImage::Format_ARGB32);
  // The fill is transparent, so a pixel that Blt skipped cannot match the opaque palette.
  box.fill(0);
  reader.Blt(box);
  const QRgb palette[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(box.pixel(x, y), palette[(x + y) % 4]) << x << "," << y;
}

TEST(BitmapUtils, EveryDamageToAPackedSheetIsRecordedOrTheSheetReadsWhole) {
  BitmapUtils whole;
  whole.LoadByteData(std::string(TARVOLIS_FIXTURES) + "/editors/emoticons.vyq");
  const Bytes packed = whole.buffer();
  ASSERT_FALSE(packed.empty());
  // Every cut and every flipped byte: each step either works or records why.
  for (size_t n = 0; n <= packed.size() + 1; ++n) {
    Bytes damaged = packed;
    if (n < packed.size()) {
      // XOR with a value other than 0 is sure to change the byte.
      damaged[n] ^= 0x5A;
    } else {
      damaged.resize(packed.size() / 2);
    }
    // An empty buffer cannot go through holding, which would throw, so a default object takes its
    // place.
    BitmapUtils b = damaged.empty() ? BitmapUtils{} : holding(damaged);
    b.DecryptByteData("8605");
    b.DecompressByteData_ZLib();
    QImage box(8, 8, QImage::Format_ARGB32);
    // The three steps run whatever the one before did, so each must cope with an empty or
    // half-spoilt buffer.
    b.Blt(box);
    // Damage may leave the picture readable; then the width of 4 shows that its header came
    // through.
    EXPECT_TRUE(!b.failures().empty() || b.ImageWidth() == 4) << n;
  }
}

}  // namespace
