/*
 * Holds the menu's shared state with simple starting values, plus empty routines for the face, the
 * random appearance and the saved password. Linking it together with menu_layout.cpp or
 * menu_requests.cpp would define several of these names twice.
 */
#include "game/menu_screens_pending.h"

bool OnMenuBegin = false;
bool OnMenuSelectChar = false;
bool OnMenuCreateChar = false;
bool OnMenuCreateChar2 = false;
bool OnMenuCreateChar3 = false;
bool OnMenuCreateChar4 = false;
bool OnMenuCreateChar5 = false;
bool OnMenuCreateAcc = false;
int32_t MenuPanelHeight = 0;
int32_t MenuPanelTarget = 0;
int32_t MenuFirstElement = 0;
int32_t MenuLastElement = 0;
int32_t GuiX = 113;
int32_t GuiY = 94;
int32_t ParallaxX3 = -600;
std::string MenuStatusText;
uint8_t MenuStatusAlpha = 0;
uint8_t SkinToneMin = 0;
uint8_t SkinToneMax = 0;

// Moves by 16 and undoes an overshoot within the same call: from 240 toward 250 it reaches 256 and
// returns to 240.
void EaseMenuPanel() {
  if (MenuPanelHeight < MenuPanelTarget) MenuPanelHeight += 16;
  if (MenuPanelHeight > MenuPanelTarget) MenuPanelHeight -= 16;
}

void DrawFace(int32_t, int32_t, int32_t, uint8_t) {}
void RandomizeAppearance() {}
void SaveSavedPassword() {}

// GuiX, GuiY and the two skin tone limits keep their values.
void ClearMenuScreensPending() {
  OnMenuBegin = OnMenuSelectChar = OnMenuCreateChar = OnMenuCreateChar2 = false;
  OnMenuCreateChar3 = OnMenuCreateChar4 = OnMenuCreateChar5 = OnMenuCreateAcc = false;
  MenuPanelHeight = MenuPanelTarget = MenuFirstElement = MenuLastElement = 0;
  ParallaxX3 = -600;
  MenuStatusText.clear();
  MenuStatusAlpha = 0;
}
