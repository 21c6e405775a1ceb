// The statistics window: what it draws, the texts the "11" packet leaves with
// the worn items' bonuses, the portrait that toggles it and its plus and PvP
// lock buttons.
#include "gui/stats_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "core/modGameLogic.h"
#include "dispatch/dispatch_fixture.h"  // tests/dispatch
#include "dispatch/packet_fixtures.h"   // tests/dispatch
#include "gui/drawing_fixture.h"        // tests/gui
#include "gui/hud.h"
#include "gui/input_box.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using dispatchtest::StatsPackets;
using menutest::Strings;
using pointertest::RequestPresses;
using render::DrawnText;
using windowtest::WindowDrawing;

// Covers the statistics window from data to presses: what is drawn for a given state, how packet
// "11" and the bonuses of worn items become its texts, and what presses on the portrait, the plus
// buttons and the PvP lock do. The packet brings totals, and the handler splits off the worn
// bonus, so a total of 25 with 5 from items reads "20 (+5)". StatsWindow counts as open only from
// 1 up; -1 and 0 are both closed. Drawing and presses both depend on StatPointsAvailable for the
// stat buttons, but not for the lock.
TEST_F(WindowDrawing, StatsWindowDrawsFromOneUpAndItsPlusButtonsOnlyWithPoints) {
  gui::testing::statsWindow().StatsWindow = -1;
  draw(&DrawStatsWindow);
  EXPECT_TRUE(quads.empty());
  EXPECT_TRUE(texts.empty());
  gui::testing::statsWindow().StatsWindow = 1;
  gui::testing::statsWindow().StrengthText = "";
  gui::testing::statsWindow().DefenceText = "12 (+3)";
  Player[1].PvpWins = 4;
  Player[1].PvpLosses = 2;
  draw(&DrawStatsWindow);
  EXPECT_TRUE(hasText(platform::cp("Siła: ")));
  EXPECT_TRUE(hasText("Obrona: 12 (+3)"));
  EXPECT_TRUE(hasText("Wygrane/Przegrane: 4/2"));
  EXPECT_TRUE(hasText("Blokada PvP: "));
  const auto plusCount = [&] {
    return std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "+"; });
  };
  // The one plus left without points belongs to the PvP lock at (108, 283). Points add seven more,
  // one for each stat, making eight.
  EXPECT_EQ(plusCount(), 1);
  ASSERT_EQ(plainAt(108, 283).size(), 1u);
  gui::testing::statsWindow().StatPointsAvailable = true;
  draw(&DrawStatsWindow);
  EXPECT_EQ(plusCount(), 8);
  EXPECT_EQ(plainAt(108, 118).size(), 1u);
  EXPECT_EQ(plainAt(108, 208).size(), 1u);
}

TEST_F(StatsPackets, BareNumbersWhenNothingIsWorn) {
  send("11", stats());
  EXPECT_EQ(texts(), std::tuple("25", "18", "12", "30"));
  EXPECT_EQ(std::tuple(AccuracyText, DodgeText, VitalityText), std::tuple("40", "41", "42"));
  EXPECT_EQ(std::tuple(ExpToNextLevel, HudExp, me().Exp, me().Level, me().AncientCoins),
            std::tuple(500, 120, 120, 7, 9));
}

TEST_F(StatsPackets, WornBonusesAreShownApart) {
  // The last two bonuses cross over: the third goes to the fourth text and the fourth to the
  // third. Strength gets 3 + 2 = 5, shown as 25 - 5 = 20, and the third bonus turns 30 into "26
  // (+4)". The second sum is -1, and a sum below zero leaves the plain total.
  wear(&PlayerRec::WeaponSlot, 1, 3, 0, 4, 0);
  wear(&PlayerRec::EquipSlot13, 2, 2, -1, 0, 0);
  // Position 14 does not count.
  wear(&PlayerRec::EquipSlot14, 3, 50, 50, 50, 50);
  send("11", stats());
  EXPECT_EQ(texts(), std::tuple("20 (+5)", "18", "12", "26 (+4)"));
}

TEST_F(StatsPackets, ItemWithoutDefinitionAddsNothing) {
  wear(&PlayerRec::EquipSlot1, 4, 3, 0, 0, 2);
  // Bag slot 4 is still worn but now holds a number past the item table, so its 3 and 2 are
  // ignored. Only the item in slot 5 counts: 25 - 1 = 24 and 12 - 2 = 10.
  SetPlayerInvItemNum(1, 4, MaxItems + 1);
  wear(&PlayerRec::EquipSlot3, 5, 1, 0, 0, 2);
  send("11", stats());
  EXPECT_EQ(texts(), std::tuple("24 (+1)", "18", "10 (+2)", "30"));
}

