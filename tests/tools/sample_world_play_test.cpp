// The client as a player uses it on the sample world, offscreen: logging in,
// creating a character, entering the game and walking, with the position
// found again on the server.
#include "support/loopback.h"
#include "testserver/world_server.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <filesystem>
#include <functional>

#include "actions/action_timers.h"
#include "core/interface_state.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "core/world_state.h"
#include "dispatch/modHandleData.h"
#include "mainwindow/client_state.h"
#include "game/game_loop.h"
#include "game/modDeviceUpkeep.h"
#include "game/movement_keys.h"
#include "game/frame_driver.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/keyboard_state.h"
#include "platform/process_exit.h"
#include "platform/text.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modTextures.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using testserver::WorldServer;

constexpr int VkRight = 39;

bool waitFor(const std::function<bool()>& done) { return testsupport::waitFor(done, 5000); }

class PlayingTheSampleWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    testsupport::startClientAsTheProgramDoes(folder);
    MoveKeyRight = VkRight;
    clock.set(100000);
    MenuRunning = true;
    world.setBotInterval(0);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    platform::setKeyDown(VkRight, false);
    game::frameDriver().stop();
    render::recordQuads(nullptr);
    Socket().close();
    net::clientHooks() = {};
    frmHalcyra::destroy();  // "ingame" showed it
    platform::setEndProcessHandler({});
    ResetClientState();
    ClearTextureStates();
    D3DDevice.reset();
  }
  // Game passes 31 ms apart on the fake clock, with the server's packets
  // delivered between them.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(31);
      GameFrame();
      TestServer::pump(1);
    }
  }
  testsupport::TempProgramFolder folder;
  platform::FakeClock clock;
  TestServer server;
  WorldServer world{server};
};

TEST_F(PlayingTheSampleWorld, ANewCharacterEntersTheMeadowAndWalksEastAsTheServerSees) {
  SendData("givemethemax" + END);
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  // A first visit: no map of the meadow in the store or on disk.
  ASSERT_EQ(Map[1].MaxX, 0);
  ASSERT_TRUE(testsupport::logInCreateAndEnter(waitFor));
  ASSERT_EQ(GetPlayerMap(LocalPlayerIndex), 1);
  EXPECT_EQ(platform::trim(Map[1].Name), "Polana");
  // Where the server placed the new character, though its first record came before the map.
  EXPECT_EQ(GetPlayerX(LocalPlayerIndex), world.localPlayer().look.x);
  EXPECT_EQ(GetPlayerY(LocalPlayerIndex), world.localPlayer().look.y);
  // The world's weather came with the map: a rainy night, the forest in fog.
  EXPECT_EQ(TimeOfDay, 1);
  EXPECT_EQ(ServerWeather, 1);
  EXPECT_EQ(RainCount, 150);
  EXPECT_EQ(Map[1].Weather, 0);
  EXPECT_EQ(Map[2].Weather, 7);

  // The first frame draws the meadow with the player on it.
  std::vector<render::DrawnQuad> quads;
  render::recordQuads(&quads);
  frames(1);
  render::recordQuads(nullptr);
  int tiles = 0, figures = 0;
  for (const auto& q : quads) {
    tiles += q.slot == 101;
    figures += q.slot == 113;
  }
  EXPECT_GT(tiles, 25 * 19);
  EXPECT_GT(figures, 0);

  const int startX = GetPlayerX(LocalPlayerIndex);
  const int y = GetPlayerY(LocalPlayerIndex);
  platform::setKeyDown(VkRight, true);
  frames(40);  // 3 pixels a frame: about three tiles
  platform::setKeyDown(VkRight, false);
  frames(3);
  const int endX = GetPlayerX(LocalPlayerIndex);
  EXPECT_GE(endX, startX + 2);
  ASSERT_TRUE(waitFor([&] { return world.localPlayer().look.x == endX; }));
  EXPECT_EQ(world.localPlayer().look.y, y);
  EXPECT_EQ(world.localPlayer().look.map, 1);
}

}  // namespace
