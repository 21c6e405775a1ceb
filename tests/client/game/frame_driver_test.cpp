#include "game/frame_driver.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <algorithm>

#include <string>
#include <vector>

#include "core/modTypes.h"
#include "mainwindow/client_state.h"
#include "platform/clock.h"

using game::FrameDriver;

namespace {

class Frames : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    clock.set(10000);
    game::frameHooks().MenuFrame = [this] { ran.push_back("menu@" + std::to_string(clock.now())); };
    // The game frame keeps the frame tick itself, as the real one does.
    game::frameHooks().GameFrame = [this] {
      ran.push_back("game@" + std::to_string(clock.now()));
      LastFrameTick = static_cast<int32_t>(clock.now());
    };
  }
  void TearDown() override {
    game::frameHooks() = {};
    ResetClientState();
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
    FrameDriver d;
    LastFrameTick = 0;
    ran.clear();
    clock.set(10000);
    MenuRunning = r.menu;
    GameRunning = r.game;
    for (uint32_t t = 0; t <= 62; t += r.step) {
      clock.set(10000 + t);
      d.tick();
      d.tick();  // a second look in the same millisecond runs nothing
    }
    EXPECT_EQ(ran, r.expected);
  }
}

TEST_F(Frames, ChoosingACharacterHandsOverToTheGameFrames) {
  MenuRunning = true;
  driver.tick();
  MenuRunning = false;
  GameRunning = true;
  clock.advance(31);
  driver.tick();
  EXPECT_EQ(ran, (std::vector<std::string>{"menu@10000", "game@10031"}));
}

TEST_F(Frames, AFrameThatDeliversEventsDoesNotStartAnotherInsideIt) {
  GameRunning = true;
  int depth = 0, deepest = 0;
  game::frameHooks().GameFrame = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    clock.advance(40);
    driver.tick();  // as a nested event delivery would
    --depth;
  };
  driver.tick();
  EXPECT_EQ(deepest, 1);
}

TEST_F(Frames, TheTimerRunsFramesFromTheEventLoop) {
  platform::setTickSource(nullptr);  // the real clock for this one
  int frames = 0;
  QEventLoop loop;
  game::frameHooks().MenuFrame = [&] {
    if (++frames == 3) loop.quit();
  };
  MenuRunning = true;
  driver.start();
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  driver.stop();
  EXPECT_EQ(frames, 3);
}

}  // namespace
