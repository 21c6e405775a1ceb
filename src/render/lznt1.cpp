/*
 * Packs and unpacks LZNT1 streams in memory. The compressor cuts the data into chunks, searches
 * each for repeats through hash chains, and stores a chunk raw when packing does not shrink it.
 * The decompressor walks the chunk headers and rebuilds the bytes at the end of the output,
 * checking each size before it copies. Both sides take the layout of a back-reference from
 * splitAt, so they must call it with the same chunk position. Chunks never refer to one another.
 */
#include "render/lznt1.h"

#include <algorithm>
#include <array>

namespace render {
namespace {

constexpr uint16_t Signature = 0x3000;
constexpr uint16_t CompressedFlag = 0x8000;
constexpr size_t MinMatch = 3;
// How far the compressor follows one hash chain: enough for pictures, bounded for noise.
constexpr int ChainDepth = 256;

// The token's split at a position of the chunk: offsets need more bits as the
// chunk grows, from 4 near its start to 12 at its end; length takes the rest.
struct Split {
  unsigned lengthBits;
  size_t maxOffset() const { return size_t{1} << (16 - lengthBits); }
  size_t maxLength() const { return (size_t{1} << lengthBits) - 1 + MinMatch; }
};
// The position must be at least 1, since 0 would wrap in the subtraction; both callers see to
// that. Positions 1 to 16 give 12 length bits, 17 gives 11, and from 2049 on there are 4.
Split splitAt(size_t position) {
  unsigned lengthBits = 12;
  for (size_t i = position - 1; i >= 0x10; i >>= 1) --lengthBits;
  return {lengthBits};
}

uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// One chunk's compressed items (flag groups), without the header.
std::vector<uint8_t> compressChunk(const uint8_t* chunk, size_t size) {
  std::vector<uint8_t> out;
  // Room for the worst case, all literals with one flag byte per eight.
  out.reserve(size + size / 8 + 2);
  // head holds the newest position for each 12-bit hash and prev links it to the one before, so a
  // chain runs from near to far.
  std::array<int, 4096> head;
  head.fill(-1);
  std::vector<int> prev(size, -1);
  const auto hash = [chunk](size_t at) { return ((chunk[at] << 8) ^ (chunk[at + 1] << 4) ^ chunk[at + 2]) & 0xFFF; };
  const auto insert = [&](size_t at) {
    // The hash reads three bytes, so the last two positions of a chunk are never entered.
    if (at + MinMatch > size) return;
    const int h = hash(at);
    prev[at] = head[h];
    head[h] = static_cast<int>(at);
  };
  size_t flagAt = 0, items = 8, pos = 0;
  while (pos < size) {
    // A flag byte is reserved ahead of its eight items and filled in through flagAt as they come.
    // Starting items at 8 opens the first group.
    if (items == 8) {
      flagAt = out.size();
      out.push_back(0);
      items = 0;
    }
    size_t bestLength = 0, bestOffset = 0;
    if (pos > 0 && pos + MinMatch <= size) {
      const Split split = splitAt(pos);
      const size_t limit = std::min(split.maxLength(), size - pos);
      int depth = ChainDepth;
      for (int cand = head[hash(pos)]; cand >= 0 && depth-- > 0; cand = prev[static_cast<size_t>(cand)]) {
        const size_t offset = pos - static_cast<size_t>(cand);
        // Later candidates are only further away, so the search can stop here.
        if (offset > split.maxOffset()) break;
        size_t length = 0;
        while (length < limit && chunk[static_cast<size_t>(cand) + length] == chunk[pos + length]) ++length;
        // Strictly longer, so the nearest of equally long matches is kept.
        if (length > bestLength) {
          bestLength = length;
          bestOffset = offset;
          if (length == limit) break;
        }
      }
    }
    if (bestLength >= MinMatch) {
      const Split split = splitAt(pos);
      out[flagAt] = static_cast<uint8_t>(out[flagAt] | 1u << items);
      // At position 20, with 11 length bits, offset 5 and length 6 give 4 << 11 | 3 = 0x2003.
      put16(out, static_cast<uint16_t>((bestOffset - 1) << split.lengthBits | (bestLength - MinMatch)));
      // Positions inside the match are entered too, so later matches can start there.
      for (size_t k = 0; k < bestLength; ++k) insert(pos + k);
      pos += bestLength;
    } else {
      out.push_back(chunk[pos]);
      insert(pos);
      ++pos;
    }
    ++items;
  }
  return out;
}

}  // namespace

std::vector<uint8_t> lznt1Compress(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out;
  for (size_t at = 0; at < size; at += Lznt1ChunkSize) {
    const size_t n = std::min(Lznt1ChunkSize, size - at);
    const std::vector<uint8_t> packed = compressChunk(data + at, n);
    // A chunk that does not get smaller is stored as it is.
    if (packed.size() < n) {
      // 100 packed bytes give the header 0xB063. Empty input gives an empty stream, and no end
      // mark is written, which the decompressor accepts.
      put16(out, static_cast<uint16_t>(CompressedFlag | Signature | (packed.size() - 1)));
      out.insert(out.end(), packed.begin(), packed.end());
    } else {
      put16(out, static_cast<uint16_t>(Signature | (n - 1)));
      out.insert(out.end(), data + at, data + at + n);
    }
  }
  return out;
}

// capacity includes what `out` already holds, so `out` must not be larger than it on entry, or the
// subtractions below would wrap.
bool lznt1Decompress(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t capacity) {
  size_t at = 0;
  while (at + 2 <= size) {
    const uint16_t header = read16(data + at);
    // Two zero bytes end the stream.
    if (header == 0) return true;
    if ((header & 0x7000) != Signature) return false;
    const size_t stored = (header & 0x0FFFu) + 1;
    at += 2;
    if (stored > size - at) return false;
    const uint8_t* chunk = data + at;
    at += stored;
    const size_t chunkStart = out.size();
    if (!(header & CompressedFlag)) {
      if (stored > capacity - out.size()) return false;
      out.insert(out.end(), chunk, chunk + stored);
    } else {
      size_t in = 0;
      while (in < stored) {
        const uint8_t flags = chunk[in++];
        for (int bit = 0; bit < 8 && in < stored; ++bit) {
          // Counted from the chunk's own start, because earlier output must not affect the split.
          const size_t pos = out.size() - chunkStart;
          if (!(flags >> bit & 1)) {
            if (pos >= Lznt1ChunkSize || out.size() >= capacity) return false;
            out.push_back(chunk[in++]);
            continue;
          }
          if (stored - in < 2 || pos == 0) return false;
          const uint16_t token = read16(chunk + in);
          in += 2;
          const Split split = splitAt(pos);
          const size_t offset = (token >> split.lengthBits) + size_t{1};
          const size_t length = (token & ((1u << split.lengthBits) - 1)) + MinMatch;
          // All limits are tested before the first byte is copied, so a refused reference adds
          // nothing to the output.
          if (offset > pos || length > Lznt1ChunkSize - pos || length > capacity - out.size()) return false;
          // The copy may overlap what it writes: byte by byte.
          for (size_t k = 0; k < length; ++k) out.push_back(out[out.size() - offset]);
        }
      }
    }
    // A chunk that ends short of 4096 bytes with more chunks behind it stands
    // for zeros up to its end.
    if (at + 2 <= size && read16(data + at) != 0) {
      // Padding keeps the next chunk on a 4096-byte boundary; the last chunk keeps its short
      // length.
      const size_t filled = out.size() - chunkStart;
      if (filled < Lznt1ChunkSize) {
        if (Lznt1ChunkSize - filled > capacity - out.size()) return false;
        out.resize(out.size() + (Lznt1ChunkSize - filled), 0);
      }
    }
  }
  return true;
}

}  // namespace render
