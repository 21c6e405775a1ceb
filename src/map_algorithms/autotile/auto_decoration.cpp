/*
 * Decorates and blocks whole maps by walking the grid and testing each cell's tile and sheet
 * numbers. AutoBlockMap turns range tables into a set of sheet and tile pairs and looks up each
 * layer in it. The other passes share walkRows, which visits cells in row order, and take their
 * chances from the RandomDraw passed in. Since a scripted source answers draw by draw, the number
 * and order of draws are part of each pass's behaviour.
 */
#include "autotile/auto_decoration.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "autocliff/editor_grid.h"

namespace autotile {

namespace {

// Both ends are included; a single tile has first equal to last.
struct TileRange {
  int32_t first;
  int32_t last;
};

// The blocking tiles of the sheet selected in the palette.
constexpr TileRange SelectedSheetBlocks[] = {
    {16, 18},   {20, 22},   {24, 24},   {25, 25},   {32, 32},   {34, 34},   {36, 36},   {38, 38},   {40, 40},
    {48, 50},   {52, 52},   {54, 54},   {64, 66},   {68, 70},   {80, 82},   {94, 94},   {99, 99},   {111, 111},
    {113, 113}, {129, 129}, {144, 146}, {160, 162}, {176, 178}, {218, 223}, {235, 235}, {239, 239}, {253, 253},
    {254, 254}, {300, 303}, {316, 318}, {334, 334}, {335, 335}, {337, 337}, {338, 338}, {341, 341}, {342, 342},
    {345, 345}, {346, 346}, {417, 417}, {418, 418}, {421, 421}, {422, 422}, {425, 425}, {426, 426}, {428, 428},
    {430, 430}, {497, 497}, {498, 498}, {501, 501}, {502, 502}, {509, 509}, {510, 510}, {512, 514}, {518, 518},
    {519, 519}, {531, 538}, {550, 554}, {563, 563}, {565, 565}, {579, 579}, {581, 581}, {598, 598}, {624, 635},
    {656, 666}, {707, 707}, {708, 708}, {835, 835}, {836, 836}, {843, 843}, {844, 844}, {851, 851}, {852, 852},
    {859, 859}, {860, 860}, {896, 899},
};
// Sheet 11, "Autotile [11]".
constexpr TileRange AutotileSheetBlocks[] = {
    {112, 119}, {128, 135}, {144, 151}, {160, 167}, {176, 183}, {192, 199},
    {600, 607}, {616, 623}, {632, 639}, {648, 655}, {664, 671}, {680, 687},
};
// Sheet 22, "Podziemia [22]".
constexpr TileRange UndergroundSheetBlocks[] = {
    {16, 18},   {20, 22},   {28, 32},   {34, 34},   {36, 38},   {44, 50},   {52, 54},
    {64, 66},   {68, 70},   {80, 82},   {84, 86},   {92, 94},   {108, 108}, {110, 110},
    {128, 130}, {132, 135}, {160, 167}, {192, 194}, {204, 207}, {220, 223}, {256, 262},
    {275, 278}, {308, 308}, {309, 309}, {321, 323}, {337, 339}, {369, 369}, {385, 387},
};

template <size_t N>
void addGroup(std::vector<AutoBlockRec>& table, const TileRange (&ranges)[N], int32_t sheet) {
  for (const TileRange& r : ranges)
    for (int32_t t = r.first; t <= r.last; ++t) table.push_back(AutoBlockRec{.TileNum = t, .TileSet = sheet});
}

// These are options layerCell has fields for, so AutoBlockMap can dereference its result
// unchecked.
constexpr EditorLayer AllLayers[] = {EditorLayer::Ground, EditorLayer::Mask, EditorLayer::Mask2, EditorLayer::Fringe,
                                     EditorLayer::Fringe2};

bool inRanges(int32_t tile, std::initializer_list<TileRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [tile](const TileRange& r) { return tile >= r.first && tile <= r.last; });
}

// Every cell of the grid, row by row from the top, each row from the left.
template <typename Visit>
void walkRows(MapRec& map, Visit visit) {
  // The bounds are taken once, but each cell is handed over by reference when the walk reaches it,
  // so a visit sees what earlier visits wrote there.
  const autocliff::GridBounds b = autocliff::gridBounds(map);
  for (int32_t y = 0; y <= b.lastY; ++y)
    for (int32_t x = 0; x <= b.lastX; ++x) visit(x, y, map.Tile(x, y));
}

}  // namespace

std::vector<AutoBlockRec> BuildAutoBlockTable(uint8_t editorSet) {
  std::vector<AutoBlockRec> table;
  // Selecting sheet 11 or 22 adds this list to that sheet's own one, so a pair such as sheet 22,
  // tile 16 can be listed twice.
  addGroup(table, SelectedSheetBlocks, editorSet);
  addGroup(table, AutotileSheetBlocks, 11);
  addGroup(table, UndergroundSheetBlocks, 22);
  return table;
}

