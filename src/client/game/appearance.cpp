/*
 * Rolls a random look for the local player's record and steps it from the appearance screen's
 * buttons. RandomizeAppearance also sets the skin range for the chosen city, and the later skin
 * steps depend on it, so it has to run before them. The buttons are resolved through one table,
 * where a row ties a group of elements to a style and a tint.
 */
#include "game/appearance.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "game/menu_layout.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

namespace game {
AppearanceState appearance;
}

namespace {

// random a..b: one draw, a whole number from a to b.
uint8_t randomByte(int32_t low, int32_t high) { return static_cast<uint8_t>(RandomInt(low, high + 1)); }

// A row of the appearance grid: its first element, the style it steps and
// that style's largest value, and the tint its "-"/"+" pairs change.
struct StepRow {
  // An element belongs to the row when its distance from this value lies between StylePrev and
  // BlueUp, so the elements of a row must stay consecutive.
  int first;
  uint8_t PlayerRec::*style;
  uint8_t maxStyle;
  gui::Tint tint;
  bool skin;  // the skin's own range instead of 10 to 239
};
// The face, brows and nose rows share the skin tint, so a colour step in one of them recolours the
// others too. The largest style in each row is one above the highest that RandomizeAppearance
// rolls: hair rolls 0 to 7 but steps up to 8.
constexpr StepRow StepRows[] = {
    {menu::FaceRow, &PlayerRec::FaceShape, 4, gui::SkinTint, true},
    {menu::HairRow, &PlayerRec::HairStyle, 8, gui::HairTint, false},
    {menu::EyesRow, &PlayerRec::EyeStyle, 8, gui::EyeTint, false},
    {menu::MouthRow, &PlayerRec::MouthStyle, 9, gui::MouthTint, false},
    {menu::BrowsRow, &PlayerRec::BrowStyle, 9, gui::SkinTint, true},
    {menu::NoseRow, &PlayerRec::NoseStyle, 5, gui::SkinTint, true},
    {menu::ExtraRow, &PlayerRec::ExtraStyle, 18, gui::ExtraTint, false},
};

// The upper bound is tested before the step, so 229 still rises to 239 while 230 stays. Until
// RandomizeAppearance has run, the skin range is 0 to 0 and "+" does nothing to a skin tint.
void stepChannel(uint8_t& value, bool down, bool skin) {
  const int low = skin ? SkinToneMin : 10;
  const int high = skin ? SkinToneMax : 230;
  if (down && value > low) value = static_cast<uint8_t>(value - 10);
  if (!down && value < high) value = static_cast<uint8_t>(value + 10);
}

}  // namespace

void RandomizeAppearance() {
  PlayerRec* p = core::playerSlot(LocalPlayerIndex);
  if (!p) return;
  if (OriginEndurion) {
    SkinToneMin = 100;
    SkinToneMax = 169;
  } else {
    SkinToneMin = 170;
    SkinToneMax = 245;
  }
  // RandomInt leaves out its upper bound, so the tone is 100 to 168 or 170 to 244. One draw serves
  // all three channels and the mouth, which keeps the skin grey and the lips matched to it.
  const auto skin = static_cast<uint8_t>(RandomInt(SkinToneMin, SkinToneMax));
  p->SkinR = p->SkinG = p->SkinB = skin;
  p->FaceShape = randomByte(0, 3);
  p->HairR = randomByte(10, 239);
  p->HairG = randomByte(10, 239);
  p->HairB = randomByte(10, 239);
  p->HairStyle = randomByte(0, 7);
  p->EyeStyle = randomByte(0, 7);
  p->MouthStyle = randomByte(0, 8);
  p->MouthR = p->MouthG = p->MouthB = skin;
  p->BrowStyle = randomByte(0, 8);
  p->NoseStyle = randomByte(0, 4);
  p->ExtraStyle = randomByte(0, 17);
  p->ExtraR = randomByte(10, 239);
  p->ExtraG = randomByte(10, 239);
  p->ExtraB = randomByte(10, 239);
}

namespace game {

bool applyAppearanceButton(int element) {
  PlayerRec* p = core::playerSlot(LocalPlayerIndex);
  if (!p) return false;
  if (element == menu::Male || element == menu::Female) {
    p->Gender = element == menu::Male ? 1 : 0;
    RandomizeAppearance();
    return true;
  }
  for (const StepRow& row : StepRows) {
    const int cell = element - row.first;
    if (cell < menu::StylePrev || cell > menu::BlueUp) continue;
    uint8_t& style = p->*row.style;
    if (cell == menu::StylePrev) {
      if (style > 0) --style;
    } else if (cell == menu::StyleNext) {
      if (style < row.maxStyle) ++style;
    } else {
      // Red, green and blue in turn, each a "-" then a "+".
      const gui::Tint& t = row.tint;
      // Counted from RedDown, offset 3 gives pair 1, green, and its odd remainder means "+";
      // offset 4 gives pair 2, blue, with "-".
      const int pair = (cell - menu::RedDown) / 2;
      uint8_t PlayerRec::*channel = pair == 0 ? t.r : pair == 1 ? t.g : t.b;
      stepChannel(p->*channel, (cell - menu::RedDown) % 2 == 0, row.skin);
    }
    // A button of the grid counts as handled even when its style or tint was already at the limit.
    return true;
  }
  return false;
}

void resetAppearance() { appearance = {}; }

}  // namespace game
