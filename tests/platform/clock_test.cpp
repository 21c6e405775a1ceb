/*
 * Checks that tickCount() follows a FakeClock exactly within its scope.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

TEST(Clock, AFakeClockReplacesTheTickCountWhileItLives) {
  {
    platform::FakeClock clock;
    clock.set(1000);
    EXPECT_EQ(platform::tickCount(), 1000u);
    clock.advance(31);
    EXPECT_EQ(platform::tickCount(), 1031u);
  }
  // Real ticks have no predictable value, so only their order is checked.
  const uint32_t a = platform::tickCount();
  EXPECT_LE(a, platform::tickCount());
}
