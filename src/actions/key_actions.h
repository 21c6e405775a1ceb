// Key-down and key-up as game actions: the quit question, picking up, the
// attack key and the held-key flags the game loop reads.
#pragma once

#include <cstdint>

// `down` true for key-down, false for key-up.
void HandleKeyUpDown(bool down, int16_t keyCode, int16_t shift);

// Held-key state of the game keys. The key handler sets a flag on key-down;
// the game loop clears it in the first frame the key is no longer held.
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
