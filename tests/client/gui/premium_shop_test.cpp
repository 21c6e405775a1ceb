// The premium shop: what it draws before and after the item of the day, what
// "pdnia" leaves, the HUD's button that opens and closes it and its own
// buttons' options, pages and close.
#include "gui/premium_shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dispatch/dispatch_fixture.h"  // tests/dispatch
#include "dispatch/packet_fixtures.h"   // tests/dispatch
#include "gui/drawing_fixture.h"        // tests/gui
#include "gui/gui_buttons.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::TradePackets;
using menutest::Strings;
using pointertest::RequestPresses;
using render::DrawnText;
using windowtest::ItemWindows;
using worldtest::argb;

TEST_F(ItemWindows, PremiumShopBeforeAndAfterTheItemOfTheDay) {
  gui::testing::premiumShop().PremiumWindow = true;
  draw(DrawPremiumShop);
  EXPECT_TRUE(hasText("Sklepik Premium"));
  EXPECT_FALSE(std::any_of(texts.begin(), texts.end(),
                           [](const DrawnText& t) { return t.text.find("Przedmiot dnia") == 0; }));
  EXPECT_EQ(std::pair(PremiumOption[1].X, PremiumOption[1].Y), std::pair(320, 230));
  EXPECT_EQ(PremiumOption[20].X, 0);  // the other page's rows are not registered
  EXPECT_TRUE(GuiButton[7].Shown && GuiButton[8].Shown && !GuiButton[9].Shown);
  gui::testing::premiumShop().DailyItemNum = 3;
  gui::testing::premiumShop().DailyItemPrice = 20;
  gui::testing::premiumShop().DailyItemStock = 0;
  gui::testing::premiumShop().PremiumPage = 1;
  draw(DrawPremiumShop);
  const auto sold = std::find_if(texts.begin(), texts.end(),
                                 [](const DrawnText& t) { return t.text == "Przedmiot dnia. WYPRZEDANE"; });
  ASSERT_NE(sold, texts.end());
  EXPECT_EQ(static_cast<uint32_t>((sold + 1)->colour), argb(255, 255, 0, 0));
  EXPECT_EQ(PremiumOption[2].X, 0);
  EXPECT_EQ(PremiumOption[20].X, 320);
  // The hovered row's panel, and nothing for no row.
  gui::testing::premiumShop().PremiumHoverOption = 18;
  gui::testing::premiumShop().PremiumHoverX = 500;
  gui::testing::premiumShop().PremiumHoverY = 400;
  draw(DrawPremiumOptionInfo);
  EXPECT_TRUE(hasText("Koszt: 2 AM"));
  gui::testing::premiumShop().PremiumHoverOption = 0;
  draw(DrawPremiumOptionInfo);
  EXPECT_TRUE(texts.empty() && quads.empty());
  // The item of the day's tooltip: "pdnia"'s second field is its upgrade level
  // (after the name), the amount is the one piece bought, the price in AM.
  gui::testing::premiumShop().DailyItemUpgrade = 3;
  gui::testing::premiumShop().PremiumHoverOption = 1;
  draw(DrawPremiumOptionInfo);
  EXPECT_TRUE(hasText("Miecz +3"));
  EXPECT_TRUE(hasText(platform::cp("Ilość: 1")));
  EXPECT_TRUE(hasText("Cena: 20 AM."));
}

TEST_F(TradePackets, TheItemOfTheDayTakesOnlyStrictNumbers) {
  HandleData(inbound("pdnia", {"12", "3", "4", "5", "2", "0", "900"}));
  EXPECT_EQ(std::tuple(DailyItemNum, DailyItemUpgrade, DailyItemBonus1, DailyItemBonus2, int(DailyItemRarity),
                       int(DailyItemStock), DailyItemPrice),
            std::tuple(12, 3, 4, 5, 2, 0, 900));
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"13", "3", "4", "5", "2", "x", "900"},    // not a number
           {"13", "3", "4", "5", "256", "1", "900"},  // rarity past a byte
           {"13", "3", "4", "5", "2", "1"},           // no price
       }) {
    HandleData(inbound("pdnia", bad));
    EXPECT_EQ(DailyItemNum, 12);
    EXPECT_EQ(DailyItemPrice, 900);
  }
}

TEST_F(RequestPresses, ThePremiumButtonClosesAnOpenShopWithoutSending) {
  gui::testing::premiumShop().PremiumWindow = true;
  at(730, 627);
  EXPECT_FALSE(PremiumWindow);
  EXPECT_TRUE(sent().empty());
  // Opening it asks for the item of the day afresh, the last one forgotten.
  gui::setDailyItem({.Num = 3, .Upgrade = 2, .Stock = 4, .Price = 50});
  gui::testing::premiumShop().PremiumPage = 1;
  at(730, 627);
  EXPECT_TRUE(PremiumWindow);
  EXPECT_EQ(PremiumPage, 0);
  EXPECT_EQ(sent(), Strings{"pdnia"});
  EXPECT_EQ(std::tuple(DailyItemNum, DailyItemUpgrade, int(DailyItemStock), DailyItemPrice), std::tuple(0, 0, 0, 0));
}

TEST_F(RequestPresses, ThePremiumShopsButtonsSendTheirOptionTurnItsPageOrCloseIt) {
  const struct {
    int32_t button;
    Strings sends;
    bool open;
    int32_t page;
  } rows[] = {
      {1, {"PREMIUMREQUEST|1"}, true, 5},
      {2, {"PREMIUMREQUEST|2"}, true, 5},
      {3, {"PREMIUMREQUEST|3"}, true, 5},
      {4, {"PREMIUMREQUEST|4"}, true, 5},
      {5, {"PREMIUMREQUEST|5"}, true, 5},
      {6, {"PREMIUMREQUEST|6"}, true, 5},
      {7, {}, true, 6},
      {8, {}, false, 5},
      {9, {}, true, 4},
      {11, {}, true, 0},
      {18, {}, true, 13},
      {19, {"PREMIUMREQUEST|9"}, true, 5},
      {20, {"PREMIUMREQUEST|7"}, true, 5},
      {26, {"PREMIUMREQUEST|10"}, false, 5},
      {27, {"PREMIUMREQUEST|11"}, false, 5},
      {28, {"PREMIUMREQUEST|12"}, false, 5},
      // Numbers no button has do nothing.
      {0, {}, true, 5},
      {10, {}, true, 5},
      {12, {}, true, 5},
      {17, {}, true, 5},
      {25, {}, true, 5},
      {29, {}, true, 5},
      {30, {}, true, 5},
      {31, {}, true, 5},
  };
  for (const auto& r : rows) {
    gui::testing::premiumShop().PremiumWindow = true;
    gui::testing::premiumShop().PremiumPage = 5;
    HandleGuiCommand(r.button);
    EXPECT_EQ(sent(), r.sends) << r.button;
    EXPECT_EQ(PremiumWindow, r.open) << r.button;
    EXPECT_EQ(PremiumPage, r.page) << r.button;
  }
}

}  // namespace
