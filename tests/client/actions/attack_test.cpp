// The local player's attacks against a loopback server: the melee interval
// with the worn bonuses, what the swing finds in front, and the shots.
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "actions/melee_attack.h"
#include "actions/ranged_attack.h"
#include "actions/skills_targeting.h"
#include "core/mouse_hold.h"
#include "core/ui_flags.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "support/loopback.h"
#include "support/walk_world.h"

namespace {

using testserver::TestServer;

// Joins the walk world to a loopback server, so that tests can compare the packets the client
// sends. Unless a test changes it, player 1 stands at (5, 5), has class 1 and faces right, which
// is direction 3.
class Attacks : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    // Set before the tables are created, as the tests place NPCs in slots up to 5.
    MaxNpcs = 5;
    core::createLimitTables();
    for (int n = 1; n <= MaxPlayers; ++n) ClearPlayer(n);
    place(1, 5, 5);
    SetPlayerClass(1, 1);
    SetPlayerDir(1, 3);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    // The connection is closed while the server member still exists.
    Socket().close();
    WalkWorld::TearDown();
  }
  // num picks the Npc record: the scripted NPC below is number 2 and takes its behaviour from
  // Npc[2].
  static void npcAt(int slot, int x, int y, int num = 1) {
    MapNpc[static_cast<size_t>(slot)].Num = num;
    MapNpc[static_cast<size_t>(slot)].X = static_cast<uint8_t>(x);
    MapNpc[static_cast<size_t>(slot)].Y = static_cast<uint8_t>(y);
  }
  // Inventory slot n holds item n with the given bonus values.
  static void holdItem(int n, int b2 = 0, int b3 = 0) {
    SetPlayerInvItemNum(1, n, n);
    SetPlayerInvItemBonus2(1, n, b2);
    SetPlayerInvItemBonus3(1, n, b3);
  }
  // Clears the server's record after reading it, so the next call starts from what is sent later.
  // Packets a test does not care about must be taken as well, or they would turn up in the next
  // comparison.
  std::vector<std::string> sent(size_t expected) {
    auto out = testsupport::takeReceived(server, expected);
    server.clearReceived();
    return out;
  }
  // Melee attacks at each of the given ticks with Ctrl held, the swing
  // animation over before each: which of them sent a swing.
  std::vector<bool> swingsAt(std::initializer_list<uint32_t> ticks) {
    // A swing shows as ActionState going from 0 to 1. ActionTick is left alone between the ticks,
    // so each one is measured against the last swing that went through.
    std::vector<bool> out;
    ControlDown = true;
    for (uint32_t t : ticks) {
      clock.set(t);
      me().ActionState = 0;
      CheckAttack();
      out.push_back(me().ActionState == 1);
    }
    ControlDown = false;
    return out;
  }
  TestServer server;
};

TEST_F(Attacks, BonusSumsAndBands) {
  struct Case {
    int b3, b2, sum;
  };
  // A value inside the band adds its distance from 500: 550 and 520 give 50 + 20 = 70. Both bounds
  // give 0, and the negative -550 adds nothing to the 99 from 599.
  for (const Case& c : {Case{0, 0, 0}, Case{550, 0, 50}, Case{550, 520, 70}, Case{500, 0, 0}, Case{600, 600, 0},
                        Case{599, -550, 99}}) {
    holdItem(2, c.b2, c.b3);
    me().EquipSlot7 = 2;
    EXPECT_EQ(SumEquipmentBonus(1, 500, 600), c.sum) << c.b3 << "/" << c.b2;
  }
  // The item is still in the inventory, but its bonuses count only while a worn slot points to it.
  me().EquipSlot7 = 0;
  EXPECT_EQ(SumEquipmentBonus(1, 500, 600), 0);
  // Here the top of a band belongs to it, unlike 600 above: 1300 gives 100 and 1301 gives 0. 201
  // is the first value of its band to give an amount.
  for (const auto& [v, amount] : std::vector<std::pair<int, int>>{
           {1250, 50}, {1300, 100}, {1301, 0}, {200, 0}, {201, 1}, {-250, 0}}) {
    holdItem(3, v, v);
    EXPECT_EQ(std::tuple(DecodeBonus2(1, 3), DecodeBonus3(1, 3)), std::tuple(amount, amount)) << v;
  }
}

