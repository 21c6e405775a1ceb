// A flight's arrival report as the server receives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera.h"
#include "core/modTypes.h"
#include "mainwindow/client_state.h"
#include "net/combat_packets.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "render/animations.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

namespace {

// Runs the drawing code on a fake clock with the client connected to a test server, so a hit
// counts only once its packet has crossed the connection.
class ArrivalReport : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    MaxSpells = 150;
    CreateAnimationTable();
    Spell.create(151);
    clock.set(1000);
    render::animationHooks().ReportArrival = &SendProjectileHit;
    ASSERT_TRUE(server.listen());
    // The server has to listen before the client connects. A fatal failure in SetUp also keeps the
    // test body from running.
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    // The hooks outlive the fixture, so one left set would still send packets from later tests.
    render::animationHooks() = {};
    Socket().close();
    ResetClientState();
  }
  testserver::TestServer server;
  platform::FakeClock clock;
};

}  // namespace

TEST_F(ArrivalReport, TheOwnArrowReportsItsHitOnceAndTheOtherArrowNever) {
  // The local player's bow shot: one arrow that only flies, one that reports.
  for (bool report : {false, true})
    AddAnimation(AnimationArgs{.Anim = 4,
                               .FrameTime = 110,
                               .X = 84,
                               .Y = 184,
                               .Low = true,
                               .Rotate = 1,
                               .Flying = true,
                               .TargetX = 284,
                               .TargetY = 368,
                               .Speed = 10,
                               .HitValue = -4,
                               .EndAtTarget = true,
                               .ReportHit = report});
  // Sixty steps of 31 ms take the clock from 1000 to 2860. A slot is drawn only while Active is 1,
  // so a freed arrow is not drawn again.
  for (int frame = 0; frame < 60; ++frame) {
    clock.advance(31);
    for (int32_t i = 1; i <= 2; ++i)
      if (Animation[static_cast<size_t>(i)].Active == 1) DrawAnimation(i);
  }
  // The list must hold this one entry, whose -4 is the HitValue given above.
  EXPECT_EQ(testsupport::takeReceived(server, 1), (std::vector<std::string>{"36 -4"}));
  EXPECT_EQ(Animation[1].Active, 0);  // arrived unreported: freed
  EXPECT_FALSE(Animation[2].Flying);
}
