// The client against the test server over a real loopback connection.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>

#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "dispatch/game_limits.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/seam_log.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using Strings = std::vector<std::string>;

bool waitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < timeoutMs) TestServer::pump(2);
  return done();
}

class Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetGameState();
    dispatch::resetGameLimits();
    ClearMenuLayout();
    game::resetMenuRequests();
    platform::clearSeamCalls();
    MenuRunning = true;
    ASSERT_TRUE(server.listen());
    InitGameConnection();
    PacketSeed.clear();
    Socket().RemotePort = server.port();
    ConnectGameServer();
    ASSERT_TRUE(waitFor([] { return IsConnected(); }));
    ASSERT_TRUE(server.waitForClient());
  }
  void TearDown() override { Socket().close(); }
  TestServer server;
};

std::string framed(const std::string& text) { return std::string("1234plainmsg") + '\0' + text + '\xED'; }

const std::string NameOk = std::string("1234checknameok") + '\xED';

TEST_F(Loopback, TheStreamIsCutAtEveryEndMarker) {
  // Each case ends with a status line and a screen switch from two different
  // packets, so a packet that was lost or merged into another shows.
  struct Expected {
    std::string status;
    bool nameAccepted;
  };
  struct Case {
    const char* what;
    Strings chunks;                   // sent one after another, the client reading in between
    std::vector<Expected> afterEach;  // the state after each chunk
  } cases[] = {
      {"two packets in one read", {framed("a") + NameOk}, {{"a", true}}},
      {"a packet split across reads",
       {framed("abc").substr(0, 9), framed("abc").substr(9) + NameOk},
       {{"", false}, {"abc", true}}},
      {"empty pieces are dropped", {std::string("\xED") + framed("ab") + "\xED" + NameOk}, {{"ab", true}}},
      {"an unfinished packet waits for the next data",
       {framed("x").substr(0, 14), "yz\xED"},
       {{"", false}, {"xyz", false}}},
  };
  for (const auto& c : cases) {
    RecvBuffer.clear();
    game::resetMenuRequests();
    OnMenuCreateChar2 = false;
    for (size_t i = 0; i < c.chunks.size(); ++i) {
      server.sendRaw(c.chunks[i]);
      const Expected& expected = c.afterEach[i];
      waitFor([&] { return MenuStatusText == expected.status && OnMenuCreateChar2 == expected.nameAccepted; }, 500);
      TestServer::pump(20);
      EXPECT_EQ(MenuStatusText, expected.status) << c.what << ", after chunk " << i;
      EXPECT_EQ(OnMenuCreateChar2, expected.nameAccepted) << c.what << ", after chunk " << i;
    }
    EXPECT_TRUE(RecvBuffer.empty()) << c.what;
  }
}

TEST_F(Loopback, LoginGoesFromTheLimitsToTheCharacterList) {
  server.setSeed(77);
  server.onPacket("givemethemax", [](const auto&, TestServer& s) {
    s.send("maxinfo",
           {"Tarvolis", "8", "10", "10", "10", "10", "45", "20", "0", "0", "2", "2", "1", "0", "0", "0", "0", "4"});
  });
  server.onPacket("acclogin", [](const testserver::ReceivedPacket& p, TestServer& s) {
    if (p.fields.size() < 2 || p.fields[0] != "jan" || p.fields[1] != "haslo") return s.send("plainmsg", {"refused"});
    s.setSeed(78);
    s.send("loginok", {"2"});
    Strings chars = {"Wojo", "Wojownik", "12"};
    while (chars.size() < 30) chars.insert(chars.end(), {"", "", "0"});
    s.send("allchars", chars);
  });

  SendData("givemethemax" + END);
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  EXPECT_EQ(Player.size(), 9u);
  EXPECT_EQ(Item.size(), 11u);
  EXPECT_EQ(MapItem.size(), 21u);

  SendLogin(" jan ", "haslo");
  ASSERT_TRUE(waitFor([] { return !GuiElement[11].Caption.empty(); }));
  EXPECT_EQ(LocalPlayerIndex, 2);
  EXPECT_EQ(Player[2].Party.Members.size(), 5u);
  EXPECT_EQ(GuiElement[11].Caption, "Wojo (poziom: 12) - Wojownik");
  EXPECT_EQ(GuiElement[12].Caption, "Pusty slot");
  EXPECT_EQ(PacketSeed, "78");
  EXPECT_EQ(MenuStatusText, "Pobieram dane gry...");

  ASSERT_EQ(server.receivedNames(), (Strings{"givemethemax", "acclogin"}));
  // The first packet carries the default seed's prefix, the login the prefix of the limits packet's seed.
  EXPECT_EQ(server.received()[0].raw.substr(0, TestServer::expectedPrefix(0).size()), TestServer::expectedPrefix(0));
  EXPECT_EQ(server.received()[1].raw.substr(0, TestServer::expectedPrefix(77).size()), TestServer::expectedPrefix(77));
  EXPECT_TRUE(server.received()[1].prefixOk);
  EXPECT_EQ(server.received()[1].fields, (Strings{"jan", "haslo", "1", "0", "0", "343", ""}));
}

TEST_F(Loopback, AFloodWithoutEndMarkerDropsTheConnectionAndTheBuffer) {
  net::receiveBytes(std::string(net::RecvBufferLimit, 'x'));
  EXPECT_EQ(RecvBuffer.size(), net::RecvBufferLimit);  // at the limit, still kept
  EXPECT_TRUE(IsConnected());
  net::receiveBytes("y");
  EXPECT_TRUE(RecvBuffer.empty());
  EXPECT_FALSE(IsConnected());
}

TEST_F(Loopback, IsPlayerOnlineAsksForANameInsideTheTable) {
  server.send("maxinfo", {"T", "4", "1", "1", "1", "1", "1", "1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "2"});
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  SetPlayerName(4, "Ola");
  EXPECT_FALSE(IsPlayerOnline(0));
  EXPECT_FALSE(IsPlayerOnline(1));
  EXPECT_TRUE(IsPlayerOnline(4));
  EXPECT_FALSE(IsPlayerOnline(5));
}

}  // namespace
