// The built-in skill and effect table, the icon slots' places and the skill
// list as the server fills it.
#include <gtest/gtest.h>

#include "core/modTypes.h"
#include "platform/codepage.h"

namespace {

class SkillTable : public ::testing::Test {
 protected:
  void SetUp() override { core::resetGameState(); }
  void TearDown() override { core::resetGameState(); }
};

TEST_F(SkillTable, GivesEachKindOfEntryItsUseRules) {
  InitSkillTable();
  struct Row {
    int number;
    const char* name;
    int32_t range;
    bool faceTarget, noTargetNeeded;
    uint8_t kind, pose;
  };
  const Row rows[] = {
      {1, "Mocny Cios", 0, false, true, 1, 1},        // a blow: needs no target
      {8, "Podwójny Strzał", 14, true, false, 1, 2},  // a shot: a target in range, faced
      {16, "Odnowa", 0, true, true, 3, 4},            // both flags
      {20, "Krople", 0, false, false, 1, 4},          // neither flag
      {56, "Mikstura Ochrony", 0, false, false, 5, 4},
      {64, "Wielki plecak", 0, false, false, 6, 4},  // the effect that enlarges the inventory
      {68, "Mniejsze uleczenie", 0, false, true, 6, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.number);
    const SkillDefRec& d = SkillDef(r.number);
    EXPECT_EQ(d.Name, platform::cp(r.name));
    EXPECT_EQ(d.Range, r.range);
    EXPECT_EQ(d.FaceTarget, r.faceTarget);
    EXPECT_EQ(d.NoTargetNeeded, r.noTargetNeeded);
    EXPECT_EQ(d.Kind, r.kind);
    EXPECT_EQ(d.Pose, r.pose);
  }
  // Icons in the sheet, among them the one off the 32-pixel grid.
  EXPECT_EQ(SkillDef(8).IconX, 32);
  EXPECT_EQ(SkillDef(8).IconY, 32);
  EXPECT_EQ(SkillDef(14).IconX, 322);
  EXPECT_EQ(SkillDef(46).IconX, 0);
  EXPECT_EQ(SkillDef(46).IconY, 160);
  // Numbers without an entry, and the bag-slot entries, stay empty.
  for (int n : {58, 59, 69, 100, 0, -1, -48}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(SkillDef(n).Name.empty());
    EXPECT_EQ(SkillDef(n).Kind, 0);
  }
}

TEST_F(SkillTable, FillingItAgainKeepsThePlayersStateAndWhatTheTableLeavesBlank) {
  InitSkillTable();
  SkillDefRec& d = SkillDef(8);
  d.CooldownEnd = 123456;
  d.Known = 1;
  d.Level = 3;
  d.SlotX = 24;
  d.DragX = -100;
  SkillDef(1).Range = 5;  // blank in the table: never written
  InitSkillTable();
  EXPECT_EQ(d.CooldownEnd, 123456);
  EXPECT_EQ(d.Known, 1);
  EXPECT_EQ(d.Level, 3);
  EXPECT_EQ(d.SlotX, 24);
  EXPECT_EQ(d.DragX, -100);
  EXPECT_EQ(d.Range, 14);
  EXPECT_EQ(SkillDef(1).Range, 5);
}

TEST_F(SkillTable, LaysTheListsOutSixToARowAndTheQuickBarFromTheWindowsOrigin) {
  LayoutSkillSlots(113, 94);
  struct Place {
    int slot;
    int32_t x, y;
  };
  for (const Place& p : {Place{1, 24, 50}, Place{6, 194, 50}, Place{7, 24, 84}, Place{40, 126, 254}}) {
    SCOPED_TRACE(p.slot);
    EXPECT_EQ(SkillList[p.slot].X, p.x);
    EXPECT_EQ(SkillList[p.slot].Y, p.y);
    EXPECT_EQ(CraftSlot[p.slot].X, p.x);
    EXPECT_EQ(CraftSlot[p.slot].Y, p.y);
  }
  EXPECT_EQ(SkillBar[1].X, 113 + 55);
  EXPECT_EQ(SkillBar[9].X, 113 + 535);
  EXPECT_EQ(SkillBar[9].Y, 94 + 621);
  // Slots 10 to 15 of the bar are never placed.
  EXPECT_EQ(SkillBar[10].X, 0);
  EXPECT_EQ(SkillBar[10].Y, 0);

  // A skill count beyond the lists places no more than they hold.
  MaxPlayerSkills = 1000;
  LayoutSkillSlots(0, 0);
  EXPECT_EQ(SkillList[40].X, 126);
}

TEST_F(SkillTable, AddingASkillFillsTheGivenSlotOnceAndPlacesTheSkillThere) {
  InitSkillTable();
  LayoutSkillSlots(0, 0);
  ASSERT_TRUE(AddSkillSlot(8, 7, 3));
  EXPECT_EQ(SkillList[7].Id, 8);
  EXPECT_EQ(SkillList[7].Level, 3);
  EXPECT_EQ(SkillDef(8).Known, 1);
  EXPECT_EQ(SkillDef(8).Level, 3);
  EXPECT_EQ(SkillDef(8).SlotX, 24);  // the start of the second row
  EXPECT_EQ(SkillDef(8).SlotY, 84);

  // The same skill again changes nothing, wherever it is offered.
  EXPECT_TRUE(AddSkillSlot(8, 1, 9));
  EXPECT_EQ(SkillList[1].Id, 0);
  EXPECT_EQ(SkillDef(8).Level, 3);
  EXPECT_EQ(SkillDef(8).SlotY, 84);

  // A held slot keeps what it holds; the new skill still learns that place.
  ASSERT_TRUE(AddSkillSlot(1, 7, 2));
  EXPECT_EQ(SkillList[7].Id, 8);
  EXPECT_EQ(SkillDef(1).Known, 1);
  EXPECT_EQ(SkillDef(1).SlotX, 24);
}

TEST_F(SkillTable, TheTablesNumbersBelowOneAreSkillsToo) {
  InitSkillTable();
  LayoutSkillSlots(0, 0);
  // The numbers that stand for bag slots go into the list like any skill.
  ASSERT_TRUE(AddSkillSlot(-48, 1, 2));
  ASSERT_TRUE(AddSkillSlot(-1, 2, 0));
  EXPECT_EQ(std::tuple(SkillList[1].Id, int(SkillList[1].Level)), std::tuple(-48, 2));
  EXPECT_EQ(SkillList[2].Id, -1);
  EXPECT_EQ(std::tuple(int(SkillDef(-48).Known), int(SkillDef(-48).Level), SkillDef(-48).SlotX), std::tuple(1, 2, 24));
  // 0 is what an empty slot holds: the list counts as holding it already.
  EXPECT_TRUE(AddSkillSlot(0, 3, 5));
  EXPECT_EQ(SkillList[3].Id, 0);
  EXPECT_EQ(SkillDef(0).Known, 0);
}

TEST_F(SkillTable, NumbersFromTheServerOutsideTheTablesChangeNothing) {
  InitSkillTable();
  LayoutSkillSlots(0, 0);
  struct Case {
    int32_t skill, slot;
  };
  for (const Case& c : {Case{-49, 1}, Case{101, 1}, Case{INT32_MAX, 1}, Case{INT32_MIN, 1}, Case{8, 0},
                        Case{8, 41}, Case{8, -1}}) {
    SCOPED_TRACE(testing::Message() << c.skill << " in " << c.slot);
    EXPECT_FALSE(AddSkillSlot(c.skill, c.slot, 1));
  }
  for (int i = 0; i <= MaxSkillSlots; ++i) EXPECT_EQ(SkillList[i].Id, 0);
  EXPECT_EQ(SkillDef(8).Known, 0);

  for (const Case& c : {Case{101, 1}, Case{-49, 1}, Case{INT32_MAX, 1}, Case{8, 0}, Case{8, 16}, Case{8, -5}}) {
    SCOPED_TRACE(testing::Message() << c.skill << " on " << c.slot);
    EXPECT_FALSE(SetEffectBarSlot(c.skill, c.slot));
  }
  for (int i = 0; i <= MaxSkillBar; ++i) EXPECT_EQ(SkillBar[i].Id, 0);
}

TEST_F(SkillTable, TheQuickBarTakesSkillsEffectsAndBagSlotsWithTheirFrameTint) {
  InitSkillTable();
  struct Case {
    int32_t skill, slot, kind;
  };
  for (const Case& c : {Case{8, 1, 1}, Case{64, 15, 6}, Case{-3, 2, 0}, Case{0, 1, 0}}) {
    SCOPED_TRACE(c.skill);
    ASSERT_TRUE(SetEffectBarSlot(c.skill, c.slot));
    EXPECT_EQ(SkillBar[c.slot].Id, c.skill);
    EXPECT_EQ(SkillBar[c.slot].Kind, c.kind);
  }
}

}  // namespace
