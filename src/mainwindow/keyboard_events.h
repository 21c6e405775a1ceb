// The main window's three key events: they keep the key timing the movement
// check reads, hand every key to text entry or the key actions, and run the
// function and navigation keys (staff panels, skill bar, hot scripts, turning).
#pragma once

#include <cstdint>

// Virtual-key code of the latest key-down.
extern int16_t LastKeyDown;
// Tick of the previous key-down of LastKeyDown; set only when that key repeats.
extern int32_t LastKeyDownTick;
// The latest repeat of LastKeyDown came at most 500 ms after the one before.
extern bool KeyRepeated;
// When the movement key of the own facing was last released.
extern int32_t WalkKeyUpTick;

namespace frmHalcyra {

void Form_KeyDown(int16_t& KeyCode, int16_t Shift);
void Form_KeyPress(int16_t& KeyAscii);
void Form_KeyUp(int16_t& KeyCode, int16_t Shift);

void ClearKeyboardEvents();

}  // namespace frmHalcyra
