// The NPC packets: where an NPC stands and how it slides, its hit points,
// its shot, its death and the remains it leaves.
#include "dispatch/npc_packets.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/modSound.h"
#include "dispatch/dispatch_fixture.h"
#include "game/game_loop.h"
#include "render/animations.h"
#include "support/gui_state.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;

// A running animation as the packets start them.
struct Started {
  int32_t anim, x, y, target, alpha;
  bool low, flying;
  bool operator==(const Started&) const = default;
};

class NpcPackets : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    MaxNpcs = 30;
    MaxSpells = 150;
    core::createLimitTables();
    for (int n = 1; n <= MaxPlayers; ++n) ClearPlayer(n);
    place(1, 5, 5);
    CreateAnimationTable();
  }
  static MapNpcRec& npc(int slot) { return MapNpc[static_cast<size_t>(slot)]; }
  static std::vector<Started> started() {
    std::vector<Started> out;
    for (size_t i = 1; i < Animation.size(); ++i) {
      const AnimationRec& a = Animation[i];
      if (a.Active != 1) continue;
      out.push_back(
          {Spell[static_cast<size_t>(a.SpellNum)].SpellAnim, a.X, a.Y, a.Target, a.Alpha, a.LowLayer, a.Flying});
    }
    return out;
  }
};

TEST_F(NpcPackets, SpawnPlacesAndKeepsHitPoints) {
  npc(7).HP = 40;
  npc(7).MaxHP = 50;
  npc(7).XOffset = 12;
  npc(7).Moving = 1;
  HandleData(inbound("spawnnpc", {"7", "3", "4", "6", "2", "9", "8", "1", "3"}));
  const MapNpcRec& n = npc(7);
  EXPECT_EQ(std::tuple(n.Num, n.X, n.Y, n.Dir, n.SpawnExtra, n.ListExtra, n.Mage, n.Size),
            std::tuple(3, 4, 6, 2, 9, 8, 1, 3));
  EXPECT_EQ(std::tuple(n.XOffset, n.YOffset, n.Moving), std::tuple(0, 0, 0));
  EXPECT_EQ(std::tuple(n.HP, n.MaxHP), std::tuple(40, 50));

  // A slot past 100, a byte past 255 or a missing field change nothing.
  for (const auto& fields : std::vector<std::vector<std::string>>{{"101", "3", "4", "6", "2", "9", "8", "1", "3"},
                                                                  {"0", "3", "4", "6", "2", "9", "8", "1", "3"},
                                                                  {"7", "5", "256", "6", "2", "9", "8", "1", "3"},
                                                                  {"7", "5", "4", "6", "2", "9", "8", "1"}}) {
    HandleData(inbound("spawnnpc", fields));
    EXPECT_EQ(npc(7).Num, 3) << fields[0] << " " << fields[2];
    EXPECT_EQ(npc(7).Y, 6);
  }
}

TEST_F(NpcPackets, AStepPutsTheSpriteBackByItsLength) {
  struct Case {
    const char* what;
    std::string dir, length;
    int xOffset, yOffset;
  } cases[] = {
      {"up by one", "0", "1", 0, 32},
      {"down by one", "1", "1", 0, -32},
      {"left by one", "2", "1", 32, 0},
      {"right by one", "3", "1", -32, 0},
      // Up and left go back one tile less than down and right.
      {"up by two", "0", "2", 0, 32},
      {"down by two", "1", "2", 0, -64},
      {"left by three", "2", "3", 64, 0},
      {"right by three", "3", "3", -96, 0},
      {"up by none", "0", "0", 0, -32},
      {"down by none", "1", "0", 0, 0},
      {"facing 4", "4", "1", 0, 0},
      {"the largest step that fits", "1", "1024", 0, -32768},
  };
  for (const Case& c : cases) {
    npc(2) = MapNpcRec{};
    npc(2).X = 3;
    npc(2).Y = 3;
    HandleData(inbound("4", {"2", "4", "5", c.dir, c.length}));
    const MapNpcRec& n = npc(2);
    EXPECT_EQ(std::tuple(n.X, n.Y, n.Dir, n.Moving), std::tuple(4, 5, std::stoi(c.dir), 1)) << c.what;
    EXPECT_EQ(n.XOffset, c.xOffset) << c.what;
    EXPECT_EQ(n.YOffset, c.yOffset) << c.what;
  }
  // An offset past 16 bits makes the step malformed: nothing moves.
  npc(2) = MapNpcRec{};
  npc(2).X = 3;
  npc(2).Y = 3;
  HandleData(inbound("4", {"2", "4", "5", "1", "1025"}));
  EXPECT_EQ(std::tuple(npc(2).X, npc(2).Moving, npc(2).YOffset), std::tuple(3, 0, 0));
}

