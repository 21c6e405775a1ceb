// From the login to the game against the test server: "ingame" starts the
// game frames, the map is checked, sent and saved, and the game ends when the
// server closes the connection.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <filesystem>

#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "game/frame_driver.h"
#include "game/game_loop.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/process_exit.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using testserver::ReceivedPacket;
using testserver::TestServer;
using Strings = std::vector<std::string>;

bool waitFor(const std::function<bool()>& done) { return testsupport::waitFor(done, 5000); }

MapRec serverMap() {
  MapRec m;
  m.Name = core::fixedText("Trakt", 40);
  m.Revision = 3;
  m.Music = core::fixedText("trakt.wav", 40);
  m.MaxX = 24;
  m.MaxY = 18;
  m.CreateGrid(25, 19);
  // Ground is different on each cell: y stays below 19, so x * 19 + y never repeats (column 1, row
  // 0 gives 19, column 24, row 18 gives 474). Swapped or shifted tiles would therefore show when
  // the saved file is compared.
  for (int y = 0; y <= 18; ++y)
    for (int x = 0; x <= 24; ++x) {
      m.Tile(x, y).Ground = x * 19 + y;
      m.Tile(x, y).GroundSet = static_cast<uint8_t>(y);
    }
  m.Npc[1] = 2;
  return m;
}

class EnteringTheGame : public ::testing::Test {
 protected:
  // The port can be read only once the server listens, so it goes to the socket last. The maps
  // folder has to exist before a test saves or receives map 5.
  void SetUp() override {
    ResetClientState();
    net::clientHooks().HandlePacket = &HandleData;
    core::createMapStore();
    std::filesystem::create_directories(folder.file("maps"));
    platform::setEndProcessHandler([this](int code) { ended = code; });
    ASSERT_TRUE(server.listen());
    InitGameConnection();
    PacketSeed.clear();
    Socket().RemotePort = server.port();
  }
  // The end handler captures this fixture, so it is taken out before the fixture goes away.
  void TearDown() override {
    net::clientHooks() = {};
    platform::setEndProcessHandler({});
    Socket().close();
    frmHalcyra::destroy();  // "ingame" showed it
    ResetClientState();
  }
  // The server's side of the exchange.
  void script(int32_t revision) {
    // Each handler answers one request, and the client's reaction brings the next: acclogin,
    // usechar, then needmap.
    server.onPacket("acclogin", [](const ReceivedPacket&, TestServer& s) {
      s.send("maxinfo",
             {"Tarvolis", "10", "20", "30", "5", "40", "45", "50", "0", "0", "3", "4", "1", "0", "0", "0", "0", "5"});
      s.send("loginok", {"1"});
    });
    // revision is captured by value because the handler runs long after script() has returned.
    server.onPacket("usechar", [revision](const ReceivedPacket&, TestServer& s) {
      s.send("ingame");
      s.send("checkformap", {"5", std::to_string(revision)});
    });
    server.onPacket("needmap", [this](const ReceivedPacket& p, TestServer& s) {
      // A "no" ends the exchange here: neither map data nor "mapdone" follows, so AwaitingMap
      // stays set.
      if (p.fields != Strings{"yes"}) return;
      s.send("mapdata", testsupport::mapDataFields(5, sent));
      s.send("mapitemdata", Strings(9 * 50, "0"));
      s.send("mapnpcdata", {"2", "4", "5", "1", "0", "0", "0"});
      s.send("mapdone");
    });
  }
  // Each step waits for the state the next one needs: a connection before the login, then the
  // player index 1 from "loginok" before the character is picked.
  void logInAndPick() {
    ConnectGameServer();
    ASSERT_TRUE(waitFor([] { return IsConnected(); }));
    ASSERT_TRUE(SendLogin("gracz", "haslo"));
    ASSERT_TRUE(waitFor([] { return LocalPlayerIndex == 1; }));
    SendUseChar(1);
  }
  testsupport::TempProgramFolder folder;
  TestServer server;
  MapRec sent = serverMap();
  // Starts at -1 so that an exit code of 0 can only come from the end handler.
  int ended = -1;
};

TEST_F(EnteringTheGame, AMissingMapIsReceivedSavedAndTheGameEndsWithTheConnection) {
  script(3);
  logInAndPick();
  ASSERT_TRUE(waitFor([] { return GameRunning && GameLoopStarted; }));
  // The NPC number 2 comes from "mapnpcdata", so the wait cannot pass before the map exchange has
  // begun, even if AwaitingMap is still clear.
  ASSERT_TRUE(waitFor([] { return MapNpc[1].Num == 2 && !AwaitingMap; }));
  EXPECT_EQ(server.receivedNames(), (Strings{"acclogin", "usechar", "needmap"}));
  EXPECT_EQ(server.received()[2].fields, Strings{"yes"});
  EXPECT_EQ(Map[5].Name, sent.Name);
  EXPECT_EQ(folder.read("maps/map5.dat"), core::encodeMapFile(sent));

  server.disconnectClient();
  ASSERT_TRUE(waitFor([this] { return ended == 0; }));
  EXPECT_FALSE(GameRunning);
}

TEST_F(EnteringTheGame, AMapOfTheSameRevisionIsNotSentAgain) {
  // The stored map has revision 3, the same as script(3) announces, so the client answers "no".
  Map[5] = sent;
  ASSERT_TRUE(SaveMap(5, ""));
  const std::string before = folder.read("maps/map5.dat");
  script(3);
  logInAndPick();
  ASSERT_TRUE(waitFor([this] { return server.received().size() >= 3; }));
  // Keeps the exchange running a little longer, so that a surplus request would still arrive and
  // be seen in the list of names.
  TestServer::pump(100);
  EXPECT_EQ(server.receivedNames(), (Strings{"acclogin", "usechar", "needmap"}));
  EXPECT_EQ(server.received()[2].fields, Strings{"no"});
  EXPECT_TRUE(AwaitingMap);  // until the server's "mapdone"
  EXPECT_EQ(folder.read("maps/map5.dat"), before);
}

}  // namespace
