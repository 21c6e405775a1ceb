#include "game/menu_layout.h"

std::array<GuiElementRec, GuiElementCount> GuiElement;
int32_t MenuOffsetX = 100;
int32_t MenuOffsetY = 100;
std::string NewAccountPassword;
std::string NewAccountPassword2;
std::string MenuScreen;

void ClearMenuLayout() {
  GuiElement.fill(GuiElementRec{});
  MenuOffsetX = 100;
  MenuOffsetY = 100;
  NewAccountPassword.clear();
  NewAccountPassword2.clear();
  MenuScreen.clear();
}

// Stand-in until the screens are built: the elements keep their places.
void InitMenuLayout() {}

// Stand-in until the screens are built: the name stands for the screen flags.
void SetMenuScreen(const std::string& name) { MenuScreen = name; }

namespace game {

void setElement(int n, const std::string& caption, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  GuiElementRec& e = GuiElement[static_cast<size_t>(n)];
  e.Caption = caption;
  e.Left = left;
  e.Top = top;
  e.Right = right;
  e.Bottom = bottom;
}

}  // namespace game
