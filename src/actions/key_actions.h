// Held-key state of the game keys. The key handler sets a flag on key-down;
// the game loop clears it in the first frame the key is no longer held.
#pragma once

#include <cstdint>

extern bool DirUp;
extern bool DirDown;
extern bool DirLeft;
extern bool DirRight;
extern bool ControlDown;
extern bool ShiftDown;
// Tick of the last slide.
extern int32_t SlideTick;

namespace actions {
void resetKeyActions();
}  // namespace actions
