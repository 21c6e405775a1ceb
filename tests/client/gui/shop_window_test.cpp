// The NPC shop: what its packet and its opening leave, what it draws, the
// presses on its pages, goods and close, selling from the bag and the sell
// and repair modes.
#include "gui/shop_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "core/modTypes.h"
#include "dispatch/dispatch_fixture.h"  // tests/dispatch
#include "dispatch/packet_fixtures.h"   // tests/dispatch
#include "game/game_utilities.h"
#include "gui/bag_window.h"
#include "gui/drawing_fixture.h"  // tests/gui
#include "gui/gui_buttons.h"
#include "gui/input_box.h"
#include "gui/screen_position.h"
#include "mainwindow/client_state.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::TradePackets;
using menutest::Strings;
using pointertest::Presses;
using pointertest::ShopAndBank;
using render::DrawnText;
using windowtest::InputBoxDrawing;
using windowtest::ItemWindows;

// Drives the NPC shop from four sides: drawing it, opening it by packet or by call, pressing on
// it, and selling or repairing out of the bag. The tests put state in place through gui::testing,
// run a draw, packet or press, then read back the recorded quads and texts, the shop variables or
// the packets in sent(). Reading sent() also empties it, so a check covers just the presses since
// the previous one. Pages count from 0 and are shown one higher, while goods and bag slots count
// from 1.
TEST_F(ItemWindows, ShopShowsItsPageGoodsAndOnlyTheButtonsItOffers) {
  gui::testing::shopWindow().ShopWindow = 1;
  gui::testing::shopWindow().ShopNum = 2;
  Shop[2].CurrencyItem = 1;
  Shop[2].FixesItems = 1;
  // A page holds five goods, so good 13 is the third one on page 2: 2 * 5 + 3. It must stay out of
  // sight on page 0, which is why "Miecz" is first expected to be missing.
  Shop[2].TradeItem[13] = {.ItemNum = 3, .Price = 25, .Amount = 4};
  const int32_t wx = GuiX + 198, wy = GuiY + 85;
  // Page 0's goods are all empty: the picture, the page line and the one button.
  draw(DrawShopWindow);
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads[0].slot, 37);
  EXPECT_EQ(std::tuple(quads[0].x, quads[0].y, quads[0].srcX, quads[0].srcY),
            std::tuple(float(wx), float(wy), 350.0f, 380.0f));
  EXPECT_TRUE(textAt("Strona: 1", wx + 156, wy + 345));
  EXPECT_FALSE(GuiButton[23].Shown);
  EXPECT_TRUE(GuiButton[24].Shown);
  EXPECT_EQ(std::pair(GuiButton[24].X, GuiButton[24].Y), std::pair(wx + 174, wy + 368));
  EXPECT_FALSE(hasText("Miecz"));
  // Page 2's third good, with the currency's name.
  gui::testing::shopWindow().ShopPage = 2;
  // The selection is set by hand because no pointer event runs in this test. Row and index have to
  // agree: row 3 of page 2 is index 13.
  gui::testing::shopWindow().ShopSelected = 3;
  gui::testing::shopWindow().ShopSelectedIndex = 13;
  draw(DrawShopWindow);
  EXPECT_TRUE(textAt("Miecz", wx + 114, wy + 17 + 56 * 3));
  EXPECT_TRUE(textAt(platform::cp("Cena przedmiotu: 25 Złoto"), wx + 114, wy + 35 + 56 * 3));
  EXPECT_TRUE(textAt("Strona: 3", wx + 156, wy + 345));
  // The tooltip shows the good's amount and the item's value.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const DrawnText& t) { return t.text.find(platform::cp("Ilość: ")) == 0; }));
  // draw begins with empty records; otherwise the quads of the page drawn before would still be
  // there and the last check could not hold.
  gui::testing::shopWindow().ShopWindow = 0;
  draw(DrawShopWindow);
  EXPECT_TRUE(quads.empty() && texts.empty());
}

// The hint is placed from the pointer without being clamped to the screen: with MouseX at 50 its
// text starts at 50 - 100 = -50.
TEST_F(InputBoxDrawing, TheSellAndRepairHintsFollowThePointer) {
  gui::testing::screenPosition().MouseX = 50, gui::testing::screenPosition().MouseY = 10;
  const struct {
    bool sell, repair;
    std::vector<std::string> whiteTexts;
  } rows[] = {{false, false, {}},
              {true, false, {platform::cp("Kliknij na przedmiot, który chcesz sprzedać.")}},
              {true,
               true,
               {platform::cp("Kliknij na przedmiot, który chcesz sprzedać."),
                platform::cp("Kliknij na przedmiot, który chcesz naprawić.")}}};
  for (const auto& r : rows) {
    texts.clear();
    gui::testing::shopWindow().SellMode = r.sell, gui::testing::shopWindow().RepairMode = r.repair;
    DrawSellRepairHint();
    // Each hint is recorded twice, first a copy one pixel to the right and then the white text on
    // top. Hint i is therefore found at 2 * i and 2 * i + 1, and both modes together give four
    // texts.
    ASSERT_EQ(texts.size(), 2 * r.whiteTexts.size());
    for (size_t i = 0; i < r.whiteTexts.size(); ++i) {
      EXPECT_EQ(texts[2 * i + 1].text, r.whiteTexts[i]);
      EXPECT_EQ(texts[2 * i].left, -49);
      EXPECT_EQ(texts[2 * i + 1].left, -50) << "partly off the screen's left edge";
      EXPECT_EQ(texts[2 * i + 1].format, 17);
      EXPECT_TRUE(texts[2 * i + 1].bold);
    }
  }
}

