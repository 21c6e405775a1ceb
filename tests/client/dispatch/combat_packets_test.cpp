// The combat packets: swings, shots with their projectiles, hits and
// dodges, the target's confirmation, spell pictures and flying arrows.
#include "dispatch/combat_packets.h"

#include <gtest/gtest.h>

#include <tuple>

#include "actions/action_timers.h"
#include "dispatch/dispatch_fixture.h"
#include "platform/random.h"
#include "render/animations.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;

// A running animation as the packets start them.
struct Started {
  // Sheet, frame time and size come from the spell record and the rest from the animation. For a
  // flying one, x and y are its starting point. The defaulted comparison lets a test check whole
  // lists at once.
  int32_t anim, frameTime, size, x, y, target;
  bool low, flying;
  int32_t targetX, targetY, hitValue;
  bool reportHit;
  bool operator==(const Started&) const = default;
};

class CombatPackets : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    CreateAnimationTable();
    // Player 3 at tile (2, 3) is the other player that most tests send packets for. The expected
    // pixel positions are worked out from this tile.
    place(3, 2, 3);
  }
  static void send(const std::string& name, const std::vector<std::string>& fields) {
    HandleData(inbound(name, fields));
  }
  // Lists the active entries in table order, starting at 1. The look is read through SpellNum at
  // the time of the call, so a later change to the spell record shows in an animation that already
  // runs.
  static std::vector<Started> started() {
    std::vector<Started> out;
    for (size_t i = 1; i < Animation.size(); ++i) {
      const AnimationRec& a = Animation[i];
      if (a.Active != 1) continue;
      const SpellRec& s = Spell[static_cast<size_t>(a.SpellNum)];
      out.push_back({s.SpellAnim, s.SpellTime, s.Big, a.Flying ? a.StartX : a.X, a.Flying ? a.StartY : a.Y, a.Target,
                     a.LowLayer, a.Flying, a.TargetX, a.TargetY, a.HitValue, a.ReportHit});
    }
    return out;
  }
  // Counts the stains with a nonzero Alpha; an entry with Alpha 0 is taken as free.
  static int stains() {
    int n = 0;
    for (const BloodStainRec& b : BloodStain) n += b.Alpha != 0;
    return n;
  }
  static bool saysOver(int p, const std::string& text) {
    for (const FloatTextRec& t : Player[static_cast<size_t>(p)].HitText)
      if (t.Text == text) return true;
    return false;
  }
};

TEST_F(CombatPackets, SwingOfOthersOnly) {
  // Player 1 is the local player, whose own swing is not started by the packet. The same packet
  // for player 3 sets the pose and stamps it with the clock's 100000.
  send("5", {"1"});
  EXPECT_EQ(me().ActionState, 0);
  send("5", {"3"});
  EXPECT_EQ(std::tuple(int(Player[3].ActionState), Player[3].ActionTick), std::tuple(1, 100000));
}

TEST_F(CombatPackets, ShotWaitsForTheMapAndForUnknownKinds) {
  AwaitingMap = true;
  send("29", {"3", "6", "7", "2", "3", "3", "0"});
  EXPECT_EQ(Player[3].ActionState, 0);
  AwaitingMap = false;
  // The fields are the player, the tile, the kind, the player again, the direction and the target.
  // Kind 5 still turns the player and sets pose 5 + 1 = 6, but launches nothing.
  send("29", {"3", "6", "7", "5", "3", "1", "0"});
  EXPECT_EQ(std::tuple(int(Player[3].ActionState), int(Player[3].Dir)), std::tuple(6, 1));
  EXPECT_TRUE(started().empty());
}

TEST_F(CombatPackets, BowShotIsHeldFor700Ms) {
  // A nonzero offset proves that the start follows the sliding player and not just the tile. ShotD
  // and ShotC take the start's x and y, ShotA and ShotB the target's.
  Player[3].XOffset = 4;
  send("29", {"3", "6", "7", "1", "3", "3", "0"});
  const PlayerRec& p = Player[3];
  // Start (2*32+4-10, 3*32-30); the tile point is 16 left and 16 below.
  EXPECT_EQ(std::tuple(p.ShotDueTick, p.ShotD, p.ShotC, p.ShotA, p.ShotB),
            std::tuple(100700, 58, 66, 6 * 32 - 16, 7 * 32 + 16));
  EXPECT_EQ(std::tuple(int(p.ActionState), int(p.Dir)), std::tuple(2, 3));
  // The projectile must not exist yet: the shot is only stored, with a due tick 700 ms ahead.
  EXPECT_TRUE(started().empty());
}

