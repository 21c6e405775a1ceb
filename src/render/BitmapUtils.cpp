/*
 * Works on one byte buffer that each operation takes as input and replaces with its result: it is
 * filled from memory or a file, packed, enciphered, turned back, saved, or drawn onto an image.
 * Turning back must run in reverse order, with the matching unpacker: data packed and then
 * encrypted has to be decrypted first. Both packed forms start with the plain length in four
 * bytes, low byte first. Most operations return nothing, so a caller learns of trouble from the
 * failure list, which grows with each failure.
 */
#include "render/BitmapUtils.h"

#include <nettle/arcfour.h>
#include <nettle/md5.h>
#include <zlib.h>

#include <QLoggingCategory>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/codepage.h"
#include "platform/text.h"
#include "render/lznt1.h"
#include "tarvolis_settings.h"

Q_LOGGING_CATEGORY(lcBitmapUtils, "tarvolis.render.bitmap", QtWarningMsg)

namespace {

constexpr size_t BmpHeaders = 54;  // file header 14 + information header 40

// Reads low byte first. Each byte is widened to unsigned before shifting, so a top byte of 0x80 or
// more does not shift into a sign bit. The caller must know that at + 3 lies inside the buffer.
int32_t readInt32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                              static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t readUint16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

// Replaces everything in `out`, so the packed data must be appended afterwards. A length of 300
// becomes 2C 01 00 00.
void putLength(std::vector<uint8_t>& out, int32_t n) {
  const auto u = static_cast<uint32_t>(n);
  out = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
         static_cast<uint8_t>(u >> 24)};
}

}  // namespace

namespace render {

// Only the first five bytes of the MD5 digest count, but all 16 bytes, zeros included, go to the
// cipher as its key. Shortening the result to five bytes would give a different key stream, and
// existing data would no longer decipher.
std::vector<uint8_t> bitmapCipherKey(const std::string& key) {
  md5_ctx md5;
  md5_init(&md5);
  md5_update(&md5, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
  uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&md5, sizeof digest, digest);
  // A 40-bit key: five digest bytes, the rest zero salt.
  std::vector<uint8_t> out(16, 0);
  std::memcpy(out.data(), digest, 5);
  return out;
}

// RC4 is its own inverse, so encrypting and decrypting both call this. The context is set up anew
// each time, so the key stream starts from its beginning on every call.
std::vector<uint8_t> rc4(const std::vector<uint8_t>& key, std::vector<uint8_t> data) {
  arcfour_ctx ctx;
  arcfour_set_key(&ctx, key.size(), key.data());
  if (!data.empty()) arcfour_crypt(&ctx, data.size(), data.data(), data.data());
  return data;
}

}  // namespace render

void BitmapUtils::record(uint32_t number, std::string text) {
  failures_.push_back({FailureBase + number, FailureSource, std::move(text)});
  qCDebug(lcBitmapUtils).noquote() << "bitmap utility failure" << number
                                   << platform::toUnicode(failures_.back().Description);
}

// Keeps the system's error code as it is, whereas record adds FailureBase to its number.
void BitmapUtils::recordPlatform(int code, std::string text) {
  failures_.push_back({static_cast<uint32_t>(code), FailureSource, std::move(text)});
}

bool BitmapUtils::checkByteLocation(size_t n) { return buffer_.size() >= n; }

int32_t BitmapUtils::ImageWidth() const { return buffer_.size() < BmpHeaders ? 0 : readInt32(buffer_, 18); }
int32_t BitmapUtils::ImageHeight() const { return buffer_.size() < BmpHeaders ? 0 : readInt32(buffer_, 22); }

// Returns a null image after recording a failure, so callers need only test isNull. The buffer
// itself stays unchanged.
QImage BitmapUtils::decodeBitmap() {
  if (!checkByteLocation(BmpHeaders)) {
    record(1003, "Cannot read byte location.");
    return {};
  }
  // Everything the headers promise must lie inside the buffer before a byte is
  // copied out of it.
  const int32_t offset = readInt32(buffer_, 10);
  const int32_t infoSize = readInt32(buffer_, 14);
  const int64_t width = readInt32(buffer_, 18);
  const int64_t height = readInt32(buffer_, 22);
  const uint16_t bits = readUint16(buffer_, 28);
  const int32_t compression = readInt32(buffer_, 30);
  // A negative height marks rows stored top to bottom. It was widened to 64 bits, so negating even
  // the lowest int32_t value fits.
  const int64_t rows = height < 0 ? -height : height;
  // Rows are padded to whole groups of four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32
  // = 3 groups, so 12 bytes.
  const int64_t stride = ((width * bits + 31) / 32) * 4;
  const bool headerFits =
      buffer_[0] == 'B' && buffer_[1] == 'M' && infoSize >= 40 && static_cast<int64_t>(14) + infoSize <= offset;
  const bool sizeFits = width > 0 && rows > 0 && width <= 32767 && rows <= 32767 &&
                        (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32) &&
                        (compression == 0 || compression == 3);
  // The size test stands before the product, so stride * rows is worked out only for sides up to
  // 32767. At 32 bits a pixel that can still pass the int32_t range, hence the 64-bit sum.
  if (!headerFits || !sizeFits || offset < 0 ||
      static_cast<int64_t>(offset) + stride * rows > static_cast<int64_t>(buffer_.size())) {
    record(1005, "Unable to create bitmap.");
    return {};
  }
  QImage picture;
  if (!picture.loadFromData(buffer_.data(), static_cast<int>(buffer_.size()), "BMP")) {
    record(1005, "Unable to create bitmap.");
    return {};
  }
  return picture.convertToFormat(QImage::Format_ARGB32);
}

