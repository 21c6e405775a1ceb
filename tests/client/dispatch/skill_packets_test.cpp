// The skill, element and effect packets: the list and the bar, casts, the
// local player's timed effects and a player's element.
#include "dispatch/skill_packets.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "actions/action_timers.h"
#include "actions/skills_targeting.h"
#include "dispatch/dispatch_fixture.h"
#include "gui/frame_counter.h"
#include "platform/text.h"
#include "render/animations.h"
#include "support/gui_state.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;

// Sends skill packets into a small walking world whose clock stands at tick 100000, so expected
// end times are 100000 plus the duration sent. The skill and animation tables are built before
// each test because the handlers look skills and effect pictures up in them.
class SkillPackets : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    InitSkillTable();
    CreateAnimationTable();
  }
  static void send(const std::string& name, const std::vector<std::string>& fields) {
    HandleData(inbound(name, fields));
  }
  static ActiveEffectRec& effect(int n) { return ActiveEffect[static_cast<size_t>(n)]; }
  // Gathers one list entry as effect, end time, level and kind, so that a single comparison covers
  // the four.
  static std::tuple<int32_t, int32_t, int, int> entry(int n) {
    const ActiveEffectRec& e = effect(n);
    return {e.EffectId, e.ExpiresAt, e.Level, e.Kind};
  }
};

// The fields are effect, level and duration. An effect has an entry in the list and, for some
// effects, a separate end time, and the two may differ: at tick 100100 the weaker packet moves
// Effect6End to 105100 while the entry keeps 101000.
TEST_F(SkillPackets, EffectLevelDecidesWhetherTheListedEntryIsReplaced) {
  send("26", {"6", "3", "1000"});
  EXPECT_EQ(entry(1), std::tuple(6, 101000, 3, 5));
  EXPECT_EQ(Effect6End, 101000);
  // Weaker: only the stun's end time moves.
  clock.advance(100);
  send("26", {"6", "2", "5000"});
  EXPECT_EQ(entry(1), std::tuple(6, 101000, 3, 5));
  EXPECT_EQ(Effect6End, 105100);
  // Equal: replaces level and end in the same entry, nothing is added.
  send("26", {"6", "3", "2000"});
  EXPECT_EQ(entry(1), std::tuple(6, 102100, 3, 5));
  EXPECT_EQ(effect(2).EffectId, 0);
}

TEST_F(SkillPackets, FullEffectListStillStartsTheStun) {
  // Fills the list with other effects, so effect 6 finds neither a free entry nor its own. Its end
  // time must be set all the same, since AttackReady depends on it.
  for (int n = 1; n <= MaxActiveEffects; ++n) effect(n).EffectId = 40 + n;
  send("26", {"6", "1", "3000"});
  for (int n = 1; n <= MaxActiveEffects; ++n) EXPECT_EQ(effect(n).EffectId, 40 + n);
  EXPECT_EQ(Effect6End, 103000);
  EXPECT_FALSE(AttackReady(1));
  // Brings the clock to exactly 103000; the block is already over at its end tick, not one later.
  clock.advance(3000);
  EXPECT_TRUE(AttackReady(1));
}

TEST_F(SkillPackets, EachTimedEffectHasItsOwnEndTime) {
  const std::vector<std::pair<int, int32_t*>> table{{6, &Effect6End},   {13, &Effect13End}, {19, &Effect19End},
                                                    {34, &Effect34End}, {66, &Effect66End}, {27, &Effect27End}};
  // Each effect gets a different duration, so an end time stored in the wrong variable shows up.
  int32_t duration = 100;
  for (const auto& [e, end] : table) {
    send("26", {std::to_string(e), "1", std::to_string(duration)});
    EXPECT_EQ(*end, 100000 + duration) << e;
    duration += 100;
  }
  // Cleared so that effect 2, which has no end time of its own here, can be seen to touch none of
  // the six.
  for (const auto& [e, end] : table) *end = 0;
  send("26", {"2", "1", "700"});
  for (const auto& [e, end] : table) EXPECT_EQ(*end, 0) << e;
  // The six effects before it took entries 1 to 6, so this one lands in entry 7.
  EXPECT_EQ(entry(7), std::tuple(2, 100700, 1, 3));
}

TEST_F(SkillPackets, EffectEndClearsEveryEntryButNotTheEndTime) {
  send("26", {"6", "1", "3000"});
  // Puts the same effect into a second entry by hand; the second value is the effect number.
  // Ending effect 6 must empty both entries and pass over effect 9 in between.
  effect(5) = {1, 6, 1, 5};
  effect(3) = {1, 9, 1, 1};
  send("27", {"6"});
  EXPECT_EQ(entry(1), std::tuple(0, 0, 0, 0));
  EXPECT_EQ(entry(5), std::tuple(0, 0, 0, 0));
  EXPECT_EQ(effect(3).EffectId, 9);
  EXPECT_EQ(Effect6End, 103000);
}

