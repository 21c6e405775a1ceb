#include "gui/ingame_windows.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace gui {
InGameWindowsState inGameWindows;
}  // namespace gui

// stand-in: a shown value goes to its target at once
int32_t GetEasingStep(int32_t target, int32_t shown) {
  const int64_t distance = std::llabs(int64_t{target} - shown);
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(distance, 1), INT32_MAX));
}

// stand-in: the tint does not move
void EaseTintColor() {}

// stand-in: FrameRate stays 0
void UpdateFps() {}
// stand-in: nothing is drawn
void DrawFadeOverlay() {}
// stand-in: nothing is drawn
void DrawSlotIcon(int32_t, int32_t, int32_t, int32_t, uint8_t) {}

// stand-in: changes nothing
void ResetGuiButtons() {}
// stand-in: nothing is drawn
void DrawCraftWindow() {}
// stand-in: nothing is drawn
void DrawCityWarWindow() {}
// stand-in: nothing is drawn
void DrawShopWindow() {}
// stand-in: nothing is drawn
void DrawBagWindow() {}
// stand-in: nothing is drawn
void DrawCraftSlots() {}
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
void DrawNotifications() {}
// stand-in: nothing is drawn
void DrawPremiumShop() {}
// stand-in: nothing is drawn
void DrawPremiumOptionInfo() {}
// stand-in: nothing is drawn
void DrawStallGoodTooltip(int32_t) {}
// stand-in: nothing is drawn
void DrawHud() {}
// stand-in: nothing is drawn
void DrawSlotBar() {}
// stand-in: nothing is drawn
void DrawDraggedIcon() {}
// stand-in: nothing is drawn
void DrawTutorialHints() {}
// stand-in: nothing is drawn
void DrawSellRepairHint() {}

namespace gui {

void resetInGameWindows() { inGameWindows = {}; }

}  // namespace gui
