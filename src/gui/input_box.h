// The modal input box over the game screen.
#pragma once

#include <cstdint>
#include <string>

extern bool InputBoxOpen;
// The typed text, at most 8 characters.
extern std::string InputBoxText;
extern std::string InputBoxTitle;
extern std::string InputBoxPrompt;
extern int32_t InputBoxMode;
extern bool InputBoxHasField;
extern int32_t InputBoxParam;

void ClearInputBox();
