// Trading in the sample world: the smithy's shop, the bank, Wanda's stall and
// the own one, and a trade with Wanda, each played through the client's
// presses and prompts, with the requests as the world received them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modText.h"
#include "core/ui_flags.h"
#include "game/movement_keys.h"
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "gui/gui_buttons.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/screen_position.h"
#include "gui/shop_window.h"
#include "gui/stats_window.h"
#include "gui/trade_window.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/mouse_down.h"
#include "mainwindow/mouse_pointer.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/keyboard_state.h"
#include "platform/text_prompt.h"
#include "support/gui_state.h"
#include "testserver/world_trade.h"
#include "tools/staff_world_fixture.h"  // tests/tools

namespace {

using Strings = std::vector<std::string>;
using testserver::WorldTrade;

class TradingInTheWorld : public testsupport::StaffWorldFixture {
 protected:
  void SetUp() override {
    StaffWorldFixture::SetUp();
    platform::setTextPromptHandler([this](const platform::TextPromptRequest&) { return answer; });
    ASSERT_TRUE(enterAs("gracz"));
    // The press that picks a character ends the menu; the fixture picked it by its request.
    MenuRunning = false;
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
  }
  void TearDown() override {
    platform::setTextPromptHandler({});
    StaffWorldFixture::TearDown();
  }
  // The fields of every packet of that name received since the last look, once
  // at least `expected` of them came (or after 3 s; with 0, after a short
  // look); the others are dropped.
  std::vector<Strings> received(const std::string& name, size_t expected = 1) {
    const auto named = [&] {
      std::vector<Strings> out;
      for (const auto& p : server.received())
        if (p.name == name) out.push_back(p.fields);
      return out;
    };
    testserver::TestServer::pump(50);
    if (expected > 0) waitFor([&] { return named().size() >= expected; });
    std::vector<Strings> out = named();
    server.clearReceived();
    return out;
  }
  static int32_t bag(int slot) { return GetPlayerInvItemNum(LocalPlayerIndex, slot); }
  static int32_t amount(int slot) { return GetPlayerInvItemValue(LocalPlayerIndex, slot); }
  static void click(float x, float y) {
    frmHalcyra::Form_MouseMove(0, 0, x, y);
    frmHalcyra::Form_MouseDown(1, 0, x, y);
    frmHalcyra::Form_MouseUp(1, 0, x, y);
  }
  std::string answer;
};

TEST_F(TradingInTheWorld, TheSmithySellsOnItsSecondPageBuysAStackAfterThePromptAndRepairs) {
  ASSERT_TRUE(walk({{11, 9}, {10, 9}, {9, 9}, {8, 9}, {7, 9}, {6, 9}, {5, 9}, {5, 8}, {5, 7}, {5, 6}, {5, 5}}));
  ASSERT_TRUE(waitFor([] { return ShopWindow > 0; }));
  EXPECT_EQ(ShopNum, WorldTrade::ShopNumber);
  EXPECT_EQ(Shop[1].TradeItem[6].ItemNum, 2);
  ASSERT_EQ(amount(1), 250);
  server.clearReceived();
  // Next page, then the first good there: the sixth, a sword for 45, into
  // the first free bag slot, after the worn axe.
  click(static_cast<float>(GuiX + 470), static_cast<float>(GuiY + 440));
  EXPECT_EQ(ShopPage, 1);
  click(static_cast<float>(GuiX + 276), static_cast<float>(GuiY + 175));
  EXPECT_EQ(received("buy"), (std::vector<Strings>{{"1", "6"}}));
  // The gold and the sword come as two packets: wait for both.
  ASSERT_TRUE(waitFor([] { return amount(1) == 205 && bag(8) == 2; }));

  // "Sprzedaj", then the five potions in slot 3: the prompt asks how many.
  server.clearReceived();
  HandleGuiCommand(23);
  ASSERT_TRUE(SellMode && InvWindow);
  gui::testing::bagWindow().HoverBagRow = 3;
  frmHalcyra::Form_MouseDown(1, 0, 10, 10);
  ASSERT_TRUE(InputBoxOpen);
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptSellAmount));
  EXPECT_TRUE(received("sellitem", 0).empty());
  gui::testing::inputBox().InputBoxText = "2";
  HandleGuiCommand(22);
  EXPECT_EQ(received("sellitem"), (std::vector<Strings>{{"1", "7", "3", "2"}}));
  ASSERT_TRUE(waitFor([] { return amount(3) == 3 && amount(1) == 275; }));

  // "Napraw" on the sword in slot 2 costs five.
  server.clearReceived();
  HandleGuiCommand(24);
  gui::testing::bagWindow().HoverBagRow = 2;
  frmHalcyra::Form_MouseDown(1, 0, 10, 10);
  EXPECT_EQ(received("fixitem"), (std::vector<Strings>{{"1", "2"}}));
  EXPECT_TRUE(waitFor([] { return amount(1) == 270; }));
  EXPECT_FALSE(RepairMode);
}

