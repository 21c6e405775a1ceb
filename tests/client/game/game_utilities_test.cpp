// The small routines of the game module.
#include "game/game_utilities.h"

#include <gtest/gtest.h>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/shop_window.h"
#include "gui/slot_bar.h"
#include "mainwindow/client_state.h"
#include "support/gui_state.h"

namespace {

// PM begins at hour 13: one second after 11:59:59 is hour 12, still shown as AM, and one after
// 12:59:59 is hour 13, shown as 1 PM. Seconds carry into minutes, so 9:09:50 plus 15 gives
// 9:10:05.
TEST(GameClock, StepsAndShowsTwelveHourText) {
  struct Case {
    int16_t hour, minute, second, step;
    const char* text;
  } cases[] = {
      {24, 59, 59, 1, "1:00:00 AM"},  // the day turns over to hour 1
      {11, 59, 59, 1, "12:00:00 AM"}, {12, 59, 59, 1, "1:00:00 PM"},
      {14, 5, 29, 1, "2:05:30 PM"},   {9, 9, 50, 15, "9:10:05 AM"},
  };
  for (const auto& c : cases) {
    ClockHour = c.hour;
    ClockMinute = c.minute;
    ClockSecond = c.second;
    ClockStep = c.step;
    UpdateGameClockText();
    EXPECT_EQ(ClockText, c.text) << c.hour << ":" << c.minute << ":" << c.second;
  }
  ResetClientState();
}

TEST(OpenShop, OpensOnThePageOneAndKnowsWhetherTheShopBuys) {
  ResetClientState();
  MaxShops = 3;
  core::createLimitTables();
  Shop[2].BuysItems = 1;
  // Stands for a page left over from an earlier visit; opening the shop has to put it back to 0.
  gui::testing::shopWindow().ShopPage = 4;
  OpenShop(2);
  EXPECT_EQ(ShopWindow, 1);
  EXPECT_EQ(ShopNum, 2);
  EXPECT_EQ(ShopPage, 0);
  EXPECT_TRUE(ShopBuys);
  EXPECT_EQ(SellShopNum, 2);
  EXPECT_FALSE(OpenShopWindow(3));
  EXPECT_FALSE(IsTileHidden(0, 0));
  ResetClientState();
}

}  // namespace
