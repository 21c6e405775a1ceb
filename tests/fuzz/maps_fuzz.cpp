// Arbitrary bytes as a map file. A file the loader accepts must write back to
// bytes that load to the same record: the loader and the writer agree on
// every field.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/modDatabase.h"
#include "core/modTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MapRec map;
  if (!core::decodeMapFile(std::string_view(reinterpret_cast<const char*>(data), size), map)) return 0;
  const std::string written = core::encodeMapFile(map);
  MapRec again;
  if (!core::decodeMapFile(written, again)) std::abort();
  if (core::encodeMapFile(again) != written) std::abort();
  return 0;
}