void AutoBlockMap(MapRec& map, uint8_t editorSet) {
  std::set<std::pair<int32_t, int32_t>> blocking;  // (sheet, tile)
  // The set folds pairs listed twice. Leaving out sheet 0 means the first list has no effect when
  // editorSet is 0.
  for (const AutoBlockRec& e : BuildAutoBlockTable(editorSet))
    if (e.TileSet != 0) blocking.emplace(e.TileSet, e.TileNum);
  const autocliff::GridBounds b = autocliff::gridBounds(map);
  for (int32_t x = 0; x <= b.lastX; ++x)
    for (int32_t y = 0; y <= b.lastY; ++y) {
      TileRec& cell = map.Tile(x, y);
      for (EditorLayer layer : AllLayers) {
        const autocliff::LayerCell c = autocliff::layerCell(cell, layer);
        // One listed layer is enough to block the cell; a cell without a match keeps the Type it
        // had.
        if (blocking.count({*c.sheet, *c.tile})) cell.Type = 1;
      }
    }
}

int32_t GetRandomTile(const RandomDraw& random) {
  // The groups set the weights: each is drawn 1 time in 15, so 93, alone in its group, comes up
  // five times as often as 28. The group 12 to 15 stands twice, and 96 is in two groups.
  static constexpr TileRange Groups[15] = {{12, 15},   {27, 31},   {43, 47},   {60, 63},   {76, 79},
                                           {93, 93},   {96, 96},   {105, 107}, {12, 15},   {125, 127},
                                           {141, 141}, {159, 159}, {174, 175}, {203, 205}, {96, 97}};
  const int32_t g = std::clamp(random(1, 16), 1, 15);
  const TileRange& r = Groups[g - 1];
  // The upper bound of a draw is exclusive, hence last + 1. The clamp keeps a source that strays
  // from its range inside the group.
  return std::clamp(random(r.first, r.last + 1), r.first, r.last);
}

void FillWithFlowers(MapRec& map, const RandomDraw& random) {
  walkRows(map, [&](int32_t, int32_t, TileRec& cell) {
    const int32_t g = cell.Ground;
    const uint8_t gs = cell.GroundSet, ms = cell.MaskSet;
    // Ground of sheet 11 takes a sheet 12 flower only where MaskSet is already 12, even though the
    // mask tile is still 0. Tile 33 of sheet 12 needs no such mark.
    const bool forest = (ms == 12 || gs == 12) &&
                        ((g == 33 && gs == 12) ||
                         (gs == 11 && inRanges(g, {{24, 31}, {40, 47}, {56, 63}, {72, 79}, {88, 95}, {104, 111}})));
    if (forest && cell.Mask == 0) {
      cell.MaskSet = 12;
      cell.Mask = GetRandomTile(random);
    }
    // A ground sheet of 11 satisfies the middle test by itself, so its tiles 912 to 999 qualify
    // whatever MaskSet holds. No ground passes both this and the forest test.
    const bool sheet15 =
        g > 0 && (ms == 15 || gs == 11 || gs == 15) && ((g == 33 && gs == 15) || (gs == 11 && g >= 912 && g <= 999));
    if (sheet15 && cell.Mask == 0) {
      cell.MaskSet = 15;
      cell.Mask = GetRandomTile(random);
    }
  });
}

namespace {

// Sheets 12 and 15: the rock edge's variants in one mask layer.
void varyRockEdges(MapRec& map, EditorLayer layer, const RandomDraw& random) {
  walkRows(map, [&](int32_t, int32_t, TileRec& tile) {
    const autocliff::LayerCell cell = autocliff::layerCell(tile, layer);
    const int32_t t = *cell.tile;
    const uint8_t s = *cell.sheet;
    if (s != 12 && s != 15) return;
    int32_t result = 0;
    if (t == 65) {
      // Both draws are made for each 65, whatever v is. The second is 1 or 2, so half of these
      // tiles change, and 99, 113 and 129 each come out 1 time in 6.
      const int32_t v = random(1, 4);
      if (random(1, 3) == 1) result = v == 1 ? 99 : v == 2 ? 113 : v == 3 ? 129 : 0;
    } else if (t == 80 || t == 81 || t == 82) {
      // The three edge tiles keep their order: 81 becomes 69 on sheet 12 and 85 on sheet 15.
      if (random(1, 3) == 1) result = (s == 12 ? 68 : 84) + (t - 80);
    }
    // 0 stands for no change. None of the results is itself an input above, so a varied tile stays
    // as it is when the pass runs again.
    if (result == 0) return;
    *cell.sheet = s;
    *cell.tile = result;
  });
}

}  // namespace

