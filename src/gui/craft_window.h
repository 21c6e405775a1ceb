// The crafting window: the 18-cell grid of bag items, the caption of what
// they make and the "Wyczyść" and "Utwórz!" buttons. Its state and the
// matching of the grid are in gui/ingame_windows.h.
#pragma once

// Draws the window while CraftWindow is set; sets PanelX and PanelY.
void DrawCraftWindow();
// One frame's step of DragGlow: up by 10 to 150 while something is dragged, else down by 10 to 0.
void StepDragGlow();
