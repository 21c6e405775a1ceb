// LZNT1: round trips through the bitmap utility, and streams made by hand for
// every kind of chunk and item, every split of a back-reference's offset and
// length bits, and every fault a stream can have.
#include "render/lznt1.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "render/BitmapUtils.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
void put16(Bytes& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
// A chunk's header: the stored bytes after it, the signature, the flag.
Bytes chunk(bool compressed, const Bytes& stored) {
  Bytes out;
  put16(out, (compressed ? 0x8000u : 0u) | 0x3000u | static_cast<unsigned>(stored.size() - 1));
  out.insert(out.end(), stored.begin(), stored.end());
  return out;
}
// Literals in flag groups of eight, then one back-reference token.
Bytes literalsThenToken(const Bytes& literals, unsigned token) {
  Bytes out;
  size_t k = 0;
  for (;;) {
    const size_t group = std::min<size_t>(8, literals.size() - k);
    const bool tokenHere = group < 8;
    out.push_back(tokenHere ? static_cast<uint8_t>(1u << group) : 0);
    out.insert(out.end(), literals.begin() + static_cast<long>(k), literals.begin() + static_cast<long>(k + group));
    k += group;
    if (tokenHere) break;
  }
  put16(out, token);
  return out;
}
Bytes unpack(const Bytes& stream, size_t capacity, bool& ok) {
  Bytes out;
  ok = render::lznt1Decompress(stream.data(), stream.size(), out, capacity);
  return out;
}
Bytes counting(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 7 % 251);
  return b;
}

TEST(Lznt1, WhatTheUtilityPacksUnpacksWholeBehindItsLength) {
  std::mt19937 random(7);
  Bytes noise(9000);
  for (auto& b : noise) b = static_cast<uint8_t>(random());
  Bytes text;
  for (int i = 0; i < 700; ++i)
    for (char c : std::string("Tarvolis ") + std::to_string(i % 37)) text.push_back(static_cast<uint8_t>(c));
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"one byte", {42}},
      {"ten bytes", counting(10)},
      {"one chunk", Bytes(4096, 5)},
      {"a chunk and a byte", counting(4097)},
      {"zeros", Bytes(20000, 0)},
      {"noise", noise},
      {"text", text},
  };
  for (const auto& [what, plain] : cases) {
    SCOPED_TRACE(what);
    BitmapUtils b;
    if (!plain.empty()) b.SetByteData(plain.data(), static_cast<int32_t>(plain.size()));
    b.CompressByteData();
    ASSERT_GE(b.ByteDataLen(), 4);
    const auto n = static_cast<uint32_t>(plain.size());
    EXPECT_EQ(Bytes(b.buffer().begin(), b.buffer().begin() + 4),
              (Bytes{static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16), 0}));
    const size_t packed = b.buffer().size() - 4;
    b.DecompressByteData();
    EXPECT_EQ(b.buffer(), plain);
    EXPECT_TRUE(b.failures().empty());
    // Alike bytes pack small; noise goes as stored chunks, two header bytes a chunk.
    if (std::string(what) == "zeros") EXPECT_LT(packed, 200u);
    if (std::string(what) == "noise") EXPECT_EQ(packed, noise.size() + 2 * 3);
  }
}

TEST(Lznt1, StoredAndCompressedChunksOfLiteralsAndReferences) {
  const auto bytes = [](const char* t) { return Bytes(t, t + std::strlen(t)); };
  struct Case {
    const char* what;
    Bytes stream;
    Bytes plain;
  } cases[] = {
      {"a stored chunk", chunk(false, bytes("abc")), bytes("abc")},
      {"literals only", chunk(true, {0x00, 'a', 'b', 'c'}), bytes("abc")},
      // Three literals, then offset 3 and length 6 over what it writes itself.
      {"an overlapping reference", chunk(true, {0x08, 'a', 'b', 'c', 0x03, 0x20}), bytes("abcabcabc")},
      {"two chunks, the second stored", chunk(true, {0x00, 'x'}) + chunk(false, bytes("y")), {}},
      {"the end mark", chunk(false, bytes("ab")) + Bytes{0, 0, 0xFF, 0x7F, 1}, bytes("ab")},
      {"a lone byte after the last chunk", chunk(false, bytes("ab")) + Bytes{0x30}, bytes("ab")},
      {"a group cut by the chunk's end", chunk(true, {0x00, 'a'}), bytes("a")},
  };
  // A chunk that ends short of 4096 bytes before another stands for zeros to its end.
  cases[3].plain = Bytes{'x'};
  cases[3].plain.resize(4096, 0);
  cases[3].plain.push_back('y');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool ok = false;
    EXPECT_EQ(unpack(c.stream, 1 << 16, ok), c.plain);
    EXPECT_TRUE(ok);
  }
}

