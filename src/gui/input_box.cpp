#include "gui/input_box.h"

bool InputBoxOpen = false;
uint8_t InputBoxAlpha = 0;
std::string InputBoxText;
std::string InputBoxCaption;
std::string InputBoxPrompt;
int32_t InputBoxMode = 0;
bool InputBoxHasField = false;
int32_t InputBoxParam = 0;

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
  InputBoxCaption.clear();
  InputBoxPrompt.clear();
  InputBoxText.clear();
  InputBoxMode = 0;
  InputBoxHasField = false;
  InputBoxOpen = false;
}

void ClearInputBox() {
  InputBoxAlpha = 0;
  InputBoxOpen = InputBoxHasField = false;
  InputBoxText.clear();
  InputBoxCaption.clear();
  InputBoxPrompt.clear();
  InputBoxMode = InputBoxParam = 0;
}

// stand-in: nothing is drawn
void DrawInputBox() {}
