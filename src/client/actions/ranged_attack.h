// The local player's shot and the square distance test it uses.
#pragma once

#include <cstdint>

// |x2 - x1| and |y2 - y1| both at most the range, edges included.
bool InRange(int32_t range, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// One shot ("28") at the tile under the pointer, naming the target; the
// weapon and its ammunition, or the class, decide whether and how.
void RangedAttack(int32_t target);
