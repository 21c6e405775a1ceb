// The in-game windows and HUD parts, one row each. The game loop draws the
// rows in the table's order (later rows cover earlier ones), the press
// cascade runs each row's press at its own place among the main window's
// blocks, typing and Backspace reach the rows in their own orders, and the
// client's reset clears every row. Adding a window is its file and one row.
#pragma once

#include <cstdint>
#include <span>

namespace gui {

// One press, already on the design screen.
struct Press {
  int16_t Button;  // 1 left, 2 right, 4 middle
  int16_t Shift;   // 1 Shift, 2 Ctrl, 4 Alt
  float X;
  float Y;
};

// A press coordinate strictly between two bounds, and with the bounds included:
// the windows' hit tests, each as its Part gives its edges.
inline bool inside(float v, float low, float high) { return low < v && v < high; }
inline bool within(float v, float low, float high) { return low <= v && v <= high; }
// A 32 x 32 icon cell with its corner at (cx, cy), edges excluded.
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
  // Its place in the press cascade (1 is first), and its test-and-act.
  int pressRow = 0;
  AfterPress (*press)(const Press&) = nullptr;
  // Its step among the mouse move's steps and its test (the pointer needs no
  // button; Button holds the bits of the buttons held).
  int moveStep = 0;
  void (*move)(const Press&) = nullptr;
  // Its step among the mouse release's steps, and its test-and-act; a release
  // it ends reaches no later step.
  int releaseStep = 0;
  AfterPress (*release)(const Press&) = nullptr;
  // Places among the windows that take typed characters and Backspace (1 is
  // first; 0 takes none); the menu fields come before all of them.
  int typeRank = 0;
  void (*type)(char) = nullptr;
  int backspaceRank = 0;
  void (*backspace)() = nullptr;
  void (*clear)() = nullptr;
  bool (*shown)() = nullptr;
};

// The table, in drawing order.
std::span<const WindowRow> windowTable();

// Every row's draw before the screen flash, in order.
void drawWindows();
// The rows drawn over the flash.
void drawOverFlash();
// A typed character to every row that takes typing, in its order.
void typeIntoWindows(char c);
void backspaceWindows();
// Every row's clear.
void clearWindows();

}  // namespace gui
