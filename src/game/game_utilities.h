// Small routines of the game module: the game clock's text, opening an NPC
// shop, and two hooks that do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "gui/hud.h"  // ClockText, which the clock writes and the HUD shows

struct GameUtilitiesState {
  // The game clock: hour 1 to 24, minute and second 0 to 59, game seconds per
  // real second (set by the server's time packets); its text is the HUD's.
  int16_t ClockHour = 0;
  int16_t ClockMinute = 0;
  int16_t ClockSecond = 0;
  int16_t ClockStep = 0;
};

namespace game {
extern GameUtilitiesState gameUtilities;
}  // namespace game

inline int16_t& ClockHour = game::gameUtilities.ClockHour;
inline int16_t& ClockMinute = game::gameUtilities.ClockMinute;
inline int16_t& ClockSecond = game::gameUtilities.ClockSecond;
inline int16_t& ClockStep = game::gameUtilities.ClockStep;

// One real second of the game clock; the main window's clock timer calls it.
void UpdateGameClockText();
// Opens the NPC shop window on the shop; selling and repairing then address it.
void OpenShop(int16_t shop);
bool OpenShopWindow(int32_t shop);
// No cell is ever hidden.
bool IsTileHidden(int32_t x, int32_t y);
// A click on the game view with the tile under the mouse; it does nothing.
void EmptyMouseHook(int16_t button, int16_t shift, int32_t x, int32_t y);

namespace game {
// The clock back to program start.
void resetGameUtilities();
}  // namespace game
