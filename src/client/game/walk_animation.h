// The walk of every online player, once per game frame: the walk frame of the
// figure and, for every player but the local one, the slide from the tile it
// left to the tile it stands on plus the small offset it reported.
#pragma once

#include <cstdint>

// Also called AnimatePlayerWalk.
void AnimateWalk(int32_t p);
