// A press on the main window. No screen or window is a control of its own:
// the press runs through a fixed cascade of hit-test blocks, one per drawn
// screen, window or button group, and the order decides which takes a press
// where windows overlap. A block either ends the press or lets the blocks
// after it see it too.
#pragma once

#include <cstdint>
#include <span>

#include "core/mouse_hold.h"
#include "gui/window_table.h"


namespace frmHalcyra {

using Press = gui::Press;
using AfterPress = gui::AfterPress;

// One block of the cascade: its row in the order, what it is, and its
// test-and-act. The main window's own blocks and the windows' presses stand
// in one table.
struct PressBlock {
  int row;
  const char* name;
  AfterPress (*run)(const Press&);
};

// The cascade has rows 1 to PressCascadeRows; a row not built yet is absent.
inline constexpr int PressCascadeRows = 33;
// The cascade, in its row order.
std::span<const PressBlock> pressCascade();
// Runs the blocks in order until one ends the press.
void runPressCascade(std::span<const PressBlock> blocks, const Press& press);

// The window's mouse-press event.
void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y);

void ClearMouseDown();

}  // namespace frmHalcyra
