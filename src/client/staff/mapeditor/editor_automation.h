// The editor's way into the autotiler and the cliff brush: each routine reads
// the editor's palette selection, sheet and layer option (core/map_editor_state.h)
// and the current map, and hands them to the grid routines of src/autotile and
// src/autocliff.
#pragma once

#include <cstdint>

// Autotiled placement of the palette's tile at map pixel (X, Y) in the chosen
// layer; the main window calls it while "Autotile" is ticked.
void PlaceEditorTile(int16_t Button, int16_t Shift, float X, float Y);
// The "Auto skała" brush on the map cell (column, row); the canvas tools call
// it instead of ordinary painting while the box is ticked.
void PaintAutoCliff(int32_t& column, int32_t& row);

namespace frmMapEditor {
// The buttons of the frame "Automatyka": one whole pass over the current map each.
void Command7_Click();   // "AutoBlock"
void Command8_Click();   // "Wypelnij kwiatami"
void Command9_Click();   // "Dodatki skał"
void Command10_Click();  // "Dodatki drogi"
void Command11_Click();  // "Dodatki ziemii"
void Command12_Click();  // "Dodatki z. mask"
}  // namespace frmMapEditor
