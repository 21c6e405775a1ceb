// Where the in-game windows stand and where the pointer is: the origin the
// menu layout sets for every window, and the pointer in whole numbers of the
// design screen, which the mouse moves keep.
#pragma once

#include <cstdint>

#include "gui/window_table.h"

struct ScreenPositionState {
  // Origin of the in-game windows.
  int32_t GuiX = 0;
  int32_t GuiY = 0;
  // The pointer; the sell and repair hint follows it.
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  bool operator==(const ScreenPositionState&) const = default;
};

namespace gui {
// Read-only: only screen_position.cpp writes it.
const ScreenPositionState& screenPosition();
// The windows' origin (the menu layout's) and the pointer as the moves keep it (move step 1).
void placeWindowOrigin(int32_t x, int32_t y);
void keepPointer(const Press& at);
// Back to program start.
void resetScreenPosition();
}  // namespace gui

inline const int32_t& GuiX = gui::screenPosition().GuiX;
inline const int32_t& GuiY = gui::screenPosition().GuiY;
inline const int32_t& MouseX = gui::screenPosition().MouseX;
inline const int32_t& MouseY = gui::screenPosition().MouseY;
