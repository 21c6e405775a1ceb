// The map editor window and the two dialogs the map packets close.
#pragma once

// Opens the map editor on the local player's current map, not modal.
void MapEditorInit();

namespace frmMapEditor {
void Unload();
void Hide();
}  // namespace frmMapEditor

namespace frmMapWarp {
void UnloadIfVisible();
}  // namespace frmMapWarp

namespace frmMapProperties {
void UnloadIfVisible();
}  // namespace frmMapProperties

#include <cstdint>
#include <string>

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
