// The staff and everyday request packets, byte for byte as the server gets them.
#include <gtest/gtest.h>

#include <functional>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "mainwindow/client_state.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"
#include "net/staff_packets.h"
#include "platform/text.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;

// The wire text: parts joined by the separator, then the end marker.
std::string wire(std::initializer_list<std::string> parts) {
  // A separator goes before every part but the first, so an empty last part leaves one just before
  // the end marker: {"a", "b", ""} becomes a, 0, b, 0, 0xED.
  std::string out;
  bool first = true;
  for (const auto& p : parts) {
    // The flag is needed because out is still empty after an empty first part, and testing out
    // itself would lose the separator that follows.
    if (!first) out += '\0';
    out += p;
    first = false;
  }
  return out + '\xED';
}

// Each test acts as player 3, connected to a test server of its own. sentBy() turns a client call
// into the packets that server received, in the form wire() builds, so the two compare directly.
class RequestPackets : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    MaxPlayers = 3;
    // Player 3 is used as an index, so the table needs four entries, 0 to 3.
    Player.assign(4, PlayerRec{});
    MaxItems = 10;
    LocalPlayerIndex = 3;
    // The name and guild reach the wire without being passed in: SendGetStats writes "Gracz", and
    // SendGuildLeave writes "Smoki" with the index 3.
    SetPlayerName(3, "Gracz");
    SetPlayerGuild(3, "Smoki");
    // The server has to listen before the client connects. A failed ASSERT here makes the test
    // body be skipped, while TearDown still runs.
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    // The client's end closes first; the server is a member and is destroyed only after TearDown
    // returns.
    Socket().close();
    ResetClientState();
  }
  // Every packet the call sent, each with its end marker, prefix taken off.
  std::vector<std::string> sentBy(const std::function<void()>& send, size_t expected = 1) {
    // All calls of a test share one connection, so packets of earlier calls are dropped before
    // this one sends.
    server.clearReceived();
    send();
    // The outcome of the wait is not checked here: a packet that fails to come leaves the returned
    // list short, and the caller's comparison fails.
    if (expected) server.waitForPackets(expected, 2000);
    // Pumping on after the expected count gives a surplus packet the chance to arrive and be seen,
    // which is the only check when none is expected.
    TestServer::pump(10);
    const std::string prefix = platform::str(static_cast<long long>(GetPacketPrefix(0)));
    std::vector<std::string> out;
    for (const auto& p : server.received()) {
      EXPECT_EQ(p.raw.substr(0, prefix.size()), prefix);
      // The received text lacks the end marker, so it is put back to match wire().
      out.push_back(p.raw.substr(prefix.size()) + '\xED');
    }
    return out;
  }
  TestServer server;
};

