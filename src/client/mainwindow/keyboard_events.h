// The main window's three key events: they keep the key timing the movement
// check reads, hand every key to text entry or the key actions, and run the
// function and navigation keys (staff panels, skill bar, hot scripts, turning).
#pragma once

#include <cstdint>

#include "actions/key_actions.h"  // the key timing these events keep

namespace frmHalcyra {

void Form_KeyDown(int16_t& KeyCode, int16_t Shift);
void Form_KeyPress(int16_t& KeyAscii);
void Form_KeyUp(int16_t& KeyCode, int16_t Shift);

void ClearKeyboardEvents();

}  // namespace frmHalcyra