TEST_F(NpcPackets, TheFirstStepWithoutAPlaceAppears) {
  HandleData(inbound("4", {"5", "4", "5", "1", "1"}));
  const std::vector<Started> once = {{48, 0, 0, -5, 255, false, false}};
  EXPECT_EQ(started(), once);
  HandleData(inbound("4", {"5", "4", "6", "1", "1"}));
  EXPECT_EQ(started(), once);
  // Taken away, the next step appears again.
  HandleData(inbound("9", {"5"}));
  HandleData(inbound("4", {"5", "4", "6", "1", "1"}));
  EXPECT_EQ(started().size(), 2u);
}

TEST_F(NpcPackets, TurnHitPointsAndTakingAway) {
  npc(3) = MapNpcRec{.Num = 4, .HP = 9, .MaxHP = 10, .X = 2, .Y = 2, .Dir = 1};
  npc(3).XOffset = -20;
  npc(3).Moving = 1;
  npc(3).Size = 2;
  HandleData(inbound("6", {"3", "2"}));
  EXPECT_EQ(std::tuple(npc(3).Dir, npc(3).XOffset, npc(3).YOffset, npc(3).Moving), std::tuple(2, 0, 0, 0));

  HandleData(inbound("14", {"3", "70", "120"}));
  EXPECT_EQ(std::tuple(npc(3).HP, npc(3).MaxHP), std::tuple(70, 120));
  HandleData(inbound("14", {"3", "71"}));
  EXPECT_EQ(npc(3).HP, 70);

  npc(3).YOffset = 8;
  HandleData(inbound("9", {"3"}));
  const MapNpcRec& n = npc(3);
  EXPECT_EQ(std::tuple(n.Num, n.X, n.Y, n.Dir, n.XOffset, n.YOffset, n.Moving), std::tuple(0, 0, 0, 0, 0, 0, 0));
  // Hit points and the rest stay for the next spawn into the slot.
  EXPECT_EQ(std::tuple(n.HP, n.MaxHP, n.Size), std::tuple(70, 120, 2));
}

TEST_F(NpcPackets, AShotMarksTheNpcAndFliesAnArrowAtThePlayer) {
  place(2, 8, 6);
  Player[2].XOffset = 4;
  npc(4).X = 3;
  npc(4).Y = 2;
  HandleData(inbound("shotnpc", {"4", "2", "0"}));
  EXPECT_EQ(std::tuple(npc(4).Shot, npc(4).ShotTick), std::tuple(1, 100000));
  ASSERT_EQ(started().size(), 1u);
  EXPECT_EQ(started()[0], (Started{14, 3 * 32 - 32, 2 * 32 - 16, 0, 255, true, true}));
  const AnimationRec& a = Animation[1];
  EXPECT_EQ(std::tuple(a.TargetX, a.TargetY, a.Speed, a.HitValue, a.NoReport, a.EndAtTarget, a.ReportHit),
            std::tuple(8 * 32 + 4 - 26, 6 * 32 - 46, 20, 2, -1, true, false));

  // The unused third field must still be there.
  npc(5).X = 1;
  HandleData(inbound("shotnpc", {"5", "2"}));
  EXPECT_EQ(npc(5).Shot, 0);
  HandleData(inbound("shotnpc", {"5", "11", "0"}));
  EXPECT_EQ(npc(5).Shot, 0);
  EXPECT_EQ(started().size(), 1u);
}

