/*
 * Checks which autotile piece is chosen for a cell and what a placement does to the map around it.
 * The piece choice is held against Block, a hand-written table that the first test walks for all
 * 256 neighbour patterns. The placement tests then rely on those piece numbers: they build a small
 * map with grid, describe the selected terrain block with block, and send both through place. A
 * map is built afresh inside a test, so the constant table is the one thing the tests share.
 */
#include "autotile/modAutotiles.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>

namespace {

using autotile::AutotileOffset;

// The terrain block as laid out on the sheet: each piece with the sides that
// are the same terrain and the corners that count.
struct Piece {
  // Added to the block's base tile, so piece 87 of a block at 100 is tile 187. The numbers jump
  // from 7 to 16 because a sheet row is 16 tiles long while the block is 8 wide.
  int offset;
  const char* sides;
  // A corner is listed where both sides next to it are the same terrain as well. "N S" can
  // therefore never have one.
  const char* corners;
};
// The 47 rows differ in their sides or corners, so a neighbour pattern fits one row at most.
// Offset 0 has no row, as no pattern leads to it.
constexpr Piece Block[] = {
    {1, "N E S W", "NE SE SW"},
    {2, "N E S W", "NW SE SW"},
    {3, "N E S W", "SE SW"},
    {4, "N E S W", "NW NE SW"},
    {5, "N E S W", "NE SW"},
    {6, "N E S W", "NW SW"},
    {7, "N E S W", "SW"},
    {16, "N E S W", "NW NE SE"},
    {17, "N E S W", "NE SE"},
    {18, "N E S W", "NW SE"},
    {19, "N E S W", "SE"},
    {20, "N E S W", "NW NE"},
    {21, "N E S W", "NE"},
    {22, "N E S W", "NW"},
    {23, "N E S W", ""},
    {32, "N E S", "NE SE"},
    {33, "N E S", "SE"},
    {34, "N E S", "NE"},
    {35, "N E S", ""},
    {36, "E S W", "SE SW"},
    {37, "E S W", "SW"},
    {38, "E S W", "SE"},
    {39, "E S W", ""},
    {48, "N S W", "NW SW"},
    {49, "N S W", "NW"},
    {50, "N S W", "SW"},
    {51, "N S W", ""},
    {52, "N E W", "NW NE"},
    {53, "N E W", "NE"},
    {54, "N E W", "NW"},
    {55, "N E W", ""},
    {64, "N S", ""},
    {65, "E W", ""},
    {66, "E S", "SE"},
    {67, "E S", ""},
    {68, "S W", "SW"},
    {69, "S W", ""},
    {70, "N W", "NW"},
    {71, "N W", ""},
    {80, "N E", "NE"},
    {81, "N E", ""},
    {82, "S", ""},
    {83, "E", ""},
    {84, "N", ""},
    {85, "W", ""},
    {86, "", ""},
    {87, "N E S W", "NW NE SE SW"},
};

// Returns a set, so the order in which a row lists its sides does not matter. An empty text gives
// an empty set, which is what lets piece 86 match a cell with no neighbours.
std::set<std::string> words(const char* text) {
  std::set<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.insert(w);
  return out;
}

TEST(AutotileOffset, EveryNeighbourPatternGivesThePieceTheBlockDrawsForIt) {
  // Flag order: NW, N, NE, E, SE, S, SW, W.
  const char* names[8] = {"NW", "N", "NE", "E", "SE", "S", "SW", "W"};
  std::set<int> reached;
  for (int pattern = 0; pattern < 256; ++pattern) {
    // Starts as zeros, so a neighbour whose bit is not in the pattern is passed as 0.
    std::array<uint8_t, 8> f{};
    std::set<std::string> on;
    for (int i = 0; i < 8; ++i)
      if (pattern & (1 << i)) {
        f[i] = 1;
        on.insert(names[i]);
      }
    std::set<std::string> sides, corners;
    for (const char* s : {"N", "E", "S", "W"})
      if (on.count(s)) sides.insert(s);
    // Drops a corner unless both its sides are present. Pattern 5 sets NW and NE without N, E or
    // W, so both corners fall away and the lone piece 86 is expected.
    const auto counts = [&](const char* c, const char* a, const char* b) {
      if (on.count(c) && on.count(a) && on.count(b)) corners.insert(c);
    };
    counts("NW", "N", "W");
    counts("NE", "N", "E");
    counts("SE", "S", "E");
    counts("SW", "S", "W");
    int expected = -1, matches = 0;
    for (const Piece& p : Block)
      if (words(p.sides) == sides && words(p.corners) == corners) {
        expected = p.offset;
        ++matches;
      }
    // Guards the table itself: 0 matches would mean a gap and 2 a duplicate row, and the
    // comparison below would then prove nothing.
    ASSERT_EQ(matches, 1) << "pattern " << pattern;
    EXPECT_EQ(AutotileOffset(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]), expected) << "pattern " << pattern;
    reached.insert(expected);
  }
  // Together with the single match per pattern this shows that no row of the table is unreachable.
  EXPECT_EQ(reached.size(), 47u);
  EXPECT_FALSE(reached.count(0));
}

