// The spell effects by kind: their sounds and the animations they start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "platform/clock.h"
#include "support/animation_tables.h"
#include "platform/sound_device.h"
#include "render/animations.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"

namespace {

// The length 16 is passed because the text holds zero bytes; without it the string would end after
// its fifth character. The 28 zeros bring the file to 44 bytes, the size of a plain WAV header.
const std::string Wave = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(28, '\0');
// The names the case table below expects. SetUp writes a file for each, so a sound added to that
// table needs its name here too.
const char* const Sounds[] = {"fire.wav",          "expl.wav",  "bow2.wav",  "fire2.wav", "bow3.wav",
                              "magic2.wav",        "wind.wav",  "drops.wav", "blow.wav",  "poison.wav",
                              "silyciemnosci.wav", "drain.wav", "dark2.wav", "fire3.wav"};

// The caster in player slot 1 on tile (10, 10) facing right; NPC slot 5 on
// tile (14, 10); player 2 on tile (12, 13).
class SpellEffects : public ::testing::Test {
 protected:
  // The tables must come first: makeAnimationTables resets the game state and sets MaxPlayers to
  // 4, which bounds the loop after it. Figures placed earlier would be lost.
  void SetUp() override {
    testsupport::makeAnimationTables();
    for (int n = 1; n <= MaxPlayers; ++n) ClearPlayer(n);
    clock.set(50000);
    Player[1].X = 10;
    Player[1].Y = 10;
    Player[1].Dir = 3;
    Player[2].X = 12;
    Player[2].Y = 13;
    // Num marks the slot as holding an NPC. The test of empty targets gives slot 6 a position but
    // no Num.
    MapNpc[5].Num = 1;
    MapNpc[5].X = 14;
    MapNpc[5].Y = 10;
    for (const char* name : Sounds) folder.write(std::string("sfx/") + name, Wave);
    SoundOn = true;
    testsupport::useRecordingSoundDevice(device);
  }
  // The sound factory, the sound state and the game tables outlive the fixture, so they are reset
  // here to keep one test's state out of the next.
  void TearDown() override {
    platform::setSoundDeviceFactory(nullptr);
    core::resetSound();
    core::resetGameState();
  }
  // A fresh device whose next effect goes into buffer 2.
  void freshSound() {
    core::resetSound();
    InitDirectSound();
    ASSERT_NE(device, nullptr);
    NextSoundBuffer = 2;
  }
  // Skips slot 0, since the first animation started lands in slot 1. The pointers lead into
  // Animation itself, so they are good only until the table is made anew.
  std::vector<const AnimationRec*> active() const {
    std::vector<const AnimationRec*> out;
    for (size_t i = 1; i < Animation.size(); ++i)
      if (Animation[i].Active == 1) out.push_back(&Animation[i]);
    return out;
  }
  testsupport::TempProgramFolder folder;
  platform::RecordingSoundDevice* device = nullptr;
  platform::FakeClock clock;
};

}  // namespace