// 101 and -49 fall outside the skill table, so no entry may be made for them.
TEST_F(SkillPackets, EffectOutsideTheTableIsNotListed) {
  send("26", {"101", "1", "3000"});
  send("26", {"-49", "1", "3000"});
  for (int n = 1; n <= MaxActiveEffects; ++n) EXPECT_EQ(effect(n).EffectId, 0);
  // A malformed packet changes nothing at all.
  send("26", {"6", "x", "3000"});
  EXPECT_EQ(Effect6End, 0);
}

TEST_F(SkillPackets, OwnCastSetsCooldownAndOtherCastOnlyTheBar) {
  // A marker value: another player's cast must leave it at 7.
  SkillDef(2).CooldownEnd = 7;
  // The fields are skill, cast time, cooldown and player. With a cast time of 800, the action tick
  // is 100800 and the state is 4.
  send("34", {"2", "800", "5000", "3"});
  const PlayerRec& other = Player[3];
  EXPECT_EQ(std::tuple(other.CastTime, other.CastElapsed, other.CastText, other.CastBarTime, other.CastBarFade,
                       int(other.ActionState), other.ActionTick, other.CastValue),
            std::tuple(800, 0, SkillDef(2).Name + "!", 1500, 0, 4, 100800, 2));
  EXPECT_EQ(SkillDef(2).CooldownEnd, 7);
  EXPECT_EQ(OwnCastStart, 0);

  // An instant cast by the local player. With no cast time the action tick is the current one and
  // the state is 2 instead of 4, and the cooldown ends at 100000 + 5000.
  send("34", {"8", "0", "5000", "1"});
  EXPECT_EQ(std::tuple(me().CastTime, me().ActionTick, int(me().ActionState)), std::tuple(0, 100000, 2));
  EXPECT_EQ(SkillDef(8).CooldownEnd, 105000);
  EXPECT_EQ(OwnCastStart, 100000);
}

// Each packet has one fault: a skill past the table, a number with letters or a blank inside,
// player 11, or a missing field. The bar and the cast start must both stay untouched.
TEST_F(SkillPackets, MalformedCastChangesNothing) {
  for (const std::vector<std::string>& fields : std::vector<std::vector<std::string>>{
           {"101", "800", "5000", "1"}, {"2x", "800", "5000", "1"}, {"2", "8 00", "5000", "1"},
           {"2", "800", "50x", "1"}, {"2", "800", "5000", "11"}, {"2", "800", "5000"}}) {
    send("34", fields);
    EXPECT_EQ(me().CastBarTime, 0) << fields[0] << "," << fields[1];
    EXPECT_EQ(OwnCastStart, 0);
  }
}

// A tick plus a duration, cast time or cooldown past 32 bits is a malformed
// packet; the limits that still fit are taken.
TEST_F(SkillPackets, TimesThatDoNotFitTheTickDropThePacket) {
  // From tick 100000 the longest time that fits is 2147383647, which ends at exactly INT32_MAX;
  // 2147383648 is one too many.
  const std::string max = "2147483647", min = "-2147483648";
  for (const std::vector<std::string>& fields :
       std::vector<std::vector<std::string>>{{"6", "1", max}, {"6", "1", "2147383648"}, {"66", "1", "1e300"}}) {
    send("26", fields);
    EXPECT_EQ(std::tuple(Effect6End, Effect66End, effect(1).EffectId), std::tuple(0, 0, 0)) << fields[2];
  }
  send("26", {"6", "1", "2147383647"});
  EXPECT_EQ(std::tuple(Effect6End, effect(1).ExpiresAt), std::tuple(INT32_MAX, INT32_MAX));
  // A negative duration is accepted as long as the sum fits, which gives an end time far in the
  // past.
  send("26", {"13", "1", min});
  EXPECT_EQ(Effect13End, 100000 + INT32_MIN);

  for (const std::vector<std::string>& fields : std::vector<std::vector<std::string>>{
           {"2", max, "5000", "1"}, {"2", "800", max, "1"}, {"2", "2147383648", "0", "3"}, {"2", "1e300", "0", "3"}}) {
    // In the second packet the cast time is fine and the cooldown alone is too long, yet the bar
    // stays empty: both sums must be checked before anything is stored.
    send("34", fields);
    EXPECT_EQ(std::tuple(me().CastBarTime, Player[3].CastBarTime, OwnCastStart, SkillDef(2).CooldownEnd),
              std::tuple(0, 0, 0, 0))
        << fields[1] << "," << fields[2];
  }
  // Another player's cast starts no cooldown, so its cooldown need not fit.
  send("34", {"2", "800", max, "3"});
  EXPECT_EQ(std::tuple(Player[3].CastTime, Player[3].ActionTick), std::tuple(800, 100800));
  send("34", {"2", "2147383647", min, "1"});
  EXPECT_EQ(std::tuple(me().CastTime, me().ActionTick, SkillDef(2).CooldownEnd),
            std::tuple(2147383647, INT32_MAX, 100000 + INT32_MIN));
}