// Flags are compared with 1 and not just tested for being non-zero: eight flags of 2 give the lone
// piece.
TEST(AutotileOffset, OnlyTheValueOneCountsAsSameTerrain) {
  EXPECT_EQ(AutotileOffset(2, 2, 2, 2, 2, 2, 2, 2), 86);
  EXPECT_EQ(AutotileOffset(1, 1, 1, 1, 1, 1, 1, 1), 87);
}

// A grid of cols x rows whose bounds are its own, unless given.
MapRec grid(int cols, int rows, int maxX = -1, int maxY = -1) {
  // A negative bound means "take it from the grid", so a 5 x 5 grid gets MaxX and MaxY 4. Passing
  // larger bounds makes a map that claims more cells than it has.
  MapRec m;
  m.CreateGrid(cols, rows);
  m.MaxX = maxX < 0 ? cols - 1 : maxX;
  m.MaxY = maxY < 0 ? rows - 1 : maxY;
  return m;
}

// The palette's top-left cell of the block: base = column + 16 * row.
autocliff::PaletteSelection block(int base, uint8_t sheet) {
  // Base 100 becomes column 4 and row 6, since 4 + 16 * 6 = 100.
  return autocliff::PaletteSelection{
      .EditorTileX = base % 16, .EditorTileY = base / 16, .TilesPerRow = 16, .EditorSet = sheet};
}

void place(MapRec& m, EditorLayer layer, int x, int y, autocliff::PaletteSelection sel) {
  autotile::PlaceAutotile(autotile::AutotileGrid{.map = m, .EditMaxX = m.MaxX, .EditMaxY = m.MaxY, .selection = sel},
                          layer, x, y);
}

