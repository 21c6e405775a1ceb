// Drops of dragged skills and bag items, through real presses, moves and releases.
#include <gtest/gtest.h>

#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/trade_window.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::barX;
using pointertest::barY;
using pointertest::Drops;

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

TEST_F(Drops, ABagItemOnTheBarKeepsItsOtherCopyAndTheRightButtonDropsAsTheLeft) {
  gui::testing::bagWindow().InvWindow = true;
  SkillBar[1].Id = -5;
  gui::testing::slotBar().DragId = -5;
  up(barX(4), barY(4), 2);
  EXPECT_EQ(sent(), Strings{"saveskill|4|-5"});
  EXPECT_EQ(SkillBar[1].Id, -5);
  EXPECT_EQ(SkillBar[4].Id, -5);
}

TEST_F(Drops, TheReleaseLetsGoOfButtonsAndKeepsTheHeldFlagsOnlyForAutoAttack) {
  gui::testing::guiButtons().GuiButton[22].Hover = gui::testing::guiButtons().GuiButton[22].Pressed = true;
  gui::testing::craftWindow().CraftCreatePressed = gui::testing::craftWindow().CraftClearPressed =
      gui::testing::scriptedWindow().TrzymaOkienko = true;
  for (bool autoAttack : {true, false}) {
    AutoAttack = autoAttack;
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
  gui::testing::slotBar().DragId = 3;
  up(1, 1);
  EXPECT_TRUE(MouseHeld);
  EXPECT_EQ(DragId, 3);
}

TEST_F(Drops, ASkillDraggedFromTheWindowLandsOnTheBarThroughRealEvents) {
  gui::testing::skillWindow().SkillWindow = true;
  gui::testing::skillWindow().PanelX = GuiX + 210, gui::testing::skillWindow().PanelY = GuiY + 250;
  SkillList[8].Id = 21;  // entry 8: column 2, row 1, at (58, 84) from the origin
  const float fromX = PanelX + 70.0f, fromY = PanelY + 100.0f;
  down(fromX, fromY);
  EXPECT_EQ(DragId, 21);
  move(400, 500, 1);
  EXPECT_EQ(SkillDef(21).DragX, 400);
  up(barX(6), barY(6));
  EXPECT_EQ(sent(), Strings{"saveskill|6|21"});
  EXPECT_EQ(SkillBar[6].Id, 21);
  EXPECT_EQ(DragId, 0);
}

}  // namespace
