// The frame counter and the fade overlay: the frames of the last full second
// and the overlay's sixteen darkening frames.
#include "gui/frame_counter.h"

#include <vector>

#include "gui/drawing_fixture.h"  // tests/gui
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using windowtest::Hud;

TEST_F(Hud, TheFrameCounterShowsTheFramesOfTheLastFullSecondLessTheOneThatClosedIt) {
  clock.set(10000);
  UpdateFps();
  EXPECT_EQ(FrameRate, 0) << "the first frame closes a window at once";
  for (int i = 1; i <= 9; ++i) {
    clock.advance(100);
    UpdateFps();
  }
  EXPECT_EQ(FrameRate, 0);
  clock.advance(100);
  UpdateFps();
  EXPECT_EQ(FrameRate, 9);
}

TEST_F(Hud, TheFadeOverlayDarkensSixteenFramesFromItsStartAndThenNothing) {
  gui::testing::frameCounter().FadeAlpha = 130;
  std::vector<int> alphas;
  for (int frame = 0; frame < 24; ++frame) {
    clear();
    DrawFadeOverlay();
    if (frame == 5) gui::testing::frameCounter().FadeAlpha = 130;  // a new activation restarts it
    for (const DrawnQuad& q : quads) alphas.push_back(static_cast<int>(static_cast<uint32_t>(q.argb) >> 24));
  }
  std::vector<int> expected{122, 114, 106, 98, 90, 82};
  for (int a = 122; a > 0; a -= 8) expected.push_back(a);  // 122 down to 2: sixteen frames
  EXPECT_EQ(alphas, expected);
  EXPECT_EQ(FadeAlpha, 0);
  clear();
  gui::testing::frameCounter().FadeAlpha = 0;
  DrawFadeOverlay();
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(FadeAlpha, 0);
}

}  // namespace
