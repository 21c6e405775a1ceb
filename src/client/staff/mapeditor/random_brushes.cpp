// The random rock, tree and bush brushes and the random flower tile.
#include "autotile/auto_decoration.h"
#include "core/map_editor_state.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/map_editor.h"

namespace {

struct Variant {
  int32_t column, row, width, height;  // palette origin; selection in pixels
};

// Both ends included.
int32_t drawFrom(int32_t low, int32_t high) { return RandomInt(low, high + 1); }

// The object's upper part becomes the selection; its lowest row, `below`
// palette rows down, goes into Mask 2 at map row y + below, cell by cell.
void placeObject(const Variant& v, int32_t x, int32_t y, int32_t below, int32_t columns, uint8_t sheet) {
  using mapeditor::options;
  EditorTileX = v.column;
  EditorTileY = v.row;
  options.SelWidth = v.width;
  options.SelHeight = v.height;
  MapRec* m = mapeditor::editedMap();
  if (!m) return;
  auto inside = [m](int32_t cx, int32_t cy) { return cx >= 0 && cy >= 0 && cx <= m->MaxX && cy <= m->MaxY; };
  for (int32_t c = 0; c < columns; ++c)
    if (inside(x + c, y + below)) m->Tile(x + c, y + below).Mask2Set = sheet;
  for (int32_t c = 0; c < columns; ++c)
    if (inside(x + c, y + below))
      m->Tile(x + c, y + below).Mask2 = (EditorTileY + below) * TilesPerRow + EditorTileX + c;
}

}  // namespace

void PlaceRandomRock(int32_t& x, int32_t& y) {
  static constexpr Variant rocks[13] = {
      {0, 9, 64, 32}, {1, 7, 64, 32},  {4, 7, 64, 32},  {6, 7, 64, 32},  {2, 9, 64, 32},  {4, 9, 64, 32},  {6, 9, 64, 32},
      {0, 7, 32, 32}, {0, 11, 32, 32}, {1, 11, 32, 32}, {2, 11, 32, 32}, {4, 18, 32, 32}, {5, 18, 32, 32},
  };
  EditorSet = 22;
  const int32_t v = drawFrom(1, 13);
  placeObject(rocks[v - 1], x, y, 1, v <= 7 ? 2 : 1, 22);
}

void PlaceRandomTree(int32_t& x, int32_t& y) {
  static constexpr Variant trees[10] = {
      {0, 17, 128, 128}, {4, 17, 128, 128}, {8, 17, 128, 128}, {0, 22, 128, 128},  {4, 22, 128, 128},
      {8, 22, 128, 128}, {0, 27, 128, 128}, {4, 27, 128, 128}, {12, 27, 128, 128}, {13, 22, 96, 128},
  };
  const int32_t v = drawFrom(1, 10);
  placeObject(trees[v - 1], x, y, 4, v == 10 ? 3 : 4, EditorSet);
}

// The draw never reaches a third variant; none is offered.
void PlaceRandomBush(int32_t& x, int32_t& y) {
  static constexpr Variant bushes[2] = {{12, 17, 64, 32}, {14, 17, 64, 32}};
  const int32_t v = drawFrom(1, 2);
  placeObject(bushes[v - 1], x, y, 1, 2, EditorSet);
}

int32_t GetRandomTile() { return autotile::GetRandomTile(RandomInt); }
