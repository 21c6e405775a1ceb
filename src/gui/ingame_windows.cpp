/*
 * Holds the one state object that the commerce windows share and moves shown values toward their
 * targets in small steps. GetEasingStep turns the gap between a shown number and its target into a
 * step size, while EaseTintColor shifts the four tint channels by one per call. A reset assigns a
 * fresh object over the old one, so the references the header binds to its fields stay valid.
 */
#include "gui/ingame_windows.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>

#include "core/interface_state.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/gui_buttons.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "core/world_state.h"

namespace gui {
InGameWindowsState inGameWindows;
}  // namespace gui

namespace {

// Each row: the largest distance that takes the step. The step never exceeds
// a distance of 1 or more, so a shown value never passes its target.
struct EasingRow {
  int64_t upTo;
  int32_t step;
};
// Rows must stay in rising upTo order, because the first row that fits wins. A distance of 1200
// shrinks by 200 a step down to 400, then by 50 to 300, then by 30.
constexpr std::array<EasingRow, 14> EasingSteps{{{10, 1},
                                                 {20, 2},
                                                 {30, 3},
                                                 {40, 4},
                                                 {50, 5},
                                                 {100, 10},
                                                 {200, 20},
                                                 {300, 30},
                                                 {500, 50},
                                                 {4000, 200},
                                                 {10000, 400},
                                                 {20000, 1000},
                                                 {100000, 2000},
                                                 {500000, 10000}}};
constexpr int32_t LargestEasingStep = 50000;

void stepToward(uint8_t& value, uint8_t target) {
  if (value < target) ++value;
  if (value > target) --value;
}

}  // namespace

// The result is a size without a direction, and it is 1 even at distance 0, so the caller picks
// the sign and tests for arrival.
int32_t GetEasingStep(int32_t target, int32_t shown) {
  // Widened before subtracting, since two int32_t values of opposite sign can differ by more than
  // an int32_t holds.
  const int64_t distance = std::llabs(int64_t{target} - shown);
  for (const EasingRow& row : EasingSteps)
    if (distance <= row.upTo) return row.step;
  return LargestEasingStep;
}

void EaseTintColor() {
  stepToward(EventTint.Alpha, EventTintTarget.Alpha);
  stepToward(EventTint.Red, EventTintTarget.Red);
  stepToward(EventTint.Green, EventTintTarget.Green);
  stepToward(EventTint.Blue, EventTintTarget.Blue);
}

namespace gui {

void resetInGameWindows() { inGameWindows = {}; }

}  // namespace gui