TEST(AutotilePlacement, PiecesFollowTheSameSheetNeighboursAndTheMapsEdges) {
  struct Case {
    const char* what;
    int cols, rows, x, y;
    std::vector<std::pair<int, int>> sameSheet;  // neighbours already on the sheet, mask layer
    int base;
    int expected;
  };
  // Cells beyond the map's edge count as the same terrain. At the top-left corner that gives N, W
  // and NW, hence 70; NE and SW lie outside too but lack E and S, so they are dropped.
  const Case cases[] = {
      {"a lone cell away from the edges", 5, 5, 2, 2, {}, 0, 86},
      {"a cell closed in on all eight sides",
       5,
       5,
       2,
       2,
       {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
       0,
       87},
      {"the top-left corner with nothing beside it", 3, 3, 0, 0, {}, 0, 70},
      {"the bottom-right corner with nothing beside it", 3, 3, 2, 2, {}, 0, 66},
      {"a 1 x 1 map, all beyond its edges", 1, 1, 0, 0, {}, 0, 87},
      {"closed in on a block at 100",
       5,
       5,
       2,
       2,
       {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
       100,
       187},
      {"alone on a block at 100", 5, 5, 2, 2, {}, 100, 186},
      {"N, E and NE", 5, 5, 2, 2, {{2, 1}, {3, 2}, {3, 1}}, 0, 80},
      {"N and E without NE", 5, 5, 2, 2, {{2, 1}, {3, 2}}, 0, 81},
      {"NE alone", 5, 5, 2, 2, {{3, 1}}, 0, 86},
  };
  for (const Case& c : cases) {
    MapRec m = grid(c.cols, c.rows);
    // Setting the sheet number is enough to make a neighbour count; its tile number stays 0 here.
    for (auto [x, y] : c.sameSheet) m.Tile(x, y).MaskSet = 11;
    place(m, EditorLayer::Mask, c.x, c.y, block(c.base, 11));
    EXPECT_EQ(m.Tile(c.x, c.y).Mask, c.expected) << c.what;
    EXPECT_EQ(m.Tile(c.x, c.y).MaskSet, 11) << c.what;
  }
}

// The placed cell sees the sheet only to its west, as the east cell is on sheet 12 and the north
// cell has it on the Ground layer. Cell (0, 2) counts as a neighbour of the west cell but is
// itself two steps off, so it keeps its 44.
TEST(AutotilePlacement, SameSheetNeighboursAreRetiledOneRingDeepAndOthersKeepTheirTiles) {
  MapRec m = grid(5, 5);
  m.Tile(1, 2).MaskSet = 11;  // west, lone: 86 before
  m.Tile(1, 2).Mask = 86;
  m.Tile(3, 2).MaskSet = 12;  // east, another sheet
  m.Tile(3, 2).Mask = 5;
  m.Tile(0, 2).MaskSet = 11;  // two steps away
  m.Tile(0, 2).Mask = 44;
  m.Tile(2, 1).Ground = 9;  // another layer of a neighbour
  m.Tile(2, 1).GroundSet = 11;
  place(m, EditorLayer::Mask, 2, 2, block(0, 11));
  EXPECT_EQ(m.Tile(2, 2).Mask, 85);  // W only
  // West now has E and, beyond, its own west neighbour of the sheet.
  EXPECT_EQ(m.Tile(1, 2).Mask, 65);
  EXPECT_EQ(m.Tile(3, 2).Mask, 5);
  EXPECT_EQ(m.Tile(3, 2).MaskSet, 12);
  EXPECT_EQ(m.Tile(0, 2).Mask, 44);
  EXPECT_EQ(m.Tile(2, 1).Ground, 9);
  EXPECT_EQ(m.Tile(2, 1).Mask, 0);  // sheet 0 is not the selected sheet

  // Placing the same piece again must change nothing, so the whole map is compared.
  const MapRec once = m;
  place(m, EditorLayer::Mask, 2, 2, block(0, 11));
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) EXPECT_EQ(m.Tile(x, y), once.Tile(x, y)) << x << "," << y;
}

TEST(AutotilePlacement, PlacingBesideALoneCellTurnsItTowardsTheNewOne) {
  MapRec m = grid(5, 5);
  place(m, EditorLayer::Fringe2, 1, 2, block(0, 11));
  EXPECT_EQ(m.Tile(1, 2).Fringe2, 86);
  place(m, EditorLayer::Fringe2, 2, 2, block(0, 11));
  EXPECT_EQ(m.Tile(2, 2).Fringe2, 85);
  EXPECT_EQ(m.Tile(1, 2).Fringe2, 83);
  EXPECT_EQ(m.Tile(1, 2).Ground, 0);
}

// Empty cells carry sheet 0, so they match the selection. On a 3 x 3 map every neighbour is then
// either a match or beyond the edge, and all nine cells get the full piece, 16 + 87 = 103.
TEST(AutotilePlacement, WithSheetZeroSelectedTheEmptyCellsAroundAreFilled) {
  MapRec m = grid(3, 3);
  place(m, EditorLayer::Ground, 1, 1, block(16, 0));
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(m.Tile(x, y).Ground, 16 + 87) << x << "," << y;
}

TEST(AutotilePlacement, BoundsBeyondTheGridStopAtItsLastCells) {
  // MaxX and MaxY say 10, the grid has 3 x 3 cells: the grid's edge is the map's.
  MapRec m = grid(3, 3, 10, 10);
  place(m, EditorLayer::Mask, 2, 1, block(0, 11));
  EXPECT_EQ(m.Tile(2, 1).Mask, 83);  // E, NE and SE lie beyond the grid
  // Cells just outside the grid on either side are refused, even though x = 3 is within MaxX.
  MapRec before = m;
  place(m, EditorLayer::Mask, 3, 1, block(0, 11));
  place(m, EditorLayer::Mask, -1, 1, block(0, 11));
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(m.Tile(x, y), before.Tile(x, y));
  MapRec none;  // no grid
  none.MaxX = none.MaxY = 4;
  place(none, EditorLayer::Mask, 1, 1, block(0, 11));
  EXPECT_EQ(none.GridCols(), 0);
}

TEST(AutotilePlacement, AHiddenAnimationOptionPlacesNothing) {
  MapRec m = grid(3, 3);
  place(m, EditorLayer::MaskAnim, 1, 1, block(0, 11));
  EXPECT_EQ(m.Tile(1, 1), TileRec{});
}

TEST(AutotilePlacement, ABlockRightOfColumnEightRunsIntoTheNextSheetRow) {
  MapRec m = grid(3, 3);
  // Piece 86 is in the block's column 6, so it still fits at 9 + 6 = 15. Piece 87 would be tile
  // 96, column 0 of the row below.
  place(m, EditorLayer::Mask, 1, 1, block(9, 11));
  EXPECT_EQ(m.Tile(1, 1).Mask, 9 + 86);  // column 15 of row 5: no test of the sheet's width
}

}  // namespace
