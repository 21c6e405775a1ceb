// The window the server designs: its text fields take typed characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/interface_state.h"

struct CustomTextBoxRec {
  bool Shown = false;
  // First the server's text, then what the player types.
  std::string Text;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  bool Focused = false;
};

// Whether it is shown and its name are in core (CustomWindow, CustomWindowName).
struct ScriptedWindowState {
  std::array<CustomTextBoxRec, 5> CustomTextBox{};  // 0 to 4
};

namespace gui {
extern ScriptedWindowState scriptedWindow;

void typeIntoScriptedWindow(char c);
void backspaceScriptedWindow();
}  // namespace gui

inline std::array<CustomTextBoxRec, 5>& CustomTextBox = gui::scriptedWindow.CustomTextBox;

void ClearScriptedWindow();

// Draws the scripted window while it is open.
void DrawScriptedWindow();