TEST(Lznt1, TheOffsetTakesMoreBitsTheFurtherIntoTheChunkTheReferenceStands) {
  // Position in the chunk -> the offset's bits; the length has the rest of 16.
  const std::pair<size_t, unsigned> splits[] = {{1, 4},    {16, 4},    {17, 5},    {32, 5},    {33, 6},    {64, 6},
                                                {65, 7},   {128, 7},   {129, 8},   {256, 8},   {257, 9},   {512, 9},
                                                {513, 10}, {1024, 10}, {1025, 11}, {2048, 11}, {2049, 12}, {3600, 12}};
  for (const auto& [position, offsetBits] : splits) {
    SCOPED_TRACE(position);
    const unsigned lengthBits = 16 - offsetBits;
    const Bytes literals = counting(position);
    // Back to the chunk's first byte, as long as the split and the chunk allow (the
    // literals before it fill most of a chunk's 4096 stored bytes at the last row).
    const size_t length = std::min<size_t>((1u << lengthBits) - 1 + 3, 4096 - position);
    const unsigned token = static_cast<unsigned>((position - 1) << lengthBits | (length - 3));
    Bytes plain = literals;
    for (size_t k = 0; k < length; ++k) plain.push_back(plain[plain.size() - position]);
    bool ok = false;
    EXPECT_EQ(unpack(chunk(true, literalsThenToken(literals, token)), 1 << 16, ok), plain);
    EXPECT_TRUE(ok);
  }
}

TEST(Lznt1, AMalformedStreamIsRefusedNeverReadPastNorWrittenPast) {
  const Bytes abc = {0x00, 'a', 'b', 'c'};
  Bytes past = chunk(true, abc);
  past.pop_back();
  // 4090 literals, then a reference of 18 bytes that would end past 4096.
  const Bytes tooLong = chunk(true, literalsThenToken(counting(4090), static_cast<unsigned>((4090 - 1) << 4 | 15)));
  struct Case {
    const char* what;
    Bytes stream;
    size_t capacity;
  } cases[] = {
      {"no signature", Bytes{0x02, 0x40, 'a', 'b', 'c'}, 100},
      {"a chunk past the stream's end", past, 100},
      {"a reference at the chunk's start", chunk(true, {0x01, 0x00, 0x00}), 100},
      {"a reference before the chunk's start", chunk(true, {0x02, 'a', 0x00, 0x10}), 100},
      {"a token cut in half", chunk(true, {0x02, 'a', 0x00}), 100},
      {"more than the declared length", chunk(true, abc), 2},
      {"a stored chunk past the declared length", chunk(false, {'a', 'b', 'c'}), 2},
      {"a chunk past 4096 bytes", tooLong, 1 << 16},
      {"zeros past the declared length", chunk(false, {'a'}) + chunk(false, {'b'}), 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool ok = true;
    const Bytes out = unpack(c.stream, c.capacity, ok);
    EXPECT_FALSE(ok);
    EXPECT_LE(out.size(), c.capacity);
  }
  // Random items behind a compressed chunk's header that fits them: refused
  // or read, never past the stream's or the area's end.
  std::mt19937 random(49);
  for (int i = 0; i < 3000; ++i) {
    Bytes stream(3 + random() % 300);
    for (auto& b : stream) b = static_cast<uint8_t>(random());
    const size_t stored = stream.size() - 2;
    stream[0] = static_cast<uint8_t>(stored - 1);
    stream[1] = static_cast<uint8_t>(0xB0 | ((stored - 1) >> 8));
    bool ok = false;
    EXPECT_LE(unpack(stream, 5000, ok).size(), 5000u);
  }
}

TEST(Lznt1, TheUtilityRecordsADamagedStreamAndKeepsTheDeclaredLength) {
  // A declared length longer than the data: the area is that long, zeros behind.
  BitmapUtils longer;
  const Bytes stream = {6, 0, 0, 0, 0x02, 0x30, 'a', 'b', 'c'};
  longer.SetByteData(stream.data(), static_cast<int32_t>(stream.size()));
  longer.DecompressByteData();
  EXPECT_EQ(longer.buffer(), (Bytes{'a', 'b', 'c', 0, 0, 0}));
  EXPECT_TRUE(longer.failures().empty());

  const Bytes damaged[] = {{2, 0, 0, 0, 0x02, 0x30, 'a', 'b', 'c'},
                           {3, 0, 0, 0, 0x01, 0x40, 0, 0},
                           {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x30, 'a', 'b', 'c'},
                           {0xFF, 0xFF, 0xFF, 0x7F, 0x02, 0x30, 'a', 'b', 'c'}};
  for (const Bytes& d : damaged) {
    BitmapUtils b;
    b.SetByteData(d.data(), static_cast<int32_t>(d.size()));
    b.DecompressByteData();
    ASSERT_FALSE(b.failures().empty());
    EXPECT_EQ(b.failures().back().Number, BitmapUtils::FailureBase + 1014);
    EXPECT_TRUE(b.buffer().empty());
  }
  BitmapUtils three;
  three.SetByteData(damaged[0].data(), 3);
  three.DecompressByteData();
  EXPECT_EQ(three.buffer(), (Bytes{2, 0, 0}));
}

}  // namespace
