#include "mapeditor/frmMapEditor.h"

namespace frmMapEditor {
void Unload() {}
void Hide() {}
}  // namespace frmMapEditor

namespace frmMapWarp {
void UnloadIfVisible() {}
}  // namespace frmMapWarp

namespace frmMapProperties {
void UnloadIfVisible() {}
}  // namespace frmMapProperties
