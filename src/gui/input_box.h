// The input box: the one question-and-answer window of the game screen.
#pragma once

#include <cstdint>
#include <string>

extern bool InputBoxOpen;
extern std::string InputBoxText;
extern std::string InputBoxCaption;  // InputBoxTitle in the player actions' Parts
extern std::string InputBoxPrompt;
extern int32_t InputBoxMode;
extern bool InputBoxHasField;
extern int32_t InputBoxParam;

// Closes the box and clears its texts and mode; the parameter stays.
void CloseInputBox();
