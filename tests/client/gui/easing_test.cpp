// The HUD's shown values run toward the real ones in steps that grow with the
// distance; the event tint fades one unit a frame.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/world_state.h"
#include "game/game_loop.h"
#include "gui/hud.h"

namespace {

TEST(Easing, TheStepGrowsWithTheDistanceAndTakesTheSmallerStepAtEachBoundary) {
  struct Row {
    int32_t distance, step;
  };
  const Row rows[] = {
      {0, 1},
      {1, 1},
      {10, 1},
      {11, 2},
      {20, 2},
      {21, 3},
      {30, 3},
      {31, 4},
      {40, 4},
      {41, 5},
      {50, 5},
      {51, 10},
      {100, 10},
      {101, 20},
      {200, 20},
      {201, 30},
      {300, 30},
      {301, 50},
      {500, 50},
      {501, 200},
      {4000, 200},
      {4001, 400},
      {10000, 400},
      {10001, 1000},
      {20000, 1000},
      {20001, 2000},
      {100000, 2000},
      {100001, 10000},
      {500000, 10000},
      {500001, 50000},
      {INT32_MAX, 50000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.distance);
    // Either way round, and far from zero.
    EXPECT_EQ(GetEasingStep(r.distance, 0), r.step);
    EXPECT_EQ(GetEasingStep(0, r.distance), r.step);
    EXPECT_EQ(GetEasingStep(-700000 + r.distance, -700000), r.step);
  }
  // The widest distance there is does not overflow.
  EXPECT_EQ(GetEasingStep(INT32_MAX, INT32_MIN), 50000);
}

// One frame of the HUD's easing as the game loop does it.
void easeOnce(int32_t& shown, int32_t real) {
  if (real > shown) shown += GetEasingStep(real, shown);
  if (real < shown) shown -= GetEasingStep(real, shown);
}

TEST(Easing, AShownValueMeetsItsTargetWithoutPassingIt) {
  // A rise of 5 000 in ever smaller steps.
  int32_t shown = 0;
  std::vector<int32_t> steps;
  while (shown != 5000) {
    const int32_t before = shown;
    easeOnce(shown, 5000);
    ASSERT_LE(shown, 5000);
    if (steps.empty() || steps.back() != shown - before) steps.push_back(shown - before);
  }
  EXPECT_EQ(steps, (std::vector<int32_t>{400, 200, 50, 30, 20, 10, 5, 4, 3, 2, 1}));

  // One below reaches it in one frame; falls never pass it either.
  for (int32_t start : {4999, 5001, 5051, 600000, -3}) {
    SCOPED_TRACE(start);
    shown = start;
    int frames = 0;
    while (shown != 5000 && frames < 1000) {
      const bool above = shown > 5000;
      easeOnce(shown, 5000);
      ASSERT_EQ(shown > 5000, above && shown != 5000) << "passed the target";
      ++frames;
    }
    EXPECT_EQ(shown, 5000);
    if (start == 4999 || start == 5001) EXPECT_EQ(frames, 1);
  }
}

class EventTintFade : public ::testing::Test {
 protected:
  void SetUp() override { core::resetWorldState(); }
  void TearDown() override { core::resetWorldState(); }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) EaseTintColor();
  }
};

TEST_F(EventTintFade, EachChannelMovesOneUnitAFrameOnItsOwnSchedule) {
  EventTintTarget = {80, 150, 30, 30};
  frames(30);
  EXPECT_EQ(EventTint, (TintRec{30, 30, 30, 30}));
  frames(50);
  EXPECT_EQ(EventTint, (TintRec{80, 80, 30, 30}));
  frames(70);
  EXPECT_EQ(EventTint, (TintRec{80, 150, 30, 30}));
  frames(10);  // at the target it rests
  EXPECT_EQ(EventTint, (TintRec{80, 150, 30, 30}));
}

TEST_F(EventTintFade, ALowerTargetMidFadeReversesAtOnce) {
  EventTintTarget = {80, 150, 30, 30};
  frames(40);
  EventTintTarget = {};
  frames(1);
  EXPECT_EQ(EventTint, (TintRec{39, 39, 29, 29}));
  frames(39);
  EXPECT_EQ(EventTint, TintRec{});
  frames(5);  // never below 0
  EXPECT_EQ(EventTint, TintRec{});
}

TEST_F(EventTintFade, TheFullRangeTakes255FramesAndStopsAtTheTop) {
  EventTintTarget = {255, 255, 0, 255};
  frames(254);
  EXPECT_EQ(EventTint, (TintRec{254, 254, 0, 254}));
  frames(10);
  EXPECT_EQ(EventTint, (TintRec{255, 255, 0, 255}));
}

}  // namespace