TEST_F(TradingInTheWorld, TheBankTakesTheMarkedBagRowAndGivesTheTypedGold) {
  ASSERT_TRUE(walk({{11, 9}}));
  ASSERT_TRUE(waitFor([] { return BankWindow > 0 && BankRow[0].Caption != "Pusty"; }));
  server.clearReceived();
  // The potions of slot 3 go in whole: no prompt for what is not a currency.
  const auto pressRow = [](const auto& r) {
    frmHalcyra::Form_MouseDown(1, 0, static_cast<float>(r.Left + 40), static_cast<float>(r.Top + 4));
  };
  pressRow(InvRow[2]);
  frmHalcyra::Form_MouseDown(1, 0, 455, 570);
  std::vector<Strings> deposits = received("bankdeposit");
  ASSERT_EQ(deposits.size(), 1u);
  EXPECT_EQ(deposits[0], (Strings{"3", "0", ""}));
  ASSERT_TRUE(waitFor([] { return bag(3) == 0 && GetPlayerBankItemNum(LocalPlayerIndex, 3) == 7; }));
  // Gold out of the bank: the dialog asks, and the typed amount goes as typed.
  server.clearReceived();
  answer = "100";
  pressRow(BankRow[0]);
  frmHalcyra::Form_MouseDown(1, 0, 538, 570);
  EXPECT_EQ(received("bankwithdraw"), (std::vector<Strings>{{"1", "100", ""}}));
  EXPECT_TRUE(waitFor([] { return amount(1) == 350 && GetPlayerBankItemValue(LocalPlayerIndex, 1) == 900; }));
  // A cancelled dialog sends nothing.
  answer.clear();
  pressRow(BankRow[0]);
  frmHalcyra::Form_MouseDown(1, 0, 538, 570);
  EXPECT_TRUE(received("bankwithdraw", 0).empty());
  frmHalcyra::Form_MouseDown(1, 0, 600, 570);
  EXPECT_EQ(BankWindow, 0);
}

// The walk sends the position every frame a key is held and once more on
// release: the bank answers the stop once, so that its "X" closes it for good.
TEST_F(TradingInTheWorld, TheBankClosedByItsXAfterAWalkWithTheKeysStaysClosed) {
  const int32_t savedLeft = MoveKeyLeft;
  MoveKeyLeft = 37;
  platform::setInputFocus(true);
  const auto frames = [](int n) {
    for (int i = 0; i < n; ++i) {
      game::movementStep();
      testserver::TestServer::pump(16);
    }
  };
  ASSERT_EQ(GetPlayerX(LocalPlayerIndex), 12);
  ASSERT_EQ(GetPlayerY(LocalPlayerIndex), 9);
  int16_t key = 37;
  platform::setKeyDown(key, true);
  frmHalcyra::Form_KeyDown(key, 0);
  // Into the bank's tile and a few frames on inside it.
  for (int i = 0; i < 60 && GetPlayerX(LocalPlayerIndex) != 11; ++i) frames(1);
  frames(4);
  platform::setKeyDown(key, false);
  frmHalcyra::Form_KeyUp(key, 0);
  frames(1);
  MoveKeyLeft = savedLeft;
  ASSERT_EQ(GetPlayerX(LocalPlayerIndex), 11);
  ASSERT_TRUE(waitFor([] { return BankWindow > 0; }));
  click(static_cast<float>(GuiX + 488), static_cast<float>(GuiY + 478));
  EXPECT_EQ(BankWindow, 0);
  testserver::TestServer::pump(1200);
  EXPECT_EQ(BankWindow, 0);
}

