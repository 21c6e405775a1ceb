// The modal input box over the game screen.
#pragma once

#include <cstdint>
#include <string>

extern bool InputBoxOpen;
extern uint8_t InputBoxAlpha;  // 0 to 160, faded by the game loop
// The typed text, at most 8 characters.
extern std::string InputBoxText;
extern std::string InputBoxCaption;  // also called InputBoxTitle
extern std::string InputBoxPrompt;
extern int32_t InputBoxMode;
extern bool InputBoxHasField;
extern int32_t InputBoxParam;

// Opens the question box over the game screen; its buttons act by the mode.
void OpenInputBox(const std::string& caption, const std::string& prompt, int32_t mode, bool textField,
                  int32_t parameter);
// Closes the box and empties its texts and mode; the parameter stays.
void CloseInputBox();

void ClearInputBox();

// Draws the input box while it is open.
void DrawInputBox();
