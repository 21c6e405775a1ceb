// A client started as the program starts it, on a loopback sample world with
// its timers stopped, and the road into the game under an account: the ground
// of the tests that play the sample world as a staff member.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "game/frame_driver.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"
#include "support/loopback.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"
#include "testserver/world_server.h"
#include "testserver/world_trade.h"

namespace testsupport {

// Every free slot of the first `last` holds a sword.
inline void fill(testserver::WorldBag& goods, int last) {
  for (int s = 1; s <= last; ++s)
    if (goods[static_cast<size_t>(s)].item == 0) goods[static_cast<size_t>(s)] = {2, 1};
}

class StaffWorldFixture : public ::testing::Test {
 protected:
  static bool waitFor(const std::function<bool()>& done) { return testsupport::waitFor(done, 5000); }

  void SetUp() override {
    ResetClientState();
    testsupport::startClientAsTheProgramDoes(folder);
    MenuRunning = true;
    world.setBotInterval(0);
    world.setWeatherInterval(0);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    game::frameDriver().stop();
    testsupport::stopClient();
    if (frmHalcyra::exists()) frmHalcyra::destroy();
    ResetClientState();
    ClearTextureStates();
    D3DDevice.reset();
  }
  // Logs in under the account, makes a character of the class and enters the game.
  bool enterAs(const std::string& account, int32_t classIndex = 0) {
    SendData("givemethemax" + END);
    if (!waitFor([] { return MaxInfoReceived; })) return false;
    SendLogin(account, "haslo");
    if (!waitFor([] { return LocalPlayerIndex == 1; })) return false;
    std::array<int32_t, 25> look{};
    look[0] = 1;  // gender
    look[1] = classIndex;
    look[2] = 1;  // the slot
    if (!SendAddChar("Wojmir", look)) return false;
    if (!waitFor([] { return CharacterList[1].Name == "Wojmir"; })) return false;
    SendUseChar(1);
    if (!waitFor([] { return GameRunning && !AwaitingMap; })) return false;
    server.clearReceived();
    return true;
  }
  // Steps from tile to tile as the movement sends them; the world takes each.
  bool walk(const std::vector<std::pair<int, int>>& path) {
    for (auto [x, y] : path) {
      const int dx = x - GetPlayerX(LocalPlayerIndex), dy = y - GetPlayerY(LocalPlayerIndex);
      const int dir = dy < 0 ? 0 : dy > 0 ? 1 : dx < 0 ? 2 : 3;
      SetPlayerX(LocalPlayerIndex, x);
      SetPlayerY(LocalPlayerIndex, y);
      testsupport::sendAsClient("1", {std::to_string(dir), "1", std::to_string(x), std::to_string(y), "0", "0"});
      if (!waitFor([&, x = x, y = y] { return world.localPlayer().look.x == x && world.localPlayer().look.y == y; }))
        return false;
    }
    return true;
  }
  // How many lines of the chat read the text.
  static int chatCount(const std::string& utf8) {
    const std::string wanted = platform::cp(utf8);
    return static_cast<int>(
        std::count_if(ChatLog.begin(), ChatLog.end(), [&](const ChatLineRec& l) { return l.Text == wanted; }));
  }

  testsupport::TempProgramFolder folder;
  testserver::TestServer server;
  testserver::WorldServer world{server};
};

}  // namespace testsupport
