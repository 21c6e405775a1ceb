// A reset after a played road leaves the client as a fresh start: the same
// road played again sends the same bytes and draws the same first frame.
#include "mainwindow/client_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "actions/action_timers.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "game/frame_driver.h"
#include "game/game_loop.h"
#include "game/menu_layout.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/keyboard_state.h"
#include "render/modDirect3D.h"
#include "support/loopback.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"
#include "testserver/world_server.h"

namespace {

using testserver::TestServer;
using testserver::WorldServer;

constexpr int VkRight = 39;

bool waitFor(const std::function<bool()>& done) { return testsupport::waitFor(done, 5000); }

struct Road {
  std::vector<std::string> sent;      // every packet the server received, prefix included
  std::vector<uint32_t> firstFrame;   // the back buffer after the first game frame
  int endMap = 0;
};

// Log in, create a character, enter the meadow, walk east into the forest.
// Each road starts on a new program folder and a new server: only the
// client's memory can carry anything from one road to the next.
void playRoad(Road& road) {
  testsupport::TempProgramFolder folder;
  platform::FakeClock clock;
  clock.set(100000);
  testsupport::startClientAsTheProgramDoes(folder);
  MoveKeyRight = VkRight;
  MenuRunning = true;

  TestServer server;
  WorldServer world{server};
  world.setBotInterval(0);
  ASSERT_TRUE(server.listen());
  ASSERT_TRUE(testsupport::connectToTestServer(server));
  auto frame = [&] {
    clock.advance(31);
    GameFrame();
    TestServer::pump(1);
  };

  SendData("givemethemax" + END);
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  ASSERT_TRUE(testsupport::logInCreateAndEnter(waitFor));
  frame();
  road.firstFrame.assign(D3DDevice->backBuffer(), D3DDevice->backBuffer() + 1024 * 768);

  platform::setKeyDown(VkRight, true);
  for (int i = 0; i < 1500 && GetPlayerMap(LocalPlayerIndex) == 1; ++i) frame();
  for (int i = 0; i < 200 && (GetPlayerMap(LocalPlayerIndex) == 1 || AwaitingMap); ++i) frame();
  platform::setKeyDown(VkRight, false);
  for (int i = 0; i < 5; ++i) frame();
  road.endMap = GetPlayerMap(LocalPlayerIndex);
  TestServer::pump(20);
  for (const auto& p : server.received()) road.sent.push_back(p.raw);

  game::frameDriver().stop();
  Socket().close();
  net::clientHooks() = {};
  frmHalcyra::destroy();  // "ingame" showed it
  D3DDevice.reset();
}

TEST(ClientReset, APlayedRoadRunAgainAfterAResetSendsTheSameBytesAndDrawsTheSameFirstFrame) {
  ResetClientState();
  Road first, second;
  playRoad(first);
  ResetClientState();
  playRoad(second);
  ResetClientState();
  ASSERT_EQ(first.endMap, 2) << "the road did not reach the forest";
  EXPECT_EQ(second.endMap, first.endMap);
  EXPECT_GT(first.sent.size(), 20u);
  EXPECT_EQ(second.sent, first.sent);
  ASSERT_EQ(second.firstFrame.size(), first.firstFrame.size());
  EXPECT_TRUE(second.firstFrame == first.firstFrame) << "the first game frame differs";
}

}  // namespace
