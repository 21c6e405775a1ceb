// The push buttons the in-game windows draw: 30 numbered slots that a window
// fills while it draws, that the mouse handlers hover and press, and whose
// number is the command `HandleGuiCommand` carries out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
  // The next press on a bag slot sells it, or repairs it, at the NPC shop.
  bool SellMode = false;
  bool RepairMode = false;
  bool operator==(const GuiButtonsState&) const = default;
};

namespace gui {
extern GuiButtonsState guiButtons;
}  // namespace gui

inline std::array<GuiButtonRec, GuiButtonCount + 1>& GuiButton = gui::guiButtons.GuiButton;
inline bool& SellMode = gui::guiButtons.SellMode;
inline bool& RepairMode = gui::guiButtons.RepairMode;

// Forgets every slot's place and drawing; hover and pressed stay. Once a frame
// before the windows draw.
void ResetGuiButtons();
// Registers slot `number` (1 to 30) at (x, y) for this frame and draws it.
void DrawGuiButton(int32_t x, int32_t y, const std::string& caption, int32_t number);
// Carries out the command of button `number`; numbers without one do nothing.
void HandleGuiCommand(int32_t number);

void ClearGuiButtons();

namespace gui {
// A typed amount as it may go out: whole digits only, 1 or more (blanks around
// them allowed); nothing for anything else.
std::optional<int32_t> typedAmount(const std::string& text);
// The same, with a refusal logged: the box it was typed into stays open.
std::optional<int32_t> acceptedAmount(const std::string& text);

// Whether any window that draws these buttons is up.
bool guiButtonsLive();
// The press, move and release of the button slots.
AfterPress pressGuiButtons(const Press& press);
void moveOverGuiButtons(const Press& at);
AfterPress releaseGuiButtons(const Press& at);
}  // namespace gui