// Some packets hold more than the arguments. The panel call takes nine strings but sends ten
// fields, the last empty, and SendTop100Request(10, 2) adds a third field, "0".
TEST_F(RequestPackets, EveryBuilderWritesItsNameAndFieldsInOrder) {
  struct Row {
    const char* what;
    std::function<void()> send;
    std::string bytes;
  } rows[] = {
      {"panel", [] { SendAdminPanelCommand("ustawexp", "Ola", "100", "", "", "", "", "", ""); },
       wire({"paneladmina", "ustawexp", "Ola", "100", "", "", "", "", "", "", ""})},
      {"panel, all empty", [] { SendAdminPanelCommand("", "", "", "", "", "", "", "", ""); },
       wire({"paneladmina", "", "", "", "", "", "", "", "", "", ""})},
      {"warpmeto", [] { SendWarpMeTo("Ola"); }, wire({"warpmeto", "Ola"})},
      {"warptome", [] { SendWarpToMe(" Ola "); }, wire({"warptome", " Ola "})},  // names go untrimmed
      {"warpto", [] { SendWarpTo(12, -1, 40); }, wire({"warpto", "12", "-1", "40"})},
      {"localwarp", [] { SendLocalWarp(5, 7); }, wire({"localwarp", "5", "7"})},
      {"setaccess", [] { SendSetAccess("Ola", 255); }, wire({"setaccess", "Ola", "255"})},
      {"kickplayer", [] { SendKickPlayer("Ola", "spam"); }, wire({"kickplayer", "Ola", "spam"})},
      {"banplayer", [] { SendBanPlayer("Ola"); }, wire({"banplayer", "Ola"})},
      {"setplayersprite", [] { SendSetPlayerSprite("Ola", 0); }, wire({"setplayersprite", "Ola", "0"})},
      {"setmotd", [] { SendSetMotd("Witajcie!"); }, wire({"setmotd", "Witajcie!"})},
      {"scripttile", [] { SendScriptTile("17"); }, wire({"scripttile", "17"})},
      {"bandestroy", &SendBanDestroy, wire({"bandestroy"})},
      {"reloadscripts", &SendReloadScripts, wire({"reloadscripts"})},
      {"maprespawn", &SendMapRespawn, wire({"maprespawn"})},
      {"requesteditmap", &SendRequestEditMap, wire({"requesteditmap"})},
      {"requestedititem", &SendRequestEditItem, wire({"requestedititem"})},
      {"requesteditnpc", &SendRequestEditNpc, wire({"requesteditnpc"})},
      {"requesteditshop", &SendRequestEditShop, wire({"requesteditshop"})},
      {"requesteditspell", &SendRequestEditSpell, wire({"requesteditspell"})},
      {"requesteditemoticon", &SendRequestEditEmoticon, wire({"requesteditemoticon"})},
      {"requesteditelement", &SendRequestEditElement, wire({"requesteditelement"})},
      {"requesteditarrow", &SendRequestEditArrow, wire({"requesteditarrow"})},
      {"dodajdosklepu", [] { SendAddToStall(4, 1500, 2); }, wire({"dodajdosklepu", "4", "1500", "2"})},
      {"mapdropitem", [] { SendDropItem(9, 1); }, wire({"mapdropitem", "9", "1"})},
      {"pptrade", [] { SendTradeRequest("Ola"); }, wire({"pptrade", "Ola"})},
      {"atrade", &SendAcceptTrade, wire({"atrade"})},
      {"dtrade", &SendDeclineTrade, wire({"dtrade"})},
      {"party", [] { SendPartyInvite("Ola"); }, wire({"party", "Ola"})},
      {"joinparty", &SendJoinParty, wire({"joinparty"})},
      {"leaveparty", &SendLeaveParty, wire({"leaveparty"})},
      // The second field is the slot in the player table, not a name.
      {"GUILDLEAVE", &SendGuildLeave, wire({"GUILDLEAVE", "Smoki", "3"})},
      {"GUILDMEMBER", [] { SendGuildMember("Smoki"); }, wire({"GUILDMEMBER", "Smoki"})},
      {"wyborataku", [] { SendAttackChoice(3); }, wire({"wyborataku", "3"})},
      {"usestatpoint", [] { SendUseStatPoint(6); }, wire({"usestatpoint", "6"})},
      {"getstats", &SendGetStats, wire({"getstats", "Gracz"})},
      {"sendtop100", [] { SendTop100Request(10, 2); }, wire({"sendtop100", "10", "2", "0"})},
      {"hotscript", [] { SendHotScript(4); }, wire({"hotscript", "4"})},
      // The numbered scripts keep one separator before the end; "joinparty" above has none.
      {"hotscript1", &SendHotScript1, wire({"hotscript1", ""})},
      {"hotscript5", &SendHotScript5, wire({"hotscript5", ""})},
      {"hotscript6", &SendHotScript6, wire({"hotscript6", ""})},
      {"hotscript7", &SendHotScript7, wire({"hotscript7", ""})},
  };
  // Comparing with a one-element list also proves that the call sent exactly one packet. EXPECT
  // lets the remaining rows run after a mismatch.
  for (const Row& r : rows) EXPECT_EQ(sentBy(r.send), std::vector<std::string>{r.bytes}) << r.what;
}

TEST_F(RequestPackets, ItemTwoWaitsUntilThePlayerStandsStillAndIsNotAttacking) {
  // The index is the inventory slot and Num the item in it. The calls below and the "useitem"
  // packet take the slot, so item 2 is used as slot 1, and slot 2 holds item 5.
  Player[3].Inv[1].Num = 2;
  Player[3].Inv[2].Num = 5;
  struct Row {
    const char* state;
    bool moving;
    uint8_t moveState;
    uint8_t actionState;
    bool itemTwoGoes;
  } rows[] = {
      {"standing", false, 0, 0, true},
      {"walking", true, 0, 0, false},
      {"sliding between tiles", false, 1, 0, false},
      {"attacking", false, 0, 1, false},
  };
  // Every row sets all three fields, so nothing carries over from the row before, and each
  // blocking row has just one of them set.
  for (const Row& r : rows) {
    Player[3].Moving = r.moving;
    Player[3].MoveState = r.moveState;
    Player[3].ActionState = r.actionState;
    EXPECT_EQ(IsItemUseBlocked(1), !r.itemTwoGoes) << r.state;
    EXPECT_FALSE(IsItemUseBlocked(2)) << r.state;
    const std::vector<std::string> itemTwo =
        r.itemTwoGoes ? std::vector{wire({"useitem", "1"})} : std::vector<std::string>{};
    // A blocked use must send nothing, not even later. Expecting 0 skips the wait, which would
    // otherwise run to its limit for a packet that must not come.
    EXPECT_EQ(sentBy([] { SendUseItem(1); }, r.itemTwoGoes ? 1 : 0), itemTwo) << r.state;
    // Any other item is used whatever the player does.
    EXPECT_EQ(sentBy([] { SendUseItem(2); }), std::vector{wire({"useitem", "2"})}) << r.state;
  }
}

}  // namespace
