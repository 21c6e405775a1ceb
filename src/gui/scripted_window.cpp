#include "gui/scripted_window.h"

bool CustomWindow = false;
std::string CustomWindowName;
std::array<CustomTextBoxRec, 5> CustomTextBox;

void ClearScriptedWindow() {
  CustomWindow = false;
  CustomWindowName.clear();
  CustomTextBox.fill(CustomTextBoxRec{});
}

// stand-in: nothing is drawn
void DrawScriptedWindow() {}
