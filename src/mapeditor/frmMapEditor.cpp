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
