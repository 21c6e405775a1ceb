#include "autocliff/auto_cliff.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "autocliff/corner_fixup.h"
#include "platform/text.h"

namespace autocliff {

bool SetLayerTileWithCorners(MapRec& map, int32_t x, int32_t y, int32_t tile, EditorLayer layer,
                             const PaletteSelection& selection) {
  if (!gridBounds(map).contains(x, y)) return false;
  LayerCell cell = layerCell(map.Tile(x, y), layer);
  if (!cell) return false;
  *cell.sheet = selection.EditorSet;
  *cell.tile = tile;
  FixAutotileCorners(map, x, y, tile, layer, selection);
  return true;
}

namespace {

// Cliff tile k of the block whose top-left tile is base.
int32_t cliffTile(int32_t base, int k) { return static_cast<int32_t>(int64_t{base} + k); }

}  // namespace

void ApplyCliffRules(const CliffCascade& cascade, int32_t x, int32_t y, const CliffSamples& s, int32_t CliffBase,
                     int32_t CliffHeight) {
  const int64_t h = CliffHeight;
  const auto put = [&](int dx, int64_t dy, int32_t tile) {
    const int64_t row = int64_t{y} + dy;
    if (row > cascade.lastRow) return;
    cascade.write(static_cast<int32_t>(int64_t{x} + dx), static_cast<int32_t>(row), tile);
  };
  const auto tileAt = [&](int dx, int64_t dy, int k) { put(dx, dy, cliffTile(CliffBase, k)); };
  const auto empty = [&](int dx, int64_t dy) { put(dx, dy, 0); };
  // Pass i of a face column: the face tile at row i + shift, and in the last
  // pass the bottom tile at row H + bottomShift. A pass that starts below the
  // grid's last row writes nothing, and nor does any after it.
  const auto lastPass = [&] { return std::min<int64_t>(h, int64_t{cascade.lastRow} - y); };
  const auto facePass = [&](int64_t i, int dx, int shift, int faceK, int bottomShift, int bottomK) {
    tileAt(dx, i + shift, faceK);
    if (i == h) tileAt(dx, h + bottomShift, bottomK);
  };
  const auto faceColumn = [&](int dx, int shift, int faceK, int bottomShift, int bottomK) {
    for (int64_t i = 1, last = lastPass(); i <= last; ++i) facePass(i, dx, shift, faceK, bottomShift, bottomK);
  };

  // First match only, then nothing more.
  if (s.S == 17 && s.E == 18) {  // 1
    tileAt(0, 0, 16);
    return;
  }
  if (s.W == 32 && s.S == 49) {  // 2
    tileAt(-1, 0, 16);
    tileAt(0, 0, 17);
    return;
  }
  if (s.S == 49 && s.E == 18) {  // 3
    tileAt(0, 0, 16);
    faceColumn(0, 0, 64, 1, 80);
    tileAt(0, 1, 48);
    empty(0, h + 2);
    return;
  }
  if (s.E == 34) {  // 4: two columns side by side, the east one first in each pass
    tileAt(0, 0, 49);
    tileAt(1, 0, 50);
    for (int64_t i = 1, last = lastPass(); i <= last; ++i) {
      facePass(i, 1, 0, 66, 0, 82);
      facePass(i, 0, 0, 65, 0, 81);
    }
    return;
  }

  // Each rule that holds, in order.
  if (s.W == 16 || s.W == 17) {  // 5
    tileAt(0, 0, 17);
    tileAt(-1, 0, 17);
  }
  if (s.N == 17 && s.NE == 0) {  // 6
    tileAt(0, 0, 34);
    tileAt(0, -1, 18);
  }
  if (s.N == 34) {  // 7
    tileAt(0, 0, 34);
    tileAt(0, -1, 34);
  }
  if (s.SE == 49) {  // 8, the last rule when it holds
    tileAt(0, 1, 48);
    tileAt(0, 0, 32);
    faceColumn(0, 1, 64, 1, 80);
    return;
  }
  if (s.E == 49) {  // 9
    tileAt(0, 0, 49);
    faceColumn(0, 0, 65, 0, 81);
  }
  if (s.N == 50) {  // 10
    tileAt(0, 0, 34);
    tileAt(0, -1, 34);
  }
  if (s.S == 32) tileAt(0, 0, 32);  // 11
  if (s.S == 49 && s.SW == 0) {     // 12
    tileAt(0, 0, 32);
    faceColumn(0, 0, 64, 1, 80);
    tileAt(0, 1, 48);
  }
  if (s.N == 49 && s.NW == 0) {  // 13
    empty(0, -1);
    tileAt(0, 0, 50);
    faceColumn(0, 0, 66, 0, 82);
  }
  if (s.E == 50 || s.E == 32) {  // 14
    tileAt(0, 0, 49);
    faceColumn(0, 0, 65, 0, 81);
  }
  if (s.W == 32 || s.W == 16) {  // 15
    tileAt(0, 0, 17);
    tileAt(-1, 0, 16);
  }
  if (s.S == 17) {  // 16
    tileAt(0, 1, 0);
    tileAt(0, 0, 32);
  }
  if (s.W == 34) tileAt(0, 0, 17);  // 17

  // The shapes of a cliff drawn from right to left.
  if (!cascade.rightToLeft) return;
  if (s.N == 17 && s.NE > 0) {  // 18
    tileAt(0, -1, 16);
    tileAt(0, 0, 32);
  }
  if (s.N == 32 || s.N == 16) tileAt(0, 0, 32);  // 19
  if (s.W == 32) {                               // 20: the west column whole, then this one
    tileAt(-1, 0, 48);
    tileAt(0, 0, 49);
    faceColumn(-1, 0, 64, 0, 80);
    faceColumn(0, 0, 65, 0, 81);
  }
  if (s.NW > 0 && s.N == 49) {  // 21, the last rule when it holds
    empty(0, -1);
    tileAt(0, 0, 48);
    faceColumn(0, 0, 64, 0, 80);
    return;
  }
  if (s.W > 0 && s.NW != 48 && s.N != 48) {  // 22
    tileAt(0, 0, 49);
    faceColumn(0, 0, 65, 0, 81);
  }
  const auto innerFace = [&] {
    tileAt(0, 0, 34);
    tileAt(0, 1, 50);
    faceColumn(0, 1, 66, 1, 82);
  };
  if (s.W == 51) innerFace();       // 23
  if (s.SW == 49) innerFace();      // 24
  if (s.S == 34) tileAt(0, 0, 34);  // 25
  if (s.N == 48 || s.N == 32) {     // 26
    tileAt(0, 0, 32);
    tileAt(0, -1, 32);
  }
}

int32_t CliffHeightFromText(std::string_view text) {
  const std::optional<int32_t> height = platform::toInt32(platform::val(text));
  return height && *height >= 1 ? *height : 1;
}

namespace {

int32_t sampleOf(const MapRec& map, const GridBounds& bounds, int64_t x, int64_t y, EditorLayer layer, int32_t base) {
  if (!bounds.contains(x, y)) return 0;
  const int64_t place = int64_t{layerTile(map.Tile(static_cast<int>(x), static_cast<int>(y)), layer)} - base;
  if (place < 0) return 0;
  return place > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                     : static_cast<int32_t>(place);
}

}  // namespace

void PaintAutoCliff(MapRec& map, int32_t x, int32_t y, const CliffBrush& brush) {
  const GridBounds bounds = gridBounds(map);
  if (!bounds.contains(x, y) || !namesLayer(brush.layer)) return;
  const int32_t height = CliffHeightFromText(brush.WysSkaly);
  const int32_t base = static_cast<int32_t>(static_cast<uint32_t>(brush.selection.index()) - 16u);
  const auto write = [&](int32_t cx, int32_t cy, int32_t tile) {
    SetLayerTileWithCorners(map, cx, cy, tile, brush.layer, brush.selection);
  };

  if (layerTile(map.Tile(x, y), brush.layer) == 0) write(x, y, cliffTile(base, 17));
  // Read after the first tile's fix-up, in this order.
  CliffSamples s;
  s.W = sampleOf(map, bounds, int64_t{x} - 1, y, brush.layer, base);
  s.N = sampleOf(map, bounds, x, int64_t{y} - 1, brush.layer, base);
  s.NW = sampleOf(map, bounds, int64_t{x} - 1, int64_t{y} - 1, brush.layer, base);
  s.E = sampleOf(map, bounds, int64_t{x} + 1, y, brush.layer, base);
  s.SE = sampleOf(map, bounds, int64_t{x} + 1, int64_t{y} + 1, brush.layer, base);
  s.S = sampleOf(map, bounds, x, int64_t{y} + 1, brush.layer, base);
  s.NE = sampleOf(map, bounds, int64_t{x} + 1, int64_t{y} - 1, brush.layer, base);
  s.SW = sampleOf(map, bounds, int64_t{x} - 1, int64_t{y} + 1, brush.layer, base);

  // Closed in on every side that decides (the south-west does not): the interior.
  if (s.W >= 1 && s.N >= 1 && s.NW >= 1 && s.E >= 1 && s.SE >= 1 && s.S >= 1 && s.NE >= 1) {
    write(x, y, cliffTile(base, 33));
    return;
  }
  ApplyCliffRules(CliffCascade{.write = write, .lastRow = bounds.lastY, .rightToLeft = brush.rightToLeft}, x, y, s,
                  base, height);
}

}  // namespace autocliff
