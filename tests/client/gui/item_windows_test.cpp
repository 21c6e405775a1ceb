// The NPC shop, its sell list, the bank, the player stall, the crafting
// window and the premium shop as the recording renderer sees them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "game/world_fixture.h"  // tests/game
#include "gui/bank_window.h"
#include "gui/craft_window.h"
#include "gui/gui_buttons.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/request_dialogs.h"
#include "gui/screen_position.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using worldtest::argb;

class ItemWindows : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
    Shop.assign(3, ShopRec{});
    MaxShops = 2;
    Item[1].Name = platform::cp("Złoto");
    Item[1].Type = 15;
    Item[3].Name = "Miecz";
    Item[3].Price = 40;
    Item[4].Name = "Tarcza";
    Item[5].Name = "Kamień";
  }
  template <typename Draw>
  void draw(Draw d) {
    clear();
    ResetGuiButtons();
    d();
  }
  // A text drawn at (x, y): DrawD3DText lays it out one pixel lower (lift 1), the Arial primitives at y.
  bool textAt(const std::string& text, int32_t x, int32_t y, int32_t lift = 0) const {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
      return t.text == text && t.left == x && t.top - lift == y;
    });
  }
  bool hasText(const std::string& text) const {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
  }
  std::vector<DrawnQuad> rectsAt(int32_t x, int32_t y) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : quads)
      if (!q.textured && q.x == static_cast<float>(x) && q.y == static_cast<float>(y)) out.push_back(q);
    return out;
  }
};

TEST_F(ItemWindows, ShopShowsItsPageGoodsAndOnlyTheButtonsItOffers) {
  gui::testing::shopWindow().ShopWindow = 1;
  gui::testing::shopWindow().ShopNum = 2;
  Shop[2].CurrencyItem = 1;
  Shop[2].FixesItems = 1;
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
  gui::testing::shopWindow().ShopSelected = 3;
  gui::testing::shopWindow().ShopSelectedIndex = 13;
  draw(DrawShopWindow);
  EXPECT_TRUE(textAt("Miecz", wx + 114, wy + 17 + 56 * 3));
  EXPECT_TRUE(textAt(platform::cp("Cena przedmiotu: 25 Złoto"), wx + 114, wy + 35 + 56 * 3));
  EXPECT_TRUE(textAt("Strona: 3", wx + 156, wy + 345));
  // The tooltip shows the good's amount and the item's value.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const DrawnText& t) { return t.text.find(platform::cp("Ilość: ")) == 0; }));
  gui::testing::shopWindow().ShopWindow = 0;
  draw(DrawShopWindow);
  EXPECT_TRUE(quads.empty() && texts.empty());
}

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

