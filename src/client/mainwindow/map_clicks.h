// The last block of the press cascade: a press on the map chooses the player
// or NPC under it as the target; the right button on the targeted player opens
// the player menu, and a staff member holding Shift warps to the tile.
#pragma once

#include "gui/window_table.h"

namespace frmHalcyra {

// Always ends the press.
gui::AfterPress pressOnMap(const gui::Press& p);

}  // namespace frmHalcyra
