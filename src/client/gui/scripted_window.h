// The window the server designs over the game view: a background, pictures,
// labels and one-line text fields with an "Ok" button each. Its packets build
// and close it; its pictures, labels and buttons answer with
// "custommenuclick"; typing goes into the focused field.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ui_flags.h"
#include "gui/window_table.h"

inline constexpr int32_t CustomPictures = 41;     // 0 to 40
inline constexpr int32_t CustomLabels = 101;      // 0 to 100
inline constexpr int32_t CustomTextBoxes = 5;     // 0 to 4
inline constexpr int32_t CustomHoverLabels = 21;  // only labels 0 to 20 light up under the pointer
inline constexpr int32_t CustomBackgroundSlot = 39;
inline constexpr int32_t CustomPictureSlot = 240;  // picture i is slot 240 + i

struct CustomPictureRec {
  bool Shown = false;
  // Relative to the window's corner; the size is the picture's own.
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const CustomPictureRec&) const = default;
};

// A label of the scripted window, relative to its corner.
struct CustomLabelRec {
  bool Shown = false;
  std::string Text;  // also called Caption
  int32_t FontSize = 0;
  int32_t Colour = 0;  // ARGB, alpha 255
  std::string Align;   // "0" left, "2" right, "1" centred
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool Hovered = false;  // also called Hover
  bool operator==(const CustomLabelRec&) const = default;
};

struct CustomTextBoxRec {
  bool Shown = false;
  // First the server's text, then what the player types.
  std::string Text;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  bool Focused = false;
  bool operator==(const CustomTextBoxRec&) const = default;
};

// The hidden copy of the window (frmCustom1), made when a packet first
// touches it: it keeps each field's text as the server last loaded it.
struct CustomMirrorRec {
  bool Loaded = false;
  std::array<std::string, CustomTextBoxes> TextBox{};
  bool operator==(const CustomMirrorRec&) const = default;
};

// Whether it is shown and its name are in core (CustomWindow, CustomWindowName).
struct ScriptedWindowState {
  std::array<CustomPictureRec, CustomPictures> CustomPicture{};
  std::array<CustomLabelRec, CustomLabels> CustomLabel{};
  std::array<CustomTextBoxRec, CustomTextBoxes> CustomTextBox{};
  // The window's top-left corner (also called CustomWindowX, CustomWindowY);
  // dragging its title bar moves it.
  int32_t CustomX = 0;
  int32_t CustomY = 0;
  // The background's size (also called CustomWindowWidth, CustomWindowHeight).
  int32_t CustomWidth = 0;
  int32_t CustomHeight = 0;
  // The third field of "showcustommenu"; 1 lets the hidden copy be unloaded
  // (also called CustomCanClose).
  int32_t CustomCloseMode = 0;
  CustomMirrorRec CustomMirror;
  // The main window's public variables of the drag: where the title bar was
  // grabbed, from the window's corner, and whether it is held.
  int32_t OdlegloscBelkiX = 0;
  int32_t OdlegloscBelkiY = 0;
  bool TrzymaOkienko = false;
  bool operator==(const ScriptedWindowState&) const = default;
};

namespace gui {
// Read-only: only scripted_window.cpp writes it.
const ScriptedWindowState& scriptedWindow();
// Move step 16: the window follows a held title bar, never above or left of
// (1, 1); release step 2: the title bar is let go.
void dragScriptedWindow(const Press& at);
void letGoScriptedWindow();

void typeIntoScriptedWindow(char c);
void backspaceScriptedWindow();
// Row 24 of the press cascade: the title bar, the fields, their "Ok" buttons and the close mark.
AfterPress pressScriptedWindow(const Press& press);
// Part of row 26: the pictures and the labels.
AfterPress pressScriptedLists(const Press& press);
// Move step 12: the shown labels under the pointer.
void moveOverScriptedLabels(const Press& at);

// A picture name from the server as a name relative to the program folder
// ("GUI\x.png"), or nothing when it cannot name a picture there: names begin
// with "\" (which may be left out), and a name with "..", a drive, a doubled
// "\" or no picture extension is taken as missing.
std::optional<std::string> scriptedPictureName(const std::string& name);
}  // namespace gui

inline const std::array<CustomPictureRec, CustomPictures>& CustomPicture = gui::scriptedWindow().CustomPicture;
inline const std::array<CustomLabelRec, CustomLabels>& CustomLabel = gui::scriptedWindow().CustomLabel;
inline const std::array<CustomTextBoxRec, CustomTextBoxes>& CustomTextBox = gui::scriptedWindow().CustomTextBox;
inline const int32_t& CustomX = gui::scriptedWindow().CustomX;
inline const int32_t& CustomY = gui::scriptedWindow().CustomY;
inline const int32_t& CustomWidth = gui::scriptedWindow().CustomWidth;
inline const int32_t& CustomHeight = gui::scriptedWindow().CustomHeight;
inline const int32_t& CustomCloseMode = gui::scriptedWindow().CustomCloseMode;
inline const CustomMirrorRec& CustomMirror = gui::scriptedWindow().CustomMirror;
namespace frmHalcyra {
inline const int32_t& OdlegloscBelkiX = gui::scriptedWindow().OdlegloscBelkiX;
inline const int32_t& OdlegloscBelkiY = gui::scriptedWindow().OdlegloscBelkiY;
inline const bool& TrzymaOkienko = gui::scriptedWindow().TrzymaOkienko;
}  // namespace frmHalcyra

void ClearScriptedWindow();

// Opens the window on the background (a name the check above passed):
// every element hidden, the name and close mode kept, centred on (500, 335).
// False, with nothing changed, when the picture cannot be read.
bool OpenScriptedWindow(const std::string& name, const std::string& background, int32_t closeMode);
// Picture i from the file at (x, y); a missing file (nullopt) hides it.
void SetScriptedPicture(int32_t i, const std::optional<std::string>& file, int32_t x, int32_t y);
// Label i; `align` is the server's code 0 left, 1 right, 2 centred.
void SetScriptedLabel(int32_t i, const std::string& text, int32_t x, int32_t y, int32_t fontSize, int32_t colour,
                      int32_t align, int32_t width, int32_t height);
// Field i; `width` includes its 32-pixel button.
void SetScriptedTextBox(int32_t i, int32_t x, int32_t width, int32_t y, const std::string& text);
// The server closes the window; the hidden copy is unloaded when the close
// mode allows it and otherwise kept.
void CloseScriptedWindow();
// What "returncustomboxmsg" answers for field i: the drawn field's text
// while the window is shown, else the hidden copy's.
std::string ScriptedTextBoxAnswer(int32_t i);

namespace frmHalcyra {
// The answers of the window's pictures (kind 1), field buttons (kind 2) and
// labels (kind 3): "custommenuclick" with the window's name.
void picCustom_Click(int32_t index);
void txtcustomOK_Click(int32_t index);
}  // namespace frmHalcyra
void CustomMenuButtonClick(int32_t index);

// Draws the scripted window while it is open.
void DrawScriptedWindow();
