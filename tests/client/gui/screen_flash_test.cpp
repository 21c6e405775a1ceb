// The white flash over the first frames of the game.
#include "gui/screen_flash.h"

#include "game/game_loop_fixture.h"  // tests/game

namespace {

using looptest::GameLoopTest;

TEST_F(GameLoopTest, TheFirstFramesShowTheWhiteFlash) {
  frame();
  EXPECT_EQ(presented, 1);
  EXPECT_GE(centre & 0xFFu, 250u);  // nearly white over the cleared screen
  frame(200);
  EXPECT_EQ(ScreenFlashAlpha, -1);
  EXPECT_EQ(centre & 0xFFFFFFu, 0u);
}

}  // namespace
