/*
 * Feeds presses through an ordered list of blocks to check which blocks see them and what the
 * early ones leave behind: the held-button flags, the menu's stop and the map copy for undo. The
 * first test runs the cascade over recording blocks of its own; the fixture copies the client's
 * list and puts a counting block in by row number, so a press that gets past the menu shows up as
 * a count. The recorder, the counter and the client's state are globals, so they have to be put
 * back before a test relies on them.
 */
#include "mainwindow/mouse_down.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/modDatabase.h"
#include "game/menu_layout.h"
#include "mainwindow/client_state.h"
#include "mainwindow/menu_fixture.h"

namespace {

using namespace menutest;
using frmHalcyra::AfterPress;
using frmHalcyra::Press;
using frmHalcyra::PressBlock;

// Which blocks saw a press, in the order they saw it.
std::vector<std::string> seen;
// Tag and After are template arguments so that each instantiation is a plain function of its own,
// with an address a PressBlock can hold and no state to capture.
template <int Tag, AfterPress After>
AfterPress noting(const Press&) {
  seen.push_back(std::to_string(Tag));
  return After;
}

TEST(PressCascade, TheBlocksSeeAPressInTheirOrderUntilOneEndsIt) {
  const PressBlock blocks[] = {
      {2, "two", &noting<2, AfterPress::GoesOn>},
      {4, "four", &noting<4, AfterPress::GoesOn>},
      {5, "five", &noting<5, AfterPress::GoesOn>},
      {9, "nine", &noting<9, AfterPress::Ends>},
      {12, "after nine", &noting<12, AfterPress::GoesOn>},
  };
  seen.clear();
  frmHalcyra::runPressCascade(blocks, Press{1, 0, 0, 0});
  EXPECT_EQ(seen, (std::vector<std::string>{"2", "4", "5", "9"}));
}

TEST(PressCascade, APressTheMenuEndsHasAlreadySetTheHeldButtons) {
  ResetClientState();
  MenuRunning = true;
  InitMenuLayout();
  SetMenuScreen("Menu_Begin");
  game::updateMenuElementRange();
  frmHalcyra::Form_MouseDown(2, 0, 5, 5);
  EXPECT_TRUE(MouseHeld);
  EXPECT_TRUE(RightMouseHeld);
  // A plain TEST has no fixture to put the client back, so it is done by hand.
  ResetClientState();
}

// A block after the menu that notes whether it saw the press.
int laterBlockSaw = 0;
AfterPress laterBlock(const Press&) {
  ++laterBlockSaw;
  return AfterPress::Ends;
}

class MouseDown : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    laterBlockSaw = 0;
    // The skill bar stands where the game limits put it, not at the corner.
    LayoutSkillSlots(113, 94);
    blocks.assign(frmHalcyra::pressCascade().begin(), frmHalcyra::pressCascade().end());
    // At its row, before the map's block, which ends every press.
    blocks.insert(std::find_if(blocks.begin(), blocks.end(), [](const PressBlock& b) { return b.row > 6; }),
                  {6, "later", &laterBlock});
  }
  void run(float x, float y, int16_t button = 1) { frmHalcyra::runPressCascade(blocks, Press{button, 0, x, y}); }
  std::vector<PressBlock> blocks;
};

TEST_F(MouseDown, EveryPressThatGetsThereSetsTheHeldButtons) {
  struct Row {
    int16_t button;
    bool right;
  } rows[] = {{1, false}, {2, true}, {4, false}};
  for (const Row& r : rows) {
    // Cleared between rows, so that RightMouseHeld left by button 2 cannot pass for the result of
    // button 4.
    frmHalcyra::ClearMouseDown();
    run(1, 1, r.button);
    EXPECT_TRUE(MouseHeld) << r.button;
    EXPECT_EQ(RightMouseHeld, r.right) << r.button;
  }
}

TEST_F(MouseDown, TheMenuEndsEveryPressButTheOneThatPicksACharacter) {
  InitMenuLayout();
  SetMenuScreen("Menu_SelectChar");
  game::updateMenuElementRange();
  run(5, 5);
  EXPECT_EQ(laterBlockSaw, 0);
  MenuRunning = false;  // what picking a character leaves behind
  run(5, 5);
  EXPECT_EQ(laterBlockSaw, 1);
}

TEST_F(MouseDown, WithTheMapEditorOpenEveryPressFirstCopiesTheMapForUndo) {
  core::createMapStore();
  MaxPlayers = 1;
  Player.assign(2, PlayerRec{});
  LocalPlayerIndex = 1;
  Player[1].Map = 3;
  Map[3].CreateGrid(4, 3);
  Map[3].Tile(2, 1).Ground = 77;
  InMapEditor = true;
  frmHalcyra::Form_MouseDown(2, 0, 900, 700);
  EXPECT_EQ(MapBackup[1].GridCols(), 4);
  EXPECT_EQ(MapBackup[1].Tile(2, 1).Ground, 77);
  InMapEditor = false;
  // With the editor closed the live tile changes before the press. The backup still reading 77
  // shows that no new copy was made and that it does not share its tiles with Map[3].
  Map[3].Tile(2, 1).Ground = 5;
  frmHalcyra::Form_MouseDown(1, 0, 900, 700);
  EXPECT_EQ(MapBackup[1].Tile(2, 1).Ground, 77);
}

}  // namespace
