// Presses on the NPC shop and the bank, and the shop, sell and bank actions
// as the server receives them.
#include <gtest/gtest.h>

#include "gui/bank_window.h"
#include "gui/input_box.h"
#include "gui/screen_position.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "platform/text_prompt.h"
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::InGame;

class ShopAndBank : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
    platform::setTextPromptHandler([this](const platform::TextPromptRequest& r) {
      prompts.push_back(r.title + " / " + r.prompt);
      return answer;
    });
    Shop[2].TradeItem[13] = {.ItemNum = 7, .Price = 30, .Amount = 2};
    gui::testing::shopWindow().ShopWindow = 1;
    gui::testing::shopWindow().ShopNum = 2;
    gui::testing::shopWindow().SellShopNum = 2;
  }
  void TearDown() override {
    platform::setTextPromptHandler({});
    InGame::TearDown();
  }
  static void pressAt(int32_t dx, int32_t dy, int16_t button = 1) {
    down(static_cast<float>(GuiX + dx), static_cast<float>(GuiY + dy), button);
  }
  std::vector<std::string> prompts;
  std::string answer;
};

TEST_F(ShopAndBank, ShopPagesStopAtTheirEndsAndTheCloseShutsTheWindow) {
  const struct {
    int32_t from;
    int32_t dx;
    int32_t to;
  } rows[] = {{0, 272, 0}, {3, 272, 2}, {15, 470, 15}, {14, 470, 15}, {0, 470, 1},
              // on the bounds: no page turns
              {3, 262, 3}, {3, 489, 3}};
  for (const auto& r : rows) {
    gui::testing::shopWindow().ShopPage = r.from;
    pressAt(r.dx, 440);
    EXPECT_EQ(ShopPage, r.to) << r.from << " at " << r.dx;
  }
  pressAt(505, 157);
  EXPECT_EQ(ShopWindow, 0);
  EXPECT_TRUE(sent().empty());
  // A closed shop takes no presses.
  pressAt(470, 440);
  EXPECT_EQ(ShopPage, 3);
}

TEST_F(ShopAndBank, AnIconBuysTheGoodThePointerRestedOnEvenAnEmptyOne) {
  gui::testing::shopWindow().ShopPage = 2;
  // Third good of page 2: index 13.
  move(static_cast<float>(GuiX + 276), static_cast<float>(GuiY + 290));
  EXPECT_EQ(ShopSelectedIndex, 13);
  EXPECT_EQ(ShopSelected, 7);
  pressAt(276, 290);
  move(static_cast<float>(GuiX + 276), static_cast<float>(GuiY + 400));
  pressAt(276, 400);
  EXPECT_EQ(sent(), (Strings{"buy|2|13", "buy|2|15"}));
  // Between the icons nothing is bought.
  pressAt(276, 200);
  pressAt(261, 290);
  EXPECT_TRUE(sent().empty());
}

TEST_F(ShopAndBank, SellingSendsOrAsksTheAmountOrRefuses) {
  Item[10] = {};
  Item[10].Name = "Miecz";
  Item[10].Price = 50;
  Item[11] = Item[10];
  Item[11].Name = "Mikstura";
  Item[11].Stackable = 1;
  Item[12] = Item[10];
  Item[12].Type = 15;
  Item[13] = Item[10];
  Item[13].Price = 0;
  give(1, 10, 1);
  give(2, 11, 6);
  give(3, 12, 100);
  give(4, 13, 1);
  for (int row : {2, 3, 4}) frmHalcyra::Sprzedaj(row);  // currency, unpriced, empty
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(InputBoxOpen);
  frmHalcyra::Sprzedaj(0);
  EXPECT_EQ(sent(), (Strings{"sellitem|2|10|1|1"}));
  // A stack asks first and sends the typed amount on accept.
  frmHalcyra::Sprzedaj(1);
  EXPECT_TRUE(sent().empty());
  ASSERT_TRUE(InputBoxOpen);
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptSellAmount));
  EXPECT_EQ(InputBoxCaption, "Sprzedaj");
  EXPECT_EQ(InputBoxPrompt, platform::cp("Ile Mikstura chciałbyś sprzedać?"));
  gui::testing::inputBox().InputBoxText = "4";
  HandleGuiCommand(22);
  EXPECT_EQ(sent(), (Strings{"sellitem|2|11|2|4"}));
}

