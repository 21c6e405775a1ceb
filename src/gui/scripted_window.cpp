/*
 * Passes typed characters and backspaces to the focused text boxes of the scripted window while it
 * is shown, and resets the window.
 */
#include "gui/scripted_window.h"

namespace gui {

ScriptedWindowState scriptedWindow;

void typeIntoScriptedWindow(char c) {
  if (!CustomWindow) return;
  for (CustomTextBoxRec& box : CustomTextBox)
    if (box.Focused) box.Text += c;
}

void backspaceScriptedWindow() {
  if (!CustomWindow) return;
  for (CustomTextBoxRec& box : CustomTextBox)
    if (box.Focused && !box.Text.empty()) box.Text.pop_back();
}

}  // namespace gui

void ClearScriptedWindow() {
  gui::scriptedWindow = {};
  // The shown flag and the name live outside the state object, so each is cleared separately.
  CustomWindow = false;
  CustomWindowName.clear();
}

// stand-in: nothing is drawn
void DrawScriptedWindow() {}
