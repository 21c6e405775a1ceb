/*
 * Sends key codes to the main window's key handlers and checks the global state and the packets
 * that result. Presses carry the repeat detection, while the walk tick, the staff panels, the
 * turning and the hot scripts are driven by releases; the character handler is tested apart. The
 * handlers read the access level, the facing, the movement keys and AwaitingMap from globals, so
 * the fixture sets a known player, hides both panels and puts a fake clock at 100000 before each
 * test.
 */
#include "mainwindow/keyboard_events.h"

#include <gtest/gtest.h>

#include "core/modGameLogic.h"
#include "mainwindow/menu_fixture.h"
#include "platform/clock.h"
#include "quest/frmAdmin.h"
#include "quest/frmPanelPomocnika.h"

namespace {

using namespace menutest;

class KeyEvents : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    MenuRunning = false;
    frmAdmin::Hide();
    frmPanelPomocnika::Hide();
    MaxPlayers = 2;
    Player.assign(3, PlayerRec{});
    LocalPlayerIndex = 1;
    SetPlayerName(1, "Gracz");
    // The movement keys are W, S, A and D by code; the tests below press these numbers directly.
    MoveKeyUp = 87;
    MoveKeyDown = 83;
    MoveKeyLeft = 65;
    MoveKeyRight = 68;
    clock.set(100000);
  }
  void down(int16_t key) { frmHalcyra::Form_KeyDown(key, 0); }
  void up(int16_t key) { frmHalcyra::Form_KeyUp(key, 0); }
  platform::FakeClock clock;
};

TEST_F(KeyEvents, APressSoonAfterTheLastOfTheSameKeyCountsAsARepeat) {
  struct Row {
    uint32_t gap;
    bool repeated;
  } rows[] = {{400, true}, {500, true}, {600, false}};
  for (const Row& r : rows) {
    // Forgets the key of the row before, so each row starts with a first press that has nothing to
    // repeat.
    frmHalcyra::ClearKeyboardEvents();
    for (int i = 0; i < 3; ++i) {
      down(65);
      clock.advance(r.gap);
    }
    EXPECT_EQ(KeyRepeated, r.repeated) << r.gap;
  }
  // Another key in between leaves the repeat and its tick alone.
  const int32_t tick = LastKeyDownTick;
  // The last row moved the clock 600 ms past its final press, so a tick rewritten by this key
  // would differ from the saved one.
  down(66);
  EXPECT_EQ(KeyRepeated, false);
  EXPECT_EQ(LastKeyDownTick, tick);
}

TEST_F(KeyEvents, ReleasingTheKeyOfTheFacingRecordsTheTickEvenDuringAMapTransfer) {
  SetPlayerDir(1, 0);
  // Facing 0 goes with MoveKeyUp (87), so releasing 65 leaves the tick at 0 and releasing 87 sets
  // it.
  up(65);  // left while facing up
  EXPECT_EQ(WalkKeyUpTick, 0);
  AwaitingMap = true;
  up(87);
  EXPECT_EQ(WalkKeyUpTick, 100000);
}

TEST_F(KeyEvents, StaffPanelsOpenByAccessLevel) {
  struct Row {
    uint8_t access;
    bool guard, admin;
  } rows[] = {{0, false, false}, {1, true, false}, {2, true, true}};
  for (const Row& r : rows) {
    frmAdmin::Hide();
    frmPanelPomocnika::Hide();
    SetPlayerAccess(1, r.access);
    up(122);
    up(123);
    EXPECT_EQ(frmPanelPomocnika::Visible, r.guard) << int(r.access);
    EXPECT_EQ(frmAdmin::Visible, r.admin) << int(r.access);
  }
  // The access level is still 2 from the last row, so it is the transfer that keeps the panel
  // shut.
  AwaitingMap = true;
  frmAdmin::Hide();
  up(123);
  EXPECT_FALSE(frmAdmin::Visible);
}

TEST_F(KeyEvents, HomeTurnsAStandingPlayerClockwise) {
  SetPlayerDir(1, 1);
  std::vector<int> facings;
  for (int i = 0; i < 4; ++i) {
    up(36);
    facings.push_back(GetPlayerDir(1));
  }
  // From 1 the turns go to 2, 0, 3 and back to 1, a full circle in four releases, so the refused
  // turn below also starts at 1.
  EXPECT_EQ(facings, (std::vector<int>{2, 0, 3, 1}));
  Player[1].MoveState = 1;  // walking
  up(36);
  EXPECT_EQ(GetPlayerDir(1), 1);
}

TEST_F(KeyEvents, EnterReachesNothingAfterTextEntry) {
  int16_t code = 13;
  // The code goes in by reference and the handler swallows a key by writing 0 to it: 13 comes back
  // as 0, 'a' unchanged.
  frmHalcyra::Form_KeyPress(code);
  EXPECT_EQ(code, 0);
  code = 'a';
  frmHalcyra::Form_KeyPress(code);
  EXPECT_EQ(code, 'a');
}

TEST_F(KeyEvents, NavigationKeysRunTheHotScripts) {
  connect();
  // Four releases give three packets, so the exact list also shows that one of these keys sends no
  // script.
  for (const int16_t key : {33, 35, 34, 36}) up(key);
  EXPECT_EQ(sent(), (Strings{"hotscript|1", "hotscript|3", "hotscript|4"}));
}

}  // namespace
