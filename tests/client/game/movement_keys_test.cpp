/*
 * Runs the walking keys frame by frame in a small test world and checks the player's pixel offset,
 * tile and direction and the key flags. A test holds or releases keys, calls frame() and reads the
 * result. The player starts on tile 5,5 with no offset, and crossing to a neighbour changes the
 * tile and moves the offset to the opposite side. Further tests cover what blocks a step and what
 * walking closes.
 */
#include "game/movement_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/bag_window.h"
#include "gui/shop_window.h"
#include "support/gui_state.h"
#include "support/walk_world.h"

namespace {

using testsupport::VkDown;
using testsupport::VkLeft;
using testsupport::VkRight;
using testsupport::VkUp;

class MovementKeys : public testsupport::WalkWorld {};

// At 3 a frame, going right, 15 + 3 = 18 passes the edge: the tile becomes 6 and the offset -16.
// The offset is set and not carried over, as 18 - 32 would be -14. Going left or up, the player
// enters the new tile at 15.
TEST_F(MovementKeys, OffsetsRunBySpeedAndCrossOnTheRightFrame) {
  struct Case {
    const char* what;
    int key;
    bool mounted;
    bool slowed;
    std::vector<int> offsets;  // after each frame
    int crossingFrame;         // 1-based
    int newTile;
  } cases[] = {
      {"left at 3", VkLeft, false, false, {-3, -6, -9, -12, -15, 15}, 6, 4},
      {"right at 3", VkRight, false, false, {3, 6, 9, 12, 15, -16}, 6, 6},
      {"up at 3", VkUp, false, false, {-3, -6, -9, -12, -15, 15}, 6, 4},
      {"down at 3", VkDown, false, false, {3, 6, 9, 12, 15, -16}, 6, 6},
      {"left mounted", VkLeft, true, false, {-6, -12, 15}, 3, 4},
      {"right mounted", VkRight, true, false, {6, 12, -16}, 3, 6},
      {"right slowed", VkRight, false, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -16}, 16, 6},
  };
  for (const Case& c : cases) {
    // The world is built anew for each row, so every walk starts from tile 5 with no offset.
    SetUp();
    if (c.mounted) {
      SetPlayerWeaponSlot(1, 3);
      SetPlayerInvItemNum(1, 3, 2);
    }
    // The slowing effect lasts while its end time lies ahead of the clock, and it cuts the step
    // from 3 to 1.
    if (c.slowed) Effect66End = static_cast<int32_t>(clock.now()) + 10000;
    const bool horizontal = c.key == VkLeft || c.key == VkRight;
    hold(c.key);
    for (size_t f = 0; f < c.offsets.size(); ++f) {
      frame();
      const int offset = horizontal ? me().XOffset : me().YOffset;
      const int tile = horizontal ? me().X : me().Y;
      EXPECT_EQ(offset, c.offsets[f]) << c.what << ", frame " << f + 1;
      // The frame index counts from 0 and crossingFrame from 1, hence the added one. Before the
      // crossing the tile must still be 5.
      EXPECT_EQ(tile, static_cast<int>(f) + 1 >= c.crossingFrame ? c.newTile : 5) << c.what << ", frame " << f + 1;
      EXPECT_TRUE(me().Moving) << c.what;
    }
    hold(c.key, false);
  }
}

TEST_F(MovementKeys, ASlideDoublesTheStep) {
  me().ActionState = 1;
  // The slide has to be recent as well as set in ActionState; then the usual 3 becomes 6.
  SlideTick = static_cast<int32_t>(clock.now());
  hold(VkRight);
  frame();
  EXPECT_EQ(me().XOffset, 6);
}

TEST_F(MovementKeys, PastItsBoundOnlyTheLeftKeyLosesTheSlideStep) {
  // The map editor lets every step through; the blocked neighbours keep the
  // player from crossing.
  InMapEditor = true;
  Map[1].Tile(4, 5).Type = 1;
  Map[1].Tile(6, 5).Type = 1;
  Map[1].Tile(5, 4).Type = 1;
  me().ActionState = 1;
  struct Case {
    int key;
    int start;
    int expected;
  } cases[] = {{VkRight, 17, 20}, {VkDown, 17, 20}, {VkUp, -17, -20}, {VkLeft, -17, -17}};
  // Starting at 17 or -17, the right, down and up keys still move the player by 3, while the left
  // key moves nothing.
  for (const Case& c : cases) {
    const bool horizontal = c.key == VkLeft || c.key == VkRight;
    me().XOffset = me().YOffset = 0;
    (horizontal ? me().XOffset : me().YOffset) = static_cast<int16_t>(c.start);
    // The tile below is blocked only for the down key, because a wall there shifts YOffset by
    // itself.
    Map[1].Tile(5, 6).Type = c.key == VkDown ? 1 : 0;
    SlideTick = static_cast<int32_t>(clock.now());
    hold(c.key);
    frame();
    hold(c.key, false);
    EXPECT_EQ(horizontal ? me().XOffset : me().YOffset, c.expected) << "key " << c.key;
    EXPECT_EQ(me().X, 5);
    EXPECT_EQ(me().Y, 5);
  }
}

TEST_F(MovementKeys, OppositeKeysStopThePlayerButKeepTheHeldState) {
  // These values are set by hand to show which ones the frame touches: the held state stays at 1,
  // while the flags of keys that are not down are cleared.
  WalkKeysHeld = 1;
  me().Moving = true;
  DirUp = DirDown = ControlDown = true;
  hold(VkLeft);
  hold(VkRight);
  frame();
  EXPECT_FALSE(me().Moving);
  EXPECT_EQ(me().XOffset, 0);
  EXPECT_EQ(WalkKeysHeld, 1);
  EXPECT_FALSE(DirUp);
  EXPECT_FALSE(DirDown);
  EXPECT_FALSE(ControlDown);
}

