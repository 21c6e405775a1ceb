/*
 * Checks when AttackReady and MoveReady hold the local player back: through effect timers, the map
 * editor and window flags, or a running cast. The state lies in globals, so the tables set it
 * afresh for each row and then call the functions on it.
 */
#include "actions/action_timers.h"

#include <gtest/gtest.h>

#include "game/game_loop.h"
#include "support/walk_world.h"

namespace {

class ActionTimers : public testsupport::WalkWorld {
 protected:
  // The effect timers are signed 32-bit ticks, so the clock is brought to the same type.
  int32_t now() const { return static_cast<int32_t>(clock.now()); }
};

TEST_F(ActionTimers, EachEffectHoldsWhatItShould) {
  struct Case {
    const char* what;
    int32_t* timer;
    bool attack;
    bool move;
  } cases[] = {
      {"stun", &Effect6End, false, false},   {"stunning shot", &Effect13End, false, false},
      {"frost", &Effect19End, false, false}, {"paralysis", &Effect34End, true, false},
      {"slow", &Effect66End, true, true},    {"aggression", &Effect27End, true, true},
  };
  for (const Case& c : cases) {
    // Leaves the row's own timer as the one that can hold the player.
    actions::resetActionTimers();
    *c.timer = now() + 1;
    EXPECT_EQ(AttackReady(1), c.attack) << c.what;
    EXPECT_EQ(MoveReady(), c.move) << c.what;
    // A timer equal to the tick count has run out.
    *c.timer = now();
    EXPECT_TRUE(AttackReady(1)) << c.what;
    EXPECT_TRUE(MoveReady()) << c.what;
  }
}

TEST_F(ActionTimers, TheMapEditorStopsAttacksAndTheScriptedWindowSteps) {
  InMapEditor = true;
  EXPECT_FALSE(AttackReady(1));
  EXPECT_TRUE(MoveReady());
  // Cleared so that the next two results come from the window flag alone.
  InMapEditor = false;
  CustomWindow = true;
  EXPECT_TRUE(AttackReady(1));
  EXPECT_FALSE(MoveReady());
}

TEST_F(ActionTimers, ARunningCastHoldsThePlayerUntilItsRequestIsReleased) {
  struct Case {
    const char* what;
    int32_t castStart, elapsed, castTime;
    bool ready;
    uint8_t loadingAfter;
  } cases[] = {
      {"no cast yet, bar fields zero", 0, 0, 0, true, 0},
      {"no cast, last cast done", 0, 1500, 1500, true, 0},
      {"cast running", 100, 300, 1500, false, 1},
      {"cast started, nothing elapsed", 100, 0, 1500, true, 1},
      {"cancelled: bar fields zero, no cast", 0, 0, 0, true, 0},
  };
  for (const Case& c : cases) {
    // Starts at 1 in each row, so the value afterwards shows whether MoveReady released it. It
    // drops to 0 when castStart is 0 and stays 1 when a cast has started, even in the row where
    // nothing has elapsed and the player may move.
    CastRoots = 1;
    OwnCastStart = c.castStart;
    me().CastElapsed = c.elapsed;
    me().CastTime = c.castTime;
    Effect6End = 0;
    EXPECT_EQ(MoveReady(), c.ready) << c.what;
    EXPECT_EQ(CastRoots, c.loadingAfter) << c.what;
  }
}

}  // namespace
