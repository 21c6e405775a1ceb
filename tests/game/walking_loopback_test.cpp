// Walking against the test server: the local player's steps as the server
// receives them, and another player moved by the server's packets.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>

#include "dispatch/movement_packets.h"
#include "game/walk_animation.h"
#include "net/modClientTCP.h"
#include "support/walk_world.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using Strings = std::vector<std::string>;

// Client and server share this thread, so the wait has to pump for either to get on. The condition
// is asked again after the loop, which lets a last moment success count; it must therefore bear
// being called repeatedly.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < timeoutMs) TestServer::pump(2);
  return done();
}

class WalkingLoopback : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    // The server listens first so that its port can be given to the socket before
    // ConnectGameServer uses it.
    ASSERT_TRUE(server.listen());
    InitGameConnection();
    PacketSeed.clear();
    Socket().RemotePort = server.port();
    ConnectGameServer();
    ASSERT_TRUE(waitFor([] { return IsConnected(); }));
    // The client can be connected before the server has taken up the connection, so both sides are
    // awaited.
    ASSERT_TRUE(server.waitForClient());
  }
  void TearDown() override {
    Socket().close();
    WalkWorld::TearDown();
  }
  std::vector<Strings> moves() const {
    std::vector<Strings> out;
    for (const auto& p : server.received())
      if (p.name == "1") out.push_back(p.fields);
    return out;
  }
  TestServer server;
};

TEST_F(WalkingLoopback, AHeldKeySendsEveryFrameAndTheReleaseOnceMore) {
  hold(testsupport::VkRight);
  // Steps of 3 pixels: five frames reach offset 15, the sixth passes the middle and becomes tile 6
  // at -16, and two more end at -10. The frame after the release repeats -10 as the ninth packet.
  for (int f = 0; f < 8; ++f) frame();
  hold(testsupport::VkRight, false);
  frame();
  frame();  // nothing more once the keys are up
  ASSERT_TRUE(server.waitForPackets(9));
  // Leaves time for a tenth packet, which the comparison of the whole list would then catch.
  TestServer::pump(50);

  // Direction, moving state, tile, offsets.
  const std::vector<Strings> expected = {
      {"3", "0", "5", "5", "3", "0"},   {"3", "0", "5", "5", "6", "0"},   {"3", "0", "5", "5", "9", "0"},
      {"3", "0", "5", "5", "12", "0"},  {"3", "0", "5", "5", "15", "0"},  {"3", "0", "6", "5", "-16", "0"},
      {"3", "0", "6", "5", "-13", "0"}, {"3", "0", "6", "5", "-10", "0"}, {"3", "0", "6", "5", "-10", "0"},
  };
  EXPECT_EQ(moves(), expected);
  EXPECT_TRUE(server.received().back().prefixOk);
  EXPECT_EQ(me().X, 6);
}

TEST_F(WalkingLoopback, TheStopPacketLeavesAlsoWhenTheChatLineHeldTheKeys) {
  // The open chat line refuses the probe below the player too, which lifts it 5 pixels.
  ChatLineOpen = 1;
  hold(testsupport::VkUp);
  frame();
  hold(testsupport::VkUp, false);
  frame();
  ASSERT_TRUE(server.waitForPackets(1));
  TestServer::pump(50);
  // Two frames leave one packet, with the tile unchanged and only the lift of 5 pixels in its y
  // offset.
  EXPECT_EQ(moves(), (std::vector<Strings>{{"0", "0", "5", "5", "0", "-5"}}));
}

TEST_F(WalkingLoopback, WalkingOffTheEdgeAsksForTheNeighbouringMapOnce) {
  Map[1].Left = 2;
  SetPlayerX(1, 0);
  hold(testsupport::VkLeft);
  frame();
  EXPECT_TRUE(AwaitingMap);
  // With AwaitingMap set, a second frame at the edge must not ask again.
  frame();
  ASSERT_TRUE(server.waitForPackets(1));
  TestServer::pump(50);
  ASSERT_EQ(server.receivedNames(), Strings{"requestnewmap"});
  EXPECT_EQ(server.received()[0].fields, (Strings{"2", "2", "0", "5"}));
  EXPECT_EQ(me().XOffset, 0);
}

TEST_F(WalkingLoopback, AnotherPlayerMovedByTheServerSlidesToItsNewTile) {
  place(2, 3, 3);
  place(3, 1, 1);
  server.send("1", {"2", "4", "3", "3", "1", "2", "0"});
  ASSERT_TRUE(waitFor([] { return Player[2].X == 4; }));
  // The tile changes at once, while the offset of -32 keeps the figure drawn on the old tile, from
  // where it slides.
  EXPECT_EQ(Player[2].XOffset, -32);
  EXPECT_EQ(Player[2].YOffset, 0);
  EXPECT_EQ(Player[2].Dir, 3);
  EXPECT_EQ(Player[2].MoveState, 1);
  EXPECT_EQ(Player[2].MoveOffsetX, 2);

  struct Row {
    int xOffset, shown;
    bool walking;
  };
  // Four frames cover 12 of the 32 pixels, so the player is still walking. The shown shift grows
  // by 1 a frame up to the 2 the packet gave, then holds.
  const std::vector<Row> table = {{-29, 1, true}, {-26, 2, true}, {-23, 2, true}, {-20, 2, true}};
  for (size_t f = 0; f < table.size(); ++f) {
    AnimateWalk(2);
    EXPECT_EQ(Player[2].XOffset, table[f].xOffset) << "frame " << f + 1;
    EXPECT_EQ(Player[2].SpriteShiftX, table[f].shown) << "frame " << f + 1;
    EXPECT_EQ(Player[2].Moving, table[f].walking) << "frame " << f + 1;
  }

  server.send("playerdir", {"2", "0"});
  // The direction comes first and the player second here, the other way round from playerdir.
  server.send("changedir", {"2", "3"});
  server.send("playerxy", {"3", "7", "8"});
  // Packets arrive in the order sent, so once the last has taken effect the two before it have
  // too.
  ASSERT_TRUE(waitFor([] { return Player[3].X == 7; }));
  EXPECT_EQ(Player[2].Dir, 0);
  EXPECT_EQ(Player[2].MoveState, 0);
  EXPECT_EQ(Player[3].Dir, 2);
  EXPECT_EQ(Player[3].Y, 8);
}

}  // namespace
