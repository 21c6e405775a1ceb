#include "game/frame_driver.h"

#include <algorithm>

#include "core/modTypes.h"
#include "game/game_loop.h"
#include "platform/clock.h"
#include "platform/process_exit.h"

namespace game {

FrameDriver& frameDriver() {
  static FrameDriver driver;
  static const bool endsWithApplication = (platform::atApplicationEnd([] { driver.release(); }), true);
  (void)endsWithApplication;
  return driver;
}

void FrameDriver::start() {
  if (!timer_) {
    timer_ = std::make_unique<QTimer>();
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setSingleShot(true);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { tick(); });
  }
  started_ = true;
  schedule();
}

void FrameDriver::stop() {
  started_ = false;
  if (timer_) timer_->stop();
}

void FrameDriver::release() {
  stop();
  timer_.reset();
}

bool FrameDriver::gameFrameDue(uint32_t now) {
  return !MenuRunning && GameRunning && now - static_cast<uint32_t>(LastFrameTick) >= GameFrameMs;
}

void FrameDriver::tick() {
  if (!inFrame_) {
    const uint32_t now = platform::tickCount();
    void (*frame)() = nullptr;
    const uint32_t sinceLast = now - static_cast<uint32_t>(LastFrameTick);
    if (MenuRunning) {
      if (sinceLast > MenuFrameGapMs) {
        LastFrameTick = static_cast<int32_t>(now);
        frame = &MenuFrame;
      }
    } else if (gameFrameDue(now)) {
      // The game frame keeps LastFrameTick itself: its per-pass upkeep runs
      // on every call and the frame only once the gap has passed.
      frame = &GameFrame;
    }
    if (frame) {
      inFrame_ = true;
      frame();
      inFrame_ = false;
    }
  }
  if (started_ && timer_) schedule();
}

void FrameDriver::schedule() {
  const uint32_t now = platform::tickCount();
  uint32_t wait = 10;  // no loop runs: look again soon
  const auto last = static_cast<uint32_t>(LastFrameTick);
  if (MenuRunning)
    wait = last + MenuFrameGapMs + 1 - now;
  else if (GameRunning)
    wait = last + GameFrameMs - now;
  // Past due (or a clock that moved back) runs at the next turn.
  if (static_cast<int32_t>(wait) < 1 || wait > 1000) wait = 1;
  timer_->start(static_cast<int>(wait));
}

}  // namespace game
