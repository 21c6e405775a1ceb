// The client's own connection and dispatcher against the sample world, as far
// as the client reads the menu's packets today.
#include "support/loopback.h"
#include "testserver/world_server.h"

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "mainwindow/client_state.h"
#include "game/menu_layout.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "testserver/test_server.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testserver::TestServer;
using testserver::WorldServer;

using testsupport::waitFor;

// The client's state and hooks are globals, so each test resets them and connects afresh over
// loopback.
class ClientInSampleWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    net::clientHooks().HandlePacket = [](const std::string& packet) { HandleData(packet); };
    MenuRunning = true;
    world.setBotInterval(0);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    // Closed while the hooks are still set; they are global and would otherwise outlive the test.
    Socket().close();
    net::clientHooks() = {};
  }
  TestServer server;
  // Holds a reference to the server, so it must stay declared after it.
  WorldServer world{server};
};

TEST_F(ClientInSampleWorld, TheClientTakesTheLimitsTheLoginAndANewCharactersListing) {
  SendData("givemethemax" + END);
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  EXPECT_EQ(Player.size(), 51u);
  EXPECT_EQ(MapItem.size(), 21u);

  SendLogin("gracz", "haslo");
  // The listing follows "loginok", so once this caption shows, the player index is set too.
  ASSERT_TRUE(waitFor([] { return GuiElement[11].Caption == "Pusty slot"; }));
  EXPECT_EQ(LocalPlayerIndex, 1);
  EXPECT_EQ(GuiElement[20].Caption, "Pusty slot");

  // The class, look[1], stays 0, which the caption below shows as "Wojownik".
  std::array<int32_t, 25> look{};
  look[0] = 1;  // gender
  look[2] = 1;  // the slot
  ASSERT_TRUE(SendAddChar("Rycerz", look));
  // Waits for any change, so that a wrong caption fails below with its text instead of timing out.
  ASSERT_TRUE(waitFor([] { return GuiElement[11].Caption != "Pusty slot"; }));
  EXPECT_EQ(GuiElement[11].Caption, "Rycerz (poziom: 1) - Wojownik");
  EXPECT_EQ(GuiElement[21].Caption, "X");
  EXPECT_TRUE(server.received().back().prefixOk);
}

TEST_F(ClientInSampleWorld, AClientThatComesBackKeepsItsSeedAndIsStillUnderstood) {
  SendData("givemethemax" + END);
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  ASSERT_FALSE(PacketSeed.empty());
  // Back to the login screen closes the connection; the seed stays.
  CloseGameConnection();
  // Until the server has dropped the old connection, waitForClient could be satisfied by it.
  ASSERT_TRUE(waitFor([this] { return !server.hasClient(); }));
  ConnectGameServer();
  ASSERT_TRUE(waitFor([] { return IsConnected(); }));
  ASSERT_TRUE(server.waitForClient());
  // The first packet on the new connection: its prefix can only come from the kept seed.
  SendLogin("gracz", "haslo");
  ASSERT_TRUE(waitFor([] { return LocalPlayerIndex == 1; }));
  EXPECT_TRUE(server.received().back().prefixOk);
}

}  // namespace
