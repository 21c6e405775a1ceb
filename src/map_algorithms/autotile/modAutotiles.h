// Autotiled placement: the placed cell and its same-sheet neighbours get the
// pieces of the selected 47-piece terrain block (8 x 6 tiles from the palette
// selection) that fit their eight surroundings.
#pragma once

#include <cstdint>

#include "autocliff/editor_grid.h"

// The autotiler's copies of the current map's MaxX and MaxY, set at every
// placement; 0 until the first.
struct AutotileState {
  int32_t EditMaxX = 0;
  int32_t EditMaxY = 0;
  bool operator==(const AutotileState&) const = default;
};

namespace autotile {
extern AutotileState autotileState;
void ClearAutotileState();
}  // namespace autotile

inline int32_t& EditMaxX = autotile::autotileState.EditMaxX;
inline int32_t& EditMaxY = autotile::autotileState.EditMaxY;

namespace autotile {

// The block offset (1 to 87) for the eight same-terrain flags, clockwise from
// the north-west; a corner counts only with both sides next to it.
uint8_t AutotileOffset(uint8_t NW, uint8_t N, uint8_t NE, uint8_t E, uint8_t SE, uint8_t S, uint8_t SW, uint8_t W);

// What one placement works on: the map, its edges as the placement took them,
// and the palette selection (the block's base and the sheet that counts as the
// same terrain).
struct AutotileGrid {
  MapRec& map;
  int32_t EditMaxX = 0;
  int32_t EditMaxY = 0;
  autocliff::PaletteSelection selection;
};

// The placed cell's piece, then its same-sheet neighbours retiled one ring
// deep. A cell outside the grid, or an option that names no layer, does nothing.
void AutotileLayer(const AutotileGrid& grid, EditorLayer layer, int32_t x, int32_t y);
// One neighbour's piece from its own surroundings; nothing further.
void RetileNeighbour(const AutotileGrid& grid, EditorLayer layer, int32_t x, int32_t y);

void AutotileGround(const AutotileGrid& grid, int32_t x, int32_t y);
void AutotileMask(const AutotileGrid& grid, int32_t x, int32_t y);
void AutotileMask2(const AutotileGrid& grid, int32_t x, int32_t y);
void AutotileFringe(const AutotileGrid& grid, int32_t x, int32_t y);
void AutotileFringe2(const AutotileGrid& grid, int32_t x, int32_t y);
void RetileGroundNeighbour(const AutotileGrid& grid, int32_t x, int32_t y);
void RetileMaskNeighbour(const AutotileGrid& grid, int32_t x, int32_t y);
void RetileMask2Neighbour(const AutotileGrid& grid, int32_t x, int32_t y);
void RetileFringeNeighbour(const AutotileGrid& grid, int32_t x, int32_t y);
void RetileFringe2Neighbour(const AutotileGrid& grid, int32_t x, int32_t y);

// The palette's tile and sheet into the layer of cell (x, y), then that layer's
// autotiling. A cell outside the grid is left alone.
void PlaceAutotile(const AutotileGrid& grid, EditorLayer layer, int32_t x, int32_t y);

}  // namespace autotile