TEST_F(Attacks, MeleeIntervalFromWeaponBonusesSlowAndHaste) {
  // Without a weapon the wait is 1000 ticks and must be exceeded: 101000 is still refused, 101001
  // swings. The later groups lie far enough apart that an earlier swing cannot hold them.
  EXPECT_EQ(swingsAt({100000, 101000, 101001}), (std::vector<bool>{true, false, true}));
  sent(2);

  // 150 less the bonus of 70 is floored at 100 before slowing and hasting.
  Item[1].AttackSpeed = 150;
  holdItem(1, 550, 520);
  me().WeaponSlot = 1;
  EXPECT_EQ(swingsAt({200000, 200100, 200101}), (std::vector<bool>{true, false, true}));
  me().Slowed = 1;
  // Slowing turns the 100 into 200, so the swing at 300200 is refused.
  EXPECT_EQ(swingsAt({300000, 300200, 300201}), (std::vector<bool>{true, false, true}));
  me().Hasted = 1;
  // Haste brings the slowed 200 back to 100; without slowing it takes away the whole wait, as the
  // last check shows.
  EXPECT_EQ(swingsAt({400000, 400100, 400101}), (std::vector<bool>{true, false, true}));
  // Hasted at the floor: every pass may swing.
  me().Slowed = 0;
  EXPECT_EQ(swingsAt({500000, 500001}), (std::vector<bool>{true, true}));
}

TEST_F(Attacks, NoSwingDuringTheAnimationNorWithTheStallOpen) {
  ControlDown = true;
  me().ActionState = 1;
  CheckAttack();
  EXPECT_EQ(me().ActionTick, 0);
  me().ActionState = 0;
  me().StallSign = true;
  MouseHeld = RightMouseHeld = true;
  // Class 5 shoots while the buttons are held, so with Ctrl down as well the open stall has to
  // stop both the swing and the shot.
  SetPlayerClass(1, 5);
  CheckAttack();
  EXPECT_EQ(me().ActionState, 0);
  EXPECT_TRUE(sent(0).empty());
}

TEST_F(Attacks, WhatTheSwingFindsInFront) {
  struct Case {
    const char* what;
    uint8_t dir;
    bool walking;
    std::vector<std::tuple<int, int, int>> npcs;  // slot, x, y
    std::vector<std::tuple<int, int, int>> players;
    std::string packet;
  };
  // A packet reads 5, direction, two zeros, NPC slot, player number; with nothing in front it
  // names player 1 itself. Where two of a kind are in reach, the higher number is the expected
  // one, so taking the first slot found in number order would fail. A walking player at x = 5 hits
  // the target at x = 8 before the one at x = 6.
  const Case cases[] = {
      {"npc before player", 3, false, {{4, 6, 5}}, {{2, 6, 5}}, "5 3 0 0 4 0"},
      {"walking reaches three", 3, true, {{4, 6, 5}, {5, 8, 5}}, {}, "5 3 0 0 5 0"},
      {"straight before side", 2, false, {{2, 4, 4}, {3, 4, 5}}, {}, "5 2 0 0 3 0"},
      {"left: above before below", 2, false, {{2, 4, 6}, {3, 4, 4}}, {}, "5 2 0 0 3 0"},
      {"right: above before below", 3, false, {{2, 6, 6}, {3, 6, 4}}, {}, "5 3 0 0 3 0"},
      {"up: right before left", 0, false, {{2, 4, 4}, {3, 6, 4}}, {}, "5 0 0 0 3 0"},
      {"down: left before right", 1, false, {{2, 6, 6}, {3, 4, 6}}, {}, "5 1 0 0 3 0"},
      {"own tile last", 1, false, {{2, 5, 5}}, {}, "5 1 0 0 2 0"},
      {"player left: below first", 2, false, {}, {{2, 4, 4}, {3, 4, 6}}, "5 2 0 0 0 3"},
      {"player right: above first", 3, false, {}, {{2, 6, 6}, {3, 6, 4}}, "5 3 0 0 0 3"},
      {"player up: right before left", 0, false, {}, {{2, 4, 4}, {3, 6, 4}}, "5 0 0 0 0 3"},
      {"player down: left before right", 1, false, {}, {{2, 6, 6}, {3, 4, 6}}, "5 1 0 0 0 3"},
      {"player walking reaches three", 3, true, {}, {{2, 6, 5}, {3, 8, 5}}, "5 3 0 0 0 3"},
      {"nothing: own slot", 0, false, {}, {}, "5 0 0 0 0 1"},
  };
  for (const Case& c : cases) {
    // Targets of the row before would otherwise still stand in reach.
    for (MapNpcRec& n : MapNpc) n = {};
    for (int p = 2; p <= 4; ++p) ClearPlayer(p);
    for (auto [slot, x, y] : c.npcs) npcAt(slot, x, y);
    for (auto [p, x, y] : c.players) place(p, x, y);
    SetPlayerDir(1, c.dir);
    me().Moving = c.walking;
    // Called directly, past CheckAttack: the clock stands still over all rows, yet each one sends
    // its packet.
    MeleeAttack();
    EXPECT_EQ(sent(1), std::vector<std::string>{c.packet}) << c.what;
  }
}

