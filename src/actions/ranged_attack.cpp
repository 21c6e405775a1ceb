/*
 * Tests range per axis, a square including its edge; 64-bit differences cannot overflow.
 */
#include "actions/ranged_attack.h"

#include <cstdlib>

bool InRange(int32_t range, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return std::abs(int64_t{x2} - x1) <= range && std::abs(int64_t{y2} - y1) <= range;
}
