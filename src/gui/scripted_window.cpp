#include "gui/scripted_window.h"

bool CustomWindow = false;
std::string CustomWindowName;
std::array<CustomTextBoxRec, 5> CustomTextBox;

void ClearScriptedWindow() {
  CustomWindow = false;
  CustomWindowName.clear();
  CustomTextBox.fill(CustomTextBoxRec{});
}

// Stand-in until the scripted window is drawn: nothing is drawn.
void DrawScriptedWindow() {}
