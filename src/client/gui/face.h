// A player's portrait: seven face layers cut from one sheet, each chosen by a
// style number and tinted by a colour of the player's record. The HUD, the
// character screens and the name plates draw it.
#pragma once

#include <cstdint>

#include "core/modTypes.h"  // the record whose colours tint the layers

inline constexpr int32_t FaceSheetSlot = 120;

namespace gui {

// The record's colour that tints a layer of the face; the appearance screen's
// buttons step the same colours.
struct Tint {
  uint8_t PlayerRec::*r;
  uint8_t PlayerRec::*g;
  uint8_t PlayerRec::*b;
};
constexpr Tint SkinTint{&PlayerRec::SkinR, &PlayerRec::SkinG, &PlayerRec::SkinB};
constexpr Tint EyeTint{&PlayerRec::EyeR, &PlayerRec::EyeG, &PlayerRec::EyeB};
constexpr Tint HairTint{&PlayerRec::HairR, &PlayerRec::HairG, &PlayerRec::HairB};
constexpr Tint MouthTint{&PlayerRec::MouthR, &PlayerRec::MouthG, &PlayerRec::MouthB};
constexpr Tint ExtraTint{&PlayerRec::ExtraR, &PlayerRec::ExtraG, &PlayerRec::ExtraB};

}  // namespace gui

// The 48 x 48 portrait of a player at (x, y); source 0 takes the look from the record.
void DrawFace(int32_t player, float x, float y, int32_t source);