TEST_F(TradingInTheWorld, WandasStallIsBrowsedAndBoughtFrom) {
  ASSERT_TRUE(walk({{13, 9}}));
  ASSERT_TRUE(waitFor([] { return StallViewOpen && Player[1].Stall[2].Num == 5; }));
  EXPECT_EQ(Player[1].Stall[1].Amount, 4);
  EXPECT_EQ(Player[1].Stall[2].Price, 90);
  DrawStallWindow();  // the goods' places are those of the drawn window
  server.clearReceived();
  const StallItemRec& ring = Player[1].Stall[2];
  click(static_cast<float>(ring.X + 16), static_cast<float>(ring.Y + 16));
  ASSERT_TRUE(InputBoxOpen);
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptStallGoodOne));
  HandleGuiCommand(22);
  EXPECT_EQ(received("kupsklepik"), (std::vector<Strings>{{"2", "1", "0"}}));
  EXPECT_TRUE(waitFor([] { return Player[1].Stall[2].Num == 0 && amount(1) == 160 && bag(8) == 5; }));
  // Two of the four potions.
  const StallItemRec& potions = Player[1].Stall[1];
  click(static_cast<float>(potions.X + 16), static_cast<float>(potions.Y + 16));
  ASSERT_TRUE(guitest::inputBoxAccepts(&gui::acceptStallGoodAmount));
  gui::testing::inputBox().InputBoxText = "2";
  HandleGuiCommand(22);
  EXPECT_EQ(received("kupsklepik"), (std::vector<Strings>{{"1", "2", "0"}}));
  EXPECT_TRUE(waitFor([] { return Player[1].Stall[1].Amount == 2 && amount(3) == 7; }));
}

TEST_F(TradingInTheWorld, TheOwnStallIsFilledOpenedAndClosed) {
  Player[1].StallOpen = true;  // the bag's stall button shows it
  gui::testing::playerStall().StallTitle = "Sklep Wojmira";
  gui::testing::playerStall().StallAddSlot = 6;
  gui::testing::playerStall().StallAddAmount = 1;
  AskStallPrice();
  ASSERT_TRUE(guitest::inputBoxAccepts(&gui::acceptStallPrice));
  gui::testing::inputBox().InputBoxText = "77";
  HandleGuiCommand(22);
  EXPECT_EQ(received("dodajdosklepu"), (std::vector<Strings>{{"6", "77", "1"}}));
  ASSERT_TRUE(waitFor([] { return Player[1].Stall[1].Num == 2 && Player[1].Stall[1].Price == 77; }));
  server.clearReceived();
  const auto line = [](int32_t dy) { click(static_cast<float>(GuiX + 380), static_cast<float>(GuiY + dy)); };
  line(344);
  EXPECT_EQ(received("otworzsklepik"), (std::vector<Strings>{{"Sklep Wojmira", "0", "0"}}));
  ASSERT_TRUE(waitFor([] { return Player[1].StallSign; }));
  // An open stall takes no more goods.
  gui::testing::inputBox().InputBoxText = "10";
  OpenInputBox("Cena", "Podaj", true, 0, &gui::acceptStallPrice);
  HandleGuiCommand(22);
  EXPECT_TRUE(received("dodajdosklepu", 0).empty());
  server.clearReceived();
  line(364);
  EXPECT_EQ(received("zamknijsklepik"), (std::vector<Strings>{{"25", "0", "0"}}));
  EXPECT_TRUE(waitFor([] { return !Player[1].StallSign; }));
  // The good goes again.
  DrawStallWindow();
  click(static_cast<float>(Player[1].Stall[1].X + 16), static_cast<float>(Player[1].Stall[1].Y + 16));
  EXPECT_EQ(received("usunzesklepu"), (std::vector<Strings>{{"1", "0", "0"}}));
  EXPECT_TRUE(waitFor([] { return Player[1].Stall[1].Num == 0; }));
}

