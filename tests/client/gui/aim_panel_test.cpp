// The aiming panel's slide and its marker's steps, pass by pass of the game loop.
#include "gui/aim_panel.h"

#include "game/game_loop_fixture.h"  // tests/game
#include "support/gui_state.h"

namespace {

using looptest::GameLoopTest;

TEST_F(GameLoopTest, TheAimingPanelSlidesOrJumpsWhenPinned) {
  gui::testing::aimPanel().AimPanelX = -200;
  gui::testing::aimPanel().AttackChoice = true;
  frame(13);
  EXPECT_EQ(AimPanelX, -5);
  frame();
  EXPECT_EQ(AimPanelX, 10);
  frame();
  EXPECT_EQ(AimPanelX, 10);
  gui::testing::aimPanel().AimPanelPinned = true;
  frame();
  EXPECT_EQ(AimPanelX, -135);
  gui::testing::aimPanel().AttackChoice = false;
  frame(5);
  EXPECT_EQ(AimPanelX, -200);
}

TEST_F(GameLoopTest, TheMarkerStepsByEightAndStopsShort) {
  gui::testing::aimPanel().AimMarkerX = 20;
  gui::testing::aimPanel().AimMarkerY = -5;
  frame(4);
  EXPECT_EQ(AimMarkerDrawX, 16);  // 4 short of the target: stays
  EXPECT_EQ(AimMarkerDrawY, -8);  // from above it settles just below
}

}  // namespace
