// The pointer's moves and releases on the main window. Like the presses, each
// runs a fixed order of steps: the window's own and the windows' (from their
// rows of the window table), merged by step number.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gui/window_table.h"

namespace frmHalcyra {

// One step: its number in the order, what it is, and its test. A step that
// ends stops the steps after it.
struct PointerStep {
  int step;
  const char* name;
  gui::AfterPress (*run)(const gui::Press&);
  void (*move)(const gui::Press&) = nullptr;  // a row's move, which never ends
};

// The moves' steps, 1 to 28, and the releases' steps, 1 to 10, in order.
std::span<const PointerStep> moveSteps();
std::span<const PointerStep> releaseSteps();
void runPointerSteps(std::span<const PointerStep> steps, const gui::Press& at);

// The window's mouse-move event: Button holds the bits of the buttons held.
void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
// The window's mouse-release event.
void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

}  // namespace frmHalcyra
