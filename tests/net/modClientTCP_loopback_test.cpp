// The client against the test server over a real loopback connection.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "mainwindow/client_state.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using Strings = std::vector<std::string>;

using testsupport::waitFor;

// Each test starts from a reset client that is connected to a listening server. Every whole packet
// goes through one hook, which notes it and then dispatches it, so a test can check both how the
// stream was cut and what the packets did to the client's state.
class Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    // Every whole packet is noted on its way to the dispatcher.
    net::clientHooks().HandlePacket = [this](const std::string& packet) {
      handed.push_back(packet);
      HandleData(packet);
    };
    MenuRunning = true;
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    Socket().close();
    // The hook holds this fixture's address, so it must be gone before the fixture is destroyed.
    net::clientHooks() = {};
  }
  // The texts of the "plainmsg" packets handed on so far.
  Strings plainTexts() const {
    // Adding '\0' as a character puts a real zero byte into the string, so a longer packet name
    // that merely begins with plainmsg does not match. The comparison starts after the four bytes
    // in front of the name, and a packet shorter than four bytes would make compare throw.
    const std::string name = std::string("plainmsg") + '\0';
    Strings out;
    for (const auto& p : handed)
      if (p.compare(4, name.size(), name) == 0) out.push_back(p.substr(4 + name.size()));
    return out;
  }
  TestServer server;
  Strings handed;
};

// Four digits stand in the seed's place, then come the name, a zero byte, the text and the end
// byte. With the text "abc" that makes 4 + 8 + 1 + 3 + 1 = 17 bytes.
std::string framed(const std::string& text) { return std::string("1234plainmsg") + '\0' + text + '\xED'; }

// The cuts fall at chosen places. Nine bytes of the split packet end inside its name, after
// "1234plain". The packet with text "x" is 15 bytes long, so its first 14 lack just the end byte,
// and the following "yz" still joins the text to give "xyz".
TEST_F(Loopback, TheStreamIsCutAtEveryEndMarker) {
  struct Case {
    const char* what;
    Strings chunks;                  // sent one after another, the client reading in between
    std::vector<Strings> afterEach;  // packets handed on after each chunk
  } cases[] = {
      {"two packets in one read", {framed("a") + framed("b")}, {{"a", "b"}}},
      {"a packet split across reads", {framed("abc").substr(0, 9), framed("abc").substr(9)}, {{}, {"abc"}}},
      {"empty pieces are dropped", {std::string("\xED") + framed("ab") + "\xED" + framed("cd")}, {{"ab", "cd"}}},
      {"an unfinished packet waits for the next data", {framed("x").substr(0, 14), "yz\xED"}, {{}, {"xyz"}}},
  };
  for (const auto& c : cases) {
    // A case that failed may leave bytes or packets behind, and they would spoil the next one.
    RecvBuffer.clear();
    handed.clear();
    for (size_t i = 0; i < c.chunks.size(); ++i) {
      server.sendRaw(c.chunks[i]);
      const Strings& expected = c.afterEach[i];
      waitFor([&] { return plainTexts().size() >= expected.size(); }, 500);
      // The wait above ends as soon as enough packets are there, at once when none is expected.
      // This extra pumping gives the chunk time to be read and a surplus packet time to show up.
      TestServer::pump(20);
      EXPECT_EQ(plainTexts(), expected) << c.what << ", after chunk " << i;
    }
    // The last chunk of each case ends with the end byte, so nothing may be left over.
    EXPECT_TRUE(RecvBuffer.empty()) << c.what;
  }
}

// The seed changes twice on the way: 77 comes with the limits and shapes the login's prefix, and
// 78 comes with the login's answer and stays as the client's current seed.
TEST_F(Loopback, LoginGoesFromTheLimitsToTheCharacterList) {
  server.setSeed(77);
  server.onPacket("givemethemax", [](const auto&, TestServer& s) {
    s.send("maxinfo",
           {"Tarvolis", "8", "10", "10", "10", "10", "45", "20", "0", "0", "2", "2", "1", "0", "0", "0", "0", "4"});
  });
  server.onPacket("acclogin", [](const testserver::ReceivedPacket& p, TestServer& s) {
    // The name must arrive without the blanks the test types around it. Otherwise the refusal is
    // sent, no caption is filled, and the wait below runs out.
    if (p.fields.size() < 2 || p.fields[0] != "jan" || p.fields[1] != "haslo") return s.send("plainmsg", {"refused"});
    s.setSeed(78);
    s.send("loginok", {"2"});
    // Each character slot takes three texts: name, class and level. The loop adds empty slots of
    // three up to 30 texts, which makes ten slots.
    Strings chars = {"Wojo", "Wojownik", "12"};
    while (chars.size() < 30) chars.insert(chars.end(), {"", "", "0"});
    s.send("allchars", chars);
  });

  SendData("givemethemax" + END);
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  // The tables have one entry more than the limit, so 8 players give 9 entries, indexed up to the
  // limit itself.
  EXPECT_EQ(Player.size(), 9u);
  EXPECT_EQ(Item.size(), 11u);
  EXPECT_EQ(MapItem.size(), 21u);

  SendLogin(" jan ", "haslo");
  // The character list is the last packet of the answer, so once its caption is filled the loginok
  // before it has been handled too.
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
  // For seed 77 the prefix is 77 * 7 + 1013 = 1552.
  EXPECT_EQ(server.received()[1].raw.substr(0, TestServer::expectedPrefix(77).size()), TestServer::expectedPrefix(77));
  EXPECT_TRUE(server.received()[1].prefixOk);
  EXPECT_EQ(server.received()[1].fields, (Strings{"jan", "haslo", "1", "0", "0", "343", ""}));
}

// Bytes go straight into the receive routine, so the sizes are exact and do not depend on how the
// network splits them. Exactly the limit is kept, and one byte more closes the connection and
// empties the buffer.
TEST_F(Loopback, AFloodWithoutEndMarkerDropsTheConnectionAndTheBuffer) {
  net::receiveBytes(std::string(net::RecvBufferLimit, 'x'));
  EXPECT_EQ(RecvBuffer.size(), net::RecvBufferLimit);  // at the limit, still kept
  EXPECT_TRUE(IsConnected());
  net::receiveBytes("y");
  EXPECT_TRUE(RecvBuffer.empty());
  EXPECT_FALSE(IsConnected());
}

TEST_F(Loopback, AResetDropsTheConnectionWithWhatItCarried) {
  // A half packet, a seed and a changed end marker are set up first, so that each of them can be
  // seen to go back to its starting value.
  net::receiveBytes("half a packet");
  PacketSeed = "77";
  END = "!";
  net::clearConnectionState();
  EXPECT_FALSE(IsConnected());
  EXPECT_TRUE(RecvBuffer.empty());
  EXPECT_TRUE(PacketSeed.empty());
  EXPECT_EQ(END, std::string(1, '\xED'));
  EXPECT_EQ(SEP, std::string(1, '\0'));
  // The next start connects anew.
  ASSERT_TRUE(testsupport::connectToTestServer(server));
}

// With a limit of 4 the slots run from 1 to 4. Slots 0 and 5 lie outside and are answered with
// false, slot 1 is inside but has no name, and slot 4 counts as online because it has one.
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
