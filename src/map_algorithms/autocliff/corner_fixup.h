// The inner-corner fix-up the cliff brush runs after every tile it writes:
// the neighbours of the written cell in the same layer get the inner-corner
// tiles of the block selected in the palette.
#pragma once

#include <cstdint>

#include "autocliff/editor_grid.h"

namespace autocliff {

// Around cell (x, y) of the map, in the layer, after `tile` was written there.
// Reads the eight neighbours' tile numbers once (outside the grid: 0), then
// applies the 23 rules in order; writes land only inside the grid and never
// on (x, y) itself.
void FixAutotileCorners(MapRec& map, int32_t x, int32_t y, int32_t tile, EditorLayer layer,
                        const PaletteSelection& selection);

}  // namespace autocliff
