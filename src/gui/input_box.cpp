#include "gui/input_box.h"

bool InputBoxOpen = false;
std::string InputBoxText;
std::string InputBoxTitle;
std::string InputBoxPrompt;
int32_t InputBoxMode = 0;
bool InputBoxHasField = false;
int32_t InputBoxParam = 0;

void ClearInputBox() {
  InputBoxOpen = InputBoxHasField = false;
  InputBoxText.clear();
  InputBoxTitle.clear();
  InputBoxPrompt.clear();
  InputBoxMode = InputBoxParam = 0;
}
