/*
 * Chooses terrain pieces by looking at which of a cell's eight neighbours share the selected
 * sheet. PlaceAutotile writes the sheet and hands over to AutotileLayer, which sets the cell's
 * piece and then those of its same-sheet neighbours; the per-layer functions just fix the layer.
 * Pieces depend on sheets alone and retiling writes tile numbers alone, so the order of the ring
 * does not change the result.
 */
#include "autotile/modAutotiles.h"

namespace autotile {

AutotileState autotileState;
// Assigned in place, so EditMaxX and EditMaxY, which are references into this object, stay valid.
void ClearAutotileState() { autotileState = {}; }

uint8_t AutotileOffset(uint8_t NW, uint8_t N, uint8_t NE, uint8_t E, uint8_t SE, uint8_t S, uint8_t SW, uint8_t W) {
  const bool n = N == 1, e = E == 1, s = S == 1, w = W == 1;
  // A corner that does not count is "missing".
  const int nw = !(NW == 1 && n && w), ne = !(NE == 1 && n && e);
  // With all four sides present, missing corners add 1, 2, 4 and 16 for NW, NE, SE and SW: NW and
  // SW missing give 17. None missing would give 0, so that case is moved to 87.
  const int se = !(SE == 1 && s && e), sw = !(SW == 1 && s && w);
  // 86 is the piece for a cell with no matching side. The tests run from four sides down to one
  // because the shorter ones also hold for the longer: n, e and s together would pass n && s as
  // well.
  int offset = 86;
  if (n && e && s && w)
    offset = nw + ne + se + sw == 0 ? 87 : nw + 2 * ne + 4 * se + 16 * sw;
  else if (n && e && s)
    offset = 32 + ne + 2 * se;
  else if (e && s && w)
    offset = 36 + se + 2 * sw;
  else if (n && s && w)
    offset = 48 + sw + 2 * nw;
  else if (n && e && w)
    offset = 52 + nw + 2 * ne;
  else if (n && s)
    offset = 64;
  else if (e && w)
    offset = 65;
  else if (e && s)
    offset = 66 + se;
  else if (s && w)
    offset = 68 + sw;
  else if (n && w)
    offset = 70 + nw;
  else if (n && e)
    offset = 80 + ne;
  else if (s)
    offset = 82;
  else if (e)
    offset = 83;
  else if (n)
    offset = 84;
  else if (w)
    offset = 85;
  return static_cast<uint8_t>(offset);
}

namespace {

autocliff::GridBounds boundsOf(const AutotileGrid& grid) {
  return autocliff::gridBounds(grid.map, grid.EditMaxX, grid.EditMaxY);
}

// Beyond the grid's edge counts as the same terrain; inside, the layer's sheet
// must be the selected one, whatever tile it holds.
uint8_t sameTerrain(const AutotileGrid& grid, const autocliff::GridBounds& bounds, EditorLayer layer, int64_t x,
                    int64_t y) {
  if (!bounds.contains(x, y)) return 1;
  // The pointers are used unchecked: RetileNeighbour and AutotileLayer turn away options without a
  // layer before they come here.
  const autocliff::LayerCell cell =
      autocliff::layerCell(grid.map.Tile(static_cast<int>(x), static_cast<int>(y)), layer);
  return *cell.sheet == grid.selection.EditorSet ? 1 : 0;
}

void setPiece(const AutotileGrid& grid, const autocliff::GridBounds& bounds, EditorLayer layer, int32_t x, int32_t y) {
  const int64_t cx = x, cy = y;
  const auto f = [&](int dx, int dy) { return sameTerrain(grid, bounds, layer, cx + dx, cy + dy); };
  // With index 100, a cell whose only match is to the east gets 183, and that neighbour, if it
  // matches only to the west, gets 185.
  const uint8_t offset = AutotileOffset(f(-1, -1), f(0, -1), f(1, -1), f(1, 0), f(1, 1), f(0, 1), f(-1, 1), f(-1, 0));
  *autocliff::layerCell(grid.map.Tile(x, y), layer).tile =
      static_cast<int32_t>(static_cast<uint32_t>(grid.selection.index()) + offset);
}

}  // namespace

void RetileNeighbour(const AutotileGrid& grid, EditorLayer layer, int32_t x, int32_t y) {
  const autocliff::GridBounds bounds = boundsOf(grid);
  if (!bounds.contains(x, y) || !autocliff::namesLayer(layer)) return;
  // The cell's own sheet is not looked at, so it gets a piece of the selected block whatever it
  // held.
  setPiece(grid, bounds, layer, x, y);
}

void AutotileLayer(const AutotileGrid& grid, EditorLayer layer, int32_t x, int32_t y) {
  const autocliff::GridBounds bounds = boundsOf(grid);
  if (!bounds.contains(x, y) || !autocliff::namesLayer(layer)) return;
  setPiece(grid, bounds, layer, x, y);
  // The ring is matched against this cell's sheet, while sameTerrain compares with the
  // selection's; PlaceAutotile makes the two equal beforehand.
  const uint8_t sheet = *autocliff::layerCell(grid.map.Tile(x, y), layer).sheet;
  // One ring, in this order; only neighbours of the placed cell's sheet.
  static constexpr int Ring[8][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& d : Ring) {
    const int64_t nx = int64_t{x} + d[0], ny = int64_t{y} + d[1];
    if (!bounds.contains(nx, ny)) continue;
    const int ix = static_cast<int>(nx), iy = static_cast<int>(ny);
    if (*autocliff::layerCell(grid.map.Tile(ix, iy), layer).sheet == sheet) setPiece(grid, bounds, layer, ix, iy);
  }
}

void AutotileGround(const AutotileGrid& g, int32_t x, int32_t y) { AutotileLayer(g, EditorLayer::Ground, x, y); }
void AutotileMask(const AutotileGrid& g, int32_t x, int32_t y) { AutotileLayer(g, EditorLayer::Mask, x, y); }
void AutotileMask2(const AutotileGrid& g, int32_t x, int32_t y) { AutotileLayer(g, EditorLayer::Mask2, x, y); }
void AutotileFringe(const AutotileGrid& g, int32_t x, int32_t y) { AutotileLayer(g, EditorLayer::Fringe, x, y); }
void AutotileFringe2(const AutotileGrid& g, int32_t x, int32_t y) { AutotileLayer(g, EditorLayer::Fringe2, x, y); }
void RetileGroundNeighbour(const AutotileGrid& g, int32_t x, int32_t y) {
  RetileNeighbour(g, EditorLayer::Ground, x, y);
}
void RetileMaskNeighbour(const AutotileGrid& g, int32_t x, int32_t y) { RetileNeighbour(g, EditorLayer::Mask, x, y); }
void RetileMask2Neighbour(const AutotileGrid& g, int32_t x, int32_t y) { RetileNeighbour(g, EditorLayer::Mask2, x, y); }
void RetileFringeNeighbour(const AutotileGrid& g, int32_t x, int32_t y) {
  RetileNeighbour(g, EditorLayer::Fringe, x, y);
}
void RetileFringe2Neighbour(const AutotileGrid& g, int32_t x, int32_t y) {
  RetileNeighbour(g, EditorLayer::Fringe2, x, y);
}

void PlaceAutotile(const AutotileGrid& grid, EditorLayer layer, int32_t x, int32_t y) {
  if (!boundsOf(grid).contains(x, y)) return;
  autocliff::LayerCell cell = autocliff::layerCell(grid.map.Tile(x, y), layer);
  if (!cell) return;
  *cell.tile = grid.selection.index();
  *cell.sheet = grid.selection.EditorSet;
  // The sheet has to be in place by now, as the neighbours recognise the cell by it. The tile
  // written above is replaced at once by a piece, the index plus 1 to 87.
  AutotileLayer(grid, layer, x, y);
}

}  // namespace autotile
