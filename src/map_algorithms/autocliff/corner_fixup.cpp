/*
 * Smooths the inner corners around one freshly written tile, driven by a rule table. The eight
 * neighbours' tile numbers are read first; then each rule compares the centre and one neighbour,
 * as offsets from the palette's base, and may write one or two neighbours. Because matching uses
 * only that first reading, a write by one rule cannot set off another.
 */
#include "autocliff/corner_fixup.h"

#include <array>

namespace autocliff {

namespace {

// The neighbours in the order they are read.
enum Dir { W, SW, NW, N, E, NE, SE, S, DirCount };
constexpr std::array<int, DirCount> Dx = {-1, -1, -1, 0, 1, 1, 1, 0};
constexpr std::array<int, DirCount> Dy = {0, 1, -1, -1, 0, -1, 1, 1};

constexpr int None = -1;  // an unused slot of a pair below

struct Write {
  int dir = None;
  int offset = 0;  // from the base
};

// The centre is one of `centre`, the neighbour `dir` one of `values`
// (offsets from the base); then the writes, in order.
struct CornerRule {
  std::array<int, 2> centre;
  int dir;
  std::array<int, 2> values;
  std::array<Write, 2> writes;
};

// For one centre offset the rules agree on the tile each neighbour gets, so several can fire
// together without undoing one another. With 17 in the centre, for instance, W can only get 35 and
// E only 19. A new rule that breaks this makes the table's order matter.
constexpr std::array<CornerRule, 23> Rules = {{
    {{17, None}, NW, {18, 34}, {{{W, 35}}}},             // 1
    {{17, None}, NE, {16, 32}, {{{E, 19}}}},             // 2
    {{18, None}, SE, {17, 18}, {{{S, 35}}}},             // 3
    {{32, 16}, SW, {17, None}, {{{S, 19}}}},             // 4
    {{49, None}, SE, {48, 32}, {{{E, 51}}}},             // 5
    {{32, 48}, NW, {49, None}, {{{N, 51}}}},             // 6
    {{50, 34}, NE, {49, None}, {{{N, 67}}}},             // 7
    {{50, None}, SW, {50, 34}, {{{W, 67}}}},             // 8
    {{34, 50}, NE, {50, None}, {{{N, 67}}}},             // 9
    {{48, None}, SE, {32, 48}, {{{E, 51}}}},             // 10
    {{48, None}, NW, {48, None}, {{{N, 51}}}},           // 11
    {{49, None}, SW, {50, None}, {{{W, 67}}}},           // 12
    {{18, None}, E, {16, None}, {{{S, 35}, {SE, 19}}}},  // 13
    {{16, None}, W, {18, None}, {{{SW, 35}, {S, 19}}}},  // 14
    {{50, None}, E, {48, None}, {{{N, 67}, {NE, 51}}}},  // 15
    {{48, None}, W, {50, None}, {{{NW, 67}, {N, 51}}}},  // 16
    {{18, None}, N, {50, None}, {{{W, 35}, {NW, 67}}}},  // 17
    {{50, None}, S, {18, None}, {{{SW, 35}, {W, 67}}}},  // 18
    {{16, None}, N, {48, None}, {{{NE, 51}, {E, 19}}}},  // 19
    {{48, None}, S, {16, None}, {{{E, 51}, {SE, 19}}}},  // 20
    {{16, 32}, SW, {16, None}, {{{S, 19}}}},             // 21
    {{16, None}, NE, {16, None}, {{{E, 19}}}},           // 22
    {{18, None}, NW, {18, None}, {{{W, 35}}}},           // 23
}};

bool isOneOf(int64_t value, int64_t base, const std::array<int, 2>& offsets) {
  // An unused slot has to be skipped explicitly: with base 1, base + None is 0, the number read
  // for a cell outside the grid, and would match.
  for (int k : offsets)
    if (k != None && value == base + k) return true;
  return false;
}

}  // namespace

void FixAutotileCorners(MapRec& map, int32_t x, int32_t y, int32_t tile, EditorLayer layer,
                        const PaletteSelection& selection) {
  const uint8_t sheet = selection.EditorSet;
  const int64_t p = selection.index();
  // The base follows the palette, never the tile written.
  const int64_t base = p - 16 > 0 ? p - 16 : 0;
  // A tile of 0 or less is matched as the palette's own tile: index 33 gives base 17, so the
  // centre counts as offset 16.
  const int64_t centre = tile > 0 ? tile : p;
  // layerCell gives null pointers for such an option, and the write loop dereferences them
  // unchecked.
  if (!namesLayer(layer)) return;
  const GridBounds bounds = gridBounds(map);

  std::array<int64_t, DirCount> seen{};
  for (int d = 0; d < DirCount; ++d) {
    const int64_t nx = int64_t{x} + Dx[d], ny = int64_t{y} + Dy[d];
    seen[d] = bounds.contains(nx, ny) ? layerTile(map.Tile(static_cast<int>(nx), static_cast<int>(ny)), layer) : 0;
  }
  for (const CornerRule& rule : Rules) {
    if (!isOneOf(centre, base, rule.centre) || !isOneOf(seen[rule.dir], base, rule.values)) continue;
    for (const Write& w : rule.writes) {
      // Dx[None] would index before the start of the array.
      if (w.dir == None) continue;
      const int64_t nx = int64_t{x} + Dx[w.dir], ny = int64_t{y} + Dy[w.dir];
      if (!bounds.contains(nx, ny)) continue;
      LayerCell cell = layerCell(map.Tile(static_cast<int>(nx), static_cast<int>(ny)), layer);
      *cell.sheet = sheet;
      *cell.tile = static_cast<int32_t>(base + w.offset);
    }
  }
}

}  // namespace autocliff
