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

// A label of the scripted window, relative to its corner.
struct CustomLabelRec {
  bool Shown = false;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool Hovered = false;
};

// Whether it is shown and its name are in core (CustomWindow, CustomWindowName).
struct ScriptedWindowState {
  std::array<CustomTextBoxRec, 5> CustomTextBox{};  // 0 to 4
  std::array<CustomLabelRec, 21> CustomLabel{};     // 0 to 20
  // The window's top-left corner; dragging its title bar moves it.
  int32_t CustomX = 0;
  int32_t CustomY = 0;
};

namespace gui {
extern ScriptedWindowState scriptedWindow;

void typeIntoScriptedWindow(char c);
void backspaceScriptedWindow();
}  // namespace gui

inline std::array<CustomTextBoxRec, 5>& CustomTextBox = gui::scriptedWindow.CustomTextBox;
inline std::array<CustomLabelRec, 21>& CustomLabel = gui::scriptedWindow.CustomLabel;
inline int32_t& CustomX = gui::scriptedWindow.CustomX;
inline int32_t& CustomY = gui::scriptedWindow.CustomY;

void ClearScriptedWindow();

// Draws the scripted window while it is open.
void DrawScriptedWindow();
