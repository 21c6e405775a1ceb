// The bank window: what its packets leave, what it draws and its presses on
// the rows and buttons with the amount asked for the currency.
#include "gui/bank_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "dispatch/dispatch_fixture.h"  // tests/dispatch
#include "dispatch/packet_fixtures.h"   // tests/dispatch
#include "gui/drawing_fixture.h"        // tests/gui
#include "mainwindow/client_state.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::InventoryPackets;
using menutest::Strings;
using pointertest::Bank;
using render::DrawnText;
using windowtest::ItemWindows;

TEST_F(ItemWindows, BankDrawsBothColumnsItsButtonsAndTheHoveredBagTooltip) {
  Player[1].Inv[1] = {.Num = 3, .Value = 1, .Bonus1 = 5, .Bonus2 = 412};
  Player[1].Bank[3] = {.Num = 4, .Value = 1};
  RefreshInventoryLists();
  gui::testing::bankWindow().InvRow[1].Hover = 1;  // an empty slot: no tooltip
  draw(DrawBankWindow);
  EXPECT_TRUE(textAt("Tarcza", 420, 120 + 22));
  EXPECT_TRUE(textAt("Pusty", 230, 120 + 11));
  // 31 bank lines and 25 bag lines (the last without a slot), and the three buttons under the picture.
  const auto rowsAt = [&](int32_t x) {
    return std::count_if(texts.begin(), texts.end(), [x](const DrawnText& t) { return t.left == x && !t.bold; });
  };
  EXPECT_EQ(rowsAt(420), 31);
  EXPECT_EQ(rowsAt(230), 25);
  for (const char* caption : {"Wpłać", "Wypłać", "X"}) EXPECT_TRUE(hasText(platform::cp(caption))) << caption;
  EXPECT_FALSE(rectsAt(GuiX + 390, GuiY + 467).empty());
  EXPECT_FALSE(hasText("Miecz +5"));
  gui::testing::bankWindow().InvRow[1].Hover = 0;
  gui::testing::bankWindow().InvRow[0].Hover = 1;
  gui::testing::bankWindow().BankRow[3].Marked = -1;
  draw(DrawBankWindow);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const DrawnText& t) { return t.text.find(platform::cp(" Siły")) != std::string::npos; }));
  EXPECT_EQ(rectsAt(420, 120 + 33 + 2).size(), 1u);  // the marked bank row's bar
  gui::testing::bankWindow().BankWindow = 0;
  draw(DrawBankWindow);
  EXPECT_TRUE(quads.empty() && texts.empty());
}

TEST_F(InventoryPackets, TheBankWindowOpensAndItsRowsFollowThePackets) {
  SetPlayerInvItemNum(1, 1, 3);
  SetPlayerInvItemRarity(1, 1, 3);
  SetPlayerInvItemNum(1, 48, 4);
  gui::testing::bankWindow().InvRow[48].Caption = "stare";
  gui::testing::bankWindow().BankRow[30].Caption = "stare";
  HandleData(inbound("openbank"));
  EXPECT_EQ(BankWindow, 1);
  EXPECT_EQ(InvRow[0].Caption, platform::cp("Legendarny Miecz"));
  EXPECT_EQ(InvRow[1].Caption, "Pusty");
  EXPECT_EQ(InvRow[47].Caption, "Tarcza");
  EXPECT_EQ(std::tuple(InvRow[48].Left, InvRow[48].Right, InvRow[48].Top, InvRow[48].Bottom, InvRow[48].Caption),
            std::tuple(230, 330, 120 + 11 * 48, 128 + 11 * 48, std::string("stare")));
  EXPECT_EQ(BankRow[0].Caption, "Pusty");
  EXPECT_EQ(BankRow[29].Caption, "Pusty");
  EXPECT_EQ(std::tuple(BankRow[30].Left, BankRow[30].Top, BankRow[30].Right, BankRow[30].Bottom, BankRow[30].Caption),
            std::tuple(420, 450, 520, 458, std::string("stare")));

  // An open window shows the new slot at once.
  HandleData(inbound("playerbankupdate", {"30", "4", "1", "0", "2", "0", "0", "2"}));
  EXPECT_EQ(bank(30), std::tuple(4, 1, 0, 2, 0, 0, 2));
  EXPECT_EQ(BankRow[29].Caption, platform::cp("Mityczny Tarcza"));
  // Slot 31 lies past the bank: no slot changes, the rows are renewed.
  gui::testing::bankWindow().BankRow[29].Caption = "x";
  HandleData(inbound("playerbankupdate", {"31", "3", "1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(BankRow[29].Caption, platform::cp("Mityczny Tarcza"));
  // Slot 0 is malformed.
  gui::testing::bankWindow().BankRow[29].Caption = "x";
  HandleData(inbound("playerbankupdate", {"0", "3", "1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(BankRow[29].Caption, "x");

  // Closed, the slot changes and the window stays closed and as it was.
  gui::testing::bankWindow().BankWindow = 0;
  HandleData(inbound("playerbankupdate", {"1", "3", "1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(std::get<0>(bank(1)), 3);
  EXPECT_EQ(BankWindow, 0);
  EXPECT_EQ(BankRow[0].Caption, "Pusty");
  std::vector<std::string> list;
  for (int s = 1; s <= 30; ++s)
    for (const std::string& v : slotFields(s)) list.push_back(s == 2 ? "4" : v);
  HandleData(inbound("23", list));
  EXPECT_EQ(BankWindow, 0);
  EXPECT_EQ(BankRow[1].Caption, "Pusty");
  gui::testing::bankWindow().BankWindow = 1;
  HandleData(inbound("23", list));
  EXPECT_EQ(BankRow[1].Caption, "Tarcza");  // rarity 4 has no prefix

  // The client's reset closes the window and forgets its rows.
  ResetClientState();
  EXPECT_EQ(std::tuple(BankWindow, BankRow[30].Top, InvRow[0].Caption), std::tuple(0, 0, std::string()));
}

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

}  // namespace
