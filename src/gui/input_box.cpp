#include "gui/input_box.h"

namespace gui {

InputBoxState inputBox;

void typeIntoInputBox(char c) {
  if (InputBoxOpen && InputBoxText.size() < 8) InputBoxText += c;
}

void backspaceInputBox() {
  if (InputBoxOpen && !InputBoxText.empty()) InputBoxText.pop_back();
}

}  // namespace gui

void OpenInputBox(const std::string& caption, const std::string& prompt, int32_t mode, bool textField,
                  int32_t parameter) {
  InputBoxCaption = caption;
  InputBoxPrompt = prompt;
  InputBoxMode = mode;
  InputBoxHasField = textField;
  InputBoxParam = parameter;
  InputBoxText.clear();
  InputBoxOpen = true;
}

void CloseInputBox() {
  // The box fades out from where it is, and the parameter outlives it.
  InputBoxState closed;
  closed.InputBoxAlpha = InputBoxAlpha;
  closed.InputBoxParam = InputBoxParam;
  gui::inputBox = closed;
}

void ClearInputBox() { gui::inputBox = {}; }

// stand-in: nothing is drawn
void DrawInputBox() {}
