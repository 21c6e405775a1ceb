// The client as a player uses it on the sample world, offscreen: logging in,
// creating a character, entering the game and walking, with the position
// found again on the server.
#include "support/loopback.h"
#include "testserver/world_server.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <tuple>

#include "actions/action_timers.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "core/world_state.h"
#include "dispatch/modHandleData.h"
#include "game/frame_driver.h"
#include "game/game_loop.h"
#include "game/modDeviceUpkeep.h"
#include "game/movement_keys.h"
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/keyboard_state.h"
#include "platform/process_exit.h"
#include "platform/text.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"
#include "support/gui_state.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"
#include "testserver/world_npcs.h"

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
    world.npcs().setInterval(0);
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

TEST_F(PlayingTheSampleWorld, TheBagHoldsTheWorldsItemsAndShowsTheWornOnesAndATooltip) {
  SendData("givemethemax" + END);
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  ASSERT_TRUE(testsupport::logInCreateAndEnter(waitFor));
  const int32_t me = LocalPlayerIndex;
  ASSERT_TRUE(waitFor([me] { return GetPlayerWeaponSlot(me) == 7; }));
  EXPECT_EQ(std::tuple(GetPlayerInvItemNum(me, 1), GetPlayerInvItemValue(me, 1)), std::tuple(1, 250));
  EXPECT_EQ(GetPlayerInvItemNum(me, 2), 2);
  EXPECT_EQ(std::tuple(GetPlayerEquipSlot6(me), GetPlayerEquipSlot13(me)), std::tuple(5, 4));

  gui::testing::bagWindow().InvWindow = true;
  gui::testing::bankWindow().InvRow[1].Hover = 1;  // the pointer over the sword
  std::vector<render::DrawnQuad> quads;
  std::vector<render::DrawnText> texts;
  render::recordQuads(&quads);
  render::recordTexts(&texts);
  frames(1);
  render::recordQuads(nullptr);
  render::recordTexts(nullptr);
  int redMarks = 0;
  const float gridX = static_cast<float>(bagOriginX() + 190), gridY = static_cast<float>(bagOriginY() + 50);
  for (const auto& q : quads) {  // on the bag's grid
    redMarks += q.slot == 0 && q.w == 32 && q.h == 32 && q.x >= gridX && q.y >= gridY && q.x < gridX + 144 && q.y < gridY + 216 &&
                static_cast<uint32_t>(q.argb) == 0x78FF0000u;
  }
  EXPECT_EQ(redMarks, 3) << "the axe, the shield and the ring are worn";
  const auto drew = [&](const std::string& t) {
    return std::any_of(texts.begin(), texts.end(), [&](const render::DrawnText& d) { return d.text == t; });
  };
  EXPECT_TRUE(drew(platform::cp("Mityczny Miecz +3")));
  EXPECT_TRUE(drew("Atak: 8"));
  EXPECT_TRUE(drew("15 Krytycznych"));
}

TEST_F(PlayingTheSampleWorld, TheMeadowsNpcsWalkDieAndLeaveRemainsAndTheRingComesAndGoes) {
  SendData("givemethemax" + END);
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  ASSERT_TRUE(testsupport::logInCreateAndEnter(waitFor));
  // The list came with the map, the hit points after it.
  ASSERT_TRUE(waitFor([] { return MapNpc[5].MaxHP > 0; }));
  for (const testserver::WorldNpc& n : world.npcs().npcs()) {
    const MapNpcRec& m = MapNpc[static_cast<size_t>(n.slot)];
    EXPECT_EQ(std::tuple(m.Num, m.X, m.Y, m.Size, m.Mage), std::tuple(n.number, n.x, n.y, n.size, n.mage)) << n.slot;
    EXPECT_EQ(m.HP, n.hp) << n.slot;
  }
  EXPECT_EQ(MapNpc[3].MaxHP, 400);

  // The ring is dropped on the road at step 9: it bounces in.
  for (int i = 0; i < 9; ++i) world.npcs().step();
  ASSERT_TRUE(waitFor([] { return MapItem[4].Num == 5; }));
  EXPECT_EQ(std::tuple(MapItem[4].X, MapItem[4].Y, MapItem[4].DropDone, MapItem[4].VanishDone),
            std::tuple(14, 8, false, true));
  // Every step the server takes arrives as a slide toward the NPC's new tile;
  // the ring is taken at step 18 and starts to vanish.
  for (int i = 9; i < 23; ++i) world.npcs().step();
  ASSERT_TRUE(waitFor([this] {
    for (const testserver::WorldNpc& n : world.npcs().npcs()) {
      const MapNpcRec& m = MapNpc[static_cast<size_t>(n.slot)];
      if (m.X != n.x || m.Y != n.y || m.Dir != n.dir) return false;
    }
    return !MapItem[4].VanishDone;
  }));

  // Step 24: the slime in slot 5 dies, leaves remains where it stood and is taken off.
  const testserver::WorldNpc& slime = world.npcs().npcs()[4];
  ASSERT_EQ(slime.slot, 5);
  world.npcs().step();
  ASSERT_TRUE(waitFor([] { return MapNpc[5].Num == 0; }));
  EXPECT_EQ(std::tuple(Corpse[1].Alpha, Corpse[1].NpcNum, Corpse[1].X, Corpse[1].Y, Corpse[1].Size),
            std::tuple(255, 1, slime.x, slime.y, 2));
  // Six steps later it is back at home.
  for (int i = 0; i < 6; ++i) world.npcs().step();
  ASSERT_TRUE(waitFor([] { return MapNpc[5].Num == 1; }));
  EXPECT_EQ(std::tuple(MapNpc[5].X, MapNpc[5].Y), std::tuple(slime.homeX, slime.homeY));
}

}  // namespace
