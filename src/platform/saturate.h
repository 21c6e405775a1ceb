// Whole results worked out in 64 bits and kept where 32 bits must hold them.
#pragma once

#include <climits>
#include <cstdint>

namespace platform {

// Saturated into the 32-bit range.
inline int32_t saturateInt32(int64_t value) {
  return static_cast<int32_t>(value < INT32_MIN ? INT32_MIN : (value > INT32_MAX ? INT32_MAX : value));
}

}  // namespace platform
