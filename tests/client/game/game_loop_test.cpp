// The game loop's passes driven by a fake clock.
#include "game/game_loop.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "actions/key_actions.h"
#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "game/frame_driver.h"
#include "game/modDeviceUpkeep.h"
#include "gui/aim_panel.h"
#include "gui/request_dialogs.h"
#include "gui/screen_flash.h"
#include "gui/tutorial_hints.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/d3d8.h"
#include "platform/process_exit.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"
#include "support/gui_state.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using Strings = std::vector<std::string>;
using namespace platform::d3d;

// The hooks installed here write into the fixture: a test sets `level` to choose what the device
// reports, then reads `presented`, `centre` and `ended` to see what a pass did. `ended` is -1
// until the exit handler runs, so exit code 0 can be told from no exit.
class GameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    folder.write("config.ini", "[CONFIG]\nStaryKomputer=0\n");
    D3DPresent = PresentParameters{};
    FullScreen = true;
    InitDirect3D(64);
    SetRenderStates();
    setCooperativeLevelSource([this] { return level; });
    setPresenter([this](const PresentedFrame& f) {
      ++presented;
      centre = f.pixels[static_cast<size_t>(f.height / 2) * static_cast<size_t>(f.width) + f.width / 2];
    });
    frmHalcyra::window().setWindowFlag(Qt::FramelessWindowHint, true);
    core::mainWindowHooks().Apply = &frmHalcyra::applyShownState;  // the window follows its record
    platform::setEndProcessHandler([this](int code) { ended = code; });

    // In the game the limits have come, so the connection keeper asks for nothing.
    MaxInfoReceived = true;
    MaxPlayers = 3;
    core::createLimitTables();
    LocalPlayerIndex = 1;
    Player[1].Name = "Ja";
    Player[2].Name = "Ty";

    // A failed assertion here returns from SetUp; gtest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));

    clock.set(100000);
    GameRunning = true;
    GameLoop();
    game::frameDriver().stop();  // the passes are run by hand here
  }
  void TearDown() override {
    // The driver stops first, so no timer frame runs during the teardown. The Apply hook is
    // dropped before the window is destroyed, and the hooks that capture this fixture before the
    // fixture goes away.
    game::frameDriver().stop();
    Socket().close();
    setCooperativeLevelSource({});
    setPresenter({});
    core::mainWindowHooks() = {};
    frmHalcyra::destroy();
    platform::setEndProcessHandler({});
    ClearTextureStates();
    FullScreen = false;
    D3DDevice.reset();
    ResetClientState();
  }
  // One pass, 31 ms after the previous one, as the frame timer runs them.
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.advance(31);
      GameFrame();
    }
  }
  testsupport::TempProgramFolder folder;
  TestServer server;
  platform::FakeClock clock;
  int32_t level = D3D_OK;
  static bool sizable() { return !frmHalcyra::window().windowFlags().testFlag(Qt::FramelessWindowHint); }
  int presented = 0;
  uint32_t centre = 0;
  int ended = -1;
};

// "ingame" through the dispatcher, with the frame driver, as the program has it.
void enterThroughTheDriver() {
  // SetUp has already set GameRunning; clearing it means the caller's check can only pass if the
  // message turned it on again.
  MenuRunning = false;
  GameRunning = false;
  HandleData("1234ingame");
}

// 310 looks 1 ms apart cover ticks 100000 to 100309. Frames are due at 100000, 100031 and so on up
// to 100279, which makes ten.
TEST_F(GameLoopTest, AfterIngameTheFrameDriverRunsAGameFrameEvery31Ms) {
  std::vector<uint32_t> frames;
  setPresenter([&](const PresentedFrame&) { frames.push_back(clock.now()); });
  enterThroughTheDriver();
  ASSERT_TRUE(GameRunning);
  for (int ms = 0; ms < 31 * 10; ++ms, clock.advance(1)) game::frameDriver().tick();
  std::vector<uint32_t> expected;
  for (uint32_t i = 0; i < 10; ++i) expected.push_back(100000 + 31 * i);
  EXPECT_EQ(frames, expected);
  EXPECT_TRUE(GameLoopStarted);
}

