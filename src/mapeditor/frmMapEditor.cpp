#include "mapeditor/frmMapEditor.h"

#include "core/map_editor_state.h"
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

namespace frmMapEditor {
bool AutotileChecked() { return core::mapEditor.AutotileTicked; }
bool EyeDropperActive() { return core::mapEditor.EyeDropper; }
// stand-in: there is no window to name
void SetCaption(const std::string&) {}
}  // namespace frmMapEditor
