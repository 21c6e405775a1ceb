/*
 * Takes the animation list through the life of an entry: AddAnimation fills it and the spell
 * record beside it, DrawAnimation moves and draws it, and its last frame or an arrival can free
 * it. Tables, limits and view are globals, so each fixture sets what it needs and resets it
 * afterwards. Time comes from a FakeClock that the tests move by hand. The Animations fixture also
 * catches drawn pictures as quads and arrivals through a hook. Entries count from 1, so the tables
 * hold one more than their limit.
 */
#include "render/animations.h"

#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "platform/clock.h"
#include "support/animation_tables.h"
#include "render/modQuads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A very small list, so that a test can fill it by hand. It works on the bare tables, without
// quads or hooks.
class AnimationList : public ::testing::Test {
 protected:
  void SetUp() override {
    // The limits come before the tables. Spell gets five entries for slots 1 to 4, with index 0
    // unused.
    MaxAnimations = 4;
    MaxSpells = 4;
    CreateAnimationTable();
    Spell.assign(5, SpellRec{});
    clock.set(5000);
  }
  void TearDown() override {
    // The limits are globals and would otherwise reach the next test with these small values.
    MaxAnimations = 150;
    MaxSpells = 0;
    Animation.clear();
    Spell.clear();
  }
  platform::FakeClock clock;
};

// Packs the fields into a tuple so that two records compare in one step. StepX, StepY and Angle
// are not among them; the flight test checks those.
auto fields(const AnimationRec& a) {
  return std::tuple(a.Active, a.Tick, a.SpellNum, a.X, a.Y, a.Target, a.Alpha, a.LowLayer, a.Flying, a.StartX, a.StartY,
                    a.TargetX, a.TargetY, a.Speed, a.HitValue, a.NoReport, a.EndAtTarget, a.ReportHit);
}

auto fields(const SpellRec& s) { return std::tuple(s.SpellAnim, s.SpellTime, s.SpellDone, s.Big, s.Huge); }

}  // namespace

TEST_F(AnimationList, BothFormsPutEveryArgumentInTheSamePlace) {
  // Distinct values everywhere, so that two arguments swapped on the way show.
  int32_t slot = 4;
  // The slot goes in as 4 and comes back as 1: the first free entry wins over the one the caller
  // named.
  AddAnimation(slot, 7, 80, 3, 40, 50, 2, -6, 90, true, 1, true, 300, 400, 12, 13, 14, true, true);
  const auto inOrder = fields(Animation[1]);
  const auto spellInOrder = fields(Spell[1]);
  ASSERT_EQ(slot, 1);
  // Guards the comparison below, which would also hold if neither form had written anything.
  ASSERT_EQ(Animation[1].TargetY, 400);

  // Fresh tables free slot 1 again and remove the values of the first call, so the second form has
  // to write each one itself.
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
  // With slot 1 busy the new entry goes to slot 2, and its spell record has the same index.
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
  // Slot 4 stays free, yet the caller's slot is taken, because the search for a free one ends
  // before the last entry.
  for (int i = 1; i <= 3; ++i) Animation[static_cast<size_t>(i)].Active = 1;
  EXPECT_EQ(AddAnimation(AnimationArgs{.Slot = 2, .Anim = 9}), 2);
  EXPECT_EQ(Spell[2].SpellAnim, 9);
  int32_t slot = 3;
  AddAnimation(slot, 8, 0, 1, 0, 0, 1, 0, 255, false, 0, false, 0, 0, 0, 0, 0, false, false);
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(Spell[3].SpellAnim, 8);
  // A slot above MaxSpells starts nothing; the caller still hears which it was.
  MaxSpells = 2;
  // Wiped first, so that a write to this record would show.
  Spell[3] = SpellRec{};
  EXPECT_EQ(AddAnimation(AnimationArgs{.Slot = 3, .Anim = 5}), 3);
  EXPECT_EQ(Spell[3].SpellAnim, 0);
}

namespace {

// Two players on map 1, the local one in slot 1, and an empty animation list.
class BowShot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first, since it would undo the limits and players set after it. The limits
    // in turn must stand before the tables are made and the players cleared.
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
    // A due tick of 0 means that no shot is pending. With the clock at 100000 this one is due at
    // 100700.
    p.ShotDueTick = static_cast<int32_t>(clock.now()) + 700;
  }
  platform::FakeClock clock;
};

}  // namespace

