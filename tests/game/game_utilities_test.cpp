// The small routines of the game module and the shared random numbers.
#include "game/game_utilities.h"

#include <gtest/gtest.h>

#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "mainwindow/client_state.h"
#include "gui/ingame_windows.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "support/loopback.h"

namespace {

using testserver::TestServer;

class RandomNumbers : public ::testing::Test {
 protected:
  void TearDown() override { platform::setRandomSource({}); }
  void next(double r) {
    platform::setRandomSource([r] { return r; });
  }
};

TEST_F(RandomNumbers, RandomIntTakesTheFloorOfItsShareOfTheRange) {
  struct Case {
    int32_t low, high;
    double r;
    int32_t want;
  } cases[] = {
      {1, 2, 0.999999, 1},     // high itself never comes
      {1, 150, 0.0, 1},        //
      {1, 150, 0.99999, 149},  //
      {5, 5, 0.7, 5},          // an empty range gives low
      {10, 0, 0.0, 10},        // high below low: low only for r = 0
      {10, 0, 0.05, 9},        //
      {10, 0, 0.99, 0},        //
      {-3, 3, 0.5, 0},         //
      {INT32_MIN, INT32_MAX, 0.99999999999, INT32_MAX - 1},
  };
  for (const auto& c : cases) {
    next(c.r);
    EXPECT_EQ(RandomInt(c.low, c.high), c.want) << c.low << ".." << c.high << " r=" << c.r;
  }
}

TEST_F(RandomNumbers, TheGeneratorGivesTheSameSequenceAtEveryStart) {
  platform::setRandomSource({});
  std::vector<int32_t> first;
  for (int i = 0; i < 200; ++i) first.push_back(RandomInt(0, 6));
  platform::setRandomSource({});
  std::vector<int32_t> again;
  for (int i = 0; i < 200; ++i) again.push_back(RandomInt(0, 6));
  EXPECT_EQ(first, again);
  EXPECT_EQ(*std::min_element(first.begin(), first.end()), 0);
  EXPECT_EQ(*std::max_element(first.begin(), first.end()), 5);
}

TEST(FillRange, SetsTheInclusiveRangeAndLeavesTheRest) {
  const std::vector<int32_t> values = {1, 2, 3, 4, 5};
  EXPECT_EQ(FillRange(values, 9, 1, 3), (std::vector<int32_t>{1, 9, 9, 9, 5}));
  EXPECT_EQ(FillRange(values, 9, 3, 1), values);  // first above last: unchanged
  EXPECT_EQ(FillRange(values, 0, -2, 9), (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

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

class DropItem : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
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
  size_t dropsReceived() {
    TestServer::pump(50);
    return server.received().size();
  }
  TestServer server;
};

TEST_F(DropItem, ASinglePieceGoesAtOnceAndHeapsAskHowMany) {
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
  EXPECT_EQ(InputBoxPrompt, platform::cp("Ile Złoto(1) chcesz upuścić?"));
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
