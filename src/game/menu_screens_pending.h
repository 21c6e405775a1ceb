// Until the menu layout, screens, requests and appearance land: the names
// the menu drawing and handlers call, with the least state behind them.
#pragma once

#include <cstdint>
#include <string>

extern bool OnMenuBegin;
extern bool OnMenuSelectChar;
extern bool OnMenuCreateChar;
extern bool OnMenuCreateChar2;
extern bool OnMenuCreateChar3;
extern bool OnMenuCreateChar4;
extern bool OnMenuCreateChar5;
extern bool OnMenuCreateAcc;
extern int32_t MenuPanelHeight;
extern int32_t MenuPanelTarget;
extern int32_t MenuFirstElement;
extern int32_t MenuLastElement;
extern int32_t GuiX;
extern int32_t GuiY;
extern int32_t ParallaxX3;
extern std::string MenuStatusText;
extern uint8_t MenuStatusAlpha;
extern uint8_t SkinToneMin;
extern uint8_t SkinToneMax;

void EaseMenuPanel();
void DrawFace(int32_t player, int32_t x, int32_t y, uint8_t kind);
void RandomizeAppearance();
void SaveSavedPassword();
void ClearMenuScreensPending();