TEST_F(CombatPackets, ProjectilesByKind) {
  struct Case {
    const char* kind;
    int pose, sheet, frameTime;
    bool low;
  };
  // The pose is the kind plus one for kinds 2 and 3, but kind 4 shares pose 4 with kind 3.
  for (const Case& c : {Case{"2", 3, 5, 110, true}, Case{"3", 4, 11, 10, false}, Case{"4", 4, 53, 40, false}}) {
    // Empties the table so that each kind's projectile is the only entry in the list compared
    // below.
    CreateAnimationTable();
    MapNpc[4].X = 8;
    MapNpc[4].Y = 2;
    send("29", {"1", "6", "7", c.kind, "1", "0", "4"});
    EXPECT_EQ(me().ActionState, c.pose) << c.kind;
    // From (5*32-10-16, 5*32-30-16) to the NPC's (8*32-16, 2*32-32); only own shots report.
    EXPECT_EQ(started(), (std::vector<Started>{{c.sheet, c.frameTime, 1, 134, 114, 0, c.low, true, 240, 32, 4, true}}))
        << c.kind;
  }
  CreateAnimationTable();
  // A negative last field aims at a player: -1 is player 1 on tile (5, 5), giving 5*32-16 = 144
  // and 5*32-32 = 128. The tile fields 6 and 7 are not used then.
  send("29", {"3", "6", "7", "3", "3", "0", "-1"});
  EXPECT_EQ(started(), (std::vector<Started>{{11, 10, 1, 38, 50, 0, false, true, 144, 128, -1, false}}));
}

TEST_F(CombatPackets, TargetOnTheCornerTileFallsBackToTheFields) {
  MapNpc[4].X = 0;
  MapNpc[4].Y = 0;
  // An NPC at (0, 0) counts as having no position. The target becomes 6*32 = 192 and 7*32 = 224,
  // without the 16-pixel shifts that a shot with target 0 gets.
  send("29", {"3", "6", "7", "1", "3", "3", "4"});
  EXPECT_EQ(std::tuple(Player[3].ShotA, Player[3].ShotB), std::tuple(192, 224));
}

TEST_F(CombatPackets, MalformedShotsChangeNothing) {
  // In turn: an NPC number past the end, a player number past the end, a field that is no plain
  // number, a shooter past the end and a missing last field. The pose staying 0 shows that nothing
  // is written before all fields are checked.
  for (const std::vector<std::string>& fields : std::vector<std::vector<std::string>>{
           {"3", "6", "7", "2", "3", "3", "101"}, {"3", "6", "7", "2", "3", "3", "-11"},
           {"3", "6", "7", "1", "3x", "3", "0"}, {"11", "6", "7", "2", "3", "3", "0"}, {"3", "6", "7", "2", "3", "3"}}) {
    send("29", fields);
    EXPECT_EQ(Player[3].ActionState, 0) << fields.size();
  }
  EXPECT_TRUE(started().empty());
}

// A kind whose pose does not fit a byte, or a tile whose point does not fit
// 32 bits (before or after the projectile's offsets), is a malformed shot.
TEST_F(CombatPackets, ShotsPastTheLimitsChangeNothing) {
  // The pose is the kind plus one, so 255 gives 256 and -2 gives -1, both outside a byte. For the
  // tiles, 67108864 * 32 is 2147483648, one more than the largest 32-bit value.
  const std::vector<std::vector<std::string>> limits{
      {"3", "6", "7", "2147483647", "3", "3", "0"}, {"3", "6", "7", "255", "3", "3", "0"},
      {"3", "6", "7", "-2", "3", "3", "0"},         {"3", "1e300", "7", "2", "3", "3", "0"},
      {"3", "6", "-1e300", "2", "3", "3", "0"},     {"3", "-1e300", "7", "1", "3", "3", "0"},
      {"3", "67108864", "7", "3", "3", "3", "0"},   {"3", "-67108864", "7", "3", "3", "3", "0"},
      {"3", "6", "67108863.5", "3", "3", "3", "0"}, {"3", "6", "-67108864", "3", "3", "3", "0"},
  };
  for (const auto& fields : limits) {
    send("29", fields);
    EXPECT_EQ(std::tuple(int(Player[3].ActionState), Player[3].ShotDueTick), std::tuple(0, 0))
        << fields[1] << "," << fields[2] << "," << fields[3];
  }
  EXPECT_TRUE(started().empty());
  // The largest tile point that fits, through the bow.
  send("29", {"3", "67108863", "6", "254", "3", "3", "0"});
  // Kind 254 gives pose 255, the highest a byte holds, so the limit itself is accepted.
  EXPECT_EQ(Player[3].ActionState, 255);
  send("29", {"3", "67108863", "-67108862", "1", "3", "3", "0"});
  EXPECT_EQ(std::tuple(Player[3].ShotA, Player[3].ShotB), std::tuple(67108863 * 32 - 16, -67108862 * 32 + 16));
}

