// The short texts that rise and fade after a hit.
#pragma once

#include <cstdint>

// The local player's damage texts over the NPCs it hit, moved, faded and
// drawn once per frame (DrawRisingTexts in the camera's description).
void DrawDamageTexts();
// Player p's hit, healing and dodge texts over its figure drawn at (x, y);
// they move and fade only while the player is drawn (DrawHitTexts there).
void DrawRisingTexts(int32_t p, int32_t x, int32_t y);
