// The numbers in the sample world's packet fields, read and written the one way
// every part of the world does it.
#pragma once

#include <charconv>
#include <string>
#include <vector>

#include "platform/text.h"

namespace testserver {

inline std::string num(long long v) { return platform::str(v); }

// A whole number field; false for anything else, so a malformed packet changes nothing.
inline bool readInt(const std::vector<std::string>& fields, size_t i, int& out) {
  if (i >= fields.size()) return false;
  const std::string text = platform::trim(fields[i]);
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace testserver