TEST_F(CombatPackets, OwnHitOnAnNpc) {
  // Either hit sheet, as the draw falls.
  double draw = 0.2;
  // The lambda refers to the local draw, so changing that variable steers the next packet. A draw
  // of 0.2 gives sheet 23 and 0.7 gives sheet 24.
  platform::setRandomSource([&draw] { return draw; });
  send("31", {"-25", "4", "30", "80"});
  EXPECT_EQ(started().at(0).anim, 23);
  CreateAnimationTable();
  draw = 0.7;
  send("31", {"-25", "4", "30", "80"});
  // Takes the lambda out again before draw goes out of scope, or later draws would read a dead
  // variable.
  platform::setRandomSource({});
  const MapNpcRec& n = MapNpc[4];
  EXPECT_EQ(std::tuple(n.HP, n.MaxHP, int(n.Fade)), std::tuple(30, 80, 100));
  bool shown = false;
  for (const FloatTextRec& t : me().NpcText) shown = shown || (t.Text == "-25" && t.Npc == 4);
  EXPECT_TRUE(shown);
  // A stain each, the draws apart by a tile.
  EXPECT_EQ(stains(), 2);
  ASSERT_EQ(started().size(), 1u);
  // An animation stores an NPC target as a negative number, here -4 for NPC 4. The last field of a
  // shot packet uses the opposite sign.
  EXPECT_EQ(std::tuple(started()[0].anim, started()[0].target), std::tuple(24, -4));
  send("31", {"-25", "101", "30", "80"});
  EXPECT_EQ(started().size(), 1u);
}

TEST_F(CombatPackets, NpcAttackOutcomes) {
  // The fields hold the NPC, the player, the damage, the outcome (fourth) and the NPC's tile (last
  // two). Outcome 0 is a hit: the damage floats over the player, and the NPC is put on tile (6,
  // 2).
  send("32", {"4", "3", "15", "0", "0", "6", "2"});
  EXPECT_TRUE(saysOver(3, "15"));
  EXPECT_EQ(std::tuple(int(MapNpc[4].Shot), MapNpc[4].ShotTick, int(MapNpc[4].X), int(MapNpc[4].Y), int(Player[3].HitKind)),
            std::tuple(1, 100000, 6, 2, 10));
  EXPECT_EQ(stains(), 1);

  // Clears the 10 left by the first hit, so that the check after the dodge can tell whether it was
  // set again.
  Player[3].HitKind = 0;
  Player[3].Moving = true;
  place(3, 6, 3);
  // Outcome 1 is a dodge: a word takes the place of the damage and HitMark is set, yet a stain
  // still falls.
  send("32", {"4", "3", "15", "1", "0", "6", "2"});
  EXPECT_TRUE(saysOver(3, "Unik!"));
  EXPECT_TRUE(Player[3].HitMark);
  EXPECT_EQ(Player[3].HitKind, 0);
  EXPECT_EQ(stains(), 2);

  // Outcome 2: no text, yet a stain.
  place(3, 8, 8);
  // The texts of the two earlier attacks would otherwise still be there and fail the check for
  // empty ones.
  Player[3].HitText = {};
  send("32", {"4", "3", "15", "2", "0", "6", "2"});
  for (const FloatTextRec& t : Player[3].HitText) EXPECT_EQ(t.Text, "");
  EXPECT_EQ(stains(), 3);
  send("32", {"4", "3", "15", "0", "x", "6", "2"});
  EXPECT_EQ(stains(), 3);
}