void BitmapUtils::Blt(QImage& hDestDC) {
  if (!checkByteLocation(BmpHeaders)) {
    record(1003, "Cannot read byte location.");
    return;
  }
  if (hDestDC.isNull()) {
    record(1004, "Error creating device context.");
    return;
  }
  const QImage picture = decodeBitmap();
  // decodeBitmap has already recorded why.
  if (picture.isNull()) return;
  // A plain copy: every pixel, alpha included, replaces the one below.
  const int w = std::min(picture.width(), hDestDC.width());
  // Drawing starts at the top left corner of both images, and whatever exceeds the smaller one is
  // cut off, not scaled.
  const int h = std::min(picture.height(), hDestDC.height());
  // With both images in the same pixel format, rows can be copied as raw bytes.
  const QImage source = picture.convertToFormat(hDestDC.format());
  const int bytes = source.depth() / 8;
  for (int y = 0; y < h; ++y) std::memcpy(hDestDC.scanLine(y), source.constScanLine(y), static_cast<size_t>(w) * bytes);
}

// The packing must finish before putLength, which overwrites the plain bytes.
void BitmapUtils::CompressByteData() {
  const std::vector<uint8_t> packed = render::lznt1Compress(buffer_.data(), buffer_.size());
  putLength(buffer_, static_cast<int32_t>(buffer_.size()));
  buffer_.insert(buffer_.end(), packed.begin(), packed.end());
}

void BitmapUtils::DecompressByteData() {
  // Too short to hold a length: the buffer stays as it is and no failure is recorded.
  if (buffer_.size() < 4) return;
  const int32_t n = readInt32(buffer_, 0);
  const std::vector<uint8_t> packed(buffer_.begin() + 4, buffer_.end());
  // Cleared before the checks, so a failure below leaves an empty buffer, not the packed bytes.
  buffer_.clear();
  // The length comes from the file: it may not ask for more than a picture needs.
  if (n < 0 || n > settings::BitmapMaxUnpackedBytes) {
    record(1014, "An unknown error occured. (0) declared length " + std::to_string(n) + " out of range");
    return;
  }
  std::vector<uint8_t> plain;
  if (!render::lznt1Decompress(packed.data(), packed.size(), plain, static_cast<size_t>(n))) {
    record(1014, "An unknown error occured. (0) damaged LZNT1 data");
    return;
  }
  // The area is the declared length, whatever part of it the data filled.
  plain.resize(static_cast<size_t>(n), 0);
  buffer_ = std::move(plain);
}

void BitmapUtils::CompressByteData_ZLib() {
  const auto n = static_cast<uLong>(buffer_.size());
  const std::vector<uint8_t> plain = std::move(buffer_);
  buffer_.clear();
  // At least 32 bytes, and never too small for what zlib may make of the data.
  uLongf capacity = std::max<uLong>({n, 32, compressBound(n)});
  std::vector<uint8_t> packed(capacity);
  const int rc = compress(packed.data(), &capacity, plain.data(), n);
  if (rc != Z_OK) {
    record(1014, "An unknown error occured. (" + std::to_string(rc) + ") " + zError(rc));
    return;
  }
  // compress has set capacity to the bytes it really wrote.
  packed.resize(capacity);
  putLength(buffer_, static_cast<int32_t>(n));
  buffer_.insert(buffer_.end(), packed.begin(), packed.end());
}

void BitmapUtils::DecompressByteData_ZLib() {
  if (buffer_.size() < 4) return;
  const int32_t n = readInt32(buffer_, 0);
  const std::vector<uint8_t> packed(buffer_.begin() + 4, buffer_.end());
  buffer_.clear();
  // The length comes from the file: it may not ask for more than a picture needs.
  if (n < 0 || n > settings::BitmapMaxUnpackedBytes) {
    record(1014, "An unknown error occured. (" + std::to_string(Z_DATA_ERROR) + ") declared length " +
                     std::to_string(n) + " out of range");
    return;
  }
  std::vector<uint8_t> plain(static_cast<size_t>(n));
  // Holds the room available going in and the bytes produced coming out. Data that unpacks to more
  // than the declared length ends in an error from zlib.
  uLongf length = static_cast<uLongf>(n);
  // uncompress wants a non-null output even for an empty result.
  uint8_t none = 0;
  const int rc =
      uncompress(plain.empty() ? &none : plain.data(), &length, packed.data(), static_cast<uLong>(packed.size()));
  if (rc != Z_OK) {
    record(1014, "An unknown error occured. (" + std::to_string(rc) + ") " + zError(rc));
    return;
  }
  // Shrinks to what was really unpacked, unlike the LZNT1 form, which fills up to the declared
  // length with zeros.
  plain.resize(length);
  buffer_ = std::move(plain);
}

