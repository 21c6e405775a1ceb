// The crafting window and the premium shop as the recording renderer sees
// them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/bank_window.h"
#include "gui/craft_window.h"
#include "gui/drawing_fixture.h"  // tests/gui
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
using windowtest::ItemWindows;
using worldtest::argb;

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
