// The in-game windows and HUD routines the game loop calls every frame that
// have no file of their own.
#pragma once

#include "gui/bag_window.h"
#include "gui/craft_window.h"
#include "gui/frame_counter.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/notifications.h"
#include "gui/premium_shop.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "gui/player_menu.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/request_dialogs.h"
#include "gui/trade_window.h"

#include <array>
#include <cstdint>
#include <string>

// Moves each byte of EventTint one unit toward EventTintTarget (core's world
// state); once a frame.
void EaseTintColor();
// The step by which a shown bar value moves toward its target: it grows with
// the distance, from 1 (a distance of 10 or less, also 0) to 50 000.
int32_t GetEasingStep(int32_t target, int32_t shown);

void DrawCityWarWindow();
void DrawOptionsWindow();
void DrawStatsWindow();
void DrawPartyInvite();
void DrawArenaInvite();
void DrawGuildWarInvite();
void DrawQuestLog();
void DrawTutorialHints();

struct InGameWindowsState {
  // The last full second's frame count (also called FpsShown).
  int32_t FrameRate = 0;
  // The start map's hint on picking items up: 0 until an item was seen on a
  // map, 1 while it may show, 2 after the first pick-up.
  uint8_t PickUpHintState = 0;
  bool operator==(const InGameWindowsState&) const = default;
};

namespace gui {
extern InGameWindowsState inGameWindows;
}  // namespace gui

inline int32_t& FrameRate = gui::inGameWindows.FrameRate;
inline uint8_t& PickUpHintState = gui::inGameWindows.PickUpHintState;

namespace gui {
// The frame rate and the pick-up hint back to program start.
void resetInGameWindows();
}  // namespace gui
