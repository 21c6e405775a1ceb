#include "game/frame_driver.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <algorithm>

#include <string>
#include <vector>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "game/game_loop.h"
#include "mainwindow/client_state.h"
#include "platform/clock.h"
#include "platform/d3d8.h"
#include "render/modDirect3D.h"

using game::FrameDriver;

namespace {

// The driver runs the game's own frames. What a look of it ran shows in what
// the frame left: a menu frame the frame tick the driver sets when it starts
// one (LastFrameTick), a game frame the pass tick of the game loop's upkeep
// (LastPassTick).
class Frames : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override {
    platform::d3d::setPresenter({});
    D3DDevice.reset();
    FullScreen = false;
    ResetClientState();
  }
  void fresh() {
    ResetClientState();
    clock.set(10000);
    // A game frame draws the map wait, which looks for no connection.
    AwaitingMap = true;
  }
  // A device, so that every frame ends in a present the test's presenter sees.
  void withDevice() {
    D3DPresent = platform::d3d::PresentParameters{};
    FullScreen = true;
    InitDirect3D(64);
  }
  // One look of the driver; the frame it ran ("menu@t", "game@t") goes on `ran`.
  void look(FrameDriver& d) {
    const int32_t frameTick = LastFrameTick, passTick = LastPassTick;
    d.tick();
    if (LastPassTick != passTick)
      ran.push_back("game@" + std::to_string(LastPassTick));
    else if (LastFrameTick != frameTick)
      ran.push_back("menu@" + std::to_string(LastFrameTick));
  }
  platform::FakeClock clock;
  FrameDriver driver;
  std::vector<std::string> ran;
};

TEST_F(Frames, MenuFramesNeedMoreThan30MsAndGameFramesAtLeast31) {
  struct Row {
    bool menu, game;
    uint32_t step;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {true, false, 30, {"menu@10000", "menu@10060"}},
      {true, false, 31, {"menu@10000", "menu@10031", "menu@10062"}},
      {false, true, 31, {"game@10000", "game@10031", "game@10062"}},
      {false, true, 30, {"game@10000", "game@10060"}},
      {true, true, 31, {"menu@10000", "menu@10031", "menu@10062"}},  // the menu runs until a character is chosen
      {false, false, 31, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.menu) + std::to_string(r.game) + "/" + std::to_string(r.step));
    fresh();
    FrameDriver d;
    ran.clear();
    MenuRunning = r.menu;
    GameRunning = r.game;
    for (uint32_t t = 0; t <= 62; t += r.step) {
      clock.set(10000 + t);
      look(d);
      look(d);  // a second look in the same millisecond runs nothing
    }
    EXPECT_EQ(ran, r.expected);
  }
}

TEST_F(Frames, ChoosingACharacterHandsOverToTheGameFrames) {
  MenuRunning = true;
  look(driver);
  MenuRunning = false;
  GameRunning = true;
  clock.advance(31);
  look(driver);
  EXPECT_EQ(ran, (std::vector<std::string>{"menu@10000", "game@10031"}));
}

TEST_F(Frames, AFrameThatDeliversEventsDoesNotStartAnotherInsideIt) {
  withDevice();
  GameRunning = true;
  int depth = 0, deepest = 0, presented = 0;
  platform::d3d::setPresenter([&](const platform::d3d::PresentedFrame&) {
    ++presented;
    ++depth;
    deepest = std::max(deepest, depth);
    clock.advance(40);
    driver.tick();  // as a nested event delivery would
    --depth;
  });
  driver.tick();
  EXPECT_EQ(presented, 1);
  EXPECT_EQ(deepest, 1);
}

TEST_F(Frames, TheTimerRunsFramesFromTheEventLoop) {
  platform::setTickSource(nullptr);  // the real clock for this one
  withDevice();
  int frames = 0;
  QEventLoop loop;
  platform::d3d::setPresenter([&](const platform::d3d::PresentedFrame&) {
    if (++frames == 3) loop.quit();
  });
  MenuRunning = true;
  driver.start();
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  driver.stop();
  EXPECT_EQ(frames, 3);
}

}  // namespace
