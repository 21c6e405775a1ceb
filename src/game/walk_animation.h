// The walk frames and the slide of a walking figure from tile to tile.
#pragma once

#include <cstdint>

// One frame of player p's walk; stands in until the walk animation is built.
void AnimateWalk(int32_t p);
