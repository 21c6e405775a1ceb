// The map editor window and the two dialogs the map packets close. Until the
// editor is built the windows do not exist, so closing them does nothing.
#pragma once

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
