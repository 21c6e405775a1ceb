// Where the in-game windows stand and where the pointer is: the origin the
// menu layout sets for every window, and the pointer in whole numbers of the
// design screen, which the mouse moves keep.
#pragma once

#include <cstdint>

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
extern ScreenPositionState screenPosition;
// Back to program start.
void resetScreenPosition();
}  // namespace gui

inline int32_t& GuiX = gui::screenPosition.GuiX;
inline int32_t& GuiY = gui::screenPosition.GuiY;
inline int32_t& MouseX = gui::screenPosition.MouseX;
inline int32_t& MouseY = gui::screenPosition.MouseY;