TEST_F(TradingInTheWorld, ATradeWithWandaInTwoBatchesConfirmedByBoth) {
  SendTradeRequest("Wanda");
  ASSERT_TRUE(waitFor([] { return TradeWindow && PartnerOffer[1].Num == 5; }));
  EXPECT_EQ(TradePartnerName, "Wanda");
  server.clearReceived();
  AddTradeOffer(6, 1);
  std::vector<Strings> batch = received("updatetradeinv", 8);
  ASSERT_EQ(batch.size(), 8u);
  EXPECT_EQ(batch[0], (Strings{"1", "6", "1"}));
  EXPECT_EQ(batch[7], (Strings{"8", "0", "0"}));
  server.clearReceived();
  AddTradeOffer(3, 2);
  batch = received("updatetradeinv", 8);
  ASSERT_EQ(batch.size(), 8u);
  EXPECT_EQ(batch[1], (Strings{"2", "3", "2"}));
  EXPECT_EQ(world.trade().offer()[1], std::pair(6, 1));
  EXPECT_EQ(world.trade().offer()[2], std::pair(3, 2));
  server.clearReceived();
  // "Wymiana": Wanda confirms too, and the trade is carried out.
  click(static_cast<float>(GuiX + 230), static_cast<float>(GuiY + 485));
  EXPECT_EQ(received("swapitems").size(), 1u);
  ASSERT_TRUE(waitFor([] { return !TradeWindow; }));
  EXPECT_TRUE(waitFor([] { return bag(6) == 5 && amount(3) == 3; }));
  // South of the crossroads she offers the next one herself; "Anuluj" ends it unchanged.
  ASSERT_TRUE(walk({{12, 10}}));
  ASSERT_TRUE(waitFor([] { return TradeWindow; }));
  click(static_cast<float>(GuiX + 360), static_cast<float>(GuiY + 485));
  EXPECT_EQ(received("qtrade").size(), 1u);
  EXPECT_TRUE(waitFor([] { return !TradeWindow; }));
  EXPECT_EQ(bag(6), 5);
}

TEST_F(TradingInTheWorld, TheItemOfTheDayArrivesWhenThePremiumShopOpens) {
  TogglePremiumShop();
  EXPECT_EQ(received("pdnia").size(), 1u);
  ASSERT_TRUE(waitFor([] { return DailyItemNum == 5 && DailyItemStock == 2; }));
  SendPremiumRequest(1);
  EXPECT_TRUE(waitFor([] { return DailyItemStock == 1; }));
  TogglePremiumShop();
  EXPECT_FALSE(PremiumWindow);
}