TEST_F(BowShot, APendingShotFliesOnceItsTimeHasPassed) {
  MyTarget = -4;
  pend(Player[2]);
  // The shot is not due yet, so the call must leave both the list and the pending shot alone.
  ArrowShotEffect(2);
  EXPECT_EQ(Animation[1].Active, 0);
  EXPECT_NE(Player[2].ShotDueTick, 0);

  // Now 100701, one millisecond past the due tick.
  clock.advance(701);
  ArrowShotEffect(2);
  EXPECT_EQ(Player[2].ShotDueTick, 0);
  EXPECT_EQ(Player[2].ShotA, 0);
  const AnimationRec& a = Animation[1];
  EXPECT_EQ(a.Active, 1);
  // The start moves 16 pixels up and left, from (100, 200) to (84, 184). The target moves 16 left
  // but 32 up, from (300, 400) to (284, 368).
  EXPECT_EQ(a.X, 84);
  EXPECT_EQ(a.Y, 184);
  EXPECT_EQ(a.TargetX, 284);
  EXPECT_EQ(a.TargetY, 368);
  EXPECT_TRUE(a.Flying);
  // The hit value is taken from MyTarget, although player 2 fired the shot.
  EXPECT_EQ(a.HitValue, -4);
  EXPECT_FALSE(a.ReportHit);
  EXPECT_EQ(Animation[2].Active, 0);

  // Fired once: the cleared shot does not fly again.
  ArrowShotEffect(2);
  EXPECT_EQ(Animation[2].Active, 0);
}

// One shot takes two entries here. With ReportHit set on just one of them, a single shot cannot be
// reported twice.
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
  // With MaxPlayers at 4 the valid slots are 1 to 4, so these lie just below and just above the
  // table.
  for (int p : {0, -1, 5}) ArrowShotEffect(p);
  for (const AnimationRec& a : Animation) EXPECT_EQ(a.Active, 0);
}

namespace {

// A list as "maxinfo" makes it, the spell table as large, and the view at the
// map's corner, so screen and map pixels agree.
class Animations : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::makeAnimationTables();
    clock.set(10000);
    ViewLeft = ViewTop = ViewOffsetX = ViewOffsetY = 0;
    // From here on drawn quads land in the vector. It dies with the fixture, so TearDown has to
    // pass nullptr.
    render::recordQuads(&quads);
    render::animationHooks().ReportArrival = [this](int32_t hitValue) { reported.push_back(hitValue); };
  }
  void TearDown() override {
    render::recordQuads(nullptr);
    // The hook holds a pointer to this fixture and must not outlive it.
    render::animationHooks() = {};
    core::resetGameState();
  }
  // One frame later: the clock moves on by `ms` and slot n is drawn.
  void frame(int32_t n, uint32_t ms = 101) {
    // The default of 101 ms is one more than the frame time of 100 used below, because a picture
    // moves on only after more than its frame time.
    clock.advance(ms);
    DrawAnimation(n);
  }
  platform::FakeClock clock;
  std::vector<render::DrawnQuad> quads;
  // The hit values handed to the connection for its "36".
  std::vector<int32_t> reported;
};

// An arrow from (0, 0) to (100, 0) at 10 pixels a frame that ends at its target.
AnimationArgs arrow(bool reportHit) {
  // The flight takes 8 draws of 101 ms, less than the 1000 ms of one frame, so the animation
  // cannot play out before it arrives.
  return AnimationArgs{.Anim = 4,
                       .FrameTime = 1000,
                       .Rotate = 1,
                       .Flying = true,
                       .TargetX = 100,
                       .TargetY = 0,
                       .Speed = 10,
                       .HitValue = 7,
                       .EndAtTarget = true,
                       .ReportHit = reportHit};
}

}  // namespace