void BitmapUtils::EncryptByteData(const std::string& key) {
  // Spaces around the key do not count, and DecryptByteData trims the same way, so " abc" and
  // "abc" are one key.
  const std::string k = platform::trim(key);
  if (k.empty()) {
    record(1012, "Key cannot be empty.");
    return;
  }
  // Each byte stands for a character of the code page; Windows-1250 maps every
  // byte to a character and back, so the bytes go to the cipher unchanged.
  const std::vector<uint8_t> cipher = render::rc4(render::bitmapCipherKey(k), buffer_);
  std::vector<uint8_t> doubled;
  doubled.reserve(cipher.size() * 2);
  for (uint8_t c : cipher) {
    // Each cipher byte is stored as its character's 16-bit code, low byte first: 0x8A is U+0160 in
    // Windows-1250 and becomes 60 01. The buffer doubles in size.
    const char32_t u = platform::cp1250ToCodePoint(c);
    doubled.push_back(static_cast<uint8_t>(u & 0xFF));
    doubled.push_back(static_cast<uint8_t>((u >> 8) & 0xFF));
  }
  buffer_ = std::move(doubled);
}

void BitmapUtils::DecryptByteData(const std::string& key) {
  const std::string k = platform::trim(key);
  if (k.empty()) {
    record(1012, "Key cannot be empty.");
    return;
  }
  // The enciphered form holds two bytes per character; half a character is not ours.
  if (buffer_.size() % 2 != 0) {
    record(1011, "Error during CryptDecrypt.");
    return;
  }
  std::vector<uint8_t> cipher;
  cipher.reserve(buffer_.size() / 2);
  // Joins each pair back into a code and maps it to its byte: 60 01 gives 0x0160, then 0x8A.
  for (size_t i = 0; i < buffer_.size(); i += 2)
    cipher.push_back(platform::codePointToCp1250(static_cast<char32_t>(buffer_[i] | buffer_[i + 1] << 8)));
  buffer_ = render::rc4(render::bitmapCipherKey(k), std::move(cipher));
}

void BitmapUtils::SaveByteData(const std::string& Filename) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone still counts as
  // existing.
  if (std::filesystem::exists(std::filesystem::symlink_status(Filename, ec))) {
    record(1002, "File already exists.");
    return;
  }
  std::ofstream out(Filename, std::ios::binary);
  if (out) out.write(reinterpret_cast<const char*>(buffer_.data()), static_cast<std::streamsize>(buffer_.size()));
  if (!out) recordPlatform(errno, std::strerror(errno));
}

// Reads into a separate vector and swaps it in only at the end, so a failed load keeps the
// buffer's earlier content.
void BitmapUtils::LoadByteData(const std::string& Filename) {
  std::error_code ec;
  const auto status = std::filesystem::status(Filename, ec);
  if (ec || !std::filesystem::is_regular_file(status)) {
    const int code = ec ? ec.value() : std::filesystem::is_directory(status) ? EISDIR : ENOENT;
    recordPlatform(code, std::strerror(code));
    return;
  }
  const uintmax_t length = std::filesystem::file_size(Filename, ec);
  // A packed picture is at most twice its packed form; anything far larger is not one.
  if (ec || length > static_cast<uintmax_t>(4 * settings::BitmapMaxUnpackedBytes)) {
    recordPlatform(ec ? ec.value() : EFBIG, ec ? ec.message() : std::strerror(EFBIG));
    return;
  }
  std::vector<uint8_t> data(static_cast<size_t>(length));
  std::ifstream in(Filename, std::ios::binary);
  // An empty file skips the read and loads as an empty buffer.
  if (in && length > 0) in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(length));
  if (!in) {
    recordPlatform(EIO, "Cannot read the file.");
    return;
  }
  buffer_ = std::move(data);
}

// Copies the bytes, so the caller keeps its own memory. A bad argument is both added to the list
// and thrown, with the buffer unchanged.
void BitmapUtils::SetByteData(const uint8_t* MemPtr, int32_t DataLen) {
  if (DataLen <= 0 || MemPtr == nullptr) {
    record(1003, "Invalid length passed to SetByteData(). Data Length must be a positive value greater than 0.");
    throw failures_.back();
  }
  buffer_.assign(MemPtr, MemPtr + DataLen);
}
