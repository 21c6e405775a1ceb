#include "gui/ingame_windows.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace gui {
InGameWindowsState inGameWindows;
}  // namespace gui

// Until the HUD easing is built a shown value goes to its target at once.
int32_t GetEasingStep(int32_t target, int32_t shown) {
  const int64_t distance = std::llabs(int64_t{target} - shown);
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(distance, 1), INT32_MAX));
}

void EaseTintColor() {}

void UpdateFps() {}
void DrawFadeOverlay() {}
void DrawSlotIcon(int32_t, int32_t, int32_t, int32_t, uint8_t) {}

void ResetGuiButtons() {}
void DrawCraftWindow() {}
void DrawCityWarWindow() {}
void DrawShopWindow() {}
void DrawBagWindow() {}
void DrawCraftSlots() {}
void DrawSellList() {}
void DrawOptionsWindow() {}
void DrawStatsWindow() {}
void DrawPartyInvite() {}
void DrawTradeInvite() {}
void DrawArenaInvite() {}
void DrawTradeWindow() {}
void DrawGuildWarInvite() {}
void DrawPartyWindow() {}
void DrawAimPanel() {}
void DrawQuestLog() {}
void DrawNotifications() {}
void DrawPremiumShop() {}
void DrawPremiumOptionInfo() {}
void DrawStallGoodTooltip(int32_t) {}
void DrawHud() {}
void DrawSlotBar() {}
void DrawDraggedIcon() {}
void DrawTutorialHints() {}
void DrawSellRepairHint() {}

namespace gui {

void resetInGameWindows() { inGameWindows = {}; }

}  // namespace gui
