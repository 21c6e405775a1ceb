// LZNT1, the platform's native compression format: the data in chunks of
// 4096 bytes, each behind a 2-byte header (bits 0-11 the chunk's stored size
// less 3, bits 12-14 the signature 3, bit 15 set when the chunk is
// compressed). A compressed chunk is groups of a flag byte and eight items, a
// clear bit a literal byte and a set bit a 2-byte back-reference whose split
// between offset and length bits follows the position in the chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

inline constexpr size_t Lznt1ChunkSize = 4096;

std::vector<uint8_t> lznt1Compress(const uint8_t* data, size_t size);

// Appends the stream's data to `out`, at most `capacity` bytes in all. False
// for a malformed stream: a header without the signature, a chunk past the
// end of the stream, a reference before the chunk's start, a chunk that
// unpacks past 4096 bytes, or more data than `capacity`; `out` then holds
// what came before the fault.
bool lznt1Decompress(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t capacity);

}  // namespace render
