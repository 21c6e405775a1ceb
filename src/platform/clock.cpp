/*
 * Answers with milliseconds from an installed replacement source when there is one, otherwise with
 * the steady clock's time since this unit's static initialisation.
 */
#include "platform/clock.h"

#include <chrono>

namespace platform {
namespace {

const auto kStart = std::chrono::steady_clock::now();

std::function<uint32_t()>& source() {
  static std::function<uint32_t()> s;
  return s;
}

}  // namespace

uint32_t tickCount() {
  if (source()) return source()();
  const auto elapsed = std::chrono::steady_clock::now() - kStart;
  // The cast wraps to 0 after 2^32 ms, about 49.7 days.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void setTickSource(std::function<uint32_t()> s) { source() = std::move(s); }

FakeClock::FakeClock() {
  setTickSource([this] { return now_; });
}

FakeClock::~FakeClock() { setTickSource({}); }

}  // namespace platform
