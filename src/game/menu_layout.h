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
extern int32_t MenuOffsetX;  // also called MenuLeft
extern int32_t MenuOffsetY;  // also called MenuTop

// The new-account passwords as typed; their fields show bullets. The login
// password is SavedPassword (core/modConfig.h).
extern std::string NewAccountPassword;
extern std::string NewAccountPassword2;  // also called NewAccountPasswordRepeat

// The screen the menu shows, by the name SetMenuScreen was given.
extern std::string MenuScreen;
// Switches the menu to the named screen ("Menu_Begin", "Menu_SelectChar", …).
void SetMenuScreen(const std::string& name);

namespace game {
// Sets an element's caption and rectangle, as the screens lay them out.
void setElement(int n, const std::string& caption, int32_t left, int32_t top, int32_t right, int32_t bottom);
}  // namespace game

// Lays out the elements of every screen; Main calls it through its start-up hook.
void InitMenuLayout();

// Back to the state at program start.
void ClearMenuLayout();