// The longer distance sets the number of steps and the other axis is spread over them: 100 across
// and 400 up at speed 10 make 40 steps, and 100 / 40 = 2.5 rounds to the even 2. The angle depends
// on the ratio of height to width. In these rows it is 25 times the ratio up-left, -180 - 36 times
// up-right, 180 + 36 times down-right and -36 times down-left. Down-right with 300 by 50 gives 180
// + 6 = 186.
TEST_F(Animations, FlightStepsAndAnglesFollowTheDirection) {
  struct Case {
    int32_t x, y, tx, ty, speed, rotate;
    int32_t stepX, stepY, angle, targetX, targetY;
  } cases[] = {
      {0, 0, 100, 0, 10, 1, 10, 0, 0, 100, 0},         // along x only
      {0, 0, 0, 0, 7, 1, 7, 7, 0, 0, 0},               // no distance: speed on both axes
      {100, 100, 0, 0, 10, 1, 10, 10, 25, 0, 0},       // up and left
      {0, 100, 100, 0, 10, 1, 10, 10, -216, 100, 0},   // up and right
      {0, 0, 100, 100, 10, 1, 10, 10, 216, 100, 100},  // down and right
      {100, 0, 0, 100, 10, 1, 10, 10, -36, 0, 100},    // down and left
      {100, 100, 0, 0, 10, 0, 10, 10, 0, 0, 0},        // not turned
      {100, 400, 0, 0, 10, 1, 2, 10, 90, 0, 0},        // steep up-left: 100 held at 90; 100/40 halves to 2
      {0, 200, 100, 0, 10, 1, 5, 10, -252, 100, 0},    // up-right just inside
      {0, 300, 100, 0, 10, 1, 3, 10, 90, 100, 0},      // up-right past -255
      {0, 0, 100, 300, 10, 1, 3, 10, 270, 100, 300},   // down-right past 264
      {100, 0, 0, 300, 10, 1, 3, 10, -90, 0, 300},     // down-left past -77
      {0, 0, 300, 50, 10, 1, 10, 2, 186, 300, 50},     // shallow: the y step from the x steps
      {0, 0, 25, 10, 10, 1, 10, 5, 194, 25, 10},       // 2.5 steps in x halve to 2
      {0, 0, 35, 10, 10, 1, 10, 2, 190, 35, 10},       // 3.5 to 4, then 2.5 to 2
      {500, 0, -100, 0, 10, 1, 10, 0, 0, 0, 0},        // negative target: clamped, measured as 100
      {500, 100, -100, -50, 10, 1, 10, 1, 3, 0, 0},    // both clamped; distances 400 and 50
      {0, 0, 10, 0, 0, 1, 1, 0, 0, 10, 0},             // speed 0 moves as speed 1
  };
  for (const Case& c : cases) {
    // A new table for each case, so that slot 1 is free again.
    CreateAnimationTable();
    const int32_t slot = AddAnimation(AnimationArgs{.Anim = 4,
                                                    .X = c.x,
                                                    .Y = c.y,
                                                    .Rotate = c.rotate,
                                                    .Flying = true,
                                                    .TargetX = c.tx,
                                                    .TargetY = c.ty,
                                                    .Speed = static_cast<uint8_t>(c.speed)});
    ASSERT_EQ(slot, 1);
    const AnimationRec& a = Animation[1];
    // The auto makes a copy, which is needed because << returns a reference to the temporary
    // message.
    const auto where = testing::Message() << "(" << c.x << ", " << c.y << ") to (" << c.tx << ", " << c.ty << ")";
    EXPECT_EQ(a.StepX, c.stepX) << where;
    EXPECT_EQ(a.StepY, c.stepY) << where;
    EXPECT_EQ(a.Angle, c.angle) << where;
    EXPECT_EQ(a.TargetX, c.targetX) << where;
    EXPECT_EQ(a.TargetY, c.targetY) << where;
    // A speed of 0 is raised to 1, so the distance is never divided by zero.
    EXPECT_EQ(a.Speed, std::max(c.speed, 1)) << where;
    EXPECT_TRUE(a.Flying);
  }
}

TEST_F(Animations, AReportedArrivalSends36ExactlyOnceAndPlaysOnWhereItIs) {
  const int32_t slot = AddAnimation(arrow(true));
  std::vector<int32_t> xs;
  // The limit of 20 ends the loop even if the arrow never arrives.
  for (int i = 0; i < 20 && Animation[1].Flying; ++i) {
    frame(slot);
    xs.push_back(Animation[1].X);
  }
  // Ten pixels a frame until the arrival box (ten pixels past the step) holds it.
  EXPECT_EQ(xs, (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80}));
  // At x = 80 the step of 10 and ten pixels more reach the target at 100; at x = 70 they stop at
  // 90.
  ASSERT_EQ(reported, (std::vector<int32_t>{7}));
  const size_t drawnInFlight = quads.size();
  EXPECT_EQ(drawnInFlight, 7u);  // the arriving frame draws nothing
  EXPECT_EQ(Animation[1].Active, 1);
  // These ten draws add 100 ms, too little to end a frame of 1000 ms, so the entry has to be
  // active and still stand at 80.
  for (int i = 0; i < 10; ++i) frame(slot, 10);
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(Animation[1].X, 80);
  EXPECT_GT(quads.size(), drawnInFlight);  // goes on as a fixed animation
}

