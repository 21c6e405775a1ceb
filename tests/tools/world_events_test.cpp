// What the sample world shows besides trading and fighting, played by the
// client: the clock, the north road's tiles (crafting, the sprite and house
// purchases, a question, the web window), Zenon's stall, the quest desk at the
// NPC with the quest mark, the happenings in turn (a notification, another
// player's arrows, the flash), a city war on its own turns, and neither a city
// war nor a request over a window the world opened.
#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/main_window_state.h"
#include "core/modText.h"
#include "core/ui_flags.h"
#include "core/world_state.h"
#include "game/game_utilities.h"
#include "gui/bank_window.h"
#include "gui/city_war_window.h"
#include "gui/craft_window.h"
#include "gui/frame_counter.h"
#include "gui/hud.h"
#include "gui/request_dialogs.h"
#include "gui/shop_window.h"
#include "gui/slot_bar.h"
#include "gui/trade_window.h"
#include "support/gui_state.h"
#include "net/combat_packets.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "quest/frmPrzedQuestem.h"
#include "tarvolis_settings.h"
#include "testserver/world_combat.h"
#include "testserver/world_events.h"
#include "testserver/world_npcs.h"
#include "testserver/world_quests.h"
#include "testserver/world_trade.h"
#include "tools/staff_world_fixture.h"  // tests/tools

namespace {

using testserver::WorldEvents;
using testserver::WorldTrade;

// Silences the remaining world timers, so that a test brings about each happening by walking or by
// calling step, cityWarTurn or request. Message boxes and opened addresses are recorded instead of
// shown, which lets a test run without anyone to answer.
class TheWorldsOtherSights : public testsupport::StaffWorldFixture {
 protected:
  void SetUp() override {
    StaffWorldFixture::SetUp();
    // The base has stopped the bots and the weather; these three would otherwise act between a
    // test's own steps.
    world.npcs().setInterval(0);
    world.combat().setInterval(0);
    world.events().setInterval(0);
    // Yes is the answer to every box, so a purchase or question goes straight on to the world's
    // reply. The text is kept in the client's code page, and a Polish one must go through
    // platform::cp before boxSaid can match it.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return platform::MbYes;
    });
    platform::setShellOpenHandler([this](const std::string& address) {
      opened.push_back(address);
      return true;
    });
  }
  void TearDown() override {
    // Both handlers capture this fixture, so they are taken away before it is destroyed.
    platform::setMessageBoxHandler({});
    platform::setShellOpenHandler({});
    // The form is no member of the fixture, so one left visible has to be put away here. loaded is
    // asked first, so that form is not called for a window that was not used.
    if (frmPrzedQuestem::loaded()) frmPrzedQuestem::form().hide();
    StaffWorldFixture::TearDown();
  }
  bool boxSaid(const std::string& text) const { return std::find(boxes.begin(), boxes.end(), text) != boxes.end(); }

  std::vector<std::string> boxes;
  std::vector<std::string> opened;
};

TEST_F(TheWorldsOtherSights, TheClockRunsFromEnteringAndTheOtherPlayersArrowKindIsKnown) {
  ASSERT_TRUE(enterAs("gracz"));
  ASSERT_TRUE(waitFor([] { return ClockHour == WorldEvents::ClockHour; }));
  EXPECT_EQ(ClockMinute, WorldEvents::ClockMinute);
  EXPECT_EQ(ClockStep, WorldEvents::ClockStep);
  EXPECT_TRUE(core::mainWindow.GameClockRunning);
  UpdateGameClockText();
  EXPECT_EQ(ClockText, "9:30:01 AM");
  // Kind 1 is the one the other player's arrows carry when they fly in a later test.
  EXPECT_GT(Arrow[1].Range, 2) << "an arrow that flies";
}

