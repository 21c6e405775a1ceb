// The small routines of the game module.
#include "game/game_utilities.h"

#include <gtest/gtest.h>

#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/input_box.h"
#include "gui/slot_bar.h"
#include "mainwindow/client_state.h"
#include "gui/ingame_windows.h"
#include "platform/codepage.h"
#include "support/loopback.h"

namespace {

using testserver::TestServer;

// One UpdateGameClockText call both adds ClockStep to the seconds and writes the text. A step may
// carry more than one second over: 9:09:50 plus 15 makes 65 seconds, so the minute becomes 10 and
// the second 5. The text counts hour 12 as AM and hour 13 as the first of PM.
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

// Gives player 1 one slot for each way a drop can go: slot 1 a single piece, slot 2 a stackable
// item, slot 3 one of type 15, slot 4 a bound one and slot 5 a number without an item. Slot 6 is
// left unfilled.
class DropItem : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    // The limits are set before createLimitTables, and the items and slots are filled only after
    // it.
    MaxPlayers = 2;
    MaxItems = 5;
    core::createLimitTables();
    LocalPlayerIndex = 1;
    Item[1].Name = core::fixedText("Miecz", 30);
    Item[2].Name = core::fixedText(platform::cp("Strzały"), 30);
    Item[2].Stackable = 1;
    Item[3].Name = core::fixedText(platform::cp("Złoto"), 30);
    Item[3].Type = 15;
    Item[4].Bound = 1;
    for (int slot = 1; slot <= 4; ++slot) {
      SetPlayerInvItemNum(1, slot, slot);
      SetPlayerInvItemValue(1, slot, 1);
    }
    SetPlayerInvItemNum(1, 5, 6);  // beyond MaxItems
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    Socket().close();
    ResetClientState();
  }
  // Pumps before counting, so that a packet sent by mistake has time to arrive and be seen.
  size_t dropsReceived() {
    TestServer::pump(50);
    return server.received().size();
  }
  TestServer server;
};

TEST_F(DropItem, ASinglePieceGoesAtOnceAndHeapsAskHowMany) {
  // A value other than 0, so the check below shows that the drop ended the drag.
  DragId = -1;
  SelectedInvSlot = 1;
  DropSelectedItem();
  ASSERT_TRUE(server.waitForPackets(1, 1000));
  EXPECT_EQ(server.received()[0].name, "mapdropitem");
  EXPECT_EQ(server.received()[0].fields, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(DragId, 0);
  EXPECT_FALSE(InputBoxOpen);

  for (int slot : {2, 3}) {  // stackable and currency, even an amount of 1
    InputBoxOpen = false;
    SelectedInvSlot = slot;
    DropSelectedItem();
    EXPECT_TRUE(InputBoxOpen) << slot;
    EXPECT_EQ(InputBoxCaption, platform::cp("Upuść"));
    EXPECT_EQ(InputBoxMode, 8);
    EXPECT_TRUE(InputBoxHasField);
    EXPECT_EQ(InputBoxParam, slot);
  }
  // The prompt is the one from the last turn, slot 3, and carries the item's name and the amount
  // held.
  EXPECT_EQ(InputBoxPrompt, platform::cp("Ile Złoto(1) chcesz upuścić?"));
  // Still the single packet from slot 1: opening the question sends nothing.
  EXPECT_EQ(dropsReceived(), 1u);
}

TEST_F(DropItem, BoundAndUnknownItemsStayWithoutAWord) {
  for (int slot : {4, 5, 6}) {
    SelectedInvSlot = slot;
    DropSelectedItem();
  }
  EXPECT_FALSE(InputBoxOpen);
  EXPECT_EQ(dropsReceived(), 0u);
  EXPECT_TRUE(ChatLog[1].Text.empty());
}

TEST(OpenShop, OpensOnThePageOneAndKnowsWhetherTheShopBuys) {
  ResetClientState();
  MaxShops = 3;
  core::createLimitTables();
  Shop[2].BuysItems = 1;
  // A page left over from an earlier shop; OpenShop must bring it back to 0, the first page.
  ShopPage = 4;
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
