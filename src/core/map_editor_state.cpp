#include "core/map_editor_state.h"

namespace core {
MapEditorState mapEditor;
void ClearMapEditorState() { mapEditor = {}; }
}  // namespace core
