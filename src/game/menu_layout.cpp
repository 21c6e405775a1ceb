#include "game/menu_layout.h"

std::array<GuiElementRec, GuiElementCount> GuiElement;
int32_t MenuOffsetX = 100;
int32_t MenuOffsetY = 100;
std::string SavedPassword;
std::string NewAccountPassword;
std::string NewAccountPassword2;

void ClearMenuLayout() {
  GuiElement.fill(GuiElementRec{});
  MenuOffsetX = 100;
  MenuOffsetY = 100;
  SavedPassword.clear();
  NewAccountPassword.clear();
  NewAccountPassword2.clear();
}
