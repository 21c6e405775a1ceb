#include "mapeditor/frmMapEditor.h"

#include "core/modTypes.h"

// stand-in: sets InMapEditor; no window is shown
void MapEditorInit() { InMapEditor = true; }

namespace frmMapEditor {
// stand-in: there is no window to close
void Unload() {}
// stand-in: there is no window to hide
void Hide() {}
}  // namespace frmMapEditor

namespace frmMapWarp {
// stand-in: there is no dialog to close
void UnloadIfVisible() {}
}  // namespace frmMapWarp

namespace frmMapProperties {
// stand-in: there is no dialog to close
void UnloadIfVisible() {}
}  // namespace frmMapProperties

// stand-in: no tool acts on the map
void HandleMapEditorClick(int16_t, int16_t, int32_t, int32_t) {}
// stand-in: no tile is placed
void PlaceEditorTile(int16_t, int16_t, float, float) {}

namespace frmMapEditor {
// stand-in: there is no window; the box is never ticked
bool AutotileChecked() { return false; }
// stand-in: there is no window; the pointer is the arrow
bool EyeDropperActive() { return false; }
// stand-in: there is no window to name
void SetCaption(const std::string&) {}
}  // namespace frmMapEditor
