// The stats and vitals packets: the points, experience, levels and records,
// the vitals' clamping and the state codes.
#include "dispatch/stats_packets.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/modGameLogic.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/packet_fixtures.h"
#include "game/game_loop.h"
#include "gui/aim_panel.h"
#include "gui/hud.h"
#include "gui/stats_window.h"
#include "support/gui_state.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::StatsPackets;

TEST_F(StatsPackets, OwnVitalsClampOthersDoNot) {
  send("playerhp", {"100", "150"});
  EXPECT_EQ(std::tuple(me().MaxHP, me().HP), std::tuple(100, 100));
  send("2", {"200", "150", "50", "60", "30", "10"});
  EXPECT_EQ(std::tuple(me().MaxHP, me().HP, me().MaxMP, me().MP, me().MaxSP, me().SP),
            std::tuple(200, 150, 50, 50, 30, 10));
  send("playermp", {"80", "70"});
  send("playersp", {"5", "9"});
  EXPECT_EQ(std::tuple(me().MP, me().SP), std::tuple(70, 5));
  send("playerhpreturn", {"3", "150", "100"});
  EXPECT_EQ(std::tuple(Player[3].HP, Player[3].MaxHP), std::tuple(150, 100));
  send("playerhpreturn", {"11", "1", "1"});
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

}  // namespace
