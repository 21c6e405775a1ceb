// The push buttons the in-game windows draw: 30 numbered slots that a window
// fills while it draws, that the mouse handlers hover and press, and whose
// number is the command `HandleGuiCommand` carries out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/window_table.h"

struct GuiButtonRec {
  int32_t X = 0;  // top-left corner as drawn this frame
  int32_t Y = 0;
  bool Hover = false;    // the pointer is over it (mouse moves)
  bool Pressed = false;  // pressed and the mouse button not yet let go
  bool Shown = false;    // drawn this frame; only shown buttons take the mouse
  bool operator==(const GuiButtonRec&) const = default;
};

inline constexpr int GuiButtonCount = 30;

struct GuiButtonsState {
  std::array<GuiButtonRec, GuiButtonCount + 1> GuiButton{};  // 1 to 30
  bool operator==(const GuiButtonsState&) const = default;
};

namespace gui {
// Read-only: only gui_buttons.cpp writes it.
const GuiButtonsState& guiButtons();
}  // namespace gui

inline const std::array<GuiButtonRec, GuiButtonCount + 1>& GuiButton = gui::guiButtons().GuiButton;

// Forgets every slot's place and drawing; hover and pressed stay. Once a frame
// before the windows draw.
void ResetGuiButtons();
// One push button at (x, y): bright at rest, dim while pressed.
void DrawButtonFace(int32_t x, int32_t y, const std::string& caption, bool bright);
// Registers slot `number` (1 to 30) at (x, y) for this frame and draws it.
void DrawGuiButton(int32_t x, int32_t y, const std::string& caption, int32_t number);
// Carries out the command of button `number` (gui::guiCommands()); numbers
// without one do nothing.
void HandleGuiCommand(int32_t number);

void ClearGuiButtons();

namespace gui {
// The press, move and release of the button slots.
AfterPress pressGuiButtons(const Press& press);
void moveOverGuiButtons(const Press& at);
AfterPress releaseGuiButtons(const Press& at);
}  // namespace gui