void AddRockEdges(MapRec& map, const RandomDraw& random) {
  varyRockEdges(map, EditorLayer::Mask, random);
  varyRockEdges(map, EditorLayer::Mask2, random);
  // Sheet 22: pieces two cells high. A neighbour beyond the grid counts as
  // holding 65 and is not written.
  const autocliff::GridBounds b = autocliff::gridBounds(map);
  // The bounds test comes first, so Tile is not called beyond the grid. Only the tile number
  // counts here, not the sheet.
  const auto holds65 = [&](int32_t x, int32_t y) { return !b.contains(x, y) || map.Tile(x, y).Mask == 65; };
  const auto setPair = [&](TileRec& cell, int32_t tile, int32_t x, int32_t y, int32_t otherTile) {
    cell.MaskSet = 22;
    cell.Mask = tile;
    if (!b.contains(x, y)) return;
    map.Tile(x, y).MaskSet = 22;
    map.Tile(x, y).Mask = otherTile;
  };
  walkRows(map, [&](int32_t x, int32_t y, TileRec& cell) {
    // Read at the visit, so a 108 placed from the row above is seen here and, being neither 65 nor
    // 81, is left alone.
    const int32_t t = cell.Mask;
    if (cell.MaskSet != 22) return;
    if (t == 65) {
      // v is 1 to 7: 1 in 14 of these tiles becomes 93, and 1 in 7 starts a pair if the cell below
      // holds 65.
      const int32_t v = random(1, 8);
      if (v == 1) {
        if (random(1, 3) == 1) {
          cell.MaskSet = 22;
          cell.Mask = 93;
        }
      } else if (v == 2 && holds65(x, y + 1)) {
        setPair(cell, 92, x, y + 1, 108);
      }
    } else if (t == 81) {
      // This pair goes upward: 110 here, 94 above. In row 0 the upper half falls outside the grid,
      // so just the 110 is written.
      if (random(1, 8) == 1 && holds65(x, y - 1)) setPair(cell, 110, x, y - 1, 94);
    }
  });
}

void AddRoadDecorations(MapRec& map, uint8_t editorSet, const RandomDraw& random) {
  static constexpr int32_t Decorations[12] = {97, 93, 105, 156, 172, 188, 125, 126, 127, 61, 77, 93};
  walkRows(map, [&](int32_t, int32_t, TileRec& cell) {
    if (cell.GroundSet != 11 || (cell.Ground != 207 && cell.Ground != 911)) return;
    if (cell.Mask != 0) return;
    // Drawn before the one-in-two decision, so each qualifying cell uses two draws. 93 is listed
    // twice, which gives it 1 chance in 6.
    const int32_t tile = Decorations[std::clamp(random(1, 13), 1, 12) - 1];
    if (random(1, 3) != 1) return;
    cell.MaskSet = editorSet;
    cell.Mask = tile;
  });
}

int32_t LosujZiemiePodziemii(const RandomDraw& random) {
  static constexpr int32_t Tiles[3] = {24, 96, 97};
  return Tiles[std::clamp(random(1, 4), 1, 3) - 1];
}

// 131 fills five of the 26 places, the other tiles one each.
int32_t LosujDodatekPodziemii(const RandomDraw& random) {
  static constexpr int32_t Tiles[26] = {224, 225, 226, 227, 294, 295, 310, 311, 327, 343, 131, 179, 180,
                                        195, 288, 289, 290, 291, 304, 305, 306, 307, 131, 131, 131, 131};
  return Tiles[std::clamp(random(1, 27), 1, 26) - 1];
}

void AddUndergroundGround(MapRec& map, const RandomDraw& random) {
  walkRows(map, [&](int32_t, int32_t, TileRec& tile) {
    for (EditorLayer layer : {EditorLayer::Ground, EditorLayer::Mask, EditorLayer::Mask2}) {
      const autocliff::LayerCell cell = autocliff::layerCell(tile, layer);
      if (*cell.tile != 33 || *cell.sheet != 22) continue;
      // The draw is 1 to 9 and just 9 passes. Each layer draws for itself, so one cell can change
      // in several layers.
      if (random(1, 10) > 8) {
        *cell.sheet = 22;
        *cell.tile = LosujZiemiePodziemii(random);
      }
    }
  });
}

void AddUndergroundMask(MapRec& map, const RandomDraw& random) {
  walkRows(map, [&](int32_t, int32_t, TileRec& cell) {
    const int32_t g = cell.Ground;
    // Columns 8 to 15 of rows 43 to 48 of the autotile sheet.
    const bool autotileBlock = cell.GroundSet == 11 && g >= 696 && g <= 783 && g % 16 >= 8;
    if (!(g == 33 && cell.GroundSet == 22) && !autotileBlock) return;
    // A filled mask is kept, so running the pass again adds decorations only where the mask is
    // still empty.
    if (cell.Mask != 0) return;
    if (random(1, 10) > 8) {
      cell.Mask = LosujDodatekPodziemii(random);
      cell.MaskSet = 22;
    }
  });
}

}  // namespace autotile
