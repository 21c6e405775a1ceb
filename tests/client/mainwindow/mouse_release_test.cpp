// Drops of dragged skills and bag items, through real presses, moves and releases.
#include <gtest/gtest.h>

#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/trade_window.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::InGame;

// The middle of skill-bar slot i.
float barX(int i) { return static_cast<float>(SkillBar[static_cast<size_t>(i)].X) + 16; }
// The positions come from LayoutSkillSlots, which InGame::SetUp runs, so this may be called only
// inside a test body.
float barY(int i) { return static_cast<float>(SkillBar[static_cast<size_t>(i)].Y) + 16; }

// Connected before each test because the drops are judged by the packets that sent() hands back.
class Drops : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
  }
};

// The rows run in order on one bar: the skill moves from slot 3 to 7, is dropped onto 7 again with
// the same packet, comes off beside the bar, then returns to slot 3. Each expectation builds on
// the row before, so reordering the rows breaks them.
TEST_F(Drops, ASkillTakesOneBarSlotAndADropBesideTheBarTakesItOffWithoutAPacket) {
  gui::testing::skillWindow().SkillWindow = true;
  SkillBar[3].Id = 12;
  const struct {
    int onto;  // 0: beside the bar
    Strings packets;
    int slot3, slot7;
  } rows[] = {
      {7, {"saveskill|7|12"}, 0, 12}, {7, {"saveskill|7|12"}, 0, 12}, {0, {}, 0, 0}, {3, {"saveskill|3|12"}, 12, 0}};
  for (const auto& r : rows) {
    // Set again for each row, since every release here ends with DragId at 0.
    gui::testing::slotBar().DragId = 12;
    if (r.onto)
      up(barX(r.onto), barY(r.onto));
    else
      up(500, 300);
    EXPECT_EQ(sent(), r.packets) << r.onto;
    EXPECT_EQ(SkillBar[3].Id, r.slot3) << r.onto;
    EXPECT_EQ(SkillBar[7].Id, r.slot7) << r.onto;
    EXPECT_EQ(DragId, 0);
  }
}

// A negative DragId is a bag slot, so -5 is slot 5. Unlike a skill, the shortcut already in bar
// slot 1 stays when the same one lands in slot 4.
TEST_F(Drops, ABagItemOnTheBarKeepsItsOtherCopyAndTheRightButtonDropsAsTheLeft) {
  gui::testing::bagWindow().InvWindow = true;
  SkillBar[1].Id = -5;
  gui::testing::slotBar().DragId = -5;
  up(barX(4), barY(4), 2);
  EXPECT_EQ(sent(), Strings{"saveskill|4|-5"});
  EXPECT_EQ(SkillBar[1].Id, -5);
  EXPECT_EQ(SkillBar[4].Id, -5);
}

TEST_F(Drops, ABagItemGoesIntoOneCraftSlotOnly) {
  gui::testing::bagWindow().InvWindow = gui::testing::craftWindow().CraftWindow = true;
  gui::testing::skillWindow().PanelX = GuiX + 210, gui::testing::skillWindow().PanelY = GuiY + 250;
  CraftSlot[2].Id = 6;
  // The drag carries the bag slot as -6, while the craft slot stores it as plain 6. The release at
  // (170, 60) is ten pixels inside slot 5's corner at (160, 50), and slot 2 must give up the same
  // item.
  gui::testing::slotBar().DragId = -6;
  // Craft slot 5 lies at (34 * 5 - 10, 50) from the grid's origin.
  up(PanelX + 170.0f, PanelY + 60.0f);
  EXPECT_EQ(CraftSlot[5].Id, 6);
  EXPECT_EQ(CraftSlot[2].Id, 0);
  EXPECT_EQ(DragId, 0);
  EXPECT_TRUE(sent().empty());
}

// Rows count from 0 and slots from 1: row 2 is slot 3 with a single piece, row 8 is slot 9 with
// seven. That amount decides whether a trade click offers at once or asks how many.
TEST_F(Drops, AClickOnABagItemUsesOffersOrAsksByTheTrade) {
  gui::testing::bagWindow().InvWindow = true;
  give(3, 4, 1);
  give(9, 5, 7);
  const struct {
    int row;
    int16_t button;
    bool trade, stall;
    Strings packets;
    void (*box)(const std::string&);  // what the box asked afterwards accepts with
  } rows[] = {
      {2, 1, false, false, {"useitem|3"}, nullptr},
      {2, 2, false, false, {"mapdropitem|3|1"}, nullptr},  // the right button never uses: it drops
      {2, 1, false, true, {}, &gui::acceptStallPrice},     // nor while the own stall is filled: the press asks a price
      // one piece goes straight into the offer, and the whole offer goes out
      {2,
       1,
       true,
       false,
       {"updatetradeinv|1|3|1", "updatetradeinv|2|0|0", "updatetradeinv|3|0|0", "updatetradeinv|4|0|0",
        "updatetradeinv|5|0|0", "updatetradeinv|6|0|0", "updatetradeinv|7|0|0", "updatetradeinv|8|0|0"},
       nullptr},
      {8, 1, true, false, {}, &gui::acceptTradeAmount},
  };
  for (const auto& r : rows) {
    // The stall row leaves its price box open, and the row after it expects no accept routine to
    // be set.
    CloseInputBox();
    gui::testing::tradeWindow().TradeWindow = r.trade;
    Player[1].StallOpen = r.stall;
    // Press and release share one point, so this is a click and not a drag. The packets are read
    // only after both, whichever of the two sent them.
    down(midX(r.row), midY(r.row), r.button);
    up(midX(r.row), midY(r.row), r.button);
    EXPECT_EQ(sent(), r.packets) << r.row << " " << r.button;
    if (r.box)
      EXPECT_TRUE(guitest::inputBoxAccepts(r.box)) << r.row;
    else
      EXPECT_FALSE(InputBoxAccept) << r.row;
  }
  // The last row's amount box is still open here, so its caption and slot can be checked.
  EXPECT_EQ(InputBoxCaption, "Handluj: Rzecz5");
  EXPECT_EQ(TradeAmountSlot, 9);
}

