// Key-down and key-up as game actions: the quit question, picking up, the
// attack key and the held-key flags the game loop reads.
#pragma once

#include <cstdint>

// `down` true for key-down, false for key-up.
void HandleKeyUpDown(bool down, int16_t keyCode, int16_t shift);

// Held-key state of the game keys. The key handler sets a flag on key-down;
// the game loop clears it in the first frame the key is no longer held.
struct HeldKeys {
  bool DirUp = false;
  bool DirDown = false;
  bool DirLeft = false;
  bool DirRight = false;
  bool ControlDown = false;
  bool ShiftDown = false;
  // Tick of the last slide.
  int32_t SlideTick = 0;
};

namespace actions {
extern HeldKeys heldKeys;
// Every flag down, as at program start.
void resetKeyActions();
}  // namespace actions

inline bool& DirUp = actions::heldKeys.DirUp;
inline bool& DirDown = actions::heldKeys.DirDown;
inline bool& DirLeft = actions::heldKeys.DirLeft;
inline bool& DirRight = actions::heldKeys.DirRight;
inline bool& ControlDown = actions::heldKeys.ControlDown;
inline bool& ShiftDown = actions::heldKeys.ShiftDown;
inline int32_t& SlideTick = actions::heldKeys.SlideTick;