TEST_F(NpcPackets, DeathPlaysAndClearsEveryTarget) {
  npc(6) = MapNpcRec{.Num = 1, .X = 10, .Y = 12};
  struct Case {
    const char* what;
    int targeted, myTarget;
    bool choiceBefore, choiceAfter;
  } cases[] = {
      {"the aimed-at NPC", 1, 6, true, false},
      {"another NPC was the target", 0, 9, true, true},
      {"a player was the target", 0, -3, true, true},
  };
  for (const Case& c : cases) {
    CreateAnimationTable();
    npc(6).Targeted = c.targeted;
    MyTarget = c.myTarget;
    gui::testing::aimPanel().AttackChoice = c.choiceBefore;
    HandleData(inbound("sendnpcdeath", {"6"}));
    EXPECT_EQ(npc(6).Targeted, 0) << c.what;
    EXPECT_EQ(MyTarget, 0) << c.what;
    EXPECT_EQ(AttackChoice, c.choiceAfter) << c.what;
    EXPECT_EQ(started(), (std::vector<Started>{{22, 11, 11, 0, 170, false, false}})) << c.what;
    // The slot itself stays.
    EXPECT_EQ(std::tuple(npc(6).Num, npc(6).X), std::tuple(1, 10)) << c.what;
  }
  // The slot is a strict number.
  MyTarget = 4;
  HandleData(inbound("sendnpcdeath", {"6x"}));
  EXPECT_EQ(MyTarget, 4);
}

TEST_F(NpcPackets, RemainsFillTheFirstFreeOfTwentyEntries) {
  Npc[3].Sprite = 5;
  Npc[3].Big = 1;
  Npc[4].Sprite = 2;
  Npc[4].Big = 0;
  Npc[5].Big = 2;
  npc(7) = MapNpcRec{.Num = 3, .X = 9, .Y = 4, .Dir = 2};
  npc(7).Size = 3;
  npc(8) = MapNpcRec{.Num = 4, .X = 1, .Y = 2, .Dir = 3};
  npc(9) = MapNpcRec{.Num = 5, .X = 1, .Y = 2};
  npc(10) = MapNpcRec{.Num = 0, .X = 1, .Y = 2};
  npc(11) = MapNpcRec{.Num = 31, .X = 1, .Y = 2};

  Corpse[1].Alpha = 5;  // still showing
  HandleData(inbound("cialo", {"-7"}));
  const CorpseRec& big = Corpse[2];
  EXPECT_EQ(std::tuple(big.X, big.Y, big.SheetY, big.SheetX, big.Alpha, big.NpcNum, big.Size),
            std::tuple(9, 4, 5 * 64 + 32, 2 * 3 * 64, 255, 3, 3));
  HandleData(inbound("cialo", {"-8"}));
  EXPECT_EQ(std::tuple(Corpse[3].SheetY, Corpse[3].SheetX, Corpse[3].NpcNum), std::tuple(2 * 64 + 32, 3 * 3 * 32, 4));

  // A Big of 2, an empty slot, a number outside the NPC table, a slot given
  // as it is (not negated) or not a strict number fill nothing.
  for (const char* field : {"-9", "-10", "-11", "7", "-7.0x"}) {
    HandleData(inbound("cialo", {field}));
    EXPECT_EQ(Corpse[4].Alpha, 0) << field;
  }
  // A sprite row whose sheet row does not fit 32 bits is malformed.
  Npc[6].Sprite = 40000000;
  npc(12) = MapNpcRec{.Num = 6, .X = 1, .Y = 2};
  HandleData(inbound("cialo", {"-12"}));
  EXPECT_EQ(Corpse[4].Alpha, 0);
  // Halves round to even before the sign turns.
  HandleData(inbound("cialo", {"-7.5"}));
  EXPECT_EQ(Corpse[4].NpcNum, 4);

  // With entries 1 to 20 all showing nothing is overwritten, though 21 on are free.
  for (size_t i = 1; i <= 20; ++i) Corpse[i].Alpha = 1;
  HandleData(inbound("cialo", {"-7"}));
  for (size_t i = 1; i <= 20; ++i) EXPECT_EQ(Corpse[i].Alpha, 1) << i;
  EXPECT_EQ(Corpse[21].Alpha, 0);
}

}  // namespace