TEST_F(TheWorldsOtherSights, TheNorthRoadsTilesOpenCraftingThePurchasesAQuestionAndTheWebWindow) {
  ASSERT_TRUE(enterAs("gracz"));
  const int x = WorldEvents::RoadX;
  ASSERT_TRUE(walk({{x, WorldEvents::CraftY}}));
  ASSERT_TRUE(waitFor([] { return CraftWindow; })) << "the crafting table";

  ASSERT_TRUE(walk({{x, WorldEvents::SpriteY}}));
  // The chat line is the world's reply to the answered box, so once it is there the box has been
  // recorded and boxSaid needs no wait of its own.
  ASSERT_TRUE(waitFor([&] { return chatCount("Krawiec: Nowy strój będzie gotowy jutro.") > 0; }));
  EXPECT_TRUE(boxSaid("Would you like to buy this sprite?"));

  ASSERT_TRUE(walk({{x, WorldEvents::HouseY}}));
  ASSERT_TRUE(waitFor([&] { return chatCount("Sołtys: Dom przy stawie jest Twój.") > 0; }));
  EXPECT_TRUE(boxSaid("Would you like to buy this house?"));

  ASSERT_TRUE(walk({{x, WorldEvents::PromptY}}));
  ASSERT_TRUE(waitFor([&] { return chatCount("Strażnik: Dobrze, droga na północ jest wolna.") > 0; }));
  EXPECT_TRUE(boxSaid(platform::cp("Czy chcesz pójść dalej na północ?")));

  ASSERT_TRUE(walk({{x, WorldEvents::WebY}}));
  ASSERT_TRUE(waitFor([&] { return !opened.empty(); }));
  // Comparing the whole list also shows that the address was opened just once.
  EXPECT_EQ(opened, std::vector<std::string>{settings::WebSite});
  // The answers stand in the order of the walk, and the web tile adds none. They are compared
  // before the way back, which steps on the same tiles again.
  EXPECT_EQ(world.events().answers(), (std::vector<std::string>{"buysprite", "buyhouse", "prompt 6"}));

  // Back on the crafting table: it closes.
  ASSERT_TRUE(walk({{x, WorldEvents::PromptY}, {x, WorldEvents::HouseY}, {x, WorldEvents::SpriteY}, {x, WorldEvents::CraftY}}));
  ASSERT_TRUE(waitFor([] { return !CraftWindow; }));
}

TEST_F(TheWorldsOtherSights, ZenonsStallSellsByThePiece) {
  ASSERT_TRUE(enterAs("gracz"));
  ASSERT_TRUE(walk({{12, 10}, {WorldTrade::SecondStallX, WorldTrade::SecondStallY}}));
  // A reference, not a copy, so the conditions below see the stall change as packets are handled.
  const PlayerRec& me = Player[static_cast<size_t>(LocalPlayerIndex)];
  ASSERT_TRUE(waitFor([&] { return StallViewOpen && me.Stall[1].Num == 3; }));
  EXPECT_EQ(me.Stall[1].Amount, 12);
  EXPECT_EQ(me.Stall[1].Price, 4) << "the price of one piece";
  EXPECT_EQ(me.Stall[2].Num, 7);

  // Bought from here, not from Wanda's.
  testsupport::sendAsClient("kupsklepik", {"2", "2"});
  ASSERT_TRUE(waitFor([&] { return me.Stall[2].Amount == 4; }));
  // The client's count came from the world's reply, so the world's own stall can be read at once.
  // Wanda's slot 2 still holding 1 shows that the purchase was taken from the stall the player
  // stands at.
  EXPECT_EQ(world.trade().secondStall()[2].value, 4);
  EXPECT_EQ(world.trade().traderStall()[2].value, 1);
}

TEST_F(TheWorldsOtherSights, TheNpcWithTheQuestMarkOpensTheQuestDeskToAPlayerNearIt) {
  ASSERT_TRUE(enterAs("gracz"));
  const testserver::WorldNpc* giver = world.npcs().find(1, WorldEvents::QuestNpc);
  ASSERT_NE(giver, nullptr);
  // Three tiles away it is only chosen.
  ASSERT_TRUE(walk({{giver->x - 3, 9}}));
  SendChooseTarget(2, WorldEvents::QuestNpc);
  // The choice coming back proves the world has handled the request. The short pump after it gives
  // a wrongly opened desk time to appear, as a check made at once could pass too early.
  ASSERT_TRUE(waitFor([] { return SkillTargetNumber == WorldEvents::QuestNpc; })) << "chosen";
  testserver::TestServer::pump(100);
  EXPECT_FALSE(frmPrzedQuestem::loaded() && frmPrzedQuestem::form().isVisible());

  // Sideways first, then along the column: walk sends one direction per step and lets a vertical
  // difference win, so a diagonal step would be sent as a vertical one. The player ends two tiles
  // across and one up from the NPC, which is near enough.
  ASSERT_TRUE(walk({{giver->x - 2, 9}, {giver->x - 2, giver->y - 1}}));
  SendChooseTarget(2, WorldEvents::QuestNpc);
  ASSERT_TRUE(waitFor([] { return frmPrzedQuestem::loaded() && frmPrzedQuestem::form().isVisible(); }));
  EXPECT_EQ(frmPrzedQuestem::form().Label1->text(),
            QString::fromUtf8("Możesz zacząć teraz tworzyć pierwsze zadanie do gry."));
}