// The page starts at 2 so that its reset to 0 can be seen. The same number ends up in both ShopNum
// and SellShopNum, the latter being what later sales and repairs refer to.
TEST_F(TradePackets, GoShopOpensTheShopOnItsFirstPage) {
  Shop[3].BuysItems = 1;
  gui::testing::shopWindow().ShopPage = 2;
  HandleData(inbound("goshop", {"3"}));
  EXPECT_EQ(ShopWindow, 1);
  EXPECT_EQ(ShopNum, 3);
  EXPECT_EQ(SellShopNum, 3);
  EXPECT_EQ(ShopPage, 0);
  EXPECT_TRUE(ShopBuys);
  // A shop number past 16 bits is malformed and changes nothing.
  HandleData(inbound("goshop", {"70000"}));
  EXPECT_EQ(ShopNum, 3);
}

TEST(OpenShop, OpensOnThePageOneAndKnowsWhetherTheShopBuys) {
  ResetClientState();
  // The limit is set before the tables are created, and Shop[2] is written only after that. This
  // test has no fixture, so it must do this setup itself.
  MaxShops = 3;
  core::createLimitTables();
  Shop[2].BuysItems = 1;
  gui::testing::shopWindow().ShopPage = 4;
  OpenShop(2);
  EXPECT_EQ(ShopWindow, 1);
  EXPECT_EQ(ShopNum, 2);
  EXPECT_EQ(ShopPage, 0);
  EXPECT_TRUE(ShopBuys);
  EXPECT_EQ(SellShopNum, 2);
  EXPECT_FALSE(OpenShopWindow(3));
  EXPECT_FALSE(IsTileHidden(0, 0));
  // Without this reset the open shop and the small shop limit would leak into tests that run later
  // in the same process.
  ResetClientState();
}

TEST_F(ShopAndBank, ShopPagesStopAtTheirEndsAndTheCloseShutsTheWindow) {
  // A press near 272 goes one page back and one near 470 one page forward, held within 0 and 15.
  // The positions 262 and 489 lie exactly on the outer bounds, which are exclusive.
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
  // The last row left the page at 3, so a press that still reached the closed shop would show up
  // here as 4.
  EXPECT_EQ(ShopPage, 3);
}

TEST_F(ShopAndBank, AnIconBuysTheGoodThePointerRestedOnEvenAnEmptyOne) {
  gui::testing::shopWindow().ShopPage = 2;
  // Third good of page 2: index 13.
  move(static_cast<float>(GuiX + 276), static_cast<float>(GuiY + 290));
  // The move picks the good and the press buys it, so each purchase needs its own move first.
  EXPECT_EQ(ShopSelectedIndex, 13);
  EXPECT_EQ(ShopSelected, 7);
  pressAt(276, 290);
  move(static_cast<float>(GuiX + 276), static_cast<float>(GuiY + 400));
  pressAt(276, 400);
  // The last field is the good's index: 2 * 5 + 3 = 13 and 2 * 5 + 5 = 15. Good 15 is empty, yet
  // the request still goes out.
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
  // Sprzedaj takes a row counted from 0, while give and the packet count slots from 1. Rows 2, 3
  // and 4 are thus slots 3, 4 and 5.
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
  // Command 22 accepts the box. The packet then carries the typed 4, not the 6 held in slot 2.
  HandleGuiCommand(22);
  EXPECT_EQ(sent(), (Strings{"sellitem|2|11|2|4"}));
}

TEST_F(ShopAndBank, SellModeSellsTheSlotUnderThePointerThroughTheShop) {
  Item[10].Price = 50;
  give(3, 10, 1);
  gui::testing::shopWindow().SellMode = true;
  // HoverBagRow already counts from 1, unlike the argument of Sprzedaj, so 3 appears unchanged in
  // the packet. The price set above matters too, since an unpriced item is refused.
  gui::testing::bagWindow().HoverBagRow = 3;
  down(10, 10);
  EXPECT_EQ(sent(), (Strings{"sellitem|2|10|3|1"}));
  EXPECT_FALSE(SellMode);
}

TEST_F(Presses, SellAndRepairModesLastOnePress) {
  gui::testing::shopWindow().SellShopNum = 2;
  // With a row hovered, selling is handled first and uses up the press, so RepairMode survives for
  // the next one. With no row hovered, one press ends both modes and sends nothing.
  const struct {
    bool sell, repair;
    int hover;
    Strings packets;
    bool sellAfter, repairAfter;
  } rows[] = {{false, true, 4, {"fixitem|2|4"}, false, false},
              {true, true, 4, {}, false, true},  // the sale takes the press
              {true, true, 0, {}, false, false},
              {false, true, 0, {}, false, false}};
  for (const auto& r : rows) {
    // Both modes and the hovered row are set anew for each case, because a press changes them and
    // the second case leaves RepairMode on.
    gui::testing::shopWindow().SellMode = r.sell, gui::testing::shopWindow().RepairMode = r.repair;
    gui::testing::bagWindow().HoverBagRow = r.hover;
    down(10, 100);  // below the players standing on tile (0, 0), whom the map would target
    EXPECT_EQ(sent(), r.packets);
    EXPECT_EQ(SellMode, r.sellAfter);
    EXPECT_EQ(RepairMode, r.repairAfter);
    EXPECT_EQ(HoverBagRow, 0);
  }
}

}  // namespace