TEST_F(MovementKeys, KeysAtRightAnglesBothActAndUpDownSetsTheDirection) {
  hold(VkLeft);
  hold(VkUp);
  frame();
  EXPECT_EQ(me().XOffset, -3);
  EXPECT_EQ(me().YOffset, -3);
  EXPECT_EQ(me().Dir, 0);
}

// No key is held. The wall alone takes 5 off the offset each frame, from 15 down to -5, where it
// stays.
TEST_F(MovementKeys, AWallBelowPushesThePlayerUpToMinusFive) {
  Map[1].Tile(5, 6).Type = 1;
  SetPlayerDir(1, 1);
  me().YOffset = 15;
  std::vector<int> seen;
  for (int f = 0; f < 5; ++f) {
    frame();
    seen.push_back(me().YOffset);
  }
  EXPECT_EQ(seen, (std::vector<int>{10, 5, 0, -5, -5}));
}

// The first step of 3 is still made, then the offset stays there for the other three frames; on
// open ground four frames would give 12.
TEST_F(MovementKeys, AWalkTowardsABlockedTileStopsAfterOneStep) {
  Map[1].Tile(6, 5).Type = 1;
  hold(VkRight);
  for (int f = 0; f < 4; ++f) frame();
  EXPECT_EQ(me().XOffset, 3);
  EXPECT_EQ(me().X, 5);
}

// Unlike a blocked tile, an NPC on the neighbouring tile stops even the first step.
TEST_F(MovementKeys, AnNpcInTheWayLetsNothingMove) {
  MapNpc[4].Num = 7;
  MapNpc[4].X = 6;
  MapNpc[4].Y = 5;
  hold(VkRight);
  frame();
  EXPECT_EQ(me().XOffset, 0);
  EXPECT_FALSE(me().Moving);
  EXPECT_EQ(me().Dir, 3);  // turned all the same
}

TEST_F(MovementKeys, NothingMovesWhileTheWindowIsInactiveButReleasedKeysClearTheirFlags) {
  platform::setInputFocus(false);
  // Only the left key is really down, so its flag survives while the other two are cleared.
  DirLeft = DirRight = ShiftDown = true;
  hold(VkLeft);
  frame();
  EXPECT_EQ(me().XOffset, 0);
  EXPECT_EQ(WalkKeysHeld, 0);
  EXPECT_TRUE(DirLeft);
  EXPECT_FALSE(DirRight);
  EXPECT_FALSE(ShiftDown);
}

TEST_F(MovementKeys, NothingMovesWhileTheChatLineIsOpenOrAnEffectHolds) {
  struct Case {
    const char* what;
    // The current time is passed in because the paralysis is set as an end time after it.
    void (*arrange)(int32_t now);
  } cases[] = {
      {"chat line", [](int32_t) { ChatLineOpen = 1; }},
      {"paralysis", [](int32_t now) { Effect34End = now + 1000; }},
      {"scripted window", [](int32_t) { CustomWindow = true; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.arrange(static_cast<int32_t>(clock.now()));
    hold(VkRight);
    frame();
    EXPECT_EQ(me().XOffset, 0) << c.what;
    // The key still counts as held although the step is refused, unlike in an inactive window,
    // where the count stays 0.
    EXPECT_EQ(WalkKeysHeld, 1) << c.what;
    hold(VkRight, false);
  }
}

TEST_F(MovementKeys, WalkingClosesTheShopTheBagAndTheInputBoxAtMostEveryHalfSecond) {
  gui::testing::shopWindow().ShopWindow = 1;
  gui::testing::bagWindow().InvWindow = true;
  OpenInputBox("Sprzedaj", "Ile?", true, 0, &gui::acceptSellAmount);
  hold(VkRight);
  frame();
  EXPECT_EQ(ShopWindow, 0);
  EXPECT_FALSE(InvWindow);
  EXPECT_FALSE(InputBoxOpen);
  EXPECT_FALSE(InputBoxAccept);

  gui::testing::shopWindow().ShopWindow = 1;
  // The first frame has just closed the windows, so the shop opened again stays until the half
  // second has passed.
  frame();
  EXPECT_EQ(ShopWindow, 1);
  clock.advance(500);
  me().StallOpen = true;
  gui::testing::bagWindow().InvWindow = true;
  frame();
  EXPECT_EQ(ShopWindow, 0);
  EXPECT_TRUE(InvWindow);  // the own stall keeps the bag open
}

// The hint is marked on the frame that finds the keys released, not while the player is still
// walking.
TEST_F(MovementKeys, ReleasingTheKeysAfterWalkingMarksTheHint) {
  hold(VkDown);
  frame();
  EXPECT_FALSE(HasWalked);
  hold(VkDown, false);
  frame();
  EXPECT_TRUE(HasWalked);
  EXPECT_EQ(WalkKeysHeld, 0);
}

TEST_F(MovementKeys, AutomaticAttackHoldsCtrlForTheMeleeClasses) {
  AutoAttack = true;
  for (int cls : {0, 1, 2, 3}) {
    SetPlayerClass(1, cls);
    // The flag is cleared for each class, so a true value must come from this frame; no key is
    // held.
    ControlDown = false;
    frame();
    EXPECT_EQ(ControlDown, cls == 0 || cls == 3) << "class " << cls;
  }
}

}  // namespace