TEST_F(TradingInTheWorld, AFullBagRefusesWhatWouldNotFitAndKeepsWhatWouldHavePaidForIt) {
  // Every free slot of the world's bag filled; the potions' stack in slot 3 still takes more.
  testserver::WorldBag& held = world.trade().bag();
  testsupport::fill(held, 48);
  const auto refusals = [] { return chatCount("Nie masz miejsca w plecaku."); };
  struct Case {
    const char* what;
    void (*send)();
  } cases[] = {
      {"the smithy's sword", [] { SendBuyItem(1, 1); }},
      {"the shield from the bank", [] { SendBankWithdraw(2, "0"); }},
      {"Wanda's ring", [] { SendBuyFromStall(2, 1); }},
      {"the item of the day", [] { SendPremiumRequest(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = refusals();
    c.send();
    ASSERT_TRUE(waitFor([&] { return refusals() == before + 1; }));
  }
  EXPECT_EQ(held[1].value, 250) << "no gold paid";
  EXPECT_EQ(world.trade().bank()[2].item, 4) << "the shield stays in the bank";
  EXPECT_EQ(world.trade().traderStall()[2].item, 5) << "the ring stays on the stall";
  // Potions go onto their stack.
  SendBuyItem(1, 2);
  ASSERT_TRUE(waitFor([&] { return held[3].value == 10; }));
  EXPECT_EQ(held[1].value, 230);
}

// The world gives what it owes before it takes anything for it, or takes nothing, and what leaves a worn slot is
// worn no more: each row puts the world's bag and bank into a state, sends the client's requests, and looks at
// what the world and the client hold after.
struct KeepingCase {
  const char* name;
  void (*prepare)(WorldTrade&) = nullptr;  // may be left out
  std::vector<Strings> requests;           // the client's, each its name and its fields
  const char* said = nullptr;              // the world's refusal, left out where it does what is asked
  void (*check)(testserver::WorldServer&);
};

void PrintTo(const KeepingCase& c, std::ostream* out) { *out << c.name; }

class TheWorldLosesNothing : public TradingInTheWorld, public ::testing::WithParamInterface<KeepingCase> {};

TEST_P(TheWorldLosesNothing, AndWearsOnlyWhatTheBagHolds) {
  const KeepingCase& c = GetParam();
  if (c.prepare) c.prepare(world.trade());
  for (const Strings& r : c.requests) testsupport::sendAsClient(r[0], Strings(r.begin() + 1, r.end()));
  // The world answers in order: once the item of the day has come, so has every answer before it.
  gui::testing::premiumShop().DailyItemNum = 0;
  SendGetDailyItem();
  ASSERT_TRUE(waitFor([] { return DailyItemNum != 0; }));
  if (c.said) {
    EXPECT_EQ(chatCount(c.said), 1);
  }
  c.check(world);
}

const KeepingCase Keeping[] = {
    {.name = "ADepositIntoAFullBankLeavesTheItemInTheBag",
     .prepare = [](WorldTrade& t) { testsupport::fill(t.bank(), 30); },
     .requests = {{"bankdeposit", "2", "0"}},
     .said = "Nie masz miejsca w banku.",
     .check =
         [](testserver::WorldServer& w) { EXPECT_EQ(w.trade().bag()[2].item, 2) << "the sword stays in the bag"; }},
    {.name = "ASaleOfPartOfAStackWithNoRoomForTheGoldLeavesTheStack",
     .prepare =
         [](WorldTrade& t) {
           t.bag()[1] = {};  // no gold
           testsupport::fill(t.bag(), 48);
         },
     .requests = {{"sellitem", "1", "7", "3", "2"}},
     .said = "Nie masz miejsca w plecaku.",
     .check = [](testserver::WorldServer& w) { EXPECT_EQ(w.trade().bag()[3].value, 5) << "the five potions"; }},
    {.name = "WandaWaitsWithHerRingWhileTheBagHasNoRoomForIt",
     .prepare = [](WorldTrade& t) { testsupport::fill(t.bag(), 48); },
     .requests = {{"pptrade", "Wanda"}, {"swapitems"}},
     .said = "Nie masz miejsca w plecaku.",
     .check = [](testserver::WorldServer& w) { EXPECT_TRUE(w.trade().trading()) << "the ring still to come"; }},
    {.name = "PartOfAStackOfferedToWandaStaysInAFullBag",
     .prepare = [](WorldTrade& t) { testsupport::fill(t.bag(), 48); },
     .requests = {{"pptrade", "Wanda"}, {"updatetradeinv", "1", "3", "2"}, {"swapitems"}},
     .said = "Nie masz miejsca w plecaku.",
     .check =
         [](testserver::WorldServer& w) {
           EXPECT_EQ(w.trade().bag()[3].value, 5) << "the five potions";
           EXPECT_TRUE(w.trade().trading());
         }},
    // What leaves a worn slot is worn no more: the item next put into that slot is not shown as worn.
    {.name = "ASoldAxeIsWornNoMoreNorTheSwordBoughtIntoItsSlot",
     .requests = {{"sellitem", "1", "6", "7", "1"}, {"buy", "1", "1"}},
     .check =
         [](testserver::WorldServer& w) {
           ASSERT_EQ(w.trade().bag()[7].item, 2) << "the sword where the axe was";
           EXPECT_FALSE(w.wears(7));
           EXPECT_EQ(GetPlayerWeaponSlot(LocalPlayerIndex), 0);
         }},
    {.name = "ADepositedShieldIsWornNoMoreNorTheOneTakenOutIntoItsSlot",
     .requests = {{"bankdeposit", "4", "0"}, {"bankwithdraw", "2", "0"}},
     .check =
         [](testserver::WorldServer& w) {
           ASSERT_EQ(w.trade().bag()[4].upgrade, 2) << "the bank's shield where the worn one was";
           EXPECT_FALSE(w.wears(4));
           EXPECT_EQ(GetPlayerEquipSlot13(LocalPlayerIndex), 0);
         }},
    {.name = "ARingTradedAwayIsWornNoMoreNorWandasRingInItsSlot",
     .requests = {{"pptrade", "Wanda"}, {"updatetradeinv", "1", "5", "1"}, {"swapitems"}},
     .check =
         [](testserver::WorldServer& w) {
           ASSERT_EQ(w.trade().bag()[5].rarity, 1) << "Wanda's ring where the worn one was";
           EXPECT_FALSE(w.wears(5));
           EXPECT_EQ(GetPlayerEquipSlot6(LocalPlayerIndex), 0);
         }},
    {.name = "ASoldAxeAddsNoMoreStrength",
     .requests = {{"sellitem", "1", "6", "7", "1"}, {"usestatpoint", "1"}},
     .check =
         [](testserver::WorldServer&) { EXPECT_EQ(StrengthText, "15") << "the first level's: nothing worn adds any"; }},
};

INSTANTIATE_TEST_SUITE_P(Rows, TheWorldLosesNothing, ::testing::ValuesIn(Keeping),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
