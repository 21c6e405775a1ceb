/*
 * Leaves every player's position and frame untouched, whatever the index.
 */
#include "game/walk_animation.h"

void AnimateWalk(int32_t) {}
