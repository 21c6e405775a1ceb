// The in-game windows and HUD parts, one row each. The game loop draws the
// rows in the table's order (later rows cover earlier ones) and runs their
// steps, the game's start their starting values, and walking their closing.
// A window's presses, moves, releases, typing and Backspace stand in the
// orders of the main window's events, and its state in gui's owners table,
// one entry each.
#pragma once

#include <cstdint>
#include <span>

#include "platform/text.h"

namespace gui {

// One press, already on the design screen.
struct Press {
  int16_t Button;  // 1 left, 2 right, 4 middle
  int16_t Shift;   // 1 Shift, 2 Ctrl, 4 Alt
  float X;
  float Y;
};

// A press coordinate strictly between two bounds, and with the bounds included:
// the windows' hit tests, each with the edges its window gives.
inline bool inside(float v, float low, float high) { return low < v && v < high; }
inline bool within(float v, float low, float high) { return low <= v && v <= high; }
// A pointer coordinate as the whole number the windows keep (half to even, within range).
inline int32_t whole(float v) { return platform::clampInt32(v); }
// A 32 x 32 icon cell with its corner at (cx, cy), edges open.
inline bool inCell(int32_t cx, int32_t cy, float x, float y) {
  return inside(x, static_cast<float>(cx), static_cast<float>(cx + 32)) &&
         inside(y, static_cast<float>(cy), static_cast<float>(cy + 32));
}

// Whether the blocks after the one that saw a press see it too.
enum class AfterPress { GoesOn, Ends };

struct WindowRow {
  const char* name;
  void (*draw)() = nullptr;
  // Drawn only while the HUD is shown (ShowHud).
  bool withHud = false;
  // Drawn after the white screen flash instead of before it.
  bool overFlash = false;
  // Its fades and timers, once every pass of the game loop.
  void (*step)() = nullptr;
  // What moves once every frame before the frame is drawn (slides, eased bars).
  void (*frameStep)() = nullptr;
  // Its starting values when the game interface starts (InitGameGui).
  void (*start)() = nullptr;
  // What walking closes of it (the movement keys held, at most every half second).
  void (*closeOnWalk)() = nullptr;
};

// The table, in drawing order.
std::span<const WindowRow> windowTable();

// A push button's command: its number (1 to 30, the GuiButton slot it is
// drawn in), what it is, and what a press on it does, a routine of the
// window that draws it. HandleGuiCommand runs the row of its number.
struct GuiCommandRow {
  int32_t number;
  const char* name;
  void (*run)();
};

// The buttons in use, by number.
std::span<const GuiCommandRow> guiCommands();
// Whether any window that draws these buttons is up.
bool guiButtonsLive();

// Every row's draw before the screen flash, in order.
void drawWindows();
// The rows drawn over the flash.
void drawOverFlash();
// Every row's step, frame step, start and walking close, in order.
void stepWindows();
void frameStepWindows();
void startWindows();
void closeWindowsOnWalk();

}  // namespace gui
