// The frame driver in place of the menu and game loops: a precise timer that
// runs a menu frame (MenuFrame) once more than 30 ms have passed since the
// last frame started (LastFrameTick) while MenuRunning is set, or a game frame
// (GameFrame) once at least 31 ms have passed while GameRunning is set. Between frames Qt delivers the pending events.
#pragma once

#include <QTimer>
#include <cstdint>
#include <memory>

namespace game {

class FrameDriver {
 public:
  static constexpr uint32_t MenuFrameGapMs = 30;  // a frame once more than this has passed
  static constexpr uint32_t GameFrameMs = 31;     // a frame once at least this has passed

  void start();
  void stop();
  // Stops and deletes the timer; the program's driver does so with the
  // application's end.
  void release();
  bool running() const { return timer_ && timer_->isActive(); }
  // Runs the frame that is due, if any; a frame that delivers events does
  // not start another one inside it.
  void tick();
  // Whether a tick at `now` runs a game frame.
  static bool gameFrameDue(uint32_t now);

 private:
  void schedule();
  // Made on the first start, deleted with the application's end.
  std::unique_ptr<QTimer> timer_;
  bool started_ = false;
  bool inFrame_ = false;
};

FrameDriver& frameDriver();

}  // namespace game