// A worn item whose bonuses would take a sum past 32 bits adds nothing.
TEST_F(StatsPackets, BonusSumsStayWithin32Bits) {
  // Order matters here. After the weapon the first sum is at its maximum, so the next item's 1
  // does not fit and its 4 is dropped with it, leaving "30". The -5 comes later and fits, giving
  // 2147483642, and 25 minus that is -2147483617.
  wear(&PlayerRec::WeaponSlot, 1, INT32_MAX, INT32_MIN, 0, 0);
  wear(&PlayerRec::EquipSlot1, 2, 1, 0, 4, 0);
  wear(&PlayerRec::EquipSlot4, 3, 0, -1, 0, 0);
  wear(&PlayerRec::EquipSlot3, 4, -5, 0, 0, 2);
  send("11", stats());
  EXPECT_EQ(texts(), std::tuple("-2147483617 (+2147483642)", "18", "10 (+2)", "30"));
}

TEST_F(StatsPackets, ShortOrBrokenStatsKeepWhatFails) {
  gui::testing::statsWindow().AccuracyText = gui::testing::statsWindow().DodgeText =
      gui::testing::statsWindow().VitalityText = "old";
  me().AncientCoins = 77;
  // Seven fields reach as far as the level. The steps after it find nothing to read and keep their
  // old values, while those before it have already taken effect.
  send("11", dispatchtest::take(stats(), 7));
  EXPECT_EQ(texts(), std::tuple("25", "18", "12", "30"));
  EXPECT_EQ(std::tuple(ExpToNextLevel, HudExp, me().Exp, me().Level), std::tuple(500, 120, 120, 7));
  EXPECT_EQ(std::tuple(AccuracyText, DodgeText, VitalityText, me().AncientCoins),
            std::tuple("old", "old", "old", 77));

  // A number too large for its field fails only its own step.
  std::vector<std::string> fields = stats();
  // Field 0 is strength, 6 the level and 8 the dodge. The first two keep their values from the
  // previous packet, and the 55 shows that later fields are still read after a failure.
  fields[0] = "99999999999";
  fields[6] = "-99999999999";
  fields[8] = "55";
  send("11", fields);
  EXPECT_EQ(texts(), std::tuple("25", "18", "12", "30"));
  EXPECT_EQ(me().Level, 7);
  EXPECT_EQ(DodgeText, "55");
}

TEST_F(RequestPresses, ThePortraitTogglesTheWindowWithAnyButton) {
  for (const int16_t button : {1, 2, 4}) {
    down(15, 28, button);
    EXPECT_EQ(StatsWindow, 1) << button;
    down(60, 70, button);
    EXPECT_EQ(StatsWindow, 0) << button;
  }
  // A window at -1 counts as closed, so a press must open it with 1 and not merely flip the sign
  // or the truth of the value.
  gui::testing::statsWindow().StatsWindow = -1;
  down(30, 50);
  EXPECT_EQ(StatsWindow, 1);
}

TEST_F(RequestPresses, ThePlusButtonsSendTheirStatCodesInclusiveOfTheirEdges) {
  gui::testing::statsWindow().StatsWindow = 1;
  gui::testing::statsWindow().StatPointsAvailable = true;
  // The first button covers 108 to 116 across and 118 to 126 down, edges included, so 117 misses.
  // Codes do not simply follow the order on screen: the third button down sends 3 and the fourth
  // sends 2. The press at y 128 falls in the gap between two buttons.
  const struct {
    float x, y;
    Strings packets;
  } rows[] = {{108, 118, {"usestatpoint|0"}},
              {116, 126, {"usestatpoint|0"}},
              {117, 120, {}},
              {112, 133, {"usestatpoint|1"}},
              {112, 150, {"usestatpoint|3"}},
              {112, 165, {"usestatpoint|2"}},
              {112, 175, {"usestatpoint|4"}},
              {112, 198, {"usestatpoint|5"}},
              {112, 213, {"usestatpoint|6"}},
              {112, 128, {}},
              {112, 214, {}}};
  for (const auto& r : rows) {
    down(r.x, r.y);
    EXPECT_EQ(sent(), r.packets) << r.x << "," << r.y;
  }
}

TEST_F(RequestPresses, WithoutPointsOnlyThePvpLockAnswersAndItAsksFirst) {
  gui::testing::statsWindow().StatsWindow = 1;
  gui::testing::statsWindow().StatPointsAvailable = false;
  down(112, 120);
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(InputBoxOpen);
  down(125, 290);
  EXPECT_TRUE(InputBoxOpen);
  EXPECT_EQ(InputBoxCaption, "Blokada PVP");
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptPvpLock));
  // The box only asks for consent and has no field to type in; no packet leaves before it is
  // accepted.
  EXPECT_FALSE(InputBoxHasField);
  EXPECT_TRUE(sent().empty());
  // Closed, the window's buttons are not there.
  CloseInputBox();
  // The box had to be closed first, since one left open from the earlier press would make the
  // final check fail.
  gui::testing::statsWindow().StatsWindow = 0;
  down(112, 285);
  EXPECT_FALSE(InputBoxOpen);
}

}  // namespace
