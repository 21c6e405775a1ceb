// The slot bar along the bottom of the HUD: the skill-window button with its
// pulsing hint, the nine shortcut slots (skills and bag items), the row of
// active effects along the top edge, the city-war line and the banner of a
// running world event; and the 32 x 32 skill and effect icon they are made of.
#pragma once

#include <cstdint>
#include <string>

#include "gui/window_table.h"

// The running world event (also called WorldEvent) is core's CurrentEvent
// (core/world_state.h), which the server's "event" sets.
// The skill bar's slots 1 to 9, as DrawSkillBar counts them.
constexpr int BarSlots = 9;

struct SlotBarState {
  // The player's city won the city war (the server's "wojnamiast").
  bool CityWarBonus = false;
  // The skill-window button's pulse, 0 to 150, moved by the game loop.
  uint8_t HintBlinkAlpha = 0;
  // The dragged item or skill: above 0 a skill, below 0 minus a bag slot.
  int32_t DragId = 0;
  bool operator==(const SlotBarState&) const = default;
};

namespace gui {
// Read-only: only slot_bar.cpp writes it.
const SlotBarState& slotBar();
// A skill (above 0) or minus a bag slot picked up to drag; the drag ended.
void startDrag(int32_t id);
void endDrag();
// The server's "wojnamiast": whether the player's city won the last war.
void setCityWarBonus(bool bonus);
// Move step 9: the filled bar slot under the pointer lights up.
void moveOverSkillBar(const Press& at);
// Move step 10: the dragged icon follows the pointer.
void moveDraggedIcon(const Press& at);
// Release step 5: a skill from the skill window or a bag item dropped on a bar slot.
AfterPress dropOnSkillBar(const Press& at);
}  // namespace gui

inline const bool& CityWarBonus = gui::slotBar().CityWarBonus;
inline const uint8_t& HintBlinkAlpha = gui::slotBar().HintBlinkAlpha;
inline const int32_t& DragId = gui::slotBar().DragId;

void ClearSlotBar();

// The icon of skill or effect `skill` (-48 to 100) at (x, y): the slot frame
// in the colour of `tint`, the skill's picture at `alpha` (not for tint 0),
// the cooldown shade unless `noCooldown`, and `count` when above 0. A number
// outside the skill table draws the frame only.
void DrawSlotIcon(int32_t x, int32_t y, int32_t skill, uint8_t tint, int32_t alpha, bool noCooldown = true,
                  uint8_t count = 0);
// The skills on bar slots 1 to 9; how many it drew.
uint8_t DrawSkillBar();
// The whole strip, in its order.
void DrawSlotBar();
// The skill or bag item being dragged, centred on the pointer.
void DrawDraggedIcon();
// The banner text of world event 1 to 5; empty for any other.
std::string GetEventName(uint8_t event);