// The hook is called only for an entry with ReportHit set and NoReport at 0. Either sign of
// NoReport holds the report back, and the slot is then freed instead of playing on.
TEST_F(Animations, AnArrivalThatIsNotReportedFreesTheSlot) {
  struct Case {
    bool reportHit;
    int16_t noReport;
  } cases[] = {{false, 0}, {true, -1}, {true, 1}};
  for (const Case& c : cases) {
    CreateAnimationTable();
    AnimationArgs args = arrow(c.reportHit);
    args.NoReport = c.noReport;
    const int32_t slot = AddAnimation(args);
    for (int i = 0; i < 20 && Animation[1].Active; ++i) frame(slot);
    EXPECT_EQ(Animation[1].Active, 0) << c.reportHit << " " << c.noReport;
    EXPECT_EQ(Animation[1].X, 0);  // cleared
    EXPECT_TRUE(reported.empty());
  }
}

// The target is 5 pixels away and a step is 10. The entry neither jumps past the target nor counts
// as landed.
TEST_F(Animations, AFlightCloserThanOneStepKeepsItsPlace) {
  AddAnimation(AnimationArgs{.X = 95, .Y = 0, .Flying = true, .TargetX = 100, .TargetY = 0, .Speed = 10});
  for (int i = 0; i < 3; ++i) frame(1);
  EXPECT_EQ(Animation[1].X, 95);
  EXPECT_TRUE(Animation[1].Flying);
}

TEST_F(Animations, FramesAdvanceOnlyAfterMoreThanTheirFrameTimeAndEndAfterTheirPasses) {
  // The slot is the sheet piece the quad is drawn from. Row 30 of the 96-pixel frames begins at
  // 2880, past the 2016 pixels (21 rows) of the first piece, so it comes from slot 33 at 2880 + 1
  // - 2016 = 865.
  struct Case {
    int32_t size, anim;
    int32_t frameWidth, slot, srcY, x, y, w, h;
  } cases[] = {
      {0, 3, 32, 31, 3 * 32 - 40 + 8, 3 * 32, 4 * 32, 32, 32},                 // 32-pixel frames at the tile
      {1, 2, 96, 32, 2 * 96 + 1, 3 * 32 - 32, 4 * 32 - 32, 96, 96},            // 96-pixel frames, a tile up and left
      {1, 30, 96, 33, 30 * 96 + 1 - 2016, 64, 96, 96, 96},                     // the second piece of the 96 sheet
      {2, 1, 192, 66, 1 * 192 - 192 + 2, 3 * 32 - 87, 4 * 32 - 87, 192, 192},  // 192-pixel frames
  };
  for (const Case& c : cases) {
    CreateAnimationTable();
    // Needed because the checks below read the first quad as that of the current case.
    quads.clear();
    const int32_t slot =
        AddAnimation(AnimationArgs{.Anim = c.anim, .FrameTime = 100, .Cycles = 1, .X = 3, .Y = 4, .Size = c.size});
    frame(slot, 100);  // exactly the frame time: not yet
    frame(slot, 100);
    for (int i = 0; i < 20 && Animation[1].Active; ++i) frame(slot);
    EXPECT_EQ(Animation[1].Active, 0);
    std::vector<int32_t> shown;
    // Frames lie side by side, so the source x divided by the frame width gives the frame number:
    // 192 / 96 is frame 2.
    for (const auto& q : quads) shown.push_back(static_cast<int32_t>(q.srcX) / c.frameWidth);
    // Frame 0 twice (the clock moved exactly the frame time), then 1 to 11 once.
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "size " << c.size;
    ASSERT_FALSE(quads.empty());
    const auto& q = quads.front();
    EXPECT_EQ(q.slot, c.slot) << "size " << c.size;
    EXPECT_EQ(q.srcY, c.srcY) << "size " << c.size;
    EXPECT_EQ(q.x, c.x) << "size " << c.size;
    EXPECT_EQ(q.y, c.y) << "size " << c.size;
    EXPECT_EQ(q.w, c.w) << "size " << c.size;
    EXPECT_EQ(q.h, c.h) << "size " << c.size;
    EXPECT_EQ(q.argb, -1);  // opaque white
  }
}