TEST_F(ShopAndBank, SellModeSellsTheSlotUnderThePointerThroughTheShop) {
  Item[10].Price = 50;
  give(3, 10, 1);
  gui::testing::shopWindow().SellMode = true;
  gui::testing::bagWindow().HoverBagRow = 3;
  down(10, 10);
  EXPECT_EQ(sent(), (Strings{"sellitem|2|10|3|1"}));
  EXPECT_FALSE(SellMode);
}

TEST_F(ShopAndBank, TheSellListIsFilledChosenFromSoldFromAndClosed) {
  Item[10] = {};
  Item[10].Name = "Miecz";
  Item[10].Price = 50;
  give(1, 10, 1);
  gui::testing::sellList().SellRow[30].Caption = "31> Stary";  // from a bigger bag before
  frmHalcyra::PokazSprzedaz();
  EXPECT_EQ(std::tuple(ShopWindow, SellWindowOpen), std::tuple(0, 1));
  const SellRowRec& first = SellRow[0];
  EXPECT_EQ(std::tuple(first.Left, first.Top, first.Right, first.Bottom, first.Caption),
            std::tuple(433, 194, 533, 202, std::string("1> Miecz")));
  EXPECT_EQ(SellRow[23].Caption, "24> Pusty");
  EXPECT_EQ(std::tuple(SellRow[23].Top, SellRow[24].Caption, SellRow[30].Caption),
            std::tuple(194 + 11 * 23, std::string(), std::string()));

  // A row is chosen strictly inside its sides, down to two pixels under it.
  const auto press = [](float x, float y) { down(x, y); };
  press(433, 198);
  EXPECT_EQ(SellRow[0].Selected, 0);
  press(434, 204);
  EXPECT_EQ(SellRow[0].Selected, -1);
  press(480, 11 * 2 + 198);
  EXPECT_EQ(std::tuple(SellRow[0].Selected, SellRow[2].Selected), std::tuple(0, -1));
  press(480, 198);

  // "Sprzedaj" (open on all sides) sells the chosen row and fills the list anew.
  const float sx = 113 + 250, sy = 94 + 30;
  give(2, 10, 1);
  for (const auto& [x, y] : {std::pair(sx + 90, sy + 440), std::pair(sx + 162, sy + 440),
                             std::pair(sx + 120, sy + 432), std::pair(sx + 120, sy + 455)})
    press(x, y);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(SellRow[1].Caption, "2> Pusty");
  press(sx + 120, sy + 440);
  EXPECT_EQ(sent(), (Strings{"sellitem|2|10|1|1"}));
  EXPECT_EQ(SellRow[1].Caption, "2> Miecz");
  EXPECT_EQ(SellRow[0].Selected, -1);

  // The close area shuts the list and empties its rows; a shut list takes no presses.
  press(sx + 170, sy + 440);
  EXPECT_EQ(SellWindowOpen, 1);
  press(sx + 180, sy + 440);
  EXPECT_EQ(SellWindowOpen, 0);
  for (const SellRowRec& r : SellRow) EXPECT_EQ(r.Caption, "");
  press(sx + 120, sy + 440);
  press(480, 11 * 3 + 198);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(SellRow[3].Selected, 0);
}

class Bank : public ShopAndBank {
 protected:
  void SetUp() override {
    ShopAndBank::SetUp();
    gui::testing::shopWindow().ShopWindow = 0;
    Item[20].Name = "Tarcza";
    Item[21].Name = platform::cp("Złoto");
    Item[21].Type = 15;
    give(1, 20, 1);
    give(2, 21, 250);
    Player[1].Bank[1] = {.Num = 21, .Value = 900};
    Player[1].Bank[2] = {.Num = 20, .Value = 1};
    RefreshInventoryLists();
  }
  // The middle of a row of the bag (left) or bank (right) column.
  static void pressRow(const auto& row) {
    down(static_cast<float>(row.Left + 50), static_cast<float>(row.Top + 4));
  }
  static void withdraw() { down(503 + 35, 561 + 10); }
  static void deposit() { down(420 + 35, 561 + 10); }
};