TEST_F(GameLoopTest, TheFrameTimerRunsTheGameFramesFromTheEventLoop) {
  platform::setTickSource(nullptr);  // the real clock and the real timer
  // Ticks of the fake clock have no relation to the real one, so the last frame is dated now;
  // otherwise the first wait would be measured across two clocks.
  LastFrameTick = static_cast<int32_t>(platform::tickCount());
  std::vector<int32_t> starts;
  QEventLoop loop;
  setPresenter([&](const PresentedFrame&) {
    starts.push_back(LastFrameTick);
    if (starts.size() == 8) loop.quit();
  });
  enterThroughTheDriver();
  // Ends the loop if too few frames come, so that the size check below fails instead of the test
  // hanging.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  ASSERT_EQ(starts.size(), 8u);
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 31) << i;
}

TEST_F(GameLoopTest, InvitationsCountDownInStepsOf100AndStopAtZero) {
  gui::testing::requestDialogs().PartyInviteTime = 10000;
  gui::testing::requestDialogs().TradeInviteTime = 50;
  // Each pass 101 ms after the last takes off one step of 100: 10000 becomes 9900 here, and the 99
  // passes below bring it to 0.
  clock.advance(101);
  GameFrame();
  EXPECT_EQ(PartyInviteTime, 9900);
  EXPECT_EQ(TradeInviteTime, 0);  // not -50
  for (int step = 0; step < 99; ++step) {
    clock.advance(101);
    GameFrame();
  }
  EXPECT_EQ(PartyInviteTime, 0);
}

// The key is down for just one pass, at the same tick as the pass before. The hint has to be done
// by the pass 101 ms later, when the key is already up.
TEST_F(GameLoopTest, AHeldMovementKeyEndsTheWalkingHintForGood) {
  GameFrame();
  EXPECT_FALSE(MoveHintDone);
  DirLeft = true;
  GameFrame();
  DirLeft = false;
  clock.advance(101);
  GameFrame();
  EXPECT_TRUE(MoveHintDone);
}

TEST_F(GameLoopTest, TheOwnCastCompletesOnceWithTheQueuedSkill) {
  // With CastTime 0 the other player's CastElapsed stays 0 even over the long first pass. The
  // message sent for the own cast carries the queued 65 and not CastSkillNumber 3, and the three
  // further passes must add no second one.
  Player[2].CastTime = 0;
  Player[1].CastTime = 100;
  OwnCastStart = 1;
  CastRoots = 1;
  CastSkillNumber = 3;
  QueuedSkill = 65;
  frame();  // the first pass counts from tick 0: the cast is long done
  EXPECT_EQ(Player[2].CastElapsed, 0);
  EXPECT_GE(Player[1].CastElapsed, 100);
  EXPECT_EQ(OwnCastStart, 0);
  EXPECT_EQ(CastRoots, 0);
  EXPECT_EQ(QueuedSkill, 0);
  frame(3);
  EXPECT_EQ(testsupport::takeReceived(server, 1), Strings{"use_skill 65 0"});
}

TEST_F(GameLoopTest, ACastBarGrowsByTheTimeBetweenPasses) {
  // Uses up the first pass, which counts from tick 0. After it each pass adds 31: three give 93,
  // still below 100, the fourth gives 124, and growth stops there.
  frame();
  Player[1].CastTime = 100;
  frame(3);
  EXPECT_EQ(Player[1].CastElapsed, 93);
  frame();
  EXPECT_EQ(Player[1].CastElapsed, 124);  // may end above the cast's length
  frame();
  EXPECT_EQ(Player[1].CastElapsed, 124);
}

TEST_F(GameLoopTest, TheAimingPanelSlidesOrJumpsWhenPinned) {
  gui::testing::aimPanel().AimPanelX = -200;
  gui::testing::aimPanel().AttackChoice = true;
  // The slide takes steps of 15: 13 passes lead from -200 to -5, one more to the resting place 10.
  // Pinned, the panel goes from there to -135 in a single pass.
  frame(13);
  EXPECT_EQ(AimPanelX, -5);
  frame();
  EXPECT_EQ(AimPanelX, 10);
  frame();
  EXPECT_EQ(AimPanelX, 10);
  gui::testing::aimPanel().AimPanelPinned = true;
  frame();
  EXPECT_EQ(AimPanelX, -135);
  gui::testing::aimPanel().AttackChoice = false;
  frame(5);
  EXPECT_EQ(AimPanelX, -200);
}

