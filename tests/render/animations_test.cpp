#include "render/animations.h"

#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class AnimationList : public ::testing::Test {
 protected:
  void SetUp() override {
    MaxAnimations = 4;
    MaxSpells = 4;
    CreateAnimationTable();
    Spell.assign(5, SpellRec{});
    clock.set(5000);
  }
  void TearDown() override {
    MaxAnimations = 150;
    MaxSpells = 0;
    Animation.clear();
    Spell.clear();
  }
  platform::FakeClock clock;
};

auto fields(const AnimationRec& a) {
  return std::tuple(a.Active, a.Tick, a.SpellNum, a.X, a.Y, a.Target, a.Alpha, a.LowLayer, a.Flying, a.StartX, a.StartY,
                    a.TargetX, a.TargetY, a.Speed, a.HitValue, a.NoReport, a.EndAtTarget, a.ReportHit);
}

auto fields(const SpellRec& s) { return std::tuple(s.SpellAnim, s.SpellTime, s.SpellDone, s.Big, s.Huge); }

}  // namespace

TEST_F(AnimationList, BothFormsPutEveryArgumentInTheSamePlace) {
  // Distinct values everywhere, so that two arguments swapped on the way show.
  int32_t slot = 4;
  AddAnimation(slot, 7, 80, 3, 40, 50, 2, -6, 90, true, 1, true, 300, 400, 12, 13, 14, true, true);
  const auto inOrder = fields(Animation[1]);
  const auto spellInOrder = fields(Spell[1]);
  ASSERT_EQ(slot, 1);
  ASSERT_EQ(Animation[1].TargetY, 400);

  CreateAnimationTable();
  Spell.assign(5, SpellRec{});
  EXPECT_EQ(AddAnimation(AnimationArgs{.Slot = 4,
                                       .Anim = 7,
                                       .FrameTime = 80,
                                       .Cycles = 3,
                                       .X = 40,
                                       .Y = 50,
                                       .Size = 2,
                                       .Target = -6,
                                       .Alpha = 90,
                                       .Low = true,
                                       .Rotate = 1,
                                       .Flying = true,
                                       .TargetX = 300,
                                       .TargetY = 400,
                                       .Speed = 12,
                                       .HitValue = 13,
                                       .NoReport = 14,
                                       .EndAtTarget = true,
                                       .ReportHit = true}),
            1);
  EXPECT_EQ(fields(Animation[1]), inOrder);
  EXPECT_EQ(fields(Spell[1]), spellInOrder);
}

TEST_F(AnimationList, TheNamedFormTakesTheUsualValuesForWhatItLeavesOut) {
  Animation[1].Active = 1;
  EXPECT_EQ(AddAnimation(AnimationArgs{.Anim = 63, .FrameTime = 150, .X = 5, .Y = 6}), 2);
  const AnimationRec& a = Animation[2];
  EXPECT_EQ(a.Active, 1);
  EXPECT_EQ(a.Alpha, 255);
  EXPECT_EQ(a.Target, 0);
  EXPECT_FALSE(a.Flying);
  EXPECT_FALSE(a.LowLayer);
  EXPECT_EQ(Spell[2].SpellDone, 1);  // one pass
  EXPECT_EQ(Spell[2].Big, 1);        // 96-pixel frames
  EXPECT_EQ(Spell[2].Huge, 0);
}

TEST_F(AnimationList, WithEverySlotBusyTheCallersSlotIsTakenAndReturned) {
  for (int i = 1; i <= 3; ++i) Animation[static_cast<size_t>(i)].Active = 1;
  EXPECT_EQ(AddAnimation(AnimationArgs{.Slot = 2, .Anim = 9}), 2);
  EXPECT_EQ(Spell[2].SpellAnim, 9);
  int32_t slot = 3;
  AddAnimation(slot, 8, 0, 1, 0, 0, 1, 0, 255, false, 0, false, 0, 0, 0, 0, 0, false, false);
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(Spell[3].SpellAnim, 8);
  // A slot above MaxSpells starts nothing; the caller still hears which it was.
  MaxSpells = 2;
  Spell[3] = SpellRec{};
  EXPECT_EQ(AddAnimation(AnimationArgs{.Slot = 3, .Anim = 5}), 3);
  EXPECT_EQ(Spell[3].SpellAnim, 0);
}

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
