/*
 * Checks how one call of AnimateWalk changes a player's record: the tile offset shrinking to zero,
 * the walk frame turning, and the shown shift following its target. Player 1 is the local player,
 * player 2 another one standing on tile 3, 3. Each test writes fields of a record, calls
 * AnimateWalk and reads the record back, moving the clock itself where time matters.
 */
#include "game/walk_animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/walk_world.h"

namespace {

class WalkAnimation : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    place(2, 3, 3);
  }
  static PlayerRec& other() { return Player[2]; }
  std::vector<int> slideY(int frames) {
    std::vector<int> seen;
    for (int i = 0; i < frames; ++i) {
      AnimateWalk(2);
      clock.advance(31);
      seen.push_back(other().YOffset);
    }
    return seen;
  }
};

// From 32, nine steps of 3 reach 5 and the slide then ends with 1 and 0. From -32, eleven steps of
// 3 overshoot to 1 before the offset rests at 0.
TEST_F(WalkAnimation, TheWorkedSlidesPassZeroAndComeBack) {
  struct Case {
    const char* what;
    int start;
    bool mounted;
    uint8_t moveState;
    bool action;
    std::vector<int> expected;
  } cases[] = {
      {"from 32", 32, false, 1, false, {29, 26, 23, 20, 17, 14, 11, 8, 5, 1, 0, 0}},
      {"from -32", -32, false, 1, false, {-29, -26, -23, -20, -17, -14, -11, -8, -5, -2, 1, 0}},
      {"mounted from 32", 32, true, 1, false, {26, 20, 14, 8, 1, 0}},
      {"state 3 slides one pixel", 5, false, 3, false, {4, 3, 2, 1, 0}},
      {"state 3 with an action slides two", 6, false, 3, true, {4, 2, 1, 0}},
      {"an action doubles the step", 32, false, 1, true, {26, 20, 14, 8, 1, 0}},
      {"state 2 adds six for a player", 32, false, 2, false, {23, 14, 5, 1, 0}},
      {"state 0 with an offset slides as state 1", 9, false, 0, false, {6, 3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    // Nothing in the loop takes the mount off again, so the rows after the mounted one need this
    // fresh start.
    SetUp();
    if (c.mounted) {
      // The weapon slot holds a bag slot number, not an item number: bag slot 1, which then
      // receives item 2.
      SetPlayerWeaponSlot(2, 1);
      SetPlayerInvItemNum(2, 1, 2);
    }
    other().YOffset = static_cast<int16_t>(c.start);
    other().MoveState = c.moveState;
    other().ActionState = c.action ? 1 : 0;
    EXPECT_EQ(slideY(static_cast<int>(c.expected.size())), c.expected) << c.what;
  }
}

TEST_F(WalkAnimation, StaffWithStateTwoSlideAtThePlainSpeed) {
  // With access 1 the extra six are not added: 32 goes to 29, not to 23 as in the table above.
  SetPlayerAccess(2, 1);
  other().YOffset = 32;
  other().MoveState = 2;
  EXPECT_EQ(slideY(3), (std::vector<int>{29, 26, 23}));
}

TEST_F(WalkAnimation, WalkFramesCycleEveryNinetyMillisecondsAndWindDown) {
  other().Moving = true;
  other().WalkTick = static_cast<int32_t>(clock.now());
  std::vector<int> frames;
  for (int i = 0; i < 9; ++i) {
    clock.advance(91);
    AnimateWalk(1);  // the local player's frame turns too
    frames.push_back(me().WalkFrame);
  }
  // The local player is not walking: its frame stays 0.
  EXPECT_EQ(frames, std::vector<int>(9, 0));

  me().Moving = true;
  frames.clear();
  for (int i = 0; i < 9; ++i) {
    clock.advance(91);
    AnimateWalk(1);
    frames.push_back(me().WalkFrame);
  }
  // After frame 7 the cycle returns to 1, not to 0, which is the standing frame.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
  clock.advance(40);
  AnimateWalk(1);
  EXPECT_EQ(me().WalkFrame, 2);  // under 90 ms: no step

  me().WalkFrame = 7;
  me().Moving = false;
  frames.clear();
  // The clock stands still in this loop, so winding down takes one frame per call without waiting
  // for the 90 ms.
  for (int i = 0; i < 8; ++i) {
    AnimateWalk(1);
    frames.push_back(me().WalkFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{6, 5, 4, 3, 2, 1, 0, 0}));
}

TEST_F(WalkAnimation, TheLocalPlayersOffsetsAreLeftAlone) {
  me().XOffset = 12;
  me().YOffset = -7;
  AnimateWalk(1);
  EXPECT_EQ(me().XOffset, 12);
  EXPECT_EQ(me().YOffset, -7);
}

TEST_F(WalkAnimation, TheShownOffsetDriftsOnePixelPerFrameAndKeepsTheFigureWalking) {
  other().MoveOffsetX = 5;
  other().MoveOffsetY = -2;
  // The fifth call brings the shift to 5 and still reports walking; the sixth finds nothing left
  // to cover and clears Moving.
  for (int i = 0; i < 5; ++i) {
    AnimateWalk(2);
    EXPECT_TRUE(other().Moving) << i;
  }
  EXPECT_EQ(other().SpriteShiftX, 5);
  EXPECT_EQ(other().SpriteShiftY, -2);
  AnimateWalk(2);
  EXPECT_FALSE(other().Moving);
}

}  // namespace
