// The modal input box over the game screen.
#pragma once

#include <cstdint>
#include <string>

struct InputBoxState {
  bool InputBoxOpen = false;
  uint8_t InputBoxAlpha = 0;  // 0 to 160, faded by the game loop
  // The typed text, at most 8 characters.
  std::string InputBoxText;
  std::string InputBoxCaption;  // also called InputBoxTitle
  std::string InputBoxPrompt;
  int32_t InputBoxMode = 0;
  bool InputBoxHasField = false;
  int32_t InputBoxParam = 0;
  bool operator==(const InputBoxState&) const = default;
};

namespace gui {
extern InputBoxState inputBox;

void typeIntoInputBox(char c);
void backspaceInputBox();
}  // namespace gui

inline bool& InputBoxOpen = gui::inputBox.InputBoxOpen;
inline uint8_t& InputBoxAlpha = gui::inputBox.InputBoxAlpha;
inline std::string& InputBoxText = gui::inputBox.InputBoxText;
inline std::string& InputBoxCaption = gui::inputBox.InputBoxCaption;
inline std::string& InputBoxPrompt = gui::inputBox.InputBoxPrompt;
inline int32_t& InputBoxMode = gui::inputBox.InputBoxMode;
inline bool& InputBoxHasField = gui::inputBox.InputBoxHasField;
inline int32_t& InputBoxParam = gui::inputBox.InputBoxParam;

// Opens the question box over the game screen; its buttons act by the mode.
void OpenInputBox(const std::string& caption, const std::string& prompt, int32_t mode, bool textField,
                  int32_t parameter);
// Closes the box and empties its texts and mode; the parameter and the fade stay.
void CloseInputBox();

void ClearInputBox();

// Draws the dimming and, while the box is open, the box with its two buttons.
void DrawInputBox();
// One push button at (x, y): bright at rest, dim while pressed.
void DrawButtonFace(int32_t x, int32_t y, const std::string& caption, bool bright);
// A length in screen pixels in 1/1440 inch, by the screen's logical pixels per
// inch along y when `vertical` is not 0, else along x.
int32_t PixelsToTwips(int32_t pixels, int32_t vertical);
