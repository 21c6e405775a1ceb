// A press on the main window. No screen or window is a control of its own:
// the press runs through a fixed cascade of hit-test blocks, one per drawn
// screen, window or button group, and the order decides which takes a press
// where windows overlap. A block either ends the press or lets the blocks
// after it see it too.
#pragma once

#include <cstdint>
#include <span>

// A button went down on the main window and is not yet released.
extern bool MouseHeld;
extern bool RightMouseHeld;

namespace frmHalcyra {

// One press, already on the design screen.
struct Press {
  int16_t Button;  // 1 left, 2 right, 4 middle
  int16_t Shift;   // 1 Shift, 2 Ctrl, 4 Alt
  float X;
  float Y;
};

enum class AfterPress { GoesOn, Ends };

// One block of the cascade: its row in the order, what it is, and its
// test-and-act. The blocks of windows not built yet join with them.
struct PressBlock {
  int row;
  const char* name;
  AfterPress (*run)(const Press&);
};

// The cascade has rows 1 to PressCascadeRows; a row joins with its window.
inline constexpr int PressCascadeRows = 33;
// The cascade, in its order.
std::span<const PressBlock> pressCascade();
// Runs the blocks in order until one ends the press.
void runPressCascade(std::span<const PressBlock> blocks, const Press& press);

// The window's mouse-press event.
void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y);

void ClearMouseDown();

}  // namespace frmHalcyra
