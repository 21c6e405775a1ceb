// The stats and vitals packets: the statistics texts with the worn items'
// bonuses, the partial "11", the vitals' clamping and the state codes.
#include "dispatch/stats_packets.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "core/modGameLogic.h"
#include "dispatch/dispatch_fixture.h"
#include "game/game_loop.h"
#include "gui/aim_panel.h"
#include "gui/craft_window.h"
#include "gui/hud.h"
#include "gui/stats_window.h"
#include "support/gui_state.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;

// Every test here acts on the local player and reads the results from the globals that the windows
// and the HUD show.
class StatsPackets : public testsupport::WalkWorld {
 protected:
  static void send(const std::string& name, const std::vector<std::string>& fields) {
    HandleData(inbound(name, fields));
  }
  // Item n in inventory slot n, worn at the position given.
  static void wear(int32_t PlayerRec::*position, int n, int str, int def, int magic, int speed) {
    // The position member holds an inventory slot, and that slot holds the item number; using n
    // for both keeps the chain simple. Each call in a test needs its own n, or it would overwrite
    // the bonuses of an earlier item.
    ItemRec& it = Item[static_cast<size_t>(n)];
    it.AddStr = str;
    it.AddDef = def;
    it.AddMagi = magic;
    it.AddSpeed = speed;
    SetPlayerInvItemNum(1, n, n);
    me().*position = n;
  }
  // The order is strength, defence, speed, magic, as in the packet. wear() takes magic before
  // speed, so its last two arguments are swapped against these texts.
  static std::tuple<std::string, std::string, std::string, std::string> texts() {
    return {StrengthText, DefenceText, SpeedText, MagicText};
  }
  static std::vector<std::string> stats() {
    // Fields 0 to 3 are the four totals, 4 and 5 the experience to the next level and the present
    // one, 6 the level, 7 to 9 accuracy, dodge and vitality, and 12 the ancient coins.
    return {"25", "18", "12", "30", "500", "120", "7", "40", "41", "42", "0", "0", "9"};
  }
};

TEST_F(StatsPackets, BareNumbersWhenNothingIsWorn) {
  send("11", stats());
  EXPECT_EQ(texts(), std::tuple("25", "18", "12", "30"));
  EXPECT_EQ(std::tuple(AccuracyText, DodgeText, VitalityText), std::tuple("40", "41", "42"));
  EXPECT_EQ(std::tuple(ExpToNextLevel, HudExp, me().Exp, me().Level, me().AncientCoins),
            std::tuple(500, 120, 120, 7, 9));
}

TEST_F(StatsPackets, WornBonusesAreShownApart) {
  wear(&PlayerRec::WeaponSlot, 1, 3, 0, 4, 0);
  wear(&PlayerRec::EquipSlot13, 2, 2, -1, 0, 0);
  // Position 14 does not count.
  wear(&PlayerRec::EquipSlot14, 3, 50, 50, 50, 50);
  send("11", stats());
  // The packet carries totals with bonuses included, so the base is total minus bonus: strength 25
  // - (3 + 2) = 20, magic 30 - 4 = 26. Defence sums to -1, and a sum that is not positive leaves
  // the bare total.
  EXPECT_EQ(texts(), std::tuple("20 (+5)", "18", "12", "26 (+4)"));
}

TEST_F(StatsPackets, ItemWithoutDefinitionAddsNothing) {
  wear(&PlayerRec::EquipSlot1, 4, 3, 0, 0, 2);
  // Runs after wear(), which had put item 4 in this slot. The number past MaxItems has no
  // definition, so only item 5 counts: 25 - 1 = 24 and 12 - 2 = 10.
  SetPlayerInvItemNum(1, 4, MaxItems + 1);
  wear(&PlayerRec::EquipSlot3, 5, 1, 0, 0, 2);
  send("11", stats());
  EXPECT_EQ(texts(), std::tuple("24 (+1)", "18", "10 (+2)", "30"));
}

// A worn item whose bonuses would take a sum past 32 bits adds nothing.
TEST_F(StatsPackets, BonusSumsStayWithin32Bits) {
  wear(&PlayerRec::WeaponSlot, 1, INT32_MAX, INT32_MIN, 0, 0);
  wear(&PlayerRec::EquipSlot1, 2, 1, 0, 4, 0);
  wear(&PlayerRec::EquipSlot4, 3, 0, -1, 0, 0);
  wear(&PlayerRec::EquipSlot3, 4, -5, 0, 0, 2);
  send("11", stats());
  // The weapon is summed first. EquipSlot1 would then push strength past INT32_MAX, so the whole
  // item drops out, its magic 4 too. EquipSlot3 fits: 2147483647 - 5 = 2147483642, and 25 minus
  // that is -2147483617. Changing the order in which positions are summed would change this text.
  EXPECT_EQ(texts(), std::tuple("-2147483617 (+2147483642)", "18", "10 (+2)", "30"));
}

