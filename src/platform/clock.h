// The millisecond tick count the system measures its waits and fades with:
// monotonic, counted from program start. Tests put a clock of their own in.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

uint32_t tickCount();

// The same as the game's records keep it and compare it: signed 32 bits.
inline int32_t signedTickCount() { return static_cast<int32_t>(tickCount()); }

// A replacement clock; an empty function restores the real one.
void setTickSource(std::function<uint32_t()> source);

// A settable clock for tests.
class FakeClock {
 public:
  FakeClock();
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;
  void set(uint32_t ms) { now_ = ms; }
  void advance(uint32_t ms) { now_ += ms; }
  uint32_t now() const { return now_; }

 private:
  uint32_t now_ = 0;
};

}  // namespace platform
