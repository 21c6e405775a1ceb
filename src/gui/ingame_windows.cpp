#include "gui/ingame_windows.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

int32_t StallTooltipIndex = 0;

int32_t ShopWindow = 0;
int32_t ShopNum = 0;
int32_t ShopPage = 0;
bool ShopBuys = false;
int16_t SellShopNum = 0;
int32_t DragId = 0;

// Until the HUD easing is built a shown value goes to its target at once.
int32_t GetEasingStep(int32_t target, int32_t shown) {
  const int64_t distance = std::llabs(int64_t{target} - shown);
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(distance, 1), INT32_MAX));
}

void EaseTintColor() {}
int32_t FrameRate = 0;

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

void resetInGameWindows() {
  StallTooltipIndex = 0;
  ShopWindow = ShopNum = ShopPage = 0;
  ShopBuys = false;
  SellShopNum = 0;
  DragId = 0;
}

}  // namespace gui