TEST_F(StatsPackets, ShortOrBrokenStatsKeepWhatFails) {
  gui::testing::statsWindow().AccuracyText = gui::testing::statsWindow().DodgeText =
      gui::testing::statsWindow().VitalityText = "old";
  me().AncientCoins = 77;
  // Seven fields reach as far as the level. The steps before the gap take effect, and the later
  // ones keep "old" and 77.
  send("11", dispatchtest::take(stats(), 7));
  EXPECT_EQ(texts(), std::tuple("25", "18", "12", "30"));
  EXPECT_EQ(std::tuple(ExpToNextLevel, HudExp, me().Exp, me().Level), std::tuple(500, 120, 120, 7));
  EXPECT_EQ(std::tuple(AccuracyText, DodgeText, VitalityText, me().AncientCoins),
            std::tuple("old", "old", "old", 77));

  // A number too large for its field fails only its own step.
  std::vector<std::string> fields = stats();
  fields[0] = "99999999999";
  fields[6] = "-99999999999";
  fields[8] = "55";
  send("11", fields);
  // Strength keeps the text of the previous packet, and the level likewise, while the dodge field
  // after them is still applied.
  EXPECT_EQ(texts(), std::tuple("25", "18", "12", "30"));
  EXPECT_EQ(me().Level, 7);
  EXPECT_EQ(DodgeText, "55");
}

TEST_F(StatsPackets, OwnVitalsClampOthersDoNot) {
  // The maximum comes first, and the current value is cut down to it: 150 becomes 100.
  send("playerhp", {"100", "150"});
  EXPECT_EQ(std::tuple(me().MaxHP, me().HP), std::tuple(100, 100));
  send("2", {"200", "150", "50", "60", "30", "10"});
  EXPECT_EQ(std::tuple(me().MaxHP, me().HP, me().MaxMP, me().MP, me().MaxSP, me().SP),
            std::tuple(200, 150, 50, 50, 30, 10));
  send("playermp", {"80", "70"});
  send("playersp", {"5", "9"});
  // The new maximum has to be stored before the clamp: against the old maximum of 50 the 70 would
  // have been cut.
  EXPECT_EQ(std::tuple(me().MP, me().SP), std::tuple(70, 5));
  // Here the fields are player, current, maximum, the reverse of the local player's packets, and
  // 150 stays above 100.
  send("playerhpreturn", {"3", "150", "100"});
  EXPECT_EQ(std::tuple(Player[3].HP, Player[3].MaxHP), std::tuple(150, 100));
  send("playerhpreturn", {"11", "1", "1"});
  // One field short of the six, so it is refused whole; otherwise MaxHP would read 1.
  send("2", {"1", "1", "1", "1", "1"});
  EXPECT_EQ(me().MaxHP, 200);
}

TEST_F(StatsPackets, PointsExperienceLevelsAndRecords) {
  send("10", {"3"});
  EXPECT_EQ(std::tuple(me().Points, PointsText, StatPointsAvailable), std::tuple(3, "3", true));
  send("10", {"0"});
  EXPECT_EQ(std::tuple(PointsText, StatPointsAvailable), std::tuple("0", false));
  send("41", {"333"});
  EXPECT_EQ(std::tuple(me().Exp, HudExp), std::tuple(333, 333));
  send("playerlevel", {"4", "12"});
  EXPECT_EQ(Player[4].Level, 12);
  send("alchemylevel", {"200"});
  // One past a byte: refused, so the 200 stays instead of wrapping to 0.
  send("alchemylevel", {"256"});
  EXPECT_EQ(me().AlchemyLevel, 200);
  send("pvpdata", {"1", "2", "3", "4"});
  EXPECT_EQ(std::tuple(me().PvpRanking, me().PvpWins, me().PvpLosses, me().PvpKills), std::tuple(1, 2, 3, 4));
}

TEST_F(StatsPackets, StateCodes) {
  struct Case {
    const char* code;
    int32_t slowed;
    int hasted;
    bool locked, aiming;
  };
  // The rows build on each other, since a code touches only its own part of the state and the rest
  // carries over. After "2" slows and "4" hastes, "12" locks, "9" ends the aiming, "3" ends the
  // slowness, "5" the haste and "11" the lock. Reordering the rows means working out the expected
  // columns again.
  const Case cases[] = {{"2", 1, 0, false, true},  {"4", 1, 1, false, true}, {"12", 1, 1, true, true},
                        {"9", 1, 1, true, false},  {"6", 1, 1, true, false}, {"13", 1, 1, true, false},
                        {"3", 0, 1, true, false},  {"5", 0, 0, true, false}, {"11", 0, 0, false, false}};
  gui::testing::aimPanel().AttackChoice = true;
  for (const Case& c : cases) {
    send("sendinfo", {c.code});
    EXPECT_EQ(std::tuple(me().Slowed, int(me().Hasted), me().MoveBlocked, AttackChoice),
              std::tuple(c.slowed, c.hasted, c.locked, c.aiming))
        << c.code;
  }
}

TEST_F(StatsPackets, CraftSwitchToggles) {
  // The packet has no field for the wanted state, so the result depends on whether the window was
  // open before.
  send("manu", {});
  EXPECT_TRUE(CraftWindow);
  send("manu", {});
  EXPECT_FALSE(CraftWindow);
}

}  // namespace
