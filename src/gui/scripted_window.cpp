#include "gui/scripted_window.h"

bool CustomWindow = false;
std::array<CustomTextBoxRec, 5> CustomTextBox;

void ClearScriptedWindow() {
  CustomWindow = false;
  CustomTextBox.fill(CustomTextBoxRec{});
}
