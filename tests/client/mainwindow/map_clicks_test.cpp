// Presses on the map: targets chosen under the press, the player menu opened
// on the confirmed target, and the staff warp.
#include <gtest/gtest.h>

#include "actions/skills_targeting.h"
#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/ui_flags.h"
#include "gui/player_menu.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::MapClicks;

TEST_F(MapClicks, ARightPressOpensTheMenuOnlyOnTheConfirmedTarget) {
  pressAt(figX(8), figY(5), 2);
  EXPECT_FALSE(PlayerMenuOpen);
  EXPECT_EQ(sent(), (Strings{"42|1|2"}));
  EXPECT_EQ(MyTarget, -2);
  // The rows are laid out at every right press, open or not.
  EXPECT_EQ(PlayerMenuRow[2].Left, 272 + 113);
  EXPECT_EQ(PlayerMenuRow[2].Top, 160 + 36 + 94);
  EXPECT_EQ(PlayerMenuRow[2].Right, 272 + 113 + 213);
  EXPECT_EQ(PlayerMenuRow[2].Bottom, 160 + 36 + 94 + 104);

  Player[2].Targeted = true;  // the server's "33"
  pressAt(figX(8) + 0.5f, figY(5), 2);
  EXPECT_TRUE(PlayerMenuOpen);
  EXPECT_EQ(PlayerMenuRow[0].Left, 386) << "385.5 rounds to even";
  // A left press on the map closes it and still targets.
  pressAt(figX(8), figY(5));
  EXPECT_FALSE(PlayerMenuOpen);
  EXPECT_EQ(sent(), (Strings{"42|1|2", "42|1|2"}));
}

TEST_F(MapClicks, EveryPlayerUnderThePressIsPassedInSlotOrderThenTheFirstHoveredNpc) {
  put(3, 8, 5);
  npcAt(7, 8, 5);
  npcAt(9, 8, 5);
  pressAt(figX(8), figY(5));
  EXPECT_EQ(sent(), (Strings{"42|1|2", "42|1|3", "42|2|7"}));
  EXPECT_EQ(MyTarget, 7);
  // A player on another map is not chosen; nothing under the press changes only the menu.
  pressAt(figX(12), figY(9));
  pressAt(figX(20), figY(12), 2);
  EXPECT_TRUE(sent().empty());
  // The local player takes part like any other.
  pressAt(figX(5), figY(5));
  EXPECT_EQ(sent(), (Strings{"42|1|1"}));
  EXPECT_EQ(MyTarget, -1);
}

TEST_F(MapClicks, StaffWarpsWithShiftAloneAndStillTargets) {
  struct Row {
    uint8_t access;
    int16_t shift;
    bool editor;
    bool warps;
  } rows[] = {{2, 1, false, true}, {4, 1, false, true}, {1, 1, false, false},
              {2, 3, false, false}, {2, 0, false, false}, {2, 1, true, false}};
  for (const Row& r : rows) {
    SetPlayerAccess(1, r.access);
    InMapEditor = r.editor;
    pressAt(figX(8), figY(5), 1, r.shift);
    InMapEditor = false;
    Strings expected = {"42|1|2"};
    if (r.warps) expected.insert(expected.begin(), "localwarp|8|5");
    EXPECT_EQ(sent(), expected) << int(r.access) << "/" << r.shift << "/" << r.editor;
  }
}

TEST_F(MapClicks, InTheEditorOrUnderAScriptedWindowTheMenuStaysOpenAndTargetingRuns) {
  Player[2].Targeted = true;
  pressAt(figX(8), figY(5), 2);
  ASSERT_TRUE(PlayerMenuOpen);
  sent();
  for (const bool editor : {true, false}) {
    InMapEditor = editor;
    CustomWindow = !editor;
    pressAt(figX(8), figY(5));
    EXPECT_TRUE(PlayerMenuOpen);
    EXPECT_EQ(sent(), (Strings{"42|1|2"}));
  }
  InMapEditor = false;
  CustomWindow = false;
}

}  // namespace
