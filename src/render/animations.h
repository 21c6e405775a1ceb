// The running-animation list and the flying effects.
#pragma once

#include <cstdint>

// The list Animation, 1 to MaxAnimations, new and empty.
void CreateAnimationTable();
// Empties one entry of the list.
void ClearAnimation(int32_t n);
