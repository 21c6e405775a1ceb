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

}  // namespace
