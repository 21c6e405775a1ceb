// The event tint fades one unit a frame.
#include <gtest/gtest.h>

#include "core/world_state.h"
#include "game/game_loop.h"

namespace {

// The tint and its target are global state, so they are reset before and after each test.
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
  // The channels start at 0 and climb together; the last two have reached their target of 30 and
  // stay there while the others go on.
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
  // One step down from 40, 40, 30, 30. After 39 more the first two are at 0, where the others have
  // already rested for ten frames.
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
  // The first frame reaches 255 and the other nine must leave it there.
  frames(10);
  EXPECT_EQ(EventTint, (TintRec{255, 255, 0, 255}));
}

}  // namespace
