// The "Auto skała" brush: a first cliff tile on the painted cell, the eight
// neighbours read as places in the cliff block, then the interior tile or the
// rule cascade with its faces stacked down. Every tile goes through the layer
// tile writer, which fixes up the inner corners around it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "autocliff/editor_grid.h"

namespace autocliff {

// Writes the selection's sheet, then tile, into the layer of (x, y), then runs
// FixAutotileCorners there. False, with nothing written, for a cell outside
// the grid or an option that names no layer.
bool SetLayerTileWithCorners(MapRec& map, int32_t x, int32_t y, int32_t tile, EditorLayer layer,
                             const PaletteSelection& selection);

// The neighbours' places in the cliff block: tile number minus CliffBase,
// 0 for a lower tile or a cell outside the grid.
struct CliffSamples {
  int32_t W = 0, N = 0, NW = 0, NE = 0, E = 0, SE = 0, S = 0, SW = 0;
};

struct CliffCascade {
  // One tile into cell (x, y); a cell outside the grid takes nothing.
  std::function<void(int32_t x, int32_t y, int32_t tile)> write;
  // The grid's last row: nothing below it is written, so the face loops stop
  // there however high the cliff is typed.
  int32_t lastRow = -1;
  bool rightToLeft = false;  // "Z prawej do lewej"
};

// The ordered rules for the cell (x, y), from samples taken before the first
// write; every write goes through cascade.write, in the rules' order.
void ApplyCliffRules(const CliffCascade& cascade, int32_t x, int32_t y, const CliffSamples& samples, int32_t CliffBase,
                     int32_t CliffHeight);

// The text of "Wysokość skały:" as a height: its leading number rounded half
// to even, 1 when below 1 or beyond a 32-bit number.
int32_t CliffHeightFromText(std::string_view text);

struct CliffBrush {
  EditorLayer layer = EditorLayer::Ground;
  PaletteSelection selection;
  std::string_view WysSkaly = "3";
  bool rightToLeft = false;  // "Z prawej do lewej"
};

// The brush on cell (x, y); a cell outside the grid is left alone.
void PaintAutoCliff(MapRec& map, int32_t x, int32_t y, const CliffBrush& brush);

}  // namespace autocliff
