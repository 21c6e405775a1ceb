#include "autocliff/corner_fixup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using autocliff::FixAutotileCorners;
using autocliff::PaletteSelection;

// Offsets of the eight neighbours by their names.
const std::map<std::string, std::pair<int, int>> Around = {{"W", {-1, 0}}, {"SW", {-1, 1}}, {"NW", {-1, -1}},
                                                           {"N", {0, -1}}, {"E", {1, 0}},   {"NE", {1, -1}},
                                                           {"SE", {1, 1}}, {"S", {0, 1}}};

MapRec grid(int cols, int rows, int maxX = -1, int maxY = -1) {
  MapRec m;
  m.CreateGrid(cols, rows);
  m.MaxX = maxX < 0 ? cols - 1 : maxX;
  m.MaxY = maxY < 0 ? rows - 1 : maxY;
  return m;
}

// Palette index p on a 16-wide sheet, sheet 7.
PaletteSelection at(int p) {
  return PaletteSelection{.EditorTileX = p % 16, .EditorTileY = p / 16, .TilesPerRow = 16, .EditorSet = 7};
}

struct Neighbour {
  const char* dir;
  int offset;  // from the base
};
struct Case {
  const char* what;
  int centre;  // offset of the written tile from the base
  std::vector<Neighbour> before;
  std::vector<Neighbour> after;  // the neighbours that change, with their new tiles
};

// The 5 x 5 map after the fix-up around (2, 2) in the mask layer, base 24
// (palette index 40), with the neighbours as given on sheet 3; each changed
// neighbour is compared with `after` and every other cell with its start.
void expectFixUp(const char* what, int centre, const std::vector<Neighbour>& before,
                 const std::vector<Neighbour>& after) {
  MapRec m = grid(5, 5);
  for (const Neighbour& n : before) {
    auto [dx, dy] = Around.at(n.dir);
    m.Tile(2 + dx, 2 + dy).Mask = 24 + n.offset;
    m.Tile(2 + dx, 2 + dy).MaskSet = 3;  // another sheet: sheets are not compared
  }
  m.Tile(2, 2).Mask = 24 + centre;
  MapRec expected = m;
  FixAutotileCorners(m, 2, 2, 24 + centre, EditorLayer::Mask, at(40));
  for (const Neighbour& n : after) {
    auto [dx, dy] = Around.at(n.dir);
    expected.Tile(2 + dx, 2 + dy).Mask = 24 + n.offset;
    expected.Tile(2 + dx, 2 + dy).MaskSet = 7;
  }
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) EXPECT_EQ(m.Tile(x, y), expected.Tile(x, y)) << what << " at " << x << "," << y;
}

// Every rule alone, with each centre and each neighbour value it names.
TEST(CornerFixup, EachRuleHoldsForEveryValueItNamesAndWritesItsCells) {
  const struct {
    int rule;
    std::vector<int> centres;
    const char* dir;
    std::vector<int> values;
    std::vector<Neighbour> writes;
  } rules[] = {
      {1, {17}, "NW", {18, 34}, {{"W", 35}}},
      {2, {17}, "NE", {16, 32}, {{"E", 19}}},
      {3, {18}, "SE", {17, 18}, {{"S", 35}}},
      {4, {32, 16}, "SW", {17}, {{"S", 19}}},
      {5, {49}, "SE", {48, 32}, {{"E", 51}}},
      {6, {32, 48}, "NW", {49}, {{"N", 51}}},
      {7, {50, 34}, "NE", {49}, {{"N", 67}}},
      {8, {50}, "SW", {50, 34}, {{"W", 67}}},
      {9, {34, 50}, "NE", {50}, {{"N", 67}}},
      {10, {48}, "SE", {32, 48}, {{"E", 51}}},
      {11, {48}, "NW", {48}, {{"N", 51}}},
      {12, {49}, "SW", {50}, {{"W", 67}}},
      {13, {18}, "E", {16}, {{"S", 35}, {"SE", 19}}},
      {14, {16}, "W", {18}, {{"SW", 35}, {"S", 19}}},
      {15, {50}, "E", {48}, {{"N", 67}, {"NE", 51}}},
      {16, {48}, "W", {50}, {{"NW", 67}, {"N", 51}}},
      {17, {18}, "N", {50}, {{"W", 35}, {"NW", 67}}},
      {18, {50}, "S", {18}, {{"SW", 35}, {"W", 67}}},
      {19, {16}, "N", {48}, {{"NE", 51}, {"E", 19}}},
      {20, {48}, "S", {16}, {{"E", 51}, {"SE", 19}}},
      {21, {16, 32}, "SW", {16}, {{"S", 19}}},
      {22, {16}, "NE", {16}, {{"E", 19}}},
      {23, {18}, "NW", {18}, {{"W", 35}}},
  };
  for (const auto& r : rules)
    for (int centre : r.centres)
      for (int value : r.values) {
        const std::string what = "rule " + std::to_string(r.rule) + ": " + std::to_string(centre) + " with " + r.dir +
                                 " " + std::to_string(value);
        expectFixUp(what.c_str(), centre, {{r.dir, value}}, r.writes);
      }
}