TEST_F(Attacks, ScriptedNpcAndAggression) {
  // Attacking an NPC with this behaviour sends the packet but starts no swing: ActionState and
  // ActionTick stay at 0.
  Npc[2].Behavior = 5;
  npcAt(4, 6, 5, 2);
  MeleeAttack();
  EXPECT_EQ(sent(1), std::vector<std::string>{"5 3 0 0 4 0"});
  EXPECT_EQ(std::tuple(int(me().ActionState), me().ActionTick), std::tuple(0, 0));

  npcAt(4, 6, 5, 1);
  MyTarget = 3;
  // One tick past the clock's 100000, so the effect is running. The swing then still starts, but
  // the packet goes out only if the NPC in front is the chosen target: slot 4 stands there, so
  // target 3 sends nothing and target 4 does.
  Effect27End = 100001;
  MeleeAttack();
  EXPECT_EQ(std::tuple(int(me().ActionState), me().ActionTick), std::tuple(1, 100000));
  EXPECT_TRUE(sent(0).empty());
  MyTarget = 4;
  MeleeAttack();
  EXPECT_EQ(sent(1), std::vector<std::string>{"5 3 0 0 4 0"});
}

TEST_F(Attacks, CancelCastOnlyWhenACastRuns) {
  me().CastText = "Cios!";
  me().CastTime = 800;
  CancelCast();
  EXPECT_EQ(me().CastText, "Cios!");
  // A start tick other than 0 is what marks a running cast; the text and time alone did not let
  // CancelCast clear anything.
  OwnCastStart = 5;
  CancelCast();
  EXPECT_EQ(std::tuple(me().CastText, me().CastTime, OwnCastStart), std::tuple("0", 0, 0));
}

TEST_F(Attacks, ShotsByWeaponAmmunitionAndClass) {
  Item[1].Data3 = 1;  // a bow
  holdItem(1);
  me().WeaponSlot = 1;
  // Item 3 in the worn slot EquipSlot4 is the ammunition for the bow.
  holdItem(3);
  me().EquipSlot4 = 3;
  CurX = 7;
  CurY = 2;
  MyTarget = 0;
  RangedAttack(MyTarget);
  // The packet reads 28, the cursor's x and y, the kind of shot and the target.
  EXPECT_EQ(sent(1), std::vector<std::string>{"28 7 2 1 0"});
  // Off the map: nothing.
  CurX = 10;
  RangedAttack(MyTarget);
  EXPECT_TRUE(sent(0).empty());
  // The class kind replaces the bow's, and needs no map.
  SetPlayerClass(1, 2);
  RangedAttack(MyTarget);
  EXPECT_EQ(sent(1), std::vector<std::string>{"28 10 2 3 0"});
  // Wrong ammunition: the message, then the class shot.
  SetPlayerInvItemNum(1, 3, 4);
  // A target of -2 means player 2; the sign tells players from NPC slots.
  RangedAttack(-2);
  EXPECT_EQ(sent(1), std::vector<std::string>{"28 10 2 3 -2"});
  bool told = false;
  for (const ScreenTextRec& m : ScreenMessage) told = told || m.Text == platform::cp("Nie masz wystarczającej ilości strzał.");
  EXPECT_TRUE(told);
  SetPlayerClass(1, 1);
  me().EquipSlot4 = 0;
  // Class 1 adds no shot of its own, so with the ammunition slot empty nothing goes out.
  RangedAttack(0);
  EXPECT_TRUE(sent(0).empty());
}

