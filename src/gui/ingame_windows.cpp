#include "gui/ingame_windows.h"

#include <array>
#include <cstdlib>

#include "core/interface_state.h"
#include "core/modTypes.h"
#include "gui/gui_buttons.h"
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "core/world_state.h"

namespace gui {
InGameWindowsState inGameWindows;
}  // namespace gui

namespace {

// Each row: the largest distance that takes the step. The step never exceeds
// a distance of 1 or more, so a shown value never passes its target.
struct EasingRow {
  int64_t upTo;
  int32_t step;
};
constexpr std::array<EasingRow, 14> EasingSteps{{{10, 1},
                                                 {20, 2},
                                                 {30, 3},
                                                 {40, 4},
                                                 {50, 5},
                                                 {100, 10},
                                                 {200, 20},
                                                 {300, 30},
                                                 {500, 50},
                                                 {4000, 200},
                                                 {10000, 400},
                                                 {20000, 1000},
                                                 {100000, 2000},
                                                 {500000, 10000}}};
constexpr int32_t LargestEasingStep = 50000;

void stepToward(uint8_t& value, uint8_t target) {
  if (value < target) ++value;
  if (value > target) --value;
}

}  // namespace

int32_t GetEasingStep(int32_t target, int32_t shown) {
  const int64_t distance = std::llabs(int64_t{target} - shown);
  for (const EasingRow& row : EasingSteps)
    if (distance <= row.upTo) return row.step;
  return LargestEasingStep;
}

void EaseTintColor() {
  stepToward(EventTint.Alpha, EventTintTarget.Alpha);
  stepToward(EventTint.Red, EventTintTarget.Red);
  stepToward(EventTint.Green, EventTintTarget.Green);
  stepToward(EventTint.Blue, EventTintTarget.Blue);
}

// stand-in: nothing is drawn
void DrawCraftWindow() {}
// stand-in: nothing is drawn
void DrawCityWarWindow() {}
// stand-in: nothing is drawn
void DrawShopWindow() {}
// stand-in: nothing is drawn
void DrawSellList() {}
// stand-in: nothing is drawn
void DrawOptionsWindow() {}
// stand-in: nothing is drawn
void DrawStatsWindow() {}
// stand-in: nothing is drawn
void DrawPartyInvite() {}
// stand-in: nothing is drawn
void DrawTradeInvite() {}
// stand-in: nothing is drawn
void DrawArenaInvite() {}
// stand-in: nothing is drawn
void DrawTradeWindow() {}
// stand-in: nothing is drawn
void DrawGuildWarInvite() {}
// stand-in: nothing is drawn
void DrawPartyWindow() {}
// stand-in: nothing is drawn
void DrawAimPanel() {}
// stand-in: nothing is drawn
void DrawQuestLog() {}
// stand-in: nothing is drawn
void DrawPremiumShop() {}
// stand-in: nothing is drawn
void DrawPremiumOptionInfo() {}
// stand-in: nothing is drawn
void DrawStallGoodTooltip(int32_t) {}
// stand-in: nothing is drawn
void DrawTutorialHints() {}
void DrawSellRepairHint() {
  // The hint stands in a box ending at the pointer and starting 20 pixels above it.
  const auto hint = [](const char* utf8) {
    const std::string text = platform::cp(utf8);
    DrawD3DText({.X = MouseX - 99,
                 .Y = MouseY - 19,
                 .Text = text,
                 .Face = "Arial",
                 .Colour = PackArgb(255, 0, 0, 0),
                 .Size = 8,
                 .Bold = true,
                 .Width = 100,
                 .Height = 50,
                 .Format = 17});
    DrawD3DText({.X = MouseX - 100,
                 .Y = MouseY - 20,
                 .Text = text,
                 .Face = "Arial",
                 .Colour = PackArgb(255, 255, 255, 255),
                 .Size = 8,
                 .Bold = true,
                 .Width = 100,
                 .Height = 50,
                 .Format = 17});
  };
  if (SellMode) hint("Kliknij na przedmiot, który chcesz sprzedać.");
  if (RepairMode) hint("Kliknij na przedmiot, który chcesz naprawić.");
}

void ClearCraftGrid() {
  for (SkillSlotRec& slot : CraftSlot) slot.Id = 0;
}

void RemoveCraftIngredient(int32_t slot) {
  for (SkillSlotRec& c : CraftSlot)
    if (c.Id == slot) c.Id = 0;
}

// stand-in: matches nothing; "" and CraftMode left as it is
std::string GetCraftResult(bool) { return {}; }

// stand-in: nothing is offered or sent
void AddTradeOffer(int32_t, int32_t) {}

namespace frmHalcyra {
// stand-in: nothing is sold or sent
void Sprzedaj(int32_t) {}
}  // namespace frmHalcyra

namespace gui {

void resetInGameWindows() { inGameWindows = {}; }

}  // namespace gui
