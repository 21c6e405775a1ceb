// A player's portrait: seven face layers cut from one sheet, each chosen by a
// style number and tinted by a colour of the player's record. The HUD, the
// character screens and the name plates draw it.
#pragma once

#include <cstdint>

inline constexpr int32_t FaceSheetSlot = 120;

// The 48 x 48 portrait of a player at (x, y); source 0 takes the look from the record.
void DrawFace(int32_t player, float x, float y, int32_t source);
