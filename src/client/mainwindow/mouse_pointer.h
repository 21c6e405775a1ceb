// The pointer's moves and releases on the main window. Like the presses, each
// runs a fixed order of steps, the window's own and the windows' in one table.
#pragma once

#include <cstdint>
#include <span>

#include "gui/window_table.h"

namespace frmHalcyra {

// One step: its number in the order, what it is, and its test. A step that
// ends stops the steps after it; a window's move never ends.
struct PointerStep {
  constexpr PointerStep(int step, const char* name, gui::AfterPress (*run)(const gui::Press&))
      : step(step), name(name), run(run) {}
  constexpr PointerStep(int step, const char* name, void (*move)(const gui::Press&))
      : step(step), name(name), move(move) {}
  int step;
  const char* name;
  gui::AfterPress (*run)(const gui::Press&) = nullptr;
  void (*move)(const gui::Press&) = nullptr;
};

// The moves' steps, 1 to MoveSteps, and the releases' steps, 1 to
// ReleaseSteps, in order; a step done in the event itself or in the routine
// of the step before it is absent.
inline constexpr int MoveSteps = 28;
inline constexpr int ReleaseSteps = 10;
std::span<const PointerStep> moveSteps();
std::span<const PointerStep> releaseSteps();
void runPointerSteps(std::span<const PointerStep> steps, const gui::Press& at);

// The window's mouse-move event: Button holds the bits of the buttons held.
void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
// The window's mouse-release event.
void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

}  // namespace frmHalcyra
