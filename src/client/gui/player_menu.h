// The menu a right press opens on the targeted player: six rows laid out
// from the press, of which rows 1 to 3 ask the player for a trade, a party or
// a guild war. The rows overlap, and the hover takes the first row holding
// the pointer, so each of rows 1 to 3 is reachable only in the band below the
// row before it; the labels are drawn there, and rows 0, 4 and 5 stay blank.
#pragma once

#include <array>
#include <cstdint>

#include "gui/window_table.h"

// A row of the player menu, bounds included (the sell list's rows use it too).
struct PlayerMenuRowRec {
  int32_t Left = 0;
  int32_t Right = 0;
  int32_t Top = 0;
  int32_t Bottom = 0;
  bool Hover = false;
  bool operator==(const PlayerMenuRowRec&) const = default;
};

struct PlayerMenuState {
  bool PlayerMenuOpen = false;
  // Rows 0 to 5.
  std::array<PlayerMenuRowRec, 6> PlayerMenuRow{};
  bool operator==(const PlayerMenuState&) const = default;
};

namespace gui {
// Read-only: only player_menu.cpp writes it.
const PlayerMenuState& playerMenu();
// The map's presses: the right button on a targeted player opens the menu, the left closes it.
void openPlayerMenu();
void closePlayerMenu();

// Lays the six rows out from a press at (x, y), open or not.
void layoutPlayerMenu(float x, float y);
// The hoverable band of row r: from below the rows before it to its bottom; empty when they cover it.
struct MenuBand {
  int32_t Top = 0;
  int32_t Bottom = -1;
};
MenuBand playerMenuBand(int r);

// A left press on an acting row while the menu is open: sends that row's
// request for the targeted player and ends the press.
AfterPress pressPlayerMenuRows(const Press& p);
// The first row holding the pointer is hovered.
void moveOverPlayerMenu(const Press& at);
}  // namespace gui

inline const bool& PlayerMenuOpen = gui::playerMenu().PlayerMenuOpen;
inline const std::array<PlayerMenuRowRec, 6>& PlayerMenuRow = gui::playerMenu().PlayerMenuRow;

// The rows 1 to 3 with their labels over the laid-out menu, while it is open.
void DrawPlayerMenu();

void ClearPlayerMenu();
