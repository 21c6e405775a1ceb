#include "gui/input_box.h"

bool InputBoxOpen = false;
std::string InputBoxText;
std::string InputBoxCaption;
std::string InputBoxPrompt;
int32_t InputBoxMode = 0;
bool InputBoxHasField = false;
int32_t InputBoxParam = 0;

// Stand-in until the input box is built; it closes the box as the real one does.
void CloseInputBox() {
  InputBoxCaption.clear();
  InputBoxPrompt.clear();
  InputBoxText.clear();
  InputBoxMode = 0;
  InputBoxHasField = false;
  InputBoxOpen = false;
}