TEST_F(ItemWindows, StallDrawsItsLinesByStateAndPlacesItsGoods) {
  Player[1].Stall[1] = {.Num = 3, .Amount = 2, .Price = 15};
  Player[1].Stall[6] = {.Num = 4, .Amount = 0};
  Player[1].Stall[24].X = 7;
  // Neither the own stall nor a viewed one: nothing, and the places stay.
  draw(DrawStallWindow);
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(Player[1].Stall[24].X, 7);
  const int32_t sx = GuiX + 160, sy = GuiY + 260;
  const uint32_t dark = argb(255, 50, 50, 50), bright = argb(255, 255, 255, 255);
  const auto colourOf = [&](const std::string& text) {
    for (const DrawnText& t : texts)
      if (t.text == text) return static_cast<uint32_t>(t.colour);
    return 0u;
  };
  Player[1].StallOpen = true;  // the own stall is shown
  for (const bool open : {false, true}) {
    Player[1].StallSign = open;
    draw(DrawStallWindow);
    EXPECT_EQ(colourOf("Zamknij sklep"), open ? bright : dark);
    EXPECT_EQ(colourOf(platform::cp("Otwórz sklep")), open ? dark : bright);
  }
  EXPECT_EQ(std::pair(Player[1].Stall[6].X, Player[1].Stall[6].Y), std::pair(sx + 8 + 34, sy + 14 + 34));
  EXPECT_EQ(std::pair(Player[1].Stall[24].X, Player[1].Stall[24].Y), std::pair(sx + 8 + 34 * 3, sy + 14 + 34 * 5));
  EXPECT_TRUE(textAt("2", Player[1].Stall[1].X, Player[1].Stall[1].Y, 1));
  EXPECT_FALSE(textAt("0", Player[1].Stall[6].X, Player[1].Stall[6].Y, 1));
  // A viewed stall: the goods without the lines.
  Player[1].StallOpen = false;
  StallViewOpen = true;
  draw(DrawStallWindow);
  EXPECT_FALSE(hasText("Zamknij sklep"));
  EXPECT_EQ(rectsAt(sx + 160, sy + 15).size(), 0u);
  EXPECT_EQ(rectsAt(sx + 8, sy + 14).size(), 1u);
  // The tooltip ends in the price of one piece, not the item's worth; an empty good has none.
  const std::string price = platform::cp("Cena: 15 zł."), worth = platform::cp("Wartość: 40 zł.");
  draw([] { DrawStallGoodTooltip(1); });
  EXPECT_TRUE(hasText(price));
  EXPECT_FALSE(hasText(worth));
  draw([] { DrawStallGoodTooltip(2); });
  EXPECT_TRUE(texts.empty() && quads.empty());
  // Walking away closes the view, and the good's tooltip goes with it, though
  // the pointer has not moved off the good's place.
  StallViewOpen = false;
  draw([] { DrawStallGoodTooltip(1); });
  EXPECT_TRUE(texts.empty() && quads.empty());
  // The own stall shows its goods' tooltips while it is shown, and not after.
  Player[1].StallOpen = true;
  draw([] { DrawStallGoodTooltip(1); });
  EXPECT_TRUE(hasText(price));
  Player[1].StallOpen = false;
  draw([] { DrawStallGoodTooltip(1); });
  EXPECT_TRUE(texts.empty() && quads.empty());
}

TEST_F(ItemWindows, CraftCellsGlowWhileSomethingIsDragged) {
  gui::testing::craftWindow().CraftWindow = true;
  LayoutSkillSlots(GuiX, GuiY);
  CraftSlot[1].Id = 1;
  Player[1].Inv[1] = {.Num = 3, .Value = 1};
  gui::testing::craftWindow().CraftResultText = "Ulepsz Miecz";
  const auto cellBlue = [&] {
    const auto cells = rectsAt(GuiX + 210 + CraftSlot[2].X, GuiY + 250 + CraftSlot[2].Y);
    return cells.empty() ? -1 : static_cast<int>(static_cast<uint32_t>(cells[0].argb) & 0xFF);
  };
  draw(DrawCraftWindow);
  EXPECT_EQ(cellBlue(), 0);
  EXPECT_EQ(std::pair(PanelX, PanelY), std::pair(GuiX + 210, GuiY + 250));
  EXPECT_TRUE(hasText("Ulepsz Miecz"));
  gui::testing::slotBar().DragId = -1;
  for (int i = 0; i < 20; ++i) StepDragGlow();
  EXPECT_EQ(DragGlow, 150);
  draw(DrawCraftWindow);
  EXPECT_EQ(cellBlue(), 100);
  gui::testing::slotBar().DragId = 0;
  StepDragGlow();
  EXPECT_EQ(DragGlow, 140);
  draw(DrawCraftWindow);
  EXPECT_EQ(cellBlue(), 93);
}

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

TEST_F(ItemWindows, TradeRequestShowsItsAskerAndABarThatShrinks) {
  gui::testing::requestDialogs().TradeRequesterName = "Wanda";
  const auto barWidth = [&] {
    for (const DrawnQuad& q : quads)
      if (!q.textured && q.x == 10.0f && q.y == 188.0f) return q.w;
    return -1;
  };
  const struct {
    int32_t countdown;
    int bar;
  } rows[] = {{10000, 200}, {5050, 101}, {100, 2}, {0, -1}};
  for (const auto& r : rows) {
    gui::testing::requestDialogs().TradeInviteTime = r.countdown;
    draw(DrawTradeInvite);
    EXPECT_EQ(barWidth(), r.bar) << r.countdown;
    EXPECT_EQ(textAt("Gracz: Wanda", 16, 120), r.countdown > 0) << r.countdown;
  }
}

}  // namespace
