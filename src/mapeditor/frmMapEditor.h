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
