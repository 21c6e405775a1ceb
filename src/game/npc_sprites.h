// The NPCs of the current map and their remains.
#pragma once

#include <cstdint>

// Remains entry i (1 to 20).
void DrawCorpse(int32_t i);
// Slides walking map NPC i 2 pixels toward its tile (StepNpcOffset in the
// camera's description).
void MoveNpcOffset(int32_t i);
void DrawNpc(int32_t i);
// The upper part of tall NPC figures, over the players' lower pass.
void DrawNpcUpper(int32_t i);