// A positive target is a player and a negative one an NPC, so -9 follows MapNpc[9]. The place is
// the tile times 32 plus the walking offset, less the view.
TEST_F(Animations, AnAnimationFollowsItsPlayerOrNpc) {
  Player[2].X = 5;
  Player[2].Y = 6;
  Player[2].XOffset = 4;
  Player[2].SpriteShiftX = 3;
  Player[2].SpriteShiftY = -2;
  MapNpc[9].X = 7;
  MapNpc[9].Y = 8;
  MapNpc[9].YOffset = -6;
  ViewLeft = 1;
  ViewOffsetY = 2;
  AddAnimation(AnimationArgs{.Anim = 1, .FrameTime = 100, .Size = 1, .Target = 2});
  AddAnimation(AnimationArgs{.Anim = 1, .FrameTime = 100, .X = 2, .Y = 3, .Size = 0, .Target = -9});
  DrawAnimation(1);
  DrawAnimation(2);
  ASSERT_EQ(quads.size(), 2u);
  // Tile 5 is 160, plus offset 4 and shift 3, less 32 for the 96-pixel frame and 32 for the view
  // one tile in, which makes 103. Upwards the frame is moved by 48, not 32.
  EXPECT_EQ(quads[0].x, 5 * 32 + 4 + 3 - 32 - 32);
  EXPECT_EQ(quads[0].y, 6 * 32 - 2 - 48 - 2);
  // With a target, the entry's own X and Y of 2 and 3 count as pixels added to the NPC's place,
  // not as tiles.
  EXPECT_EQ(quads[1].x, 7 * 32 + 2 - 32);
  EXPECT_EQ(quads[1].y, 8 * 32 - 6 + 3 - 2);
}

TEST_F(Animations, IndicesOutsideTheirTablesDrawNothing) {
  // Both neighbours of the valid range 1 to 150, and one index far beyond it.
  for (int32_t n : {0, -1, 151, 1 << 30}) DrawAnimation(n);
  EXPECT_TRUE(quads.empty());

  // A spell number past the spell table: neither drawn nor ended.
  AddAnimation(AnimationArgs{.Anim = 1});
  Animation[1].SpellNum = 151;
  DrawAnimation(1);
  MaxSpells = 10;
  // Entry 11 still exists in the table, but it lies above the lowered MaxSpells, and the limit
  // counts as well.
  Animation[1].SpellNum = 11;
  DrawAnimation(1);
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(Animation[1].Active, 1);

  // Following a player or NPC outside its table ends the entry.
  for (int32_t target : {5, 100000, -101, -0x7fffffff - 1}) {
    CreateAnimationTable();
    // The last target is the smallest int32_t. Its negation does not fit in 32 bits, so a plain
    // change of sign cannot turn it into an NPC number.
    AddAnimation(AnimationArgs{.Anim = 1, .Target = target});
    DrawAnimation(1);
    EXPECT_EQ(Animation[1].Active, 0) << target;
  }
  EXPECT_TRUE(quads.empty());

  // A slot the list does not have starts nothing, even when every slot is busy.
  CreateAnimationTable();
  // Blank spell records again, so that the check below finds 0 unless a call wrote something.
  Spell.create(151);
  for (int i = 1; i <= 150; ++i) Animation[static_cast<size_t>(i)].Active = 1;
  // The caller gets its own number back even though nothing was started, so the return value alone
  // does not show success.
  for (int32_t slot : {0, -3, 151}) EXPECT_EQ(AddAnimation(AnimationArgs{.Slot = slot, .Anim = 9}), slot);
  for (size_t i = 1; i < Spell.size(); ++i) EXPECT_EQ(Spell[i].SpellAnim, 0);
}

