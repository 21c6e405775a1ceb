// A small world for the walking tests: ten player slots, the local player on
// map 1 (10 x 10 tiles, all walkable) at tile (5, 5), the arrow keys as the
// movement keys, the window active and a fake clock.
#pragma once

#include <gtest/gtest.h>

#include "actions/action_timers.h"
#include "actions/key_actions.h"
#include "client_wiring.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "dispatch/modHandleData.h"
#include "game/movement_keys.h"
#include "gui/input_box.h"
#include "gui/scripted_window.h"
#include "mainwindow/client_state.h"
#include "mainwindow/keyboard_events.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/keyboard_state.h"

namespace testsupport {

constexpr int VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40;

class WalkWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    wiring::fillClientHooks();
    platform::setInputFocus(true);
    clock.set(100000);
    MaxPlayers = 10;
    MaxItems = 20;
    MaxSpells = 40;
    core::createLimitTables();
    for (int n = 1; n <= MaxPlayers; ++n) ClearPlayer(n);
    core::createMapStore();
    Map[1].MaxX = 9;
    Map[1].MaxY = 9;
    Map[1].CreateGrid(10, 10);
    MoveKeyLeft = VkLeft;
    MoveKeyUp = VkUp;
    MoveKeyRight = VkRight;
    MoveKeyDown = VkDown;
    LocalPlayerIndex = 1;
    place(1, 5, 5);
    SetPlayerClass(1, 1);
  }
  void TearDown() override {
    wiring::emptyClientHooks();
    ResetClientState();
  }

  // Player n online on map 1 at (x, y).
  static void place(int n, int x, int y) {
    SetPlayerName(n, "Gracz" + std::to_string(n));
    SetPlayerMap(n, 1);
    SetPlayerX(n, x);
    SetPlayerY(n, y);
  }
  static PlayerRec& me() { return Player[1]; }
  static void hold(int key, bool down = true) { platform::setKeyDown(key, down); }
  // The movement step alone, 31 ms apart.
  void frame() {
    game::movementStep();
    clock.advance(31);
  }

  platform::FakeClock clock;
};

}  // namespace testsupport