TEST_F(Attacks, HeldRightButtonShootsAtTheIntervalAndDropsFarTargets) {
  SetPlayerClass(1, 5);
  CurX = 1;
  CurY = 1;
  // 13 tiles away is too far: the target is dropped and the shot goes out with target 0. At 12
  // tiles, further down, it is kept.
  npcAt(4, 5 + 13, 5);
  MyTarget = 4;
  MouseHeld = RightMouseHeld = true;
  CheckAttack();
  EXPECT_EQ(sent(1), std::vector<std::string>{"28 1 1 4 0"});
  // After a shot ActionTick holds the end of the wait, 100000 + 600, whereas a swing stores its
  // own tick. The clock must pass it: 100600 is refused, 100601 shoots.
  EXPECT_EQ(std::tuple(MyTarget, me().ActionTick), std::tuple(0, 100600));
  clock.set(100600);
  CheckAttack();
  EXPECT_TRUE(sent(0).empty());
  clock.set(100601);
  npcAt(4, 5 + 12, 5);
  MyTarget = 4;
  CheckAttack();
  EXPECT_EQ(sent(1), std::vector<std::string>{"28 1 1 4 4"});
}

// An attack speed from the item record far past the tick holds the next
// shot until the tick's limit rather than wrapping to an early one.
TEST_F(Attacks, AnAttackSpeedPastTheTickHoldsTheNextShotAtTheLimit) {
  SetPlayerClass(1, 5);
  holdItem(2);
  me().WeaponSlot = 2;
  Item[2].AttackSpeed = INT32_MAX;
  npcAt(4, 6, 5);
  MyTarget = 4;
  MouseHeld = RightMouseHeld = true;
  CheckAttack();
  EXPECT_EQ(sent(1).size(), 1u);
  EXPECT_EQ(me().ActionTick, INT32_MAX);
  clock.set(200000);
  CheckAttack();
  EXPECT_TRUE(sent(0).empty());
}

TEST_F(Attacks, AutoAttackHoldsTheButtonsForShootingClasses) {
  AutoAttack = true;
  // Classes 3 and 0 leave the buttons alone. Class 5 gets both pressed and shoots within the same
  // call.
  SetPlayerClass(1, 3);
  CheckAttack();
  EXPECT_FALSE(MouseHeld || RightMouseHeld);
  SetPlayerClass(1, 0);
  CheckAttack();
  EXPECT_FALSE(MouseHeld || RightMouseHeld);
  SetPlayerClass(1, 5);
  CheckAttack();
  EXPECT_TRUE(MouseHeld && RightMouseHeld);
  EXPECT_EQ(sent(1).size(), 1u);
}

// The skill bar and the choice of targets.
class SkillUse : public Attacks {
 protected:
  void SetUp() override {
    Attacks::SetUp();
    // The fields of skill 20 are written after the table is filled, so the tests rest on these
    // values and not on the table's own.
    InitSkillTable();
    SkillBar[1].Id = 20;
    SkillDef(20).Range = 3;
    SkillDef(20).NoTargetNeeded = false;
    SkillDef(20).FaceTarget = false;
    SkillDef(20).CooldownEnd = 0;
  }
  // The screen messages hold code page text, so the literal is converted before comparing.
  static bool told(const char* text) {
    for (const ScreenTextRec& m : ScreenMessage)
      if (m.Text == platform::cp(text)) return true;
    return false;
  }
};

TEST_F(SkillUse, NoTargetShowsTheMessageUnlessNoneIsNeeded) {
  frmHalcyra::Use_Skill(1);
  EXPECT_TRUE(told("Żaden cel nie jest zaznaczony."));
  EXPECT_TRUE(sent(0).empty());
  SkillDef(20).NoTargetNeeded = true;
  SkillDef(20).Range = 0;
  frmHalcyra::Use_Skill(1);
  // load_skill carries the skill, the player's x and y and the direction. CastRoots becomes 1
  // along with it, the request that holds the player's steps.
  EXPECT_EQ(sent(1), std::vector<std::string>{"load_skill 20 5 5 3"});
  EXPECT_EQ(std::tuple(int(CastSkillNumber), int(CastRoots)), std::tuple(1, 1));
}

TEST_F(SkillUse, RangeIsASquareToTheConfirmedTarget) {
  struct Case {
    int x, y;
    bool sends;
  };
  MyTarget = 4;
  // Kind 1 goes with an NPC slot here, while Zaznacz takes 2 for an NPC.
  SkillTargetKind = 1;
  SkillTargetNumber = 4;
  // The larger of the two distances counts: (8, 8) is 3 away on both axes and passes, (9, 5) is 4
  // away on one and fails. Two casts in a row go out, so sending load_skill does not yet count as
  // a running cast.
  for (const Case& c : {Case{8, 8, true}, Case{2, 2, true}, Case{9, 5, false}, Case{5, 1, false}}) {
    npcAt(4, c.x, c.y);
    frmHalcyra::Use_Skill(1);
    EXPECT_EQ(sent(c.sends ? 1 : 0).size(), c.sends ? 1u : 0u) << c.x << "," << c.y;
  }
  // A new choice not yet confirmed: still measured to the old target.
  npcAt(4, 9, 5);
  npcAt(2, 6, 5);
  MyTarget = 2;
  frmHalcyra::Use_Skill(1);
  EXPECT_TRUE(sent(0).empty());
}

