// The NPCs of the current map and their remains.
#pragma once

#include <cstdint>

// Remains entry i (1 to 20).
void DrawCorpse(int32_t i);
// Slides walking map NPC i 2 pixels toward its tile (StepNpcOffset in the
// camera's description).
void MoveNpcOffset(int32_t i);
// The whole figure with its shadow, before the players' upper pass.
void DrawNpc(int32_t i);
// The upper half of big and tall figures again, over the players in front.
void DrawNpcUpper(int32_t i);
// Forgets where map NPC i stands: it is not drawn until the server places it.
void ResetNpcPosition(int32_t i);
// 0 to 255.
int32_t ClampColour(int32_t value);
// A frame of the big NPC sheet (texture 30) with its shadow unless either
// no-shadow flag is set; size 3 doubles it, sizes above 3 draw nothing.
void DrawBigNpcSprite(int32_t x, int32_t y, int32_t width, int32_t height, int32_t srcX, int32_t srcY, int32_t srcWidth,
                      int32_t srcHeight, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue, int32_t size,
                      int32_t noShadow, bool hit, int32_t noShadow2);
// A frame of the tall NPC sheet, whose texture the band (a sheet row) picks.
// The shadow flag is written back: 1 stays 1 only while shadows are on.
void DrawNpcSprite(int32_t x, int32_t y, int32_t width, int32_t height, int32_t srcX, int32_t srcY, int32_t srcWidth,
                   int32_t srcHeight, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue, int32_t band,
                   int32_t& shadow, int32_t size, int32_t hit, int32_t squash);
