// The held game keys the key actions (mainwindow/key_actions.h) set and the
// game loop reads, and the key events' timing.
#pragma once

#include <cstdint>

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
  bool operator==(const HeldKeys&) const = default;
};

// The key events' timing, which the movement check reads.
struct KeyTiming {
  // Virtual-key code of the latest key-down.
  int16_t LastKeyDown = 0;
  // Tick of the previous key-down of LastKeyDown; set only when that key repeats.
  int32_t LastKeyDownTick = 0;
  // The latest repeat of LastKeyDown came at most 500 ms after the one before.
  bool KeyRepeated = false;
  // When the movement key of the own facing was last released.
  int32_t WalkKeyUpTick = 0;
  bool operator==(const KeyTiming&) const = default;
};

namespace actions {
extern HeldKeys heldKeys;
extern KeyTiming keyTiming;
// Every flag down, as at program start.
void resetKeyActions();
// The four walk keys let go: the local player walks on only when one is
// pressed again.
void releaseWalkKeys();
}  // namespace actions

inline bool& DirUp = actions::heldKeys.DirUp;
inline bool& DirDown = actions::heldKeys.DirDown;
inline bool& DirLeft = actions::heldKeys.DirLeft;
inline bool& DirRight = actions::heldKeys.DirRight;
inline bool& ControlDown = actions::heldKeys.ControlDown;
inline bool& ShiftDown = actions::heldKeys.ShiftDown;
inline int32_t& SlideTick = actions::heldKeys.SlideTick;
inline int16_t& LastKeyDown = actions::keyTiming.LastKeyDown;
inline int32_t& LastKeyDownTick = actions::keyTiming.LastKeyDownTick;
inline bool& KeyRepeated = actions::keyTiming.KeyRepeated;
inline int32_t& WalkKeyUpTick = actions::keyTiming.WalkKeyUpTick;
