// The in-game windows and HUD routines the game loop calls every frame that
// have no file of their own.
#pragma once

#include "gui/input_box.h"

#include <cstdint>
#include <string>

// One easing step of the full-screen event tint toward its target.
void EaseTintColor();
// The step by which a shown bar value moves toward its target.
int32_t GetEasingStep(int32_t target, int32_t shown);
// Counts this frame for the frame-rate display; FrameRate is the last full
// second's count.
void UpdateFps();
extern int32_t FrameRate;
// The near-black fade quad over the map, lighter by 8 each frame.
void DrawFadeOverlay();
// Skill icon of `skill` at (x, y) in tint style `tint`.
void DrawSlotIcon(int32_t x, int32_t y, int32_t skill, int32_t tint, uint8_t alpha);

void ResetGuiButtons();
void DrawCraftWindow();
void DrawCityWarWindow();
void DrawShopWindow();
void DrawBagWindow();
void DrawCraftSlots();
void DrawSellList();
void DrawOptionsWindow();
void DrawStatsWindow();
void DrawPartyInvite();
void DrawTradeInvite();
void DrawArenaInvite();
void DrawTradeWindow();
void DrawGuildWarInvite();
void DrawPartyWindow();
void DrawAimPanel();
void DrawQuestLog();
void DrawNotifications();
void DrawPremiumShop();
void DrawPremiumOptionInfo();
void DrawStallGoodTooltip(int32_t index);
void DrawHud();
void DrawSlotBar();
void DrawDraggedIcon();
void DrawTutorialHints();
void DrawSellRepairHint();

// The NPC shop window: open (1), the shop shown and its page, whether the
// shop buys from players, and the shop that selling and repairing address.
extern int32_t ShopWindow;
extern int32_t ShopNum;
extern int32_t ShopPage;
extern bool ShopBuys;
extern int16_t SellShopNum;
// The dragged item or skill: above 0 a skill, below 0 minus a bag slot.
extern int32_t DragId;

// The stall entry under the pointer, for the goods tooltip.
extern int32_t StallTooltipIndex;

namespace gui {
// Input box and HUD switches back to program start.
void resetInGameWindows();
}  // namespace gui
