// The map editor window and the two dialogs the map packets close.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

// Opens the map editor on the local player's current map, not modal.
void MapEditorInit();

namespace frmMapEditor {
// The window goes (the map packets' "checkformap"); the next opening makes it anew.
void Unload();
// Hidden; it keeps its controls for the next opening.
void Hide();
void Show();
// The controls show the editor's state again after a routine changed it;
// nothing while the window is not made.
void Refresh();
// The window, made on first use.
QWidget& form();
bool loaded();
}  // namespace frmMapEditor

namespace frmMapWarp {
void UnloadIfVisible();
}  // namespace frmMapWarp

namespace frmMapProperties {
void UnloadIfVisible();
}  // namespace frmMapProperties

// The editor's tool on the map tile (x, y) for a press or a move with a
// button held: eye dropper, painting, selection, the random brushes and the
// right-button erase.
void HandleMapEditorClick(int16_t button, int16_t shift, int32_t x, int32_t y);

namespace frmMapEditor {
// The check box "Autotile" is ticked.
bool AutotileChecked();
// The window's pointer is the crosshair: the eye dropper is active.
bool EyeDropperActive();
// The window's caption.
void SetCaption(const std::string& caption);
}  // namespace frmMapEditor

// Puts the window into the topmost band of the window system or takes it out,
// keeping its place and size.
int32_t SetAlwaysOnTop(QWidget& window, bool onTop);
