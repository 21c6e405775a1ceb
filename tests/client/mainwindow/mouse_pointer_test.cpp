// The mouse move's hover steps, each a table of points at and beside its bounds,
// and what a release lets go of.
#include <gtest/gtest.h>

#include "core/camera.h"
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "gui/chat_panel.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/player_menu.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/quest_log.h"
#include "gui/screen_position.h"
#include "gui/scripted_window.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "gui/slot_bar.h"
#include "gui/trade_window.h"
#include "gui/window_table.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "mainwindow/press_fixtures.h"   // tests/mainwindow
#include "support/gui_state.h"

namespace {

using pointertest::cellY;
using pointertest::Drops;
using pointertest::InGame;

// hit tells whether the box under test should be hovered with the pointer at x, y. Half-pixel
// values check that positions are compared as floats and not rounded first.
struct Point {
  float x, y;
  bool hit;
};

TEST_F(InGame, MenuElementsAndTheNewAccountLinkHoverInsideTheirBoundsOnly) {
  MenuRunning = true;
  // First and last are both 3, which narrows the menu's hover search to the one element given
  // bounds here.
  MenuFirstElement = 3;
  MenuLastElement = 3;
  GuiElementRec& e = GuiElement[3];
  e.Left = 100, e.Right = 200, e.Top = 50, e.Bottom = 80;
  const Point element[] = {
      {100, 60, false}, {101, 60, true}, {199.5f, 79.5f, true}, {200, 60, false}, {150, 80, false}};
  for (const Point& p : element) {
    move(p.x, p.y);
    EXPECT_EQ(e.Hovered, p.hit) << p.x << "," << p.y;
  }
  // Across, the link lies between 400 and 500 with both ends left out; downwards, 444 is in and
  // 445 is out.
  const Point link[] = {{400, 430, false}, {401, 421, true}, {499, 444, true}, {500, 430, false}, {450, 445, false}};
  for (const Point& p : link) {
    move(p.x, p.y);
    EXPECT_EQ(CreateAccountLinkHover, p.hit) << p.x << "," << p.y;
  }
  // The rules link only on the new-account screen.
  move(500, 380);
  EXPECT_FALSE(RulesLinkHover);
  OnMenuCreateAcc = true;
  move(500, 380);
  EXPECT_TRUE(RulesLinkHover);
  move(450, 380);
  EXPECT_FALSE(RulesLinkHover);
}

TEST_F(InGame, OnTheMenusOnlyThePointerTheMenuAndTheActionBarFollow) {
  MenuRunning = true;
  // Set to a known value so that a tile step running on the menus would show as a change. The
  // stored pointer does move, to GuiX + 680 = 793.
  CurX = 7;
  gui::testing::hud().ActionBarOffset = 70;
  move(GuiX + 680.0f, GuiY + 640.0f);  // over the bag button
  EXPECT_EQ(MouseX, 793);
  EXPECT_EQ(CurX, 7);
  EXPECT_FALSE(HoverBagButton);
  move(50, 80);
  EXPECT_EQ(ActionBarHover, 1);
}

TEST_F(InGame, NpcBoxesIncludeTheirBordersAndPlayersExcludeThem) {
  ViewLeft = 2, ViewTop = 1, ViewOffsetX = 4, ViewOffsetY = 6;
  // Here 320 is 10 * 32, 256 is 8 * 32, and the view takes off 2 * 32 + 4 across and 1 * 32 + 6
  // down. The box is 32 by 64, so its far corner is (287, 250).
  MapNpc[5].X = 10, MapNpc[5].Y = 8, MapNpc[5].XOffset = 3;
  // left = 320 + 3 - 64 - 4 = 255, top = 256 - 32 - 6 - 32 = 186
  const Point npc[] = {{255, 186, true}, {287, 250, true}, {254.5f, 200, false}, {288, 200, false}, {260, 251, false}};
  for (const Point& p : npc) {
    move(p.x, p.y);
    EXPECT_EQ(MapNpc[5].MouseOver, p.hit ? 1 : 0) << p.x << "," << p.y;
  }
  // Placed exactly like the NPC, so both have the same box: (255, 186) hits the NPC and misses the
  // player only because the player's borders are left out.
  Player[2].Map = 1, Player[2].X = 10, Player[2].Y = 8, Player[2].XOffset = 3;
  const Point player[] = {{255, 186, false}, {256, 187, true}, {286.5f, 249.5f, true}, {287, 200, false}};
  for (const Point& p : player) {
    move(p.x, p.y);
    EXPECT_EQ(Player[2].Hovered, p.hit) << p.x << "," << p.y;
  }
  // Every NPC slot is tested, empty or not.
  EXPECT_EQ(MapNpc[6].MouseOver, 0);
}

TEST_F(InGame, TheTileUnderThePointerCountsTheViewAndTheOwnWalkOffset) {
  // Rounding goes down, not towards zero, which matters left of the first tile: 10 - 20 = -10 must
  // give -1. In the fourth row 100 / 32 gives 3, and ViewLeft adds 3 to make 6.
  const struct {
    float x, y;
    int16_t xo, yo;
    int32_t left, top, curX, curY;
  } rows[] = {{0, 0, 0, 0, 0, 0, 0, 0},
              {31.9f, 32, 0, 0, 0, 0, 0, 1},
              {10, 10, -20, 0, 0, 0, -1, 0},
              {100, 50, 0, -8, 3, 2, 6, 3},
              {5, 5, 16, 16, 1, 1, 1, 1}};
  for (const auto& r : rows) {
    Player[1].XOffset = r.xo, Player[1].YOffset = r.yo;
    ViewLeft = r.left, ViewTop = r.top;
    move(r.x, r.y);
    EXPECT_EQ(CurX, r.curX) << r.x;
    EXPECT_EQ(CurY, r.curY) << r.y;
  }
}

TEST_F(InGame, TradeShopAndBankRowsUnderThePointer) {
  gui::testing::tradeWindow().TradeWindow = true;
  move(GuiX + 300.0f, GuiY + 316.0f);
  EXPECT_EQ(TradeHoverRow, 1);
  move(GuiX + 300.0f, GuiY + 434.0f);
  EXPECT_EQ(TradeHoverRow, 8);
  move(GuiX + 236.0f, GuiY + 320.0f);
  EXPECT_EQ(TradeHoverRow, 0);

  gui::testing::shopWindow().ShopWindow = 1, gui::testing::shopWindow().ShopNum = 2,
  gui::testing::shopWindow().ShopPage = 1;
  // The item number differs from its place in the list, so the two checks below cannot be
  // satisfied by the same value.
  Shop[2].TradeItem[8].ItemNum = 9;
  move(GuiX + 270.0f, GuiY + 300.0f);  // the third entry of page 1
  EXPECT_EQ(ShopSelectedIndex, 8);
  EXPECT_EQ(ShopSelected, 9);
  move(GuiX + 270.0f, GuiY + 200.0f);
  EXPECT_EQ(ShopSelected, 0) << "between entries nothing is chosen";

  // With a 24-slot bag the bank tests rows 0 to 24, down to two below each row.
  gui::testing::shopWindow().ShopWindow = 0;
  gui::testing::bankWindow().BankWindow = 1;
  // A tested row that is missed is set to 0, so this 1 can only last if the bank's search leaves
  // row 25 out.
  gui::testing::bankWindow().InvRow[25].Hover = 1;
  move(midX(24), cellY(24) + 33.5f);
  EXPECT_EQ(InvRow[24].Hover, 1);
  EXPECT_EQ(InvRow[25].Hover, 1) << "row 25 is not tested";
  move(midX(24), cellY(24) + 34.5f);
  EXPECT_EQ(InvRow[24].Hover, 0);
}

TEST_F(InGame, PremiumQuestGuildPlayerMenuAndSellRowsUnderThePointer) {
  gui::testing::premiumShop().PremiumWindow = true;
  gui::testing::premiumShop().PremiumOption[3] = {.X = 100, .Y = 100};
  // The same place as option 3, to show that of two options under the pointer the lower index is
  // reported.
  gui::testing::premiumShop().PremiumOption[4] = {.X = 100, .Y = 100};
  const struct {
    float x, y;
    int option;
  } premium[] = {{102, 110, 0}, {103, 103, 3}, {300, 130, 3}, {300.5f, 130, 0}};
  for (const auto& r : premium) {
    move(r.x, r.y);
    EXPECT_EQ(PremiumHoverOption, r.option) << r.x << "," << r.y;
  }
  move(200.5f, 110);
  EXPECT_EQ(PremiumHoverX, 200);
  EXPECT_EQ(PremiumHoverY, 110);

  gui::testing::questLog().QuestLogOpen = true;
  gui::testing::questLog().QuestLog[10].X = 50;
  gui::testing::questLog().QuestLog[10].Y = 60;
  move(50, 70);
  EXPECT_FALSE(QuestLog[10].Hovered) << "the left edge is outside";
  move(237, 89);
  EXPECT_TRUE(QuestLog[10].Hovered);

  gui::testing::guildWindow().GuildWindow = true;
  gui::testing::guildWindow().GuildMember[30].RowX = 10;
  gui::testing::guildWindow().GuildMember[30].RowY = 300;
  // With RowY at 300 the row ends at 309, which is itself outside.
  move(11, 308.5f);
  EXPECT_TRUE(GuildMember[30].Highlighted);
  move(11, 309);
  EXPECT_FALSE(GuildMember[30].Highlighted);

  // The first player-menu row that holds the pointer wins, bounds included;
  // rows after it keep what they had.
  gui::testing::playerMenu().PlayerMenuOpen = true;
  gui::testing::playerMenu().PlayerMenuRow[1] = {.Left = 10, .Right = 60, .Top = 10, .Bottom = 20};
  // Lit in advance: when row 1 takes the hit at y = 20, the edge both rows share, the search stops
  // and this flag is neither set nor cleared.
  gui::testing::playerMenu().PlayerMenuRow[2] = {.Left = 10, .Right = 60, .Top = 20, .Bottom = 30, .Hover = true};
  move(10, 20);
  EXPECT_TRUE(PlayerMenuRow[1].Hover);
  EXPECT_TRUE(PlayerMenuRow[2].Hover);
  move(60, 30);
  EXPECT_FALSE(PlayerMenuRow[1].Hover);
  EXPECT_TRUE(PlayerMenuRow[2].Hover);

  // A sell-list row marks the bag row of its index, down to two below it.
  gui::testing::sellList().SellWindowOpen = 1;
  gui::testing::sellList().SellRow[7] = {.Left = 400, .Right = 500, .Top = 100, .Bottom = 108};
  // y = 110 is below the row's bottom of 108 but within the two extra, so it still counts.
  move(401, 110);
  EXPECT_EQ(InvRow[7].Hover, 1);
  move(400, 105);
  EXPECT_EQ(InvRow[7].Hover, 0);
}

TEST_F(Drops, TheReleaseLetsGoOfButtonsAndKeepsTheHeldFlagsOnlyForAutoAttack) {
  gui::testing::guiButtons().GuiButton[22].Hover = gui::testing::guiButtons().GuiButton[22].Pressed = true;
  gui::testing::craftWindow().CraftCreatePressed = gui::testing::craftWindow().CraftClearPressed =
      gui::testing::scriptedWindow().TrzymaOkienko = true;
  for (bool autoAttack : {true, false}) {
    AutoAttack = autoAttack;
    // Set again for each pass, because the release with AutoAttack off clears both flags, while
    // with it on they must come through unchanged.
    MouseHeld = RightMouseHeld = true;
    up(1, 1);
    EXPECT_EQ(MouseHeld, autoAttack);
    EXPECT_EQ(RightMouseHeld, autoAttack);
  }
  EXPECT_FALSE(GuiButton[22].Hover || GuiButton[22].Pressed || CraftCreatePressed || CraftClearPressed ||
               frmHalcyra::TrzymaOkienko);
  // On the menus a release does nothing.
  MenuRunning = true;
  // AutoAttack is off after the loop, so a release in the game would clear this flag. That it
  // stays set, and that the drag goes on, is due to MenuRunning alone.
  MouseHeld = true;
  gui::testing::slotBar().DragId = 3;
  up(1, 1);
  EXPECT_TRUE(MouseHeld);
  EXPECT_EQ(DragId, 3);
}

}  // namespace