TEST_F(CombatPackets, TargetConfirmation) {
  Player[3].Targeted = true;
  // The third field is the number and the fourth the kind: 1 for an NPC, 0 for a player. MyTarget
  // keeps both in one value, so NPC 4 is 4 and player 3 is -3. Confirming one target removes the
  // mark from the other.
  send("33", {"", "", "4", "1"});
  EXPECT_EQ(std::tuple(int(SkillTargetNumber), int(SkillTargetKind), MapNpc[4].Targeted, Player[3].Targeted, MyTarget),
            std::tuple(4, 1, 1, false, 4));
  send("33", {"", "", "3", "0"});
  EXPECT_EQ(std::tuple(MapNpc[4].Targeted, Player[3].Targeted, MyTarget), std::tuple(0, true, -3));
  // Aggression keeps the target, the marks move.
  Effect27End = 100001;
  send("33", {"", "", "4", "1"});
  EXPECT_EQ(std::tuple(MapNpc[4].Targeted, Player[3].Targeted, MyTarget), std::tuple(1, false, -3));
  // Another kind changes only the skill target.
  send("33", {"", "", "7", "2"});
  EXPECT_EQ(std::tuple(int(SkillTargetNumber), int(SkillTargetKind), MapNpc[4].Targeted), std::tuple(7, 2, 1));
  send("zabito", {});
  EXPECT_EQ(std::tuple(int(SkillTargetNumber), int(SkillTargetKind)), std::tuple(0, 0));
}

TEST_F(CombatPackets, SpellAnimChangesARunningAnimation) {
  send("scriptspellanim", {"", "30", "50", "", "4", "6", "0", "0", "", "0", "0"});
  ASSERT_EQ(started().size(), 1u);
  // The running animation draws its look from spell record 1, so the packet changes it without
  // starting another.
  send("spellanim", {"1", "12", "70", "3", "", "", "", "", "1", "0"});
  EXPECT_EQ(std::tuple(started()[0].anim, started()[0].frameTime, Spell[1].SpellDone, Spell[1].Big),
            std::tuple(12, 70, 3, 1));
  // A spell outside 1 to MaxSpells is a malformed packet: no record changes, the animation runs on.
  const size_t made = Spell.made();
  for (const char* s : {"41", "0", "x"}) {
    send("spellanim", {s, "13", "80", "4", "", "", "", "", "0", "1"});
    EXPECT_EQ(Spell.made(), made) << s;
    EXPECT_EQ(std::tuple(started()[0].anim, started()[0].frameTime, Spell[1].SpellDone, Spell[1].Big, Spell[1].Huge),
              std::tuple(12, 70, 3, 1, 0))
        << s;
  }
}

TEST_F(CombatPackets, SpellEffectTurnsTheCasterAndSendsItsEffectAtTheTarget) {
  MapNpc[4].Num = 1;
  MapNpc[4].X = 8;
  MapNpc[4].Y = 2;
  // Kind 4 flies sheet 6 from the caster (2*32-10-16, 3*32-30-16) to the NPC's (8*32-16, 2*32-32).
  send("35", {"4", "3", "4", "2"});
  EXPECT_EQ(int(Player[3].Dir), 2);
  EXPECT_EQ(started(), (std::vector<Started>{{6, 0, 1, 38, 50, 0, true, true, 240, 32, 0, false}}));
  // Every field a strict number: a field that spells none, or one missing, starts nothing and turns no one.
  const struct {
    const char* what;
    std::vector<std::string> fields;
  } malformed[] = {{"kind", {"4x", "3", "4", "1"}},
                   {"caster", {"4", "", "4", "1"}},
                   {"target", {"4", "3", "n4", "1"}},
                   {"direction", {"4", "3", "4", "lewo"}},
                   {"no direction", {"4", "3", "4"}}};
  for (const auto& m : malformed) {
    CreateAnimationTable();
    // The first three malformed packets ask for direction 1, so starting from 2 would reveal a
    // turn made before the other fields were checked.
    Player[3].Dir = 2;
    send("35", m.fields);
    EXPECT_TRUE(started().empty()) << m.what;
    EXPECT_EQ(int(Player[3].Dir), 2) << m.what;
  }
}

