// Game state as at start with two player slots, the local player in slot 1
// and the random numbers from a fixed seed: the ground for rolling and drawing
// a player's looks.
#pragma once

#include <gtest/gtest.h>

#include "core/modTypes.h"
#include "mainwindow/client_state.h"
#include "platform/random.h"

namespace testsupport {

class TwoPlayers : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetGameState();
    ResetClientState();
    MaxPlayers = 2;
    Player.assign(3, PlayerRec{});
    LocalPlayerIndex = 1;
    platform::seedRandom(20240611);
  }
  void TearDown() override { platform::setRandomSource({}); }
  static PlayerRec& me() { return Player[1]; }
};

}  // namespace testsupport
