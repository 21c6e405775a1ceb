// Presses on the map and on the player menu: targets chosen under the press,
// the menu opened on the confirmed target, its rows' requests, and the staff
// warp.
#include <gtest/gtest.h>

#include "actions/skills_targeting.h"
#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/ui_flags.h"
#include "gui/player_menu.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::InGame;

class MapClicks : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
    for (int i = 1; i <= 4; ++i) {
      SetPlayerMap(i, 1);
      SetPlayerName(i, i == 1 ? "Ja" : "Gracz" + std::to_string(i));
    }
    put(1, 5, 5);
    put(2, 8, 5);
    put(3, 12, 5);
    put(4, 12, 9);
    SetPlayerMap(4, 2);  // elsewhere
  }
  // Straight into the record: there is no map to check the setters against.
  static void put(int i, int x, int y) {
    Player[static_cast<size_t>(i)].X = static_cast<uint8_t>(x);
    Player[static_cast<size_t>(i)].Y = static_cast<uint8_t>(y);
  }
  static void npcAt(int slot, int x, int y) {
    MapNpc[static_cast<size_t>(slot)].Num = 1;
    MapNpc[static_cast<size_t>(slot)].X = static_cast<uint8_t>(x);
    MapNpc[static_cast<size_t>(slot)].Y = static_cast<uint8_t>(y);
  }
  // The middle of the figure on tile (x, y): 32 wide, standing 64 tall from the tile above.
  static float figX(int x) { return static_cast<float>(x * 32 + 16); }
  static float figY(int y) { return static_cast<float>(y * 32); }
  void pressAt(float x, float y, int16_t button = 1, int16_t shift = 0) {
    move(x, y);
    frmHalcyra::Form_MouseDown(button, shift, x, y);
  }
};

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

TEST_F(MapClicks, TheMenuRowsActOnlyInTheBandsWhereTheyAreHovered) {
  Player[2].Targeted = true;
  const float x = figX(8), y = figY(5);
  pressAt(x, y, 2);
  ASSERT_TRUE(PlayerMenuOpen);
  sent();
  // Row 0 covers the top of rows 1 to 3; each of them is reached below the row before.
  for (int r = 1; r <= 3; ++r) {
    const gui::MenuBand band = gui::playerMenuBand(r);
    EXPECT_EQ(band.Top, PlayerMenuRow[static_cast<size_t>(r - 1)].Bottom + 1) << r;
    EXPECT_EQ(band.Bottom, PlayerMenuRow[static_cast<size_t>(r)].Bottom) << r;
  }
  struct Row {
    float dy;  // below the right press
    std::string packet;
  } rows[] = {{94 + 50, ""},
              {94 + 104 + 1, "pptrade|Gracz2"},
              {94 + 18 + 104, "pptrade|Gracz2"},
              {94 + 18 + 104 + 1, "party|Gracz2"},
              {94 + 36 + 104 + 5, "wojnagildiipytanie|2"},
              {94 + 54 + 104 + 5, ""}};
  for (const Row& r : rows) {
    gui::testing::playerMenu().PlayerMenuOpen = true;
    const float px = x + 113 + 100, py = y + r.dy;
    move(px, py);
    frmHalcyra::Form_MouseDown(1, 0, px, py);
    if (r.packet.empty()) {
      // No acting row: the press reaches the map, which closes the menu.
      EXPECT_TRUE(sent().empty()) << r.dy;
      EXPECT_FALSE(PlayerMenuOpen) << r.dy;
    } else {
      EXPECT_EQ(sent(), (Strings{r.packet})) << r.dy;
      EXPECT_TRUE(PlayerMenuOpen) << "the row ends the press";
    }
  }
  // With no confirmed target a row sends nothing and the press goes on.
  Player[2].Targeted = false;
  gui::testing::playerMenu().PlayerMenuOpen = true;
  move(x + 200, y + 94 + 110);
  frmHalcyra::Form_MouseDown(1, 0, x + 200, y + 94 + 110);
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(PlayerMenuOpen);
}

}  // namespace
