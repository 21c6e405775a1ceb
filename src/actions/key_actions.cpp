#include "actions/key_actions.h"

namespace actions {
HeldKeys heldKeys;
KeyTiming keyTiming;
}  // namespace actions

// stand-in: changes nothing
void HandleKeyUpDown(bool, int16_t, int16_t) {}

namespace actions {
void resetKeyActions() { heldKeys = {}; }
}  // namespace actions
