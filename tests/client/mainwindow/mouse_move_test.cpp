// The mouse move's hover steps, each a table of points at and beside its bounds.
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
#include "support/gui_state.h"

namespace {

using pointertest::cellY;
using pointertest::InGame;

// A pointer position and whether the box under test should count it as inside. The tables pair
// points on an edge with points just off it, so a comparison changed from strict to inclusive
// fails a row.
struct Point {
  float x, y;
  bool hit;
};

TEST_F(InGame, MenuElementsAndTheNewAccountLinkHoverInsideTheirBoundsOnly) {
  MenuRunning = true;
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
  const Point link[] = {{400, 430, false}, {401, 421, true}, {499, 444, true}, {500, 430, false}, {450, 445, false}};
  for (const Point& p : link) {
    move(p.x, p.y);
    EXPECT_EQ(CreateAccountLinkHover, p.hit) << p.x << "," << p.y;
  }
  // The rules link only on the new-account screen.
  move(500, 380);
  EXPECT_FALSE(RulesLinkHover);
  // (500, 380) is tried before and after this line, so the screen flag alone makes the difference;
  // (450, 380) then shows that the link has a left bound.
  OnMenuCreateAcc = true;
  move(500, 380);
  EXPECT_TRUE(RulesLinkHover);
  move(450, 380);
  EXPECT_FALSE(RulesLinkHover);
}

TEST_F(InGame, OnTheMenusOnlyThePointerTheMenuAndTheActionBarFollow) {
  MenuRunning = true;
  // A marker: a tile step running on the menus would overwrite CurX, so the 7 surviving shows it
  // was skipped. MouseX is still stored, as 793 = GuiX + 680.
  CurX = 7;
  gui::testing::hud().ActionBarOffset = 70;
  move(GuiX + 680.0f, GuiY + 640.0f);  // over the bag button
  EXPECT_EQ(MouseX, 793);
  EXPECT_EQ(CurX, 7);
  EXPECT_FALSE(HoverBagButton);
  move(50, 80);
  EXPECT_EQ(ActionBarHover, 1);
}

TEST_F(InGame, TheActionBarsLaterEntryWinsTheSharedPixelAndAHiddenBarKeepsItsHover) {
  gui::testing::hud().ActionBarOffset = 70;
  // At x = 70 entry 1 still answers and at 70.5 entry 2 does, so where the two overlap the later
  // one wins. Downwards, the offset of 70 is itself outside, 99.5 is in and 100 is out.
  const struct {
    float x, y;
    int hover;
  } rows[] = {{11, 80, 0},  {12, 80, 1},  {70, 80, 1},  {70.5f, 80, 2}, {139, 80, 2},   {140, 80, 0},
              {141, 80, 3}, {219, 80, 3}, {220, 80, 0}, {50, 70, 0},    {50, 99.5f, 1}, {50, 100, 0}};
  for (const auto& r : rows) {
    move(r.x, r.y);
    EXPECT_EQ(ActionBarHover, r.hover) << r.x << "," << r.y;
  }
  move(50, 80);
  // At offset 40 the bar's hover is no longer worked out: the pointer goes far away, yet the 1
  // from the move before stays. A set ActionBarHover is therefore no proof that the bar is on
  // screen.
  gui::testing::hud().ActionBarOffset = 40;
  move(500, 500);
  EXPECT_EQ(ActionBarHover, 1);
}

TEST_F(InGame, BagRowsHoverStrictlyInsideAndRowsOfTheHiddenPageAreCleared) {
  gui::testing::bagWindow().InvWindow = true;
  const struct {
    float x, y;
    int slot;
  } rows[] = {{600, 210, 0}, {601, 210, 1}, {631.5f, 231, 1}, {632, 210, 0}, {641, 201, 2}, {700, 199, 0}};
  for (const auto& r : rows) {
    move(r.x, r.y);
    // HoverBagRow counts from one, with 0 for none, while InvRow counts from zero: slot 2 is
    // InvRow[1]. On a miss no i + 1 equals 0, so the loop below expects all 24 rows unlit, with
    // Highlight at 255.
    EXPECT_EQ(HoverBagRow, r.slot) << r.x << "," << r.y;
    for (int i = 0; i < 24; ++i) {
      EXPECT_EQ(InvRow[static_cast<size_t>(i)].Hover, i + 1 == r.slot ? 1 : 0);
      EXPECT_EQ(InvRow[static_cast<size_t>(i)].Highlight, i + 1 == r.slot ? 100 : 255);
    }
  }
  // Row 24 shares its cell with row 0; on the first page it is never hovered,
  // and a hover it kept from the second page goes.
  gui::testing::bagWindow().BagFirstSlot = 24, gui::testing::bagWindow().BagSlotEnd = 48;
  move(610, 210);
  EXPECT_EQ(HoverBagRow, 25);
  gui::testing::bagWindow().BagFirstSlot = 0, gui::testing::bagWindow().BagSlotEnd = 24;
  move(610, 210);
  EXPECT_EQ(HoverBagRow, 1);
  EXPECT_EQ(InvRow[24].Hover, 0);
}

TEST_F(InGame, GuiButtonsHoverFromTheirCornerAndTheFirstHitStopsTheSearch) {
  gui::testing::inputBox().InputBoxOpen = true;
  for (int i : {2, 5}) {
    gui::testing::guiButtons().GuiButton[static_cast<size_t>(i)].X = 300;
    gui::testing::guiButtons().GuiButton[static_cast<size_t>(i)].Y = 100 * i;
    gui::testing::guiButtons().GuiButton[static_cast<size_t>(i)].Shown = true;
  }
  // The lit area starts 3 in from the button's corner, edges included: with X = 300 and Y = 200,
  // the point (303, 203) hits, x = 302 and y = 202 miss, and x = 420 still hits.
  const struct {
    float x, y;
    bool hover;
  } rows[] = {{302, 203, false}, {303, 203, true}, {420, 230, true}, {420.5f, 230, false}, {303, 202, false}};
  for (const auto& r : rows) {
    move(r.x, r.y);
    EXPECT_EQ(GuiButton[2].Hover, r.hover) << r.x << "," << r.y;
  }
  // From button 5 straight onto button 2: the search stops at 2, 5 stays lit.
  move(310, 510);
  move(310, 210);
  EXPECT_TRUE(GuiButton[2].Hover);
  EXPECT_TRUE(GuiButton[5].Hover);
  // Nothing is hit here, so the search gets as far as button 5 and clears what the move before
  // left lit.
  move(10, 10);
  EXPECT_FALSE(GuiButton[5].Hover);
  // A pressed or an undrawn button is not lit.
  gui::testing::guiButtons().GuiButton[2].Pressed = true;
  move(310, 210);
  EXPECT_FALSE(GuiButton[2].Hover);
  gui::testing::guiButtons().GuiButton[5].Shown = false;
  move(310, 510);
  EXPECT_FALSE(GuiButton[5].Hover);
}

TEST_F(InGame, NpcBoxesIncludeTheirBordersAndPlayersExcludeThem) {
  ViewLeft = 2, ViewTop = 1, ViewOffsetX = 4, ViewOffsetY = 6;
  // Tile (10, 8) is (320, 256) in pixels. The last 32 taken off the top below lifts the box a tile
  // above the NPC's own, and it is 32 wide and 64 high, ending at (287, 250).
  MapNpc[5].X = 10, MapNpc[5].Y = 8, MapNpc[5].XOffset = 3;
  // left = 320 + 3 - 64 - 4 = 255, top = 256 - 32 - 6 - 32 = 186
  const Point npc[] = {{255, 186, true}, {287, 250, true}, {254.5f, 200, false}, {288, 200, false}, {260, 251, false}};
  for (const Point& p : npc) {
    move(p.x, p.y);
    EXPECT_EQ(MapNpc[5].MouseOver, p.hit ? 1 : 0) << p.x << "," << p.y;
  }
  // The same tile and offset as the NPC's give the same box, 255 to 287 by 186 to 250, so the
  // different results at its corners come from the comparison alone.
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
  // The walk offset is added to the pointer before dividing by 32 and rounding down, then the
  // view's first tile is added: 10 - 20 = -10 gives tile -1, not 0, and 50 - 8 = 42 gives 1 + 2 =
  // 3.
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

TEST_F(InGame, TheScriptedWindowFollowsItsHeldBarButNeverPastTheTopLeftCorner) {
  CustomWindow = true;
  gui::testing::scriptedWindow().TrzymaOkienko = true;
  gui::testing::scriptedWindow().OdlegloscBelkiX = 20, gui::testing::scriptedWindow().OdlegloscBelkiY = 10;
  // The window's corner goes to the pointer less the grip distance: 300 - 20 = 280 and 200 - 10 =
  // 190. 5 - 20 = -15 is raised to 1, while 1480 passes unclipped. The last two rows keep the
  // third row's place, since with buttons at 3 or 0 the window does not move.
  const struct {
    float x, y;
    int16_t buttons;
    int32_t customX, customY;
  } rows[] = {{300, 200, 1, 280, 190},
              {5, 5, 1, 1, 1},
              {1500, 900, 1, 1480, 890},
              {400, 400, 3, 1480, 890},
              {400, 400, 0, 1480, 890}};
  for (const auto& r : rows) {
    move(r.x, r.y, r.buttons);
    EXPECT_EQ(CustomX, r.customX) << r.x;
    EXPECT_EQ(CustomY, r.customY) << r.y;
  }
  // Labels hover relative to the window, strictly inside.
  gui::testing::scriptedWindow().CustomX = 100, gui::testing::scriptedWindow().CustomY = 100;
  gui::testing::scriptedWindow().CustomLabel[4] = {.Shown = true, .X = 10, .Y = 20, .Width = 50, .Height = 10};
  // The label's left edge is on screen at 100 + 10 = 110, so 111 hits and 110 misses.
  move(111, 125);
  EXPECT_TRUE(CustomLabel[4].Hovered);
  move(110, 125);
  EXPECT_FALSE(CustomLabel[4].Hovered);
}

TEST_F(InGame, HudButtonsAndTheChatPanelHoverStrictlyAndADragKeepsThePanelShort) {
  const struct {
    float x, y;
    bool* flag;
    bool hit;
  } rows[] = {{GuiX + 620.0f, GuiY + 629.0f, &gui::testing::hud().HoverQuestButton, true},
              {GuiX + 619.0f, GuiY + 629.0f, &gui::testing::hud().HoverQuestButton, false},
              {GuiX + 668.0f, GuiY + 650.0f, &gui::testing::hud().HoverGuildButton, true},
              {GuiX + 697.0f, GuiY + 640.0f, &gui::testing::hud().HoverBagButton, false},
              {GuiX + 771.0f, GuiY + 616.0f, &gui::testing::hud().HoverPremiumButton, true},
              {GuiX + 750.0f, GuiY + 664.0f, &gui::testing::hud().HoverVoteButton, false},
              {GuiX + 621.0f, GuiY + 653.0f, &gui::testing::hud().HoverOptionsButton, true}};
  for (const auto& r : rows) {
    move(r.x, r.y);
    EXPECT_EQ(*r.flag, r.hit) << r.x << "," << r.y;
  }
  move(GuiX + 467.0f, GuiY + 600.0f);
  EXPECT_EQ(ChatPanelExpanded, 1);
  move(GuiX + 468.0f, GuiY + 600.0f);
  EXPECT_EQ(ChatPanelExpanded, 0);
  // The next point is at the height that opened the panel and left of its limit at 468, so the
  // drag is what keeps it short.
  gui::testing::slotBar().DragId = 3;
  move(GuiX + 200.0f, GuiY + 600.0f);
  EXPECT_EQ(ChatPanelExpanded, 0);
}

TEST_F(InGame, ADraggedIconFollowsThePointerAndLitSkillSlotsNeedASkill) {
  gui::testing::slotBar().DragId = -4;
  move(100.5f, 201.5f);
  EXPECT_EQ(SkillDef(-4).DragX, 100);  // halves go to the even neighbour
  EXPECT_EQ(SkillDef(-4).DragY, 202);
  // Slot 2 lies at (GuiX + 115, GuiY + 621).
  SkillBar[2].Id = 0;
  // The pointer is well inside the slot here, so the 0 comes from the missing skill; at GuiX + 115
  // with skill 7 it comes from the excluded left edge.
  move(GuiX + 120.0f, GuiY + 630.0f);
  EXPECT_EQ(SkillBar[2].HoverAlpha, 0);
  SkillBar[2].Id = 7;
  move(GuiX + 115.0f, GuiY + 630.0f);
  EXPECT_EQ(SkillBar[2].HoverAlpha, 0);
  move(GuiX + 116.0f, GuiY + 630.0f);
  EXPECT_EQ(SkillBar[2].HoverAlpha, 150);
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
  // ShopSelectedIndex is the place in TradeItem, 8, and ShopSelected the item number stored there,
  // 9. Two different numbers keep a mix-up of them from passing.
  Shop[2].TradeItem[8].ItemNum = 9;
  move(GuiX + 270.0f, GuiY + 300.0f);  // the third entry of page 1
  EXPECT_EQ(ShopSelectedIndex, 8);
  EXPECT_EQ(ShopSelected, 9);
  move(GuiX + 270.0f, GuiY + 200.0f);
  EXPECT_EQ(ShopSelected, 0) << "between entries nothing is chosen";

  // With a 24-slot bag the bank tests rows 0 to 24, down to two below each row.
  gui::testing::shopWindow().ShopWindow = 0;
  gui::testing::bankWindow().BankWindow = 1;
  // Set beforehand because a row that is tested and missed loses its hover: the 1 still there
  // afterwards shows that the search left row 25 out.
  gui::testing::bankWindow().InvRow[25].Hover = 1;
  move(midX(24), cellY(24) + 33.5f);
  EXPECT_EQ(InvRow[24].Hover, 1);
  EXPECT_EQ(InvRow[25].Hover, 1) << "row 25 is not tested";
  move(midX(24), cellY(24) + 34.5f);
  EXPECT_EQ(InvRow[24].Hover, 0);
}

TEST_F(InGame, AStallGoodIsUnderThePointerOnlyWhileAStallIsShownAndTheBagReachesIt) {
  Player[1].Stall[3].X = 400, Player[1].Stall[3].Y = 300;
  Player[1].Stall[30].X = 500, Player[1].Stall[30].Y = 300;  // past the 24-slot bag
  move(410.0f, 310.0f);
  EXPECT_EQ(StallHoverSlot, 0) << "no stall is shown";
  Player[1].StallOpen = true;
  // A good is a 32 by 32 box with its borders left out: 400 and 432 miss, 400.5 hits. (510, 310)
  // lies on good 30 but gives 0, as the 24-slot bag does not reach it.
  const struct {
    float x, y;
    uint8_t slot;
  } points[] = {{410, 310, 3}, {400.5f, 300.5f, 3}, {400, 310, 0}, {432, 310, 0}, {410, 332, 0}, {510, 310, 0}};
  for (const auto& p : points) {
    move(p.x, p.y);
    EXPECT_EQ(StallHoverSlot, p.slot) << p.x << ", " << p.y;
  }
  Player[1].StallOpen = false;
  StallViewOpen = true;
  // The last row of the table left StallHoverSlot at 0, so the 3 below is set afresh by the viewed
  // stall.
  move(410.0f, 310.0f);
  EXPECT_EQ(StallHoverSlot, 3) << "a viewed stall counts as well";
}

TEST_F(InGame, PremiumQuestGuildPlayerMenuAndSellRowsUnderThePointer) {
  gui::testing::premiumShop().PremiumWindow = true;
  gui::testing::premiumShop().PremiumOption[3] = {.X = 100, .Y = 100};
  // Options 3 and 4 lie on the same spot, so a hit has to choose, and the lower index wins. The
  // area begins 3 in from X and Y, and both (103, 103) and (300, 130) are inside.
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
  // The row ends 9 below RowY with that end left out: 308.5 hits, 309 misses.
  move(11, 308.5f);
  EXPECT_TRUE(GuildMember[30].Highlighted);
  move(11, 309);
  EXPECT_FALSE(GuildMember[30].Highlighted);

  // The first player-menu row that holds the pointer wins, bounds included;
  // rows after it keep what they had.
  gui::testing::playerMenu().PlayerMenuOpen = true;
  gui::testing::playerMenu().PlayerMenuRow[1] = {.Left = 10, .Right = 60, .Top = 10, .Bottom = 20};
  // Row 2 starts lit and shares y = 20 with row 1: at (10, 20) the search ends at row 1 and row 2
  // stays as it was. At (60, 30) row 1 is missed and cleared on the way to row 2.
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
  move(401, 110);
  EXPECT_EQ(InvRow[7].Hover, 1);
  move(400, 105);
  EXPECT_EQ(InvRow[7].Hover, 0);
}

TEST_F(InGame, EachFrameTheHiddenPagesRowsLoseTheirHover) {
  gui::testing::bagWindow().InvWindow = true;
  // Row 3 is on the first page and row 30 on the second, which starts at 24. These are the same
  // rows that the bag and sell-list steps mark, read below by their plain name.
  gui::testing::bankWindow().InvRow[3].Hover = gui::testing::bankWindow().InvRow[30].Hover = 1;
  ShowHud = true;
  gui::drawWindows();
  EXPECT_EQ(InvRow[3].Hover, 1);
  EXPECT_EQ(InvRow[30].Hover, 0);
  // The second page of a 24-slot bag is never shown: its first page stays.
  gui::testing::bankWindow().InvRow[30].Hover = 1;
  gui::testing::bagWindow().BagPage = 1;
  gui::clearHiddenBagHover();
  EXPECT_EQ(InvRow[3].Hover, 1);
  EXPECT_EQ(InvRow[30].Hover, 0);
  // With the bag closed the bank's rows are left alone.
  gui::testing::bagWindow().InvWindow = false;
  gui::testing::bankWindow().InvRow[30].Hover = 1;
  gui::clearHiddenBagHover();
  EXPECT_EQ(InvRow[30].Hover, 1);
}

}  // namespace
