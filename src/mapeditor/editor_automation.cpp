#include "mapeditor/editor_automation.h"

// stand-in: no tile is placed
void PlaceEditorTile(int16_t, int16_t, float, float) {}
// stand-in: no cliff is drawn
void PaintAutoCliff(int32_t&, int32_t&) {}

namespace frmMapEditor {
// stand-in: no cell is blocked
void Command7_Click() {}
// stand-in: no flower is placed
void Command8_Click() {}
// stand-in: no rock edge is placed
void Command9_Click() {}
// stand-in: no road edge is placed
void Command10_Click() {}
// stand-in: no ground is decorated
void Command11_Click() {}
// stand-in: no mask is decorated
void Command12_Click() {}
}  // namespace frmMapEditor
