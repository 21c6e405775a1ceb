// The texture table beside the device and the per-slot flags that say
// whether a slot has to be loaded again. File loading and binding are built
// on top of this.
#pragma once

#include "platform/d3d8.h"

#include <array>
#include <vector>

struct TextureStateRec {
  bool Loaded = false;
  bool Tried = false;
};

constexpr int MaxTextureSlot = 600;
constexpr int MaxTextureStateSlot = 700;

// Slots 0 to 600; slot 0 and an empty slot bind no texture.
extern std::vector<platform::d3d::TexturePtr> Texture;
// Slots 0 to 700.
extern std::array<TextureStateRec, MaxTextureStateSlot + 1> TextureState;

// Drops every texture and sizes the table to slots 0 to 600.
void InitTextureTable();
// Both flags false for every slot (program start).
void ClearTextureStates();
