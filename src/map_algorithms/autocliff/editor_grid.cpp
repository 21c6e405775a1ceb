/*
 * Turns the palette selection into a tile number, a layer option into fields of a cell, and a map
 * into bounds fit to walk. layerCell's pointers are null for an option without a layer, so a
 * caller has to rule that out before using them.
 */
#include "autocliff/editor_grid.h"

#include <algorithm>

namespace autocliff {

int32_t PaletteSelection::index() const {
  // Unsigned, so overflow wraps; 3 across and 2 down at 16 a row gives 35.
  const uint32_t sum =
      static_cast<uint32_t>(EditorTileX) + static_cast<uint32_t>(TilesPerRow) * static_cast<uint32_t>(EditorTileY);
  return static_cast<int32_t>(sum);
}

PaletteSelection currentSelection() {
  return PaletteSelection{
      .EditorTileX = EditorTileX, .EditorTileY = EditorTileY, .TilesPerRow = TilesPerRow, .EditorSet = EditorSet};
}

// Has to accept exactly the options with a case in layerCell, as callers dereference on its word.
bool namesLayer(EditorLayer layer) { return layer <= EditorLayer::Fringe2; }

LayerCell layerCell(TileRec& cell, EditorLayer layer) {
  switch (layer) {
    case EditorLayer::Ground: return {&cell.Ground, &cell.GroundSet};
    case EditorLayer::Mask: return {&cell.Mask, &cell.MaskSet};
    case EditorLayer::Mask2: return {&cell.Mask2, &cell.Mask2Set};
    case EditorLayer::Fringe: return {&cell.Fringe, &cell.FringeSet};
    case EditorLayer::Fringe2: return {&cell.Fringe2, &cell.Fringe2Set};
    default: return {};
  }
}

int32_t layerTile(const TileRec& cell, EditorLayer layer) {
  switch (layer) {
    case EditorLayer::Ground: return cell.Ground;
    case EditorLayer::Mask: return cell.Mask;
    case EditorLayer::Mask2: return cell.Mask2;
    case EditorLayer::Fringe: return cell.Fringe;
    case EditorLayer::Fringe2: return cell.Fringe2;
    default: return 0;
  }
}

// With maxX 49 and 40 columns, lastX is 39.
GridBounds gridBounds(const MapRec& map, int32_t maxX, int32_t maxY) {
  return GridBounds{.lastX = std::min(maxX, map.GridCols() - 1), .lastY = std::min(maxY, map.GridRows() - 1)};
}

}  // namespace autocliff
