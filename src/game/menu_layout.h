// The menu's element table and the values the menu keeps beside it. The
// screens, their layout and their drawing build on these.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct GuiElementRec {
  std::string Caption;
  uint8_t HoverAlpha = 0;
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool Focused = false;
  bool Hovered = false;
};

inline constexpr int GuiElementCount = 171;
extern std::array<GuiElementRec, GuiElementCount> GuiElement;

// Origin of the menu panels: x fixed at 100, y slid between 5 and 100 by the menu drawing.
extern int32_t MenuOffsetX;
extern int32_t MenuOffsetY;
// Origin of the in-game windows, (113, 94).
extern int32_t GuiX;
extern int32_t GuiY;

// Passwords as typed; their fields show bullets.
extern std::string SavedPassword;
extern std::string NewAccountPassword;
extern std::string NewAccountPassword2;

namespace game {
// Sets an element's caption and rectangle, as the screens lay them out.
void setElement(int n, const std::string& caption, int32_t left, int32_t top, int32_t right, int32_t bottom);
}  // namespace game

// Back to the state at program start.
void ClearMenuLayout();