TEST_F(SkillUse, NothingDuringACastOnCooldownOrStunned) {
  SkillDef(20).NoTargetNeeded = true;
  SkillDef(20).Range = 0;
  // The three obstacles are set one at a time and the last is cleared before the next, so each
  // must stop the skill by itself.
  OwnCastStart = 5;
  frmHalcyra::Use_Skill(1);
  OwnCastStart = 0;
  Effect6End = 100001;
  frmHalcyra::Use_Skill(1);
  Effect6End = 0;
  // Equal to the clock and still blocking, unlike an effect timer, which has run out at that tick.
  SkillDef(20).CooldownEnd = 100000;
  frmHalcyra::Use_Skill(1);
  EXPECT_TRUE(sent(0).empty());
}

TEST_F(SkillUse, ItemShortcutLoadsThenUses) {
  // A negative number in the bar names an inventory slot, here slot 3. One call sends both the
  // load and the use.
  SkillBar[2].Id = -3;
  SkillDef(-3).NoTargetNeeded = true;
  SkillDef(-3).CooldownEnd = 0;
  SetPlayerInvItemNum(1, 3, 1);
  ASSERT_FALSE(IsItemUseBlocked(3));
  frmHalcyra::Use_Skill(2);
  EXPECT_EQ(sent(2), (std::vector<std::string>{"load_skill -3 5 5 3", "use_skill -3 0"}));
}

TEST_F(SkillUse, FacingTheTarget) {
  struct Case {
    int x, y, dir;
  };
  MyTarget = 4;
  // The axis with the larger distance decides: (2, 4) is 3 left and 1 up, so left. On a tie the
  // vertical one wins: (7, 3) is 2 right and 2 up and gives up, (3, 7) gives down.
  for (const Case& c : {Case{2, 4, 2}, Case{8, 6, 3}, Case{7, 3, 0}, Case{3, 7, 1}, Case{5, 5, 1}}) {
    SetPlayerDir(1, 1);
    npcAt(4, c.x, c.y);
    frmHalcyra::SetDirToTarget();
    EXPECT_EQ(GetPlayerDir(1), c.dir) << c.x << "," << c.y;
  }
  MyTarget = 0;
  SetPlayerDir(1, 3);
  frmHalcyra::SetDirToTarget();
  // Without a target the player is turned up, whatever the direction was before.
  EXPECT_EQ(GetPlayerDir(1), 0);
}

TEST_F(SkillUse, ChoosingTargets) {
  npcAt(4, 6, 5);
  frmHalcyra::Zaznacz(true, 2, 4);
  EXPECT_EQ(sent(1), std::vector<std::string>{"42 2 4"});
  // The choice is sent to the server either way, but MyTarget changes only once the mouse is over
  // the NPC.
  EXPECT_EQ(MyTarget, 0);
  MapNpc[4].MouseOver = 1;
  frmHalcyra::Zaznacz(true, 2, 4);
  EXPECT_EQ(sent(1), std::vector<std::string>{"42 2 4"});
  EXPECT_EQ(MyTarget, 4);

  place(2, 6, 6);
  Player[2].Hidden = 1;
  frmHalcyra::Zaznacz(true, 1, 2);
  EXPECT_TRUE(sent(0).empty());
  // With this access a hidden player can be chosen; before it the same call sent nothing.
  SetPlayerAccess(1, 2);
  frmHalcyra::Zaznacz(true, 1, 2);
  EXPECT_EQ(sent(1), std::vector<std::string>{"42 1 2"});
  EXPECT_EQ(MyTarget, -2);

  // While this effect runs the choice is locked: nothing is sent and the earlier target stays.
  Effect27End = 100001;
  frmHalcyra::Zaznacz(true, 2, 4);
  EXPECT_TRUE(sent(0).empty());
  EXPECT_EQ(MyTarget, -2);
}

}  // namespace
