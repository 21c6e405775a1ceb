// What the autotiler and the cliff brush take of the editor and the map: the
// palette selection, the pair of fields the layer option names, and the part
// of the grid that both the map's bounds and its cells cover.
#pragma once

#include <cstdint>

#include "core/map_editor_state.h"
#include "core/modTypes.h"

namespace autocliff {

struct PaletteSelection {
  int32_t EditorTileX = 0;
  int32_t EditorTileY = 0;
  uint8_t TilesPerRow = 16;
  uint8_t EditorSet = 0;
  // EditorTileX + TilesPerRow * EditorTileY, wrapping as the 32-bit sum does.
  int32_t index() const;
};

// The editor's selection now.
PaletteSelection currentSelection();

// One layer of one cell: its tile number and its sheet number.
struct LayerCell {
  int32_t* tile = nullptr;
  uint8_t* sheet = nullptr;
  explicit operator bool() const { return tile != nullptr; }
};
// Empty for the hidden animation options, which name no layer.
bool namesLayer(EditorLayer layer);
LayerCell layerCell(TileRec& cell, EditorLayer layer);
// The layer's tile number; 0 for an option that names no layer.
int32_t layerTile(const TileRec& cell, EditorLayer layer);

// Columns 0 to lastX and rows 0 to lastY: the map's MaxX and MaxY cut to the
// cells its grid has, so a map whose bounds outrun its grid is never read
// past the grid. No grid gives lastX and lastY of -1: nothing to walk.
struct GridBounds {
  int32_t lastX = -1;
  int32_t lastY = -1;
  bool contains(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x <= lastX && y <= lastY; }
};
GridBounds gridBounds(const MapRec& map, int32_t maxX, int32_t maxY);
inline GridBounds gridBounds(const MapRec& map) { return gridBounds(map, map.MaxX, map.MaxY); }

}  // namespace autocliff
