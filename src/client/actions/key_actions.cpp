/*
 * Owns the shared key state; resetKeyActions clears heldKeys, SlideTick included, but leaves
 * keyTiming alone.
 */
#include "actions/key_actions.h"

namespace actions {
HeldKeys heldKeys;
KeyTiming keyTiming;
}  // namespace actions

namespace actions {
void resetKeyActions() { heldKeys = {}; }

void releaseWalkKeys() { DirUp = DirDown = DirLeft = DirRight = false; }
}  // namespace actions