TEST_F(SkillPackets, LearnedSkillTakesFirstFreeSlotOnce) {
  // Takes the first slot, so the new skill has to go to slot 2.
  SkillList[1].Id = 5;
  send("umiejetnosc", {"2", "3"});
  EXPECT_EQ(std::tuple(SkillList[2].Id, int(SkillList[2].Level)), std::tuple(2, 3));
  // The same skill again with a higher level: it is already listed, so it gets no second slot and
  // its level stays 3.
  send("umiejetnosc", {"2", "4"});
  EXPECT_EQ(SkillList[3].Id, 0);
  EXPECT_EQ(int(SkillList[2].Level), 3);
  // Outside the table: dropped; 0 is what a free slot holds, so it is never new.
  send("umiejetnosc", {"101", "1"});
  send("umiejetnosc", {"-49", "1"});
  send("umiejetnosc", {"0", "1"});
  EXPECT_EQ(SkillList[3].Id, 0);
  // The table's numbers below 1 are taken like the others.
  send("umiejetnosc", {"-3", "2"});
  EXPECT_EQ(std::tuple(SkillList[3].Id, int(SkillList[3].Level)), std::tuple(-3, 2));
  EXPECT_EQ(SkillDef(-3).Known, 1);
}

// Slot 9 is the last one accepted. The bar array does have an element 10, so a wrong slot would be
// stored there unnoticed without the check. The kind is not in the packet and follows from the
// skill number.
TEST_F(SkillPackets, BarSlotTakesOnlyTheNineSlotsAndKnownSkills) {
  send("pasek", {"9", "6"});
  EXPECT_EQ(SkillBar[9].Id, 6);
  EXPECT_EQ(SkillBar[9].Kind, 5);
  send("pasek", {"10", "2"});
  send("pasek", {"0", "2"});
  send("pasek", {"1", "101"});
  EXPECT_EQ(SkillBar[1].Id, 0);
  EXPECT_EQ(SkillBar[10].Id, 0);
}

TEST_F(SkillPackets, ElementSkillsAndTheHidingSkill) {
  // The fields are element, element skill, player and value. Skill 4 of element 4 also copies its
  // value to FigureHidden, so 2 hides the player and 0 shows him again.
  send("skillzywiol", {"4", "4", "3", "2"});
  EXPECT_EQ(std::tuple(Player[3].Element, Player[3].ElementSkills[4], Player[3].FigureHidden), std::tuple(4, 2, 2));
  send("skillzywiol", {"4", "4", "3", "0"});
  EXPECT_EQ(Player[3].FigureHidden, 0);
  // Skill 4 under element 3 is stored in the same place but does not touch FigureHidden.
  send("skillzywiol", {"3", "4", "3", "5"});
  EXPECT_EQ(std::tuple(Player[3].Element, Player[3].ElementSkills[4], Player[3].FigureHidden), std::tuple(3, 5, 0));
  // There is no element skill 6, so the packet is dropped whole and the element stays 3, not 2.
  send("skillzywiol", {"2", "6", "3", "5"});
  EXPECT_EQ(Player[3].Element, 3);
  send("zywiol", {"2", "3"});
  EXPECT_EQ(Player[3].Element, 2);
  // Player 99 is past the table. Nothing is compared afterwards; the packet just has to be handled
  // without harm.
  send("zywiol", {"1", "99"});
}

TEST_F(SkillPackets, ActivationDarkensAndOnlyKnownElementsFlash) {
  place(3, 4, 6);
  // Element 5 is not a known one: the screen still darkens, but the player's element stays 0 and
  // no animation starts.
  send("aktywacjazywiolu", {"5", "3"});
  EXPECT_EQ(FadeAlpha, 130);
  EXPECT_EQ(Player[3].Element, 0);
  for (size_t i = 1; i < Animation.size(); ++i) EXPECT_EQ(Animation[i].Active, 0);

  // Zeroed so that the second 130 must come from the second packet.
  gui::testing::frameCounter().FadeAlpha = 0;
  send("aktywacjazywiolu", {"2", "3"});
  EXPECT_EQ(FadeAlpha, 130);
  EXPECT_EQ(Player[3].Element, 2);
  // The flash is the element's sheet on the tile above the player.
  const AnimationRec& a = Animation[1];
  const SpellRec& sheet = Spell[static_cast<size_t>(a.SpellNum)];
  EXPECT_EQ(std::tuple(int(a.Active), a.X, a.Y, sheet.SpellAnim, sheet.SpellTime, sheet.Big),
            std::tuple(1, 4, 5, 48, 80, 2));
}

TEST_F(SkillPackets, AutoAttackToggles) {
  // The packet has no fields and does not say on or off, so each one flips the current state.
  send("autoatak", {});
  EXPECT_TRUE(AutoAttack);
  send("autoatak", {});
  EXPECT_FALSE(AutoAttack);
}

TEST_F(SkillPackets, KnownSpellIsTheLocalPlayers) {
  // The packet names no player; the spell goes into the first place of the local player's list.
  send("spells", {"17"});
  EXPECT_EQ(me().Spells[1], 17);
}

}  // namespace
