#include "mapeditor/editor_automation.h"

#include <cmath>

#include "autocliff/auto_cliff.h"
#include "autotile/auto_decoration.h"
#include "autotile/modAutotiles.h"
#include "core/map_editor_state.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"

namespace {

// The game's generator, as the passes draw from it.
int32_t gameRandom(int32_t low, int32_t high) { return RandomInt(low, high); }

// A pixel position on the map as its cell; nothing for a position no cell can have.
bool cellOf(float pixel, int32_t& cell) {
  const double c = std::floor(static_cast<double>(pixel) / 32.0);
  if (!std::isfinite(c) || c < -2147483648.0 || c > 2147483647.0) return false;
  cell = static_cast<int32_t>(c);
  return true;
}

}  // namespace

void PlaceEditorTile(int16_t, int16_t, float X, float Y) {
  MapRec* map = core::currentMap();
  if (!map) return;
  EditMaxX = map->MaxX;
  EditMaxY = map->MaxY;
  if (!InMapEditor) return;
  // The layer frame is hidden in the attributes and lights modes; a click there
  // must not write into the layer chosen last.
  if (EditorMode != 1) return;
  int32_t cx = 0, cy = 0;
  if (!cellOf(X, cx) || !cellOf(Y, cy)) return;
  autotile::PlaceAutotile(
      autotile::AutotileGrid{
          .map = *map, .EditMaxX = EditMaxX, .EditMaxY = EditMaxY, .selection = autocliff::currentSelection()},
      core::mapEditor.LayerOption, cx, cy);
}

void PaintAutoCliff(int32_t& column, int32_t& row) {
  MapRec* map = core::currentMap();
  if (!map) return;
  autocliff::PaintAutoCliff(*map, column, row,
                            autocliff::CliffBrush{.layer = core::mapEditor.LayerOption,
                                                  .selection = autocliff::currentSelection(),
                                                  .WysSkaly = core::mapEditor.WysSkaly,
                                                  .rightToLeft = core::mapEditor.ZPrawejTicked});
}

namespace frmMapEditor {

void Command7_Click() {
  if (MapRec* map = core::currentMap()) autotile::AutoBlockMap(*map, EditorSet);
}

void Command8_Click() {
  if (MapRec* map = core::currentMap()) autotile::FillWithFlowers(*map, gameRandom);
}

void Command9_Click() {
  if (MapRec* map = core::currentMap()) autotile::AddRockEdges(*map, gameRandom);
}

void Command10_Click() {
  if (MapRec* map = core::currentMap()) autotile::AddRoadDecorations(*map, EditorSet, gameRandom);
}

void Command11_Click() {
  if (MapRec* map = core::currentMap()) autotile::AddUndergroundGround(*map, gameRandom);
}

void Command12_Click() {
  if (MapRec* map = core::currentMap()) autotile::AddUndergroundMask(*map, gameRandom);
}

}  // namespace frmMapEditor