TEST_F(Bank, ButtonsUseTheRowMarkedByThePressBefore) {
  pressRow(BankRow[1]);
  EXPECT_EQ(BankRow[1].Marked, -1);
  withdraw();
  pressRow(InvRow[0]);
  EXPECT_EQ(BankRow[1].Marked, 0);  // every press unmarks both columns
  EXPECT_EQ(InvRow[0].Marked, -1);
  deposit();
  EXPECT_EQ(sent(), (Strings{"bankwithdraw|2|0|", "bankdeposit|1|0|"}));
  EXPECT_TRUE(prompts.empty());
  // The buttons' press cleared the marks: the next press there sends nothing.
  deposit();
  withdraw();
  EXPECT_TRUE(sent().empty());
  // Bank row 30 has no slot.
  pressRow(BankRow[30]);
  EXPECT_EQ(BankRow[30].Marked, -1);
  withdraw();
  EXPECT_TRUE(sent().empty());
}

TEST_F(Bank, CurrencyAsksTheAmountAndSendsOnlyAWholeAmountOfOneOrMore) {
  const struct {
    std::string typed;
    std::string sent;  // empty: nothing goes out
    int refusals;      // boxes shown, one per prompt
  } rows[] = {{"12", "12", 0},           {" 7 ", "7", 0},   {"2147483647", "2147483647", 0},
              {"", "", 0},               {"  ", "", 0},     // a cancelled prompt says nothing
              {" 7.5 ", "", 2},          {"-5", "", 2},     {"1e3", "", 2},
              {"0", "", 2},              {"+3", "", 2},     {"dużo", "", 2},
              {"12a", "", 2},            {"2147483648", "", 2}};
  for (const auto& r : rows) {
    answer = platform::cp(r.typed);
    boxes.clear();
    pressRow(InvRow[1]);
    deposit();
    pressRow(BankRow[0]);
    withdraw();
    const Strings expected =
        r.sent.empty() ? Strings{} : Strings{"bankdeposit|2|" + r.sent + "|", "bankwithdraw|1|" + r.sent + "|"};
    EXPECT_EQ(sent(), expected) << r.typed;
    EXPECT_EQ(static_cast<int>(boxes.size()), r.refusals) << r.typed;
  }
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], platform::cp("Podaj ilość jako liczbę całkowitą większą od zera."));
  ASSERT_EQ(prompts.size(), 26u);
  EXPECT_EQ(prompts[0], platform::cp("Deposit Złoto / Ile Złoto (250) chcesz umieścić w depozycie?"));
  EXPECT_EQ(prompts[1].substr(0, 15), platform::cp("Deposit Złoto /"));
}

TEST_F(Bank, TheCloseLeavesTheMarksAndAPressOutsideClearsThem) {
  pressRow(BankRow[1]);
  down(589 + 12, 561 + 10);
  EXPECT_EQ(BankWindow, 0);
  EXPECT_EQ(BankRow[1].Marked, -1);
  RefreshInventoryLists();
  down(700, 700);
  EXPECT_EQ(BankRow[1].Marked, 0);
  // The lines' bounds: 2 pixels under the bottom still count, the left edge does not.
  down(static_cast<float>(InvRow[3].Left + 10), static_cast<float>(InvRow[3].Bottom + 2));
  EXPECT_EQ(InvRow[3].Marked, -1);
  down(static_cast<float>(InvRow[3].Left), static_cast<float>(InvRow[3].Top + 4));
  EXPECT_EQ(InvRow[3].Marked, 0);
}

TEST_F(Bank, SellListRowsAreNamedInTheFirstEmptyRow) {
  gui::testing::sellList().SellRow[0].Caption = "1> Tarcza";
  frmHalcyra::DodajDoSklepu("2> Pusty");
  EXPECT_EQ(SellRow[1].Caption, "2> Pusty");
  for (auto& r : gui::testing::sellList().SellRow) r.Caption = "x";
  frmHalcyra::DodajDoSklepu("nowy");
  for (auto& r : SellRow) EXPECT_EQ(r.Caption, "x");
}

}  // namespace
