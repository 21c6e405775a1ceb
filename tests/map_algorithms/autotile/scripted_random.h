// A random source that gives the values a test scripts and keeps every draw's
// bounds, so a test can hold both the result and the exact draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "autotile/auto_decoration.h"

struct ScriptedRandom {
  std::vector<int32_t> values;
  std::vector<std::pair<int32_t, int32_t>> draws;
  size_t next = 0;

  autotile::RandomDraw source() {
    return [this](int32_t low, int32_t high) {
      draws.emplace_back(low, high);
      if (next >= values.size()) {
        ADD_FAILURE() << "draw " << draws.size() << " (" << low << ", " << high << ") was not scripted";
        return low;
      }
      const int32_t v = values[next++];
      EXPECT_TRUE(v >= low && v < high) << v << " scripted for (" << low << ", " << high << ")";
      return v;
    };
  }
  bool allUsed() const { return next == values.size(); }
};