TEST_F(CombatPackets, ScriptAnimationSizesLayersAndTheFullList) {
  struct Case {
    const char *sheet, *big, *huge;
    int size;
    bool low;
  };
  // The huge field outranks big: 1 with 1 and 0 with 2 both give size 2, while big alone gives 1.
  for (const Case& c : {Case{"30", "0", "0", 0, false}, Case{"30", "1", "0", 1, false}, Case{"30", "1", "1", 2, false},
                        Case{"66", "0", "2", 2, true}}) {
    CreateAnimationTable();
    send("scriptspellanim", {"", c.sheet, "50", "", "4", "6", c.big, c.huge, "", "0", "-3"});
    ASSERT_EQ(started().size(), 1u);
    EXPECT_EQ(std::tuple(started()[0].size, started()[0].low, started()[0].x, started()[0].target),
              std::tuple(c.size, c.low, 4, -3))
        << c.sheet << c.big << c.huge;
  }
  // With all entries taken, the new animation is not dropped but takes over entry 1. A full arrow
  // list, tested further down, drops the shot instead.
  for (size_t i = 1; i < Animation.size(); ++i) Animation[i].Active = 1;
  send("scriptspellanim", {"", "31", "50", "", "7", "6", "0", "0", "", "0", "0"});
  EXPECT_EQ(std::tuple(Spell[1].SpellAnim, Animation[1].X), std::tuple(31, 7));
}

TEST_F(CombatPackets, ArrowsStartNextToTheShooter) {
  Arrow[2].Pic = 9;
  struct Case {
    const char* dir;
    int32_t x, y, d;
  };
  int entry = 0;
  // From (2, 3) the arrow starts one tile ahead: up gives (2, 2), left gives (1, 3). The stored
  // Dir swaps each pair, 0 with 1 and 2 with 3. Each shot takes the next free entry, which is why
  // entry counts up from 1.
  for (const Case& c : {Case{"0", 2, 2, 1}, Case{"1", 2, 4, 0}, Case{"2", 1, 3, 3}, Case{"3", 3, 3, 2}}) {
    send("checkarrows", {"3", "2", c.dir});
    const FlyingArrowRec& a = Player[3].Arrows[static_cast<size_t>(++entry)];
    EXPECT_EQ(std::tuple(int(a.Active), a.ArrowNum, a.Pic, a.StepTick, a.StartX, a.StartY, int(a.Dir)),
              std::tuple(1, 2, 9, 100000, c.x, c.y, c.d))
        << c.dir;
  }
  // An unknown direction stays on the tile and keeps the entry's old row.
  Player[3].Arrows[5].Dir = 2;
  send("checkarrows", {"3", "2", "7"});
  const FlyingArrowRec& a = Player[3].Arrows[5];
  EXPECT_EQ(std::tuple(int(a.Active), a.StartX, a.StartY, int(a.Dir)), std::tuple(1, 2, 3, 2));
  // Other players keep lists of their own.
  EXPECT_EQ(me().Arrows[1].Active, 0);
  // Arrow number 101 is past the end of the table, so entry 6, the next free one, stays unused.
  send("checkarrows", {"3", "101", "1"});
  EXPECT_EQ(Player[3].Arrows[6].Active, 0);
}

TEST_F(CombatPackets, ArrowsAtTheEdgeAndAFullList) {
  place(3, 9, 9);
  // Down from row 9 starts the arrow on row 10, one tile outside the map, which is still allowed.
  // The shot to the left from column 0 does the same at -1.
  send("checkarrows", {"3", "1", "1"});
  EXPECT_EQ(std::tuple(int(Player[3].Arrows[1].Active), Player[3].Arrows[1].StartY), std::tuple(1, 10));
  place(3, 0, 0);
  send("checkarrows", {"3", "1", "2"});
  EXPECT_EQ(std::tuple(int(Player[3].Arrows[2].Active), Player[3].Arrows[2].StartX), std::tuple(1, -1));
  // Two tiles out is dropped at once: the shooter stands on a larger map
  // than the local player's.
  Map[1].MaxY = 7;
  Player[3].Y = 9;
  // The start is row 10 again, but MaxY is now 7, so it lies beyond the one-tile margin and the
  // entry stays free.
  send("checkarrows", {"3", "1", "1"});
  EXPECT_EQ(Player[3].Arrows[3].Active, 0);

  for (FlyingArrowRec& r : Player[3].Arrows) r.Active = 1;
  // Serves as a marker: if the shot took over this last entry, the number would turn into 2.
  Player[3].Arrows[100].ArrowNum = 0;
  send("checkarrows", {"3", "2", "1"});
  EXPECT_EQ(Player[3].Arrows[100].ArrowNum, 0);
}

}  // namespace
