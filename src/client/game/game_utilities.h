// Small routines of the game module: the game clock's text and two hooks
// that do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "core/main_window_state.h"  // the game clock
#include "gui/hud.h"                 // ClockText, which the clock writes and the HUD shows

// One real second of the game clock (core::mainWindow's); the main window's
// clock timer calls it.
void UpdateGameClockText();
// No cell is ever hidden.
bool IsTileHidden(int32_t x, int32_t y);
// A click on the game view with the tile under the mouse; it does nothing.
void EmptyMouseHook(int16_t button, int16_t shift, int32_t x, int32_t y);
