// The in-game windows and HUD routines the game loop calls every frame that
// have no file of their own.
#pragma once

#include "gui/bag_window.h"
#include "gui/frame_counter.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/notifications.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"

#include <cstdint>
#include <string>

// Moves each byte of EventTint one unit toward EventTintTarget (core's world
// state); once a frame.
void EaseTintColor();
// The step by which a shown bar value moves toward its target: it grows with
// the distance, from 1 (a distance of 10 or less, also 0) to 50 000.
int32_t GetEasingStep(int32_t target, int32_t shown);

void ResetGuiButtons();
void DrawCraftWindow();
void DrawCityWarWindow();
void DrawShopWindow();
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
void DrawPremiumShop();
void DrawPremiumOptionInfo();
void DrawStallGoodTooltip(int32_t index);
void DrawTutorialHints();
void DrawSellRepairHint();

struct InGameWindowsState {
  // The NPC shop window: open (1), the shop shown and its page, whether the
  // shop buys from players, and the shop that selling and repairing address.
  int32_t ShopWindow = 0;
  int32_t ShopNum = 0;
  int32_t ShopPage = 0;
  bool ShopBuys = false;
  int16_t SellShopNum = 0;
  // The dragged item or skill: above 0 a skill, below 0 minus a bag slot.
  int32_t DragId = 0;
  // The stall entry under the pointer, for the goods tooltip.
  int32_t StallTooltipIndex = 0;
  // The last full second's frame count (also called FpsShown).
  int32_t FrameRate = 0;
  // The start map's hint on picking items up: 0 until an item was seen on a
  // map, 1 while it may show, 2 after the first pick-up.
  uint8_t PickUpHintState = 0;
};

namespace gui {
extern InGameWindowsState inGameWindows;
}  // namespace gui

inline int32_t& ShopWindow = gui::inGameWindows.ShopWindow;
inline int32_t& ShopNum = gui::inGameWindows.ShopNum;
inline int32_t& ShopPage = gui::inGameWindows.ShopPage;
inline bool& ShopBuys = gui::inGameWindows.ShopBuys;
inline int16_t& SellShopNum = gui::inGameWindows.SellShopNum;
inline int32_t& DragId = gui::inGameWindows.DragId;
inline int32_t& StallTooltipIndex = gui::inGameWindows.StallTooltipIndex;
inline int32_t& FrameRate = gui::inGameWindows.FrameRate;
inline uint8_t& PickUpHintState = gui::inGameWindows.PickUpHintState;

namespace gui {
// The shop, drag and tooltip state back to program start.
void resetInGameWindows();
}  // namespace gui