TEST_F(Animations, RowsPastTheSmallSheetDrawNothingAndAnAlphaOf0IsOpaque) {
  // Row 200 of 32-pixel frames would begin at 6400, past the end of the small sheet. The entry is
  // not drawn but keeps running.
  AddAnimation(AnimationArgs{.Anim = 200, .Size = 0});
  DrawAnimation(1);
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(Animation[1].Active, 1);

  // These have to be variables because the sheet functions take them by reference and change some
  // of them.
  int32_t srcX = 0, band = 0, angle = 0;
  uint8_t alpha = 0;
  DrawAnimSheetMedium(0, 0, 96, 96, srcX, 0, 96, 96, alpha, 255, 255, 255, band, angle);
  EXPECT_EQ(alpha, 255);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].argb, -1);
}

// The medium sheet is cut into pieces, and the band picks the piece. At 4063 slot 33 is used: srcY
// becomes 4063 - 2016 = 2047 and the band 4063 - 2080 = 1983. The two are lowered by different
// amounts, so a caller cannot use one for the other.
TEST_F(Animations, TheSheetPiecesFollowTheBand) {
  struct Case {
    bool large;
    int32_t band;
    int32_t slot, srcY, bandAfter;
  } cases[] = {
      {false, 2015, 32, 2015, 2015}, {false, 2016, 33, 0, -64},    {false, 4063, 33, 2047, 1983},
      {false, 4064, 34, -64, -64},   {false, 6160, 35, 2064, -64}, {true, 6719, 66, 6721, 6719},
      {true, 6720, 67, 6914, 0},     {true, 13440, 66, 13442, 0},  {true, 20160, 66, 20162, 0},
  };
  for (const Case& c : cases) {
    quads.clear();
    int32_t srcX = 0, band = c.band, angle = 0, srcY = c.band, w = 100, h = 50, srcW = 100, srcH = 50;
    uint8_t alpha = 255;
    if (c.large) {
      // Height and source height go in as 50 and come back as 192, because the large form sets
      // them itself. In these rows it adds 2 to srcY, and 192 more at a band of 6720.
      DrawAnimSheetLarge(0, 0, w, h, srcX, srcY, srcW, srcH, alpha, 255, 255, 255, band, angle);
      EXPECT_EQ(h, 192);
      EXPECT_EQ(srcH, 192);
    } else {
      DrawAnimSheetMedium(0, 0, 96, 96, srcX, srcY, 96, 96, alpha, 255, 255, 255, band, angle);
    }
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].slot, c.slot) << c.band;
    EXPECT_EQ(quads[0].srcY, c.srcY) << c.band;
    EXPECT_EQ(band, c.bandAfter) << c.band;
    EXPECT_EQ(quads[0].h, c.large ? 192 : 96);
  }
}

// Clearing is not a full reset. Whoever clears a slot cannot count on LowLayer, NoReport or
// EndAtTarget going back to their defaults.
TEST_F(Animations, ClearingKeepsTheLayerTheReportMarkAndTheEndFlag) {
  AddAnimation(arrow(true));
  Animation[1].LowLayer = true;
  Animation[1].NoReport = 3;
  ClearAnimation(1);
  const AnimationRec& a = Animation[1];
  EXPECT_EQ(a.Active, 0);
  EXPECT_FALSE(a.Flying);
  EXPECT_EQ(a.HitValue, 0);
  EXPECT_EQ(a.ReportHit, false);
  // A cleared entry is opaque, so its alpha is 255 and not 0.
  EXPECT_EQ(a.Alpha, 255);
  EXPECT_TRUE(a.LowLayer);
  EXPECT_EQ(a.NoReport, 3);
  EXPECT_TRUE(a.EndAtTarget);
  // Just outside the list at both ends, where the call must return without touching memory.
  for (int32_t n : {-1, 151}) ClearAnimation(n);  // nothing to clear
}

TEST_F(Animations, WithSlots1To149BusyTheCallersSlotIsTakenNotTheFreeLastOne) {
  // The search for a free slot covers 1 to MaxAnimations - 1, here 149, so slot 150 is never found
  // by it.
  for (int i = 1; i <= 149; ++i) Animation[static_cast<size_t>(i)].Active = 1;
  EXPECT_EQ(AddAnimation(AnimationArgs{.Slot = 40, .Anim = 9, .X = 3}), 40);
  EXPECT_EQ(Animation[40].X, 3);
  // The spell record keeps the number of the slot that was taken, also when that slot came from
  // the caller.
  EXPECT_EQ(Animation[40].SpellNum, 40);
  EXPECT_EQ(Animation[150].Active, 0);
}
