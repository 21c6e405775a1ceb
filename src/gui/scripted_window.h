// The window the server designs: its text fields take typed characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct CustomTextBoxRec {
  bool Shown = false;
  // First the server's text, then what the player types.
  std::string Text;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  bool Focused = false;
};

extern bool CustomWindow;
extern std::string CustomWindowName;
extern std::array<CustomTextBoxRec, 5> CustomTextBox;  // 0 to 4

void ClearScriptedWindow();

// Draws the scripted window while it is open.
void DrawScriptedWindow();
