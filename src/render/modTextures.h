// The texture table: every picture the game screen shows sits in a numbered
// slot, loaded from its file the first time something binds it, after a
// fixed catalogue. Packed graphics files (.kvx) are pictures with their head
// and tail blocks swapped and reversed.
#pragma once

#include "platform/d3d8.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TextureStateRec {
  bool Loaded = false;
  bool Tried = false;
  bool operator==(const TextureStateRec&) const = default;
};

constexpr int MaxTextureSlot = 600;
constexpr int MaxTextureStateSlot = 700;

// Slots 0 to 600; slot 0 and an empty slot bind no texture. The device's
// textures: InitTextureTable makes the table anew at every device set-up.
extern std::vector<platform::d3d::TexturePtr> Texture;

struct TextureStates {
  // Slots 0 to 700.
  std::array<TextureStateRec, MaxTextureStateSlot + 1> TextureState{};
  // The slot last bound to stage 0.
  int32_t CurrentTexture = 0;
  bool operator==(const TextureStates&) const = default;
};

namespace render {
extern TextureStates textureStates;
}  // namespace render

inline std::array<TextureStateRec, MaxTextureStateSlot + 1>& TextureState = render::textureStates.TextureState;
inline int32_t& CurrentTexture = render::textureStates.CurrentTexture;

// Drops every texture and sizes the table to slots 0 to 600.
void InitTextureTable();
// Both flags false for every slot and no slot bound, as at program start; a
// device that is kept has stage 0 emptied, so that the next bind of any slot
// but 0 really binds.
void ClearTextureStates();

// Loads the slot's catalogued graphics unless it was handled already. A
// missing, empty or broken file leaves the slot empty; slots outside 0 to
// 700 are ignored.
void LoadTextureSlot(int32_t slot);
// Reads a packed file (a name under the program folder, "\GFX\x.kvx") into
// Texture(slot); when it cannot be read or decoded the slot keeps what it had.
void LoadScrambledTexture(const std::string& path, int32_t slot);
// A picture under the program folder ("\GUI\x.png") put straight into the
// slot at its own size, which goes into width and height; for the slots the
// catalogue has no file for (the scripted window's). False, the slot and the
// sizes unchanged, when the file is no picture.
bool LoadPictureIntoSlot(const std::string& name, int32_t slot, int32_t& width, int32_t& height);
// Loads the slot when needed and selects it for stage 0. Slots outside 0 to
// 600 have no texture entry and select none.
void BindTexture(int32_t slot);

namespace render {

enum class TextureLoad { Packed, Picture, PictureDefaults, Empty };

// One row of the catalogue. A row over several slots numbers its files from
// the slot: file number = slot - fileBase, put where the name has "%d".
struct TextureCatalogueRow {
  int first;
  int last;
  const char* file;
  TextureLoad how;
  int width = 0;
  int height = 0;
  int fileBase = 0;
};

// The catalogue in its given order (item pictures, slots 400 to 600, follow their own rule).
const std::vector<TextureCatalogueRow>& textureCatalogue();
// The file of a catalogued slot, or "" for an empty row or a slot not in it.
std::string catalogueFile(const TextureCatalogueRow& row, int slot);

// Last index of the swapped head block for a file of `length` bytes.
int kvxBlockCount(size_t length);
// Swaps and reverses the head and tail blocks; packing and unpacking are the same step.
void swapKvxBlocks(std::string& bytes);

}  // namespace render
