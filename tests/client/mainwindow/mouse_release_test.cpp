// Drops of dragged skills, through real presses, moves and releases, and what
// a release lets go of.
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