TEST_F(TheWorldsOtherSights, ANotificationArrowsAndTheFlashComeInTurnAndACityWarOnSlowerTurnsOfItsOwn) {
  ASSERT_TRUE(enterAs("gracz"));
  const testserver::WorldPlayer& borys = world.bots().front();
  ASSERT_EQ(borys.look.map, world.localPlayer().look.map);
  // Each step brings the next happening of the round, so the waits must follow the same order:
  // notification, arrows, flash.
  world.events().step();
  ASSERT_TRUE(waitFor([] { return Notification[1].Life > 0; }));
  EXPECT_FALSE(Notification[1].Text.empty());

  world.events().step();
  const PlayerRec& shooter = Player[static_cast<size_t>(borys.slot)];
  // The fourth arrow is the last of the four directions, so its arrival is the one waited for.
  ASSERT_TRUE(waitFor([&] { return shooter.Arrows[4].Active != 0; })) << "one arrow each way";
  EXPECT_EQ(shooter.Arrows[1].ArrowNum, 1);

  world.events().step();
  ASSERT_TRUE(waitFor([] { return FadeAlpha == 130; })) << "the element's flash";

  // The quick happenings bring no city war: its window comes at most every five minutes.
  for (int i = 0; i < 9; ++i) world.events().step();
  testserver::TestServer::pump(100);
  EXPECT_FALSE(CityWarWindow);
  // The fixture leaves this interval alone, so the value read is the world's own: at least 300000
  // ms.
  EXPECT_GE(world.events().cityWarInterval(), 5 * 60 * 1000);
  // One turn starts the war and the following one ends it, so the two calls cannot be swapped or
  // merged.
  world.events().cityWarTurn();
  ASSERT_TRUE(waitFor([] { return CityWarActive == 1; }));
  EXPECT_TRUE(CityWarWindow);
  EXPECT_TRUE(world.events().cityWarOn());
  world.events().cityWarTurn();
  ASSERT_TRUE(waitFor([] { return CityWarActive == 0; })) << "won on the next turn";
  EXPECT_TRUE(CityWarBonus);
}

TEST_F(TheWorldsOtherSights, NeitherACityWarNorARequestComesOverAWindowTheWorldOpened) {
  ASSERT_TRUE(enterAs("gracz"));
  // Read before the next line sets it to 0, after which requests come by direct call.
  EXPECT_GE(world.quests().interval(), 90 * 1000) << "a request at most every 90 seconds";
  world.quests().setInterval(0);
  world.events().setCityWarInterval(0);
  // Requests go through their kinds in turn, so a row cannot know which will come; a running time
  // on one of the four counts.
  const auto requestShown = [] {
    return PartyInviteTime > 0 || TradeInviteTime > 0 || GuildWarInviteTime > 0 || ArenaInviteTime > 0;
  };
  const std::vector<std::pair<int, int>> toShop = {{11, 9}, {10, 9}, {9, 9}, {8, 9}, {7, 9}, {6, 9},
                                                   {5, 9},  {5, 8},  {5, 7}, {5, 6}, {5, 5}};
  // The player already stands on the last tile of toShop, so the reversed path skips it: it runs
  // from {5, 6} to {11, 9}, and {12, 9} is added as the tile the next row starts from.
  std::vector<std::pair<int, int>> fromShop(toShop.rbegin() + 1, toShop.rend());
  fromShop.push_back({12, 9});
  // An empty back means the window is closed by giving up the trade instead of walking off. That
  // row comes last, because it does not return the player to {12, 9}.
  struct Row {
    const char* what;
    std::vector<std::pair<int, int>> there, back;
    std::function<bool()> open;
  } rows[] = {
      {"the bank", {{WorldTrade::BankX, WorldTrade::BankY}}, {{12, 9}}, [] { return BankWindow > 0; }},
      {"the crafting table", {{WorldEvents::RoadX, WorldEvents::CraftY}}, {{12, 9}}, [] { return CraftWindow; }},
      {"the smithy's shop", toShop, fromShop, [] { return ShopWindow > 0; }},
      {"a trade with Wanda", {{WorldTrade::TradeX, WorldTrade::TradeY}}, {}, [] { return TradeWindow; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(walk(r.there));
    ASSERT_TRUE(waitFor(r.open));
    world.events().cityWarTurn();
    world.quests().request();
    // Nothing is expected, so there is no condition to wait for; the 200 ms let a window that
    // should have been held back arrive.
    testserver::TestServer::pump(200);
    EXPECT_FALSE(CityWarWindow);
    EXPECT_FALSE(requestShown());

    // Away from there, or the trade given up: both come again.
    if (r.back.empty()) {
      SendQuitTrade();
      ASSERT_TRUE(waitFor([] { return !TradeWindow; }));
    }
    // An empty path returns true at once, so the trade row passes through here without moving.
    ASSERT_TRUE(walk(r.back));
    world.events().cityWarTurn();
    ASSERT_TRUE(waitFor([] { return CityWarWindow; }));
    // The city war window is still open at this point, and the request is expected all the same.
    world.quests().request();
    ASSERT_TRUE(waitFor(requestShown));
    // Closed in the client's state alone, so that the next row starts without the window.
    gui::testing::cityWarWindow().CityWarWindow = false;
    RequestDialogsState& requests = gui::testing::requestDialogs();
    // All four are cleared, or a request left from this row would fail the next row's check that
    // none is shown.
    requests.PartyInviteTime = requests.TradeInviteTime = requests.GuildWarInviteTime = requests.ArenaInviteTime = 0;
  }
}

}  // namespace
