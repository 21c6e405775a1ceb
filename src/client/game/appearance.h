// A character's look: seven face layers cut from one sheet (texture slot
// 120), each chosen by a style number and tinted by a colour of the player's
// record. Character creation rolls a look and lets the player step it.
#pragma once

#include <cstdint>

#include "gui/face.h"  // DrawFace and its sheet

struct AppearanceState {
  // The chosen city's skin range, set by RandomizeAppearance.
  uint8_t SkinToneMin = 0;
  uint8_t SkinToneMax = 0;
  bool operator==(const AppearanceState&) const = default;
};

namespace game {
extern AppearanceState appearance;
}

inline uint8_t& SkinToneMin = game::appearance.SkinToneMin;
inline uint8_t& SkinToneMax = game::appearance.SkinToneMax;

// A new random look for the record of LocalPlayerIndex; Gender and the eye
// tint are kept.
void RandomizeAppearance();

namespace game {

using ::FaceSheetSlot;

// The appearance screen's buttons on the local player's record: the gender
// buttons choose and roll again, the grid's "<" ">" "-" "+" step a style or
// a tint. False for any other element.
bool applyAppearanceButton(int element);

// Clears the skin range (tests).
void resetAppearance();

}  // namespace game
