// The short texts that rise and fade after a hit.
#pragma once

#include <cstdint>

// The local player's damage texts over the NPCs it hit (DrawRisingTexts in
// the camera's description).
void DrawDamageTexts();
// Player p's hit texts over its figure drawn at (x, y) (DrawHitTexts there).
void DrawRisingTexts(int32_t p, int32_t x, int32_t y);
