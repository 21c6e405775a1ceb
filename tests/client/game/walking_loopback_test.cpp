// Walking against the test server, driven by the game frames: the local
// player's steps as the server receives them, and another player moved by the
// server's packets.
#include <gtest/gtest.h>

#include "game/game_loop.h"
#include "net/modClientTCP.h"
#include "support/loopback.h"
#include "support/walk_world.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using testsupport::waitFor;
using Strings = std::vector<std::string>;

class WalkingLoopback : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    GameRunning = true;
  }
  void TearDown() override {
    Socket().close();
    WalkWorld::TearDown();
  }
  // One pass of the game loop 31 ms after the last, as the frame timer runs them.
  void gameFrame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.advance(31);
      GameFrame();
    }
  }
  TestServer server;
};

TEST_F(WalkingLoopback, AHeldKeySendsEveryFrameAndTheReleaseOnceMore) {
  hold(testsupport::VkRight);
  gameFrame(8);
  hold(testsupport::VkRight, false);
  gameFrame(2);  // nothing more once the keys are up

  // Direction, moving state, tile, offsets.
  EXPECT_EQ(testsupport::takeReceived(server, 9), (Strings{
                                                      "1 3 0 5 5 3 0",
                                                      "1 3 0 5 5 6 0",
                                                      "1 3 0 5 5 9 0",
                                                      "1 3 0 5 5 12 0",
                                                      "1 3 0 5 5 15 0",
                                                      "1 3 0 6 5 -16 0",
                                                      "1 3 0 6 5 -13 0",
                                                      "1 3 0 6 5 -10 0",
                                                      "1 3 0 6 5 -10 0",
                                                  }));
  EXPECT_EQ(me().X, 6);
}

TEST_F(WalkingLoopback, TheStopPacketLeavesAlsoWhenTheChatLineHeldTheKeys) {
  // The open chat line refuses the probe below the player too, which lifts it 5 pixels.
  ChatLineOpen = 1;
  hold(testsupport::VkUp);
  gameFrame();
  hold(testsupport::VkUp, false);
  gameFrame();
  EXPECT_EQ(testsupport::takeReceived(server, 1), Strings{"1 0 0 5 5 0 -5"});
}

TEST_F(WalkingLoopback, ACastThatRootsThePlayerSendsNoStep) {
  gameFrame();  // the first pass counts the cast time from tick 0
  OwnCastStart = 1;
  CastRoots = 1;
  me().CastTime = 100000;
  me().CastElapsed = 1;
  hold(testsupport::VkRight);
  gameFrame(3);
  hold(testsupport::VkRight, false);
  gameFrame();
  EXPECT_EQ(testsupport::takeReceived(server, 0), Strings{});
  EXPECT_EQ(me().X, 5);
  EXPECT_EQ(me().XOffset, 0);
}

TEST_F(WalkingLoopback, WalkingOffTheEdgeAsksForTheNeighbouringMapOnce) {
  Map[1].Left = 2;
  SetPlayerX(1, 0);
  hold(testsupport::VkLeft);
  gameFrame();
  EXPECT_TRUE(AwaitingMap);
  gameFrame();
  EXPECT_EQ(testsupport::takeReceived(server, 1), Strings{"requestnewmap 2 2 0 5"});
  EXPECT_EQ(me().XOffset, 0);
}

TEST_F(WalkingLoopback, AnotherPlayerMovedByTheServerSlidesToItsNewTile) {
  place(2, 3, 3);
  place(3, 1, 1);
  server.send("1", {"2", "4", "3", "3", "1", "2", "0"});
  ASSERT_TRUE(waitFor([] { return Player[2].X == 4; }));
  EXPECT_EQ(Player[2].XOffset, -32);
  EXPECT_EQ(Player[2].YOffset, 0);
  EXPECT_EQ(Player[2].Dir, 3);
  EXPECT_EQ(Player[2].MoveState, 1);
  EXPECT_EQ(Player[2].MoveOffsetX, 2);

  struct Row {
    int xOffset, shown;
    bool walking;
  };
  const std::vector<Row> table = {{-29, 1, true}, {-26, 2, true}, {-23, 2, true}, {-20, 2, true}};
  for (size_t f = 0; f < table.size(); ++f) {
    gameFrame();
    EXPECT_EQ(Player[2].XOffset, table[f].xOffset) << "frame " << f + 1;
    EXPECT_EQ(Player[2].SpriteShiftX, table[f].shown) << "frame " << f + 1;
    EXPECT_EQ(Player[2].Moving, table[f].walking) << "frame " << f + 1;
  }

  server.send("playerdir", {"2", "0"});
  server.send("changedir", {"2", "3"});
  server.send("playerxy", {"3", "7", "8"});
  ASSERT_TRUE(waitFor([] { return Player[3].X == 7; }));
  EXPECT_EQ(Player[2].Dir, 0);
  EXPECT_EQ(Player[2].MoveState, 0);
  EXPECT_EQ(Player[3].Dir, 2);
  EXPECT_EQ(Player[3].Y, 8);
  EXPECT_EQ(testsupport::takeReceived(server, 0), Strings{});  // standing still sends nothing
}

}  // namespace