TEST_F(SpellEffects, EachKindPlaysItsSoundAndStartsItsAnimations) {
  // Kinds 0 and 17 lie just outside the range 1 to 16 and must stay silent and start nothing. Kind
  // 9 has no sound but still starts an animation, so sound and count are checked apart.
  struct Case {
    int32_t kind;
    std::string sound;
    size_t count;
    int32_t anim;
    bool flying;
    size_t low;  // how many in the early pass
  } cases[] = {
      {0, "", 0, 0, false, 0},           {1, "fire.wav", 3, 39, true, 0},           {2, "expl.wav", 8, 39, true, 3},
      {3, "bow2.wav", 2, 4, true, 2},    {4, "fire2.wav", 1, 6, true, 1},           {5, "bow3.wav", 1, 4, true, 1},
      {6, "magic2.wav", 1, 12, true, 1}, {7, "wind.wav", 8, 18, true, 8},           {8, "drops.wav", 8, 20, false, 8},
      {9, "", 1, 45, true, 1},           {10, "silyciemnosci.wav", 8, 33, true, 8}, {11, "bow2.wav", 1, 5, true, 1},
      {12, "blow.wav", 1, 54, true, 1},  {13, "poison.wav", 1, 55, true, 1},        {14, "drain.wav", 2, 57, false, 0},
      {15, "dark2.wav", 1, 56, true, 1}, {16, "fire3.wav", 1, 62, true, 1},         {17, "", 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    // Each kind gets empty tables, or animations left by the kind before would be counted again.
    CreateAnimationTable();
    Spell.create(151);
    freshSound();
    // The third argument picks the target by its sign: 5 is NPC slot 5, -2 would be player 2, and
    // 0 is no figure at all.
    PlaySpellEffect(c.kind, 1, 5, 3);
    EXPECT_EQ(device->holds(2), c.sound) << "kind " << c.kind;
    // A played sound moves the next buffer from 2 to 3; a silent kind must leave it at 2.
    EXPECT_EQ(NextSoundBuffer, c.sound.empty() ? 2 : 3) << "kind " << c.kind;
    const auto running = active();
    ASSERT_EQ(running.size(), c.count) << "kind " << c.kind;
    size_t low = 0;
    for (const AnimationRec* a : running) {
      // An animation finds its picture through its spell record, so the number is looked up by way
      // of SpellNum.
      EXPECT_EQ(Spell[static_cast<size_t>(a->SpellNum)].SpellAnim, c.anim) << "kind " << c.kind;
      EXPECT_EQ(a->Flying, c.flying) << "kind " << c.kind;
      low += a->LowLayer;
    }
    EXPECT_EQ(low, c.low) << "kind " << c.kind;
  }
}

TEST_F(SpellEffects, ATargetEffectTurnsTheCasterAndFliesFromItToTheTarget) {
  PlaySpellEffect(12, 1, 5, 1);
  EXPECT_EQ(Player[1].Dir, 1);
  const AnimationRec& a = Animation[1];
  // In pixels, at 32 to a tile, the flight goes from (294, 274) to (432, 288). It drops 14 while
  // crossing 138, which is why the angle below cannot be 0.
  EXPECT_EQ(a.X, 10 * 32 - 10 - 16);
  EXPECT_EQ(a.Y, 10 * 32 - 30 - 16);
  EXPECT_EQ(a.TargetX, 14 * 32 - 16);
  EXPECT_EQ(a.TargetY, 10 * 32 - 32);
  EXPECT_EQ(a.Speed, 15);
  EXPECT_FALSE(a.EndAtTarget);
  EXPECT_NE(a.Angle, 0);  // turned along the flight
  EXPECT_EQ(Spell[1].SpellTime, 0);

  // At a player: that player's tile.
  CreateAnimationTable();
  PlaySpellEffect(16, 1, -2, 3);
  EXPECT_EQ(Animation[1].TargetX, 12 * 32 - 16);
  EXPECT_EQ(Animation[1].TargetY, 13 * 32 - 32);

  // Target 0 flies to the map's corner.
  CreateAnimationTable();
  PlaySpellEffect(4, 1, 0, 3);
  EXPECT_EQ(Animation[1].TargetX, 0);
  EXPECT_EQ(Animation[1].TargetY, 0);
}

TEST_F(SpellEffects, AnEmptyTargetStartsNothingAndDoesNotTurnTheCaster) {
  // Only the position is set, so the missing Num has to be what rules the slot out.
  MapNpc[6].X = 3;  // slot 6 holds no NPC
  Player[3].X = 0;
  Player[3].Y = 0;
  for (int32_t target : {6, -3}) {
    // The direction passed is 0 while the caster faces 3, so an unwanted turn would show.
    PlaySpellEffect(4, 1, target, 0);
    EXPECT_EQ(Player[1].Dir, 3) << target;
  }
  EXPECT_TRUE(active().empty());
}

TEST_F(SpellEffects, KindsWithTheirOwnFlagsAndTheBowsCastPose) {
  // Direction 2 is passed on purpose: this kind must override it with 0.
  PlaySpellEffect(9, 1, 5, 2);
  EXPECT_EQ(Player[1].Dir, 0);  // always up
  EXPECT_EQ(Animation[1].Angle, 0);
  EXPECT_TRUE(Animation[1].EndAtTarget);
  EXPECT_EQ(Spell[Animation[1].SpellNum].SpellTime, 110);

  CreateAnimationTable();
  PlaySpellEffect(13, 1, 5, 3);
  EXPECT_EQ(Animation[1].Angle, 0);
  EXPECT_FALSE(Animation[1].EndAtTarget);

  CreateAnimationTable();
  // Moved on from SetUp's 50000, so the tick checked below can only come from this cast.
  clock.set(60000);
  PlaySpellEffect(5, 1, 5, 3);
  EXPECT_EQ(Player[1].ActionState, 2);
  EXPECT_EQ(Player[1].ActionTick, 60000);

  CreateAnimationTable();
  PlaySpellEffect(3, 1, 5, 3);
  EXPECT_EQ(Animation[1].Speed, 10);
  EXPECT_EQ(Animation[2].Speed, 15);
}

// The end point follows the direction, not NPC 5. Facing right, the flight runs from x 312 to 408,
// three tiles, because it starts one tile ahead. Facing up, it runs from y 256 to 128, four tiles.
// Either way it ends four tiles from where the caster's own column or row would put it.
TEST_F(SpellEffects, FireStartsOneTileAheadSidewaysAndAtTheCasterUpOrDown) {
  struct Case {
    uint8_t dir;
    int32_t x, tx, ty;
  } cases[] = {
      {3, 320 + 32 - 40, 320 + 128 - 40, 256},
      {2, 320 - 32 - 40, 320 - 128 - 40, 256},
      {0, 320 - 40, 320 - 40, 256 - 128},
      {1, 320 - 40, 320 - 40, 256 + 128},
  };
  for (const Case& c : cases) {
    CreateAnimationTable();
    Player[1].Dir = c.dir;
    PlaySpellEffect(1, 1, 5, c.dir);
    for (int i = 1; i <= 3; ++i) {
      const AnimationRec& a = Animation[static_cast<size_t>(i)];
      EXPECT_EQ(a.X, c.x) << int(c.dir);
      EXPECT_EQ(a.Y, 256) << int(c.dir);
      EXPECT_EQ(a.TargetX, c.tx) << int(c.dir);
      EXPECT_EQ(a.TargetY, c.ty) << int(c.dir);
      EXPECT_EQ(a.NoReport, -1);
    }
    EXPECT_EQ(Animation[3].Speed, 12);
  }
}

TEST_F(SpellEffects, DropsFallOnTheTilesAroundTheTargetAndDrainFollowsBoth) {
  PlaySpellEffect(8, 1, -2, 0);
  std::vector<std::pair<int32_t, int32_t>> tiles;
  for (const AnimationRec* a : active()) tiles.emplace_back(a->X, a->Y);
  // Here X and Y are tiles, not pixels. The list is the eight neighbours of player 2's tile (12,
  // 13), row by row with the middle left out, and the order counts in the comparison.
  EXPECT_EQ(tiles, (std::vector<std::pair<int32_t, int32_t>>{
                       {11, 12}, {12, 12}, {13, 12}, {11, 13}, {13, 13}, {11, 14}, {12, 14}, {13, 14}}));
  for (const AnimationRec* a : active()) {
    // The time differs from drop to drop within limits, so a range from 20 to 99 is checked
    // instead of one value.
    const int32_t time = Spell[static_cast<size_t>(a->SpellNum)].SpellTime;
    EXPECT_GE(time, 20);
    EXPECT_LT(time, 100);
  }

  CreateAnimationTable();
  PlaySpellEffect(14, 1, 5, 0);
  // The sign is the reverse of PlaySpellEffect's target argument: in the record a player is
  // positive and an NPC negative, so caster 1 gives 1 and NPC slot 5 gives -5.
  EXPECT_EQ(Animation[1].Target, 1);
  EXPECT_EQ(Animation[2].Target, -5);
  EXPECT_EQ(Animation[1].Alpha, 255);
}

TEST_F(SpellEffects, CastersAndTargetsOutsideTheirTablesShowNothing) {
  // With four players, casters 0, -1 and 5 and target -5 are out of range, as is NPC slot 101. The
  // last target is the lowest 32-bit value, which has no positive counterpart, so negating it to
  // get a player number would overflow.
  struct Case {
    int32_t caster, target;
  } cases[] = {{0, 5}, {-1, 5}, {5, 5}, {1, 101}, {1, -5}, {1, -0x7fffffff - 1}};
  for (const Case& c : cases) {
    // Done once for each pair, so a buffer number still at 2 afterwards covers all sixteen kinds.
    freshSound();
    for (int32_t kind = 1; kind <= 16; ++kind) PlaySpellEffect(kind, c.caster, c.target, 0);
    EXPECT_EQ(NextSoundBuffer, 2) << c.caster << " " << c.target;
    EXPECT_TRUE(active().empty()) << c.caster << " " << c.target;
  }
  // Called directly, the function must do its own range checks, without PlaySpellEffect in front
  // of it.
  StartTargetEffect(9, 5, 4, 0, 10, 0, 0, 0);
  StartTargetEffect(1, 101, 4, 0, 10, 0, 0, 0);
  EXPECT_TRUE(active().empty());
}
