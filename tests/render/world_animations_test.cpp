// The animations in the world's two passes, under and over the figures.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/world_drawing.h"
#include "game/world_fixture.h"
#include "render/animations.h"

namespace {

class WorldAnimations : public worldtest::World {
 protected:
  void TearDown() override {
    render::animationHooks() = {};
    World::TearDown();
  }
  // Where the first and last quad bound to a slot came in the frame.
  std::pair<ptrdiff_t, ptrdiff_t> span(int32_t slot) const {
    const auto bound = [slot](const worldtest::DrawnQuad& q) { return q.slot == slot; };
    const auto first = std::find_if(quads.begin(), quads.end(), bound);
    const auto last = std::find_if(quads.rbegin(), quads.rend(), bound);
    if (first == quads.end()) return {-1, -1};
    return {first - quads.begin(), quads.rend() - last - 1};
  }
};

}  // namespace

TEST_F(WorldAnimations, LowAnimationsGoUnderTheFiguresAndTheOthersOverThem) {
  // Rows 2 and 30 of the 96-pixel sheet lie in its first and second texture.
  AddAnimation(AnimationArgs{.Anim = 2, .FrameTime = 100, .X = 50, .Y = 50, .Low = true});
  AddAnimation(AnimationArgs{.Anim = 30, .FrameTime = 100, .X = 50, .Y = 50});
  game::cameraAndWorld();
  const auto low = span(32), figure = span(113), high = span(33);
  ASSERT_GE(low.first, 0);
  ASSERT_GE(figure.first, 0);
  ASSERT_GE(high.first, 0);
  EXPECT_LT(low.second, figure.first);
  EXPECT_GT(high.first, figure.second);
}

TEST_F(WorldAnimations, AListChangedByAPacketDuringTheReportIsNotReadPastItsEnd) {
  // The report lets packets in; one of them may make the list anew and smaller.
  render::animationHooks().ReportArrival = [](int32_t) {
    MaxAnimations = 1;
    Animation.assign(2, AnimationRec{});
  };
  for (int i = 0; i < 3; ++i)
    AddAnimation(AnimationArgs{.Anim = 2,
                               .FrameTime = 100,
                               .X = 100,
                               .Y = 100,
                               .Flying = true,
                               .TargetX = 100,
                               .TargetY = 100,
                               .Speed = 10,
                               .EndAtTarget = true,
                               .ReportHit = true});
  game::cameraAndWorld();
  EXPECT_EQ(Animation.size(), 2u);
  EXPECT_EQ(Animation[1].Active, 0);
}