TEST_F(Drops, ABagItemSwapsOntoAFilledSlotAndKeepsDraggingOverAnEmptyOne) {
  gui::testing::bagWindow().InvWindow = true;
  give(1, 2, 1);
  give(2, 3, 1);
  gui::testing::slotBar().DragId = -1;
  up(midX(5), midY(5));  // slot 6 is empty
  EXPECT_EQ(DragId, -1) << "the drag goes on";
  EXPECT_TRUE(sent().empty());
  // DragId is not set again: this release continues the drag that the empty slot left alive. Row 1
  // is slot 2, which is filled, so the packet names slots 1 and 2.
  up(midX(1), midY(1), 2);
  EXPECT_EQ(sent(), Strings{"invchange|1|2"});
  EXPECT_EQ(DragId, 0);
}

// With GuiY at 94 the releases fall at y 494 and 582.5, below the last bag cell, which ends at
// 352, so no bag slot can take the drop. An offset of 468 from GuiX is already outside the area.
TEST_F(Drops, TheEquipmentAreaPutsOnTheDraggedItemWheneverTheOwnStallIsClosed) {
  gui::testing::bagWindow().InvWindow = true;
  give(4, 2, 1);  // the only item on the page
  const struct {
    float x, y;
    bool stall;
    Strings packets;
  } rows[] = {{GuiX + 500.0f, GuiY + 400.0f, false, {"useitem|4"}},
              {GuiX + 468.0f, GuiY + 400.0f, false, {}},
              {GuiX + 621.5f, GuiY + 488.5f, false, {"useitem|4"}},
              {GuiX + 500.0f, GuiY + 400.0f, true, {}}};
  for (const auto& r : rows) {
    Player[1].StallOpen = r.stall;
    // Each row starts from the same drag, whether or not the previous release ended it.
    gui::testing::slotBar().DragId = -4;
    up(r.x, r.y);
    EXPECT_EQ(sent(), r.packets) << r.x << "," << r.y;
  }
}

TEST_F(Drops, TheReleaseLetsGoOfButtonsAndKeepsTheHeldFlagsOnlyForAutoAttack) {
  gui::testing::guiButtons().GuiButton[22].Hover = gui::testing::guiButtons().GuiButton[22].Pressed = true;
  gui::testing::craftWindow().CraftCreatePressed = gui::testing::craftWindow().CraftClearPressed =
      gui::testing::scriptedWindow().TrzymaOkienko = true;
  for (bool autoAttack : {true, false}) {
    AutoAttack = autoAttack;
    // Both flags are raised before each release, as the pass without auto-attack must find them
    // set to show that they are cleared.
    MouseHeld = RightMouseHeld = true;
    up(1, 1);
    EXPECT_EQ(MouseHeld, autoAttack);
    EXPECT_EQ(RightMouseHeld, autoAttack);
  }
  EXPECT_FALSE(GuiButton[22].Hover || GuiButton[22].Pressed || CraftCreatePressed || CraftClearPressed ||
               frmHalcyra::TrzymaOkienko);
  // On the menus a release does nothing.
  MenuRunning = true;
  MouseHeld = true;
  // A nonzero drag, so that a release which wrongly ended it would show.
  gui::testing::slotBar().DragId = 3;
  up(1, 1);
  EXPECT_TRUE(MouseHeld);
  EXPECT_EQ(DragId, 3);
}

// Here the press itself starts the drag, where the other skill test sets DragId by hand. The press
// at (70, 100) lies 12 right and 16 down inside entry 8.
TEST_F(Drops, ASkillDraggedFromTheWindowLandsOnTheBarThroughRealEvents) {
  gui::testing::skillWindow().SkillWindow = true;
  gui::testing::skillWindow().PanelX = GuiX + 210, gui::testing::skillWindow().PanelY = GuiY + 250;
  SkillList[8].Id = 21;  // entry 8: column 2, row 1, at (58, 84) from the origin
  const float fromX = PanelX + 70.0f, fromY = PanelY + 100.0f;
  down(fromX, fromY);
  EXPECT_EQ(DragId, 21);
  move(400, 500, 1);
  // The move stores the pointer's own x in the dragged skill's record, found by the skill number
  // and not by the list entry.
  EXPECT_EQ(SkillDef(21).DragX, 400);
  up(barX(6), barY(6));
  EXPECT_EQ(sent(), Strings{"saveskill|6|21"});
  EXPECT_EQ(SkillBar[6].Id, 21);
  EXPECT_EQ(DragId, 0);
}

}  // namespace
