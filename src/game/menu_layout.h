// The menus before the game: the element table's layout, the eight screens
// with the element range of each, the switch between them and the easing of
// the menu panel's height. The table itself (GuiElement) is in core.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/modTypes.h"

// One flag per screen; at most one is set.
extern bool OnMenuBegin;
extern bool OnMenuSelectChar;
extern bool OnMenuCreateChar;
extern bool OnMenuCreateChar2;
extern bool OnMenuCreateChar3;
extern bool OnMenuCreateChar4;
extern bool OnMenuCreateChar5;
extern bool OnMenuCreateAcc;

// Extra height of the menu panel, and the height the current screen wants.
extern int32_t MenuPanelHeight;
extern int32_t MenuPanelTarget;
// Origin of the menu layout (also called MenuLeft and MenuTop): x stays 100,
// y is slid between 5 and 100 by the menu drawing.
extern int32_t MenuOffsetX;
extern int32_t MenuOffsetY;
// Element range of the current screen; 0 and 0 when no screen is set.
extern int32_t MenuFirstElement;
extern int32_t MenuLastElement;
// Origin of the in-game windows.
extern int32_t GuiX;
extern int32_t GuiY;
// Scroll offset of the nearest menu background.
extern int32_t ParallaxX3;

// The new account's two passwords as typed (the second also called
// NewAccountPasswordRepeat); their fields show bullets.
extern std::string NewAccountPassword;
extern std::string NewAccountPassword2;
// Character creation: the empty slot clicked (1 to 10), the class (1 to 6)
// and the city (false Vovurize, true Endurion); the menu clicks call them
// NewCharSlot, NewCharClass and NewCharOrigin.
extern int32_t ChosenSlot;
extern int32_t ChosenClass;
extern bool OriginEndurion;

// Fills the table and the origins; once, at start-up. The login name and the
// password bullets already in elements 1 and 2 stay.
void InitMenuLayout();
// One of the eight screen names ("Menu_Begin" …), compared exactly. Any other
// name leaves no screen set and the panel's target and title as they were.
void SetMenuScreen(const std::string& name);
// One step of the panel height toward its target; once per menu frame.
void EaseMenuPanel();

// Back to the state at program start.
void ClearMenuLayout();

namespace game {

struct MenuScreenRec {
  const char* name;
  bool* flag;
  int32_t firstElement;
  int32_t lastElement;
  int32_t panelTarget;
  const char* title;  // UTF-8
};

// The eight screens in their order.
const std::array<MenuScreenRec, 8>& menuScreens();

// MenuFirstElement and MenuLastElement from the screen flags.
void updateMenuElementRange();

// Sets an element's caption and rectangle, as the screens lay them out.
void setElement(int n, const std::string& caption, int32_t left, int32_t top, int32_t right, int32_t bottom);

// Strictly inside: a point on the border misses, an element never laid out is never hit.
bool elementHit(const GuiElementRec& e, float x, float y);

}  // namespace game
