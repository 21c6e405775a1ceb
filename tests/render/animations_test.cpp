#include "render/animations.h"

#include <gtest/gtest.h>

#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "platform/clock.h"

namespace {

// Two players on map 1, the local one in slot 1, and an empty animation list.
class BowShot : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetGameState();
    clock.set(100000);
    MaxPlayers = 4;
    MaxSpells = 40;
    core::createLimitTables();
    for (int n = 1; n <= MaxPlayers; ++n) ClearPlayer(n);
    LocalPlayerIndex = 1;
    Animation.assign(static_cast<size_t>(MaxAnimations) + 1, AnimationRec{});
  }
  void TearDown() override {
    core::resetGameState();
    core::resetSound();
  }
  // A shot from (100, 200) at (300, 400), due 700 ms from now.
  void pend(PlayerRec& p) {
    p.ShotD = 100;
    p.ShotC = 200;
    p.ShotA = 300;
    p.ShotB = 400;
    p.ShotDueTick = static_cast<int32_t>(clock.now()) + 700;
  }
  platform::FakeClock clock;
};

}  // namespace

TEST_F(BowShot, APendingShotFliesOnceItsTimeHasPassed) {
  MyTarget = -4;
  pend(Player[2]);
  ArrowShotEffect(2);
  EXPECT_EQ(Animation[1].Active, 0);
  EXPECT_NE(Player[2].ShotDueTick, 0);

  clock.advance(701);
  ArrowShotEffect(2);
  EXPECT_EQ(Player[2].ShotDueTick, 0);
  EXPECT_EQ(Player[2].ShotA, 0);
  const AnimationRec& a = Animation[1];
  EXPECT_EQ(a.Active, 1);
  EXPECT_EQ(a.X, 84);
  EXPECT_EQ(a.Y, 184);
  EXPECT_EQ(a.TargetX, 284);
  EXPECT_EQ(a.TargetY, 368);
  EXPECT_TRUE(a.Flying);
  EXPECT_EQ(a.HitValue, -4);
  EXPECT_FALSE(a.ReportHit);
  EXPECT_EQ(Animation[2].Active, 0);

  // Fired once: the cleared shot does not fly again.
  ArrowShotEffect(2);
  EXPECT_EQ(Animation[2].Active, 0);
}

TEST_F(BowShot, TheLocalPlayersShotFliesTwiceAndOnlyTheSecondReportsItsArrival) {
  pend(Player[1]);
  clock.advance(701);
  ArrowShotEffect(1);
  EXPECT_EQ(Animation[1].Active, 1);
  EXPECT_FALSE(Animation[1].ReportHit);
  EXPECT_EQ(Animation[2].Active, 1);
  EXPECT_TRUE(Animation[2].ReportHit);
}

TEST_F(BowShot, ASlotOutsideThePlayerTableFiresNothing) {
  for (int p : {0, -1, 5}) ArrowShotEffect(p);
  for (const AnimationRec& a : Animation) EXPECT_EQ(a.Active, 0);
}
