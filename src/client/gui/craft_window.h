// The crafting window: the 18-cell grid of bag items, the caption of what
// they make and the "Wyczyść" and "Utwórz!" buttons, the matching of the
// grid against the upgrades, repairs and recipes, and the drops on it.
#pragma once

#include <cstdint>
#include <string>

#include "gui/window_table.h"

struct CraftWindowState {
  // Shown, what its grid holds (1 an upgrade, 2 a repair, 0 neither), its
  // result caption, and its two buttons drawn pressed until the mouse button
  // is let go.
  bool CraftWindow = false;
  uint8_t CraftMode = 0;
  std::string CraftResultText;
  bool CraftClearPressed = false;
  bool CraftCreatePressed = false;
  // 0 to 150: rises while something is dragged and falls after, once a
  // frame; the cells glow blue with it as drop targets.
  uint8_t DragGlow = 0;

  bool operator==(const CraftWindowState&) const = default;
};

namespace gui {
// Read-only: only craft_window.cpp writes it.
const CraftWindowState& craftWindow();
// The bag's closing closes the crafting window too; the mouse's release lets
// both buttons go.
void closeCraftWindow();
void releaseCraftButtons();
}  // namespace gui

inline const bool& CraftWindow = gui::craftWindow().CraftWindow;
inline const uint8_t& CraftMode = gui::craftWindow().CraftMode;
inline const std::string& CraftResultText = gui::craftWindow().CraftResultText;
inline const bool& CraftClearPressed = gui::craftWindow().CraftClearPressed;
inline const bool& CraftCreatePressed = gui::craftWindow().CraftCreatePressed;
inline const uint8_t& DragGlow = gui::craftWindow().DragGlow;

void ClearCraftWindow();

// Draws the window while CraftWindow is set; sets PanelX and PanelY.
void DrawCraftWindow();
// One frame's step of DragGlow: up by 10 to 150 while something is dragged, else down by 10 to 0.
void StepDragGlow();
// The server's switch of the window ("manu"): shown if hidden, hidden if shown.
void ToggleCraftWindow();

// The crafting grid emptied.
void ClearCraftGrid();
// Empties every crafting slot that holds bag slot `slot`.
void RemoveCraftIngredient(int32_t slot);
// What the crafting grid makes: with asNumber the number that names it (the
// bag slot of an upgrade or repair, or a recipe's result item; "" for no
// match), otherwise the caption; sets CraftMode.
std::string GetCraftResult(bool asNumber);

namespace gui {
// "Wyczyść" and "Utwórz!" (row 1 of the press cascade).
AfterPress pressCraftButtons(const Press& press);
// A bag item dropped on a cell (release step 7).
AfterPress dropOnCraftGrid(const Press& at);
}  // namespace gui