// Base 24 (palette index 40); the cell (2, 2) of a 5 x 5 map, mask layer.
// Rules holding together: the last write of a cell stays.
TEST(CornerFixup, EachCentreChangesOnlyTheCellsItsRulesName) {
  const Case cases[] = {
      {"17 with NW 18: W gets 35", 17, {{"NW", 18}}, {{"W", 35}}},
      {"17 with NW 34 and NE 32", 17, {{"NW", 34}, {"NE", 32}}, {{"W", 35}, {"E", 19}}},
      {"18 with SE 17", 18, {{"SE", 17}}, {{"S", 35}}},
      {"18 with E 16: S and SE", 18, {{"E", 16}}, {{"S", 35}, {"SE", 19}}},
      {"18 with N 50 and NW 18", 18, {{"N", 50}, {"NW", 18}}, {{"W", 35}, {"NW", 67}}},
      {"16 with W 18 and SW 16: SW keeps the first write, S its own",
       16,
       {{"W", 18}, {"SW", 16}},
       {{"SW", 35}, {"S", 19}}},
      {"16 with N 48 and NE 16", 16, {{"N", 48}, {"NE", 16}}, {{"NE", 51}, {"E", 19}}},
      {"32 with SW 17 and NW 49", 32, {{"SW", 17}, {"NW", 49}}, {{"S", 19}, {"N", 51}}},
      {"34 with NE 50", 34, {{"NE", 50}}, {{"N", 67}}},
      {"48 with W 50 and S 16", 48, {{"W", 50}, {"S", 16}}, {{"NW", 67}, {"N", 51}, {"E", 51}, {"SE", 19}}},
      {"49 with SE 32 and SW 50", 49, {{"SE", 32}, {"SW", 50}}, {{"E", 51}, {"W", 67}}},
      {"50 with E 48 and S 18", 50, {{"E", 48}, {"S", 18}}, {{"N", 67}, {"NE", 51}, {"SW", 35}, {"W", 67}}},
      {"33 changes nothing", 33, {{"W", 18}, {"N", 50}, {"E", 16}, {"S", 18}}, {}},
      {"an unlisted centre changes nothing", 90, {{"NW", 18}, {"NE", 16}}, {}},
  };
  for (const Case& c : cases) expectFixUp(c.what, c.centre, c.before, c.after);
}

TEST(CornerFixup, ASelectionInTheFirstRowGivesBaseZeroAndTileZeroTakesThePalettesIndex) {
  MapRec m = grid(3, 3);
  m.Tile(0, 0).Ground = 18;  // NW
  FixAutotileCorners(m, 1, 1, 17, EditorLayer::Ground, at(16));
  EXPECT_EQ(m.Tile(0, 1).Ground, 35);

  MapRec p = grid(3, 3);
  p.Tile(2, 0).Ground = 40 - 16 + 16;                           // NE holds B+16 with B = 24
  FixAutotileCorners(p, 1, 1, 0, EditorLayer::Ground, at(40));  // centre = 40 = B+16
  EXPECT_EQ(p.Tile(2, 1).Ground, 24 + 19);

  MapRec low = grid(3, 3);
  low.Tile(2, 0).Ground = 16;
  FixAutotileCorners(low, 1, 1, 0, EditorLayer::Ground, at(5));  // centre 5: below every rule
  EXPECT_EQ(low.Tile(2, 1).Ground, 0);
}

TEST(CornerFixup, OnlyTheChosenLayerIsReadAndWritten) {
  MapRec m = grid(3, 3);
  m.Tile(0, 0).Fringe = 24 + 18;  // NW, in the fringe
  m.Tile(0, 0).Mask = 24 + 18;
  m.Tile(0, 1).Fringe = 5;
  FixAutotileCorners(m, 1, 1, 24 + 17, EditorLayer::Fringe, at(40));
  EXPECT_EQ(m.Tile(0, 1).Fringe, 24 + 35);
  EXPECT_EQ(m.Tile(0, 1).FringeSet, 7);
  EXPECT_EQ(m.Tile(0, 1).Mask, 0);
  EXPECT_EQ(m.Tile(0, 1).MaskSet, 0);
  EXPECT_EQ(m.Tile(1, 1), TileRec{});  // the centre is never written

  MapRec hidden = grid(3, 3);
  hidden.Tile(0, 0).Mask = 24 + 18;
  FixAutotileCorners(hidden, 1, 1, 24 + 17, EditorLayer::FringeAnim, at(40));
  EXPECT_EQ(hidden.Tile(0, 1), TileRec{});
}

TEST(CornerFixup, AtColumnZeroAndOnTheLastRowNothingIsWrittenOutsideTheMap) {
  // The grid is a row and a column larger than the map, so a write past the
  // map's last row or column would show.
  MapRec m = grid(4, 4, 2, 2);
  // Last row, centre 18, E 16: both cells of its rule lie below the map.
  m.Tile(1, 2).Mask = 24 + 16;
  const MapRec before = m;
  FixAutotileCorners(m, 0, 2, 24 + 18, EditorLayer::Mask, at(40));
  // Column 0: N 50 holds rule 17, whose cells are both in column -1.
  m.Tile(0, 1).Mask = 24 + 50;
  FixAutotileCorners(m, 0, 2, 24 + 18, EditorLayer::Mask, at(40));
  MapRec expected = before;
  expected.Tile(0, 1).Mask = 24 + 50;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) EXPECT_EQ(m.Tile(x, y), expected.Tile(x, y)) << x << "," << y;

  // A neighbour in a row the grid has but the map has not reads as 0: the
  // south-east of the last row holds 48, yet the east keeps its tile.
  MapRec edge = grid(3, 3, 2, 1);
  edge.Tile(1, 2).Mask = 24 + 48;
  FixAutotileCorners(edge, 0, 1, 24 + 49, EditorLayer::Mask, at(40));
  EXPECT_EQ(edge.Tile(1, 1).Mask, 0);
  edge.MaxY = 2;  // with the row inside the map the rule holds
  FixAutotileCorners(edge, 0, 1, 24 + 49, EditorLayer::Mask, at(40));
  EXPECT_EQ(edge.Tile(1, 1).Mask, 24 + 51);

  MapRec none;  // no grid
  none.MaxX = none.MaxY = 3;
  FixAutotileCorners(none, 1, 1, 24 + 18, EditorLayer::Mask, at(40));
}

}  // namespace
