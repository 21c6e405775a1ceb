// The sell list: its status line and bars, its filling, its rows chosen and
// sold from, its close, and the rows named in the first empty one.
#include "gui/sell_list.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "core/modTypes.h"
#include "gui/drawing_fixture.h"  // tests/gui
#include "gui/shop_window.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::Bank;
using pointertest::ShopAndBank;
using windowtest::ItemWindows;

TEST_F(ItemWindows, SellListStatusFollowsTheChosenRow) {
  gui::testing::sellList().SellWindowOpen = 1;
  Player[1].Inv[1] = {.Num = 3, .Value = 1};
  Player[1].Inv[2] = {.Num = 4, .Value = 1};
  Player[1].Inv[3] = {.Num = 1, .Value = 90};
  Player[1].Inv[4] = {.Num = 5, .Value = 1};
  Item[5].Price = 0;
  Player[1].EquipSlot1 = 2;  // the shield is worn
  for (int i = 0; i < 25; ++i)
    gui::testing::sellList().SellRow[static_cast<size_t>(i)] = {.Left = 433, .Right = 533, .Top = 194 + 11 * i};
  const struct {
    int row;
    const char* status;
  } rows[] = {{0, "Sprzedaj za 40 złota"},
              {1, "Sprzedaj za 0 złota (*)"},
              {2, "Nieprawidłowy wybór!"},
              {3, "Nie na sprzedaż."},
              {9, "Nieprawidłowy wybór!"}};
  for (const auto& r : rows) {
    for (auto& s : gui::testing::sellList().SellRow) s.Selected = 0;
    gui::testing::sellList().SellRow[static_cast<size_t>(r.row)].Selected = -1;
    draw(DrawSellList);
    EXPECT_TRUE(textAt(platform::cp(r.status), GuiX + 250 + 80, GuiY + 30 + 403)) << r.status;
    // The worn row's green bar, and the chosen row's red one over it.
    EXPECT_EQ(rectsAt(433, 194 + 11 + 2).size(), r.row == 1 ? 2u : 1u);
  }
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

TEST_F(Bank, SellListRowsAreNamedInTheFirstEmptyRow) {
  gui::testing::sellList().SellRow[0].Caption = "1> Tarcza";
  frmHalcyra::DodajDoSklepu("2> Pusty");
  EXPECT_EQ(SellRow[1].Caption, "2> Pusty");
  for (auto& r : gui::testing::sellList().SellRow) r.Caption = "x";
  frmHalcyra::DodajDoSklepu("nowy");
  for (auto& r : SellRow) EXPECT_EQ(r.Caption, "x");
}

}  // namespace
