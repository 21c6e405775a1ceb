// The modal input box over the game screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What "Zaakceptuj" does with the typed text: the routine of the window that
// opened the box. It closes the box when it takes the answer; a refused
// answer leaves the box waiting.
using InputBoxAction = std::function<void(const std::string& typed)>;

struct InputBoxState {
  bool InputBoxOpen = false;
  uint8_t InputBoxAlpha = 0;  // 0 to 160, faded by the game loop
  // The typed text, at most 8 characters.
  std::string InputBoxText;
  std::string InputBoxCaption;  // also called InputBoxTitle
  std::string InputBoxPrompt;
  InputBoxAction InputBoxAccept;  // what "Zaakceptuj" does, in place of a mode number (InputBoxMode)
  bool InputBoxHasField = false;
  int32_t InputBoxParam = 0;
  // An action cannot be compared: two boxes are equal when they show the
  // same and both have one or neither.
  bool operator==(const InputBoxState& o) const {
    return InputBoxOpen == o.InputBoxOpen && InputBoxAlpha == o.InputBoxAlpha && InputBoxText == o.InputBoxText &&
           InputBoxCaption == o.InputBoxCaption && InputBoxPrompt == o.InputBoxPrompt &&
           !InputBoxAccept == !o.InputBoxAccept && InputBoxHasField == o.InputBoxHasField &&
           InputBoxParam == o.InputBoxParam;
  }
};

namespace gui {
// Read-only: only input_box.cpp writes it.
const InputBoxState& inputBox();

void typeIntoInputBox(char c);
void backspaceInputBox();

// "Odrzuć": caption, prompt and action go and the box closes; the typed text,
// the field and the parameter stay until the next opening.
void rejectInputBox();
// "Zaakceptuj": the opener's action on the typed text, only while the box is open.
void acceptInputBox();
// The box goes out of sight with what it asked (a purchase it asked for was sent).
void hideInputBox();
// Each pass of the game loop the dimming follows the box, by 10 up to 160 or down to 0.
void fadeInputBox();

// A typed amount as it may go out: whole digits only, 1 or more (blanks around
// them allowed); nothing for anything else.
std::optional<int32_t> typedAmount(const std::string& text);
// The same, with a refusal logged: the box it was typed into stays open.
std::optional<int32_t> acceptedAmount(const std::string& text);
}  // namespace gui

inline const bool& InputBoxOpen = gui::inputBox().InputBoxOpen;
inline const uint8_t& InputBoxAlpha = gui::inputBox().InputBoxAlpha;
inline const std::string& InputBoxText = gui::inputBox().InputBoxText;
inline const std::string& InputBoxCaption = gui::inputBox().InputBoxCaption;
inline const std::string& InputBoxPrompt = gui::inputBox().InputBoxPrompt;
inline const InputBoxAction& InputBoxAccept = gui::inputBox().InputBoxAccept;
inline const bool& InputBoxHasField = gui::inputBox().InputBoxHasField;
inline const int32_t& InputBoxParam = gui::inputBox().InputBoxParam;

// Opens the question box over the game screen, with a text field or as a
// yes-or-no question; "Zaakceptuj" runs `accept`. A box already open is replaced.
void OpenInputBox(const std::string& caption, const std::string& prompt, bool textField, int32_t parameter,
                  InputBoxAction accept);
// Closes the box and empties its texts and action; the parameter and the fade stay.
void CloseInputBox();

void ClearInputBox();

// Draws the dimming and, while the box is open, the box with its two buttons.
void DrawInputBox();
// A length in screen pixels in 1/1440 inch, by the screen's logical pixels per
// inch along y when `vertical` is not 0, else along x.
int32_t PixelsToTwips(int32_t pixels, int32_t vertical);