TEST_F(GameLoopTest, TheMarkerStepsByEightAndStopsShort) {
  gui::testing::aimPanel().AimMarkerX = 20;
  gui::testing::aimPanel().AimMarkerY = -5;
  frame(4);
  EXPECT_EQ(AimMarkerDrawX, 16);  // 4 short of the target: stays
  EXPECT_EQ(AimMarkerDrawY, -8);  // from above it settles just below
}

TEST_F(GameLoopTest, NotificationsFadeInTheirLastSecondAndMoveUpIntoAGap) {
  Notification[1] = {0, 64, 255, "a", 0, 1100, 10, 1};
  Notification[2] = {0, 128, 255, "b", 0, 1000, 0, 1};
  frame();
  // Life falls by 100 a pass. At exactly 1000 a notification is still opaque; at 900 its Alpha is
  // 225.
  EXPECT_EQ(Notification[1].Life, 1000);
  EXPECT_EQ(Notification[1].Alpha, 255);
  EXPECT_EQ(Notification[1].SlideIn, 9);
  EXPECT_EQ(Notification[2].Life, 900);
  EXPECT_EQ(Notification[2].Alpha, 225);
  EXPECT_EQ(Notification[2].Y, 127);
  frame(10);
  EXPECT_EQ(Notification[1].Life, 0);
  // Slot 1 is free now: slot 2 slides up by 2 a frame while it lies below it.
  const int32_t y = Notification[2].Y;
  frame();
  EXPECT_EQ(Notification[2].Y, y - 2);
}

TEST_F(GameLoopTest, TheTileAnimationCyclesOneToSix) {
  // 0 is only a starting value: the cycle goes from 6 back to 1.
  struct Case {
    uint8_t before, after;
  } cases[] = {{0, 1}, {1, 2}, {5, 6}, {6, 1}};
  frame();  // the animation runs once the loop has started
  for (const auto& c : cases) {
    TileAnimFrame = c.before;
    clock.advance(101);
    GameFrame();
    EXPECT_EQ(TileAnimFrame, c.after) << int(c.before);
  }
}

TEST_F(GameLoopTest, WhileAMapIsAwaitedNeedmapIsRepeatedEveryTenSeconds) {
  AwaitingMap = true;
  gui::testing::aimPanel().AttackChoice = true;
  // 967 passes span 29977 ms. A request in the first pass is due again after 323 passes (10013
  // ms), so in passes 324 and 647; a fourth would need pass 970.
  const int frames = 30000 / 31;
  frame(frames);
  EXPECT_FALSE(AttackChoice);
  EXPECT_EQ(testsupport::takeReceived(server, 3), (Strings{"needmap no", "needmap no", "needmap no"}));
  EXPECT_EQ(presented, frames);
}

TEST_F(GameLoopTest, TheFirstFramesShowTheWhiteFlash) {
  frame();
  EXPECT_EQ(presented, 1);
  EXPECT_GE(centre & 0xFFu, 250u);  // nearly white over the cleared screen
  frame(200);
  EXPECT_EQ(ScreenFlashAlpha, -1);
  EXPECT_EQ(centre & 0xFFFFFFu, 0u);
}

TEST_F(GameLoopTest, ALostDeviceGoesOnInAWindowAndSkipsPresenting) {
  // One pass answers the loss: full screen is given up, the window gets its frame back and the
  // present is left out. Once the device reports D3D_OK, the next pass presents again.
  level = D3DERR_DEVICELOST;
  frame();
  EXPECT_FALSE(FullScreen);
  EXPECT_TRUE(sizable());
  EXPECT_EQ(presented, 0);
  level = D3D_OK;
  frame();
  EXPECT_EQ(presented, 1);
  EXPECT_TRUE(GameRunning);
}

TEST_F(GameLoopTest, AClosedConnectionEndsTheGame) {
  Socket().close();
  frame();
  EXPECT_FALSE(GameRunning);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(presented, 0);  // the scene of that frame is not ended
  // Reset so that a second call of the exit handler would show.
  ended = -1;
  frame();  // no frames after the end
  EXPECT_EQ(ended, -1);
}

}  // namespace
