/*
 * Pins down how a cliff is painted, at three levels: the writer of a single layer tile, the rule
 * cascade behind a recording callback, and the whole brush on a MapRec. The cascade takes its
 * neighbours from CliffSamples and sends its tiles to a callback, so its tests need no map and can
 * compare the order and repetition of writes that a finished map would hide. The writer and brush
 * tests inspect the map afterwards. Expected tiles are counted from a base sixteen below the
 * selected palette index: index 40 gives base 24, so cliff tile 17 is stored as 41.
 */
#include "autocliff/auto_cliff.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using autocliff::CliffSamples;
using autocliff::PaletteSelection;

// A negative bound stands for the last column or row of the grid. Explicit bounds let the map end
// before its grid, as in grid(4, 3, 2, 2), or claim cells the grid lacks, as in grid(3, 3, 5, 5).
MapRec grid(int cols, int rows, int maxX = -1, int maxY = -1) {
  MapRec m;
  m.CreateGrid(cols, rows);
  m.MaxX = maxX < 0 ? cols - 1 : maxX;
  m.MaxY = maxY < 0 ? rows - 1 : maxY;
  return m;
}

// Splits palette index p into column and row of a 16-wide sheet: 40 becomes column 8, row 2. Sheet
// 7 differs from the 0 of a fresh cell, so a sheet that was written shows up.
PaletteSelection at(int p, uint8_t sheet = 7) {
  return PaletteSelection{.EditorTileX = p % 16, .EditorTileY = p / 16, .TilesPerRow = 16, .EditorSet = sheet};
}

// ---- The layer tile writer ----

TEST(LayerTileWriter, WritesTheSheetAndTileOfTheChosenLayerOnlyAndRefusesCellsOutsideTheMap) {
  MapRec m = grid(4, 3, 2, 2);  // a column more than the map
  m.Tile(2, 1).Mask = 9;
  EXPECT_TRUE(autocliff::SetLayerTileWithCorners(m, 2, 1, 77, EditorLayer::Fringe2, at(40)));
  EXPECT_EQ(m.Tile(2, 1).Fringe2, 77);
  EXPECT_EQ(m.Tile(2, 1).Fringe2Set, 7);
  EXPECT_EQ(m.Tile(2, 1).Mask, 9);
  EXPECT_EQ(m.Tile(2, 1).FringeSet, 0);

  // Column 3 exists in the grid but lies past MaxX 2, so the refusal comes from the map's bounds
  // and not from the storage.
  EXPECT_FALSE(autocliff::SetLayerTileWithCorners(m, 3, 1, 77, EditorLayer::Mask, at(40)));
  EXPECT_EQ(m.Tile(3, 1), TileRec{});
  // The cell is inside the map here; it is the MaskAnim layer that the writer refuses, again
  // leaving the whole record as it was.
  EXPECT_FALSE(autocliff::SetLayerTileWithCorners(m, 1, 1, 77, EditorLayer::MaskAnim, at(40)));
  EXPECT_EQ(m.Tile(1, 1), TileRec{});

  m.Tile(0, 0).Ground = 5, m.Tile(0, 0).GroundSet = 2;
  // Tile 0 clears the ground, yet the call succeeds and the sheet still becomes 7.
  EXPECT_TRUE(autocliff::SetLayerTileWithCorners(m, 0, 0, 0, EditorLayer::Ground, at(40)));
  EXPECT_EQ(m.Tile(0, 0).Ground, 0);
  EXPECT_EQ(m.Tile(0, 0).GroundSet, 7);
}

TEST(LayerTileWriter, RunsTheCornerFixUpAroundTheCell) {
  MapRec m = grid(3, 3);
  m.Tile(0, 0).Mask = 24 + 18;  // NW holds B+18
  // Centre 17 with 18 to its north-west makes the fix-up put 35 on the west cell, so one call
  // changes two cells: (0, 1) becomes 59 and (1, 1) holds the requested 41.
  autocliff::SetLayerTileWithCorners(m, 1, 1, 24 + 17, EditorLayer::Mask, at(40));
  EXPECT_EQ(m.Tile(0, 1).Mask, 24 + 35);
  EXPECT_EQ(m.Tile(1, 1).Mask, 24 + 17);
}

// ---- The rule cascade, through a recording writer ----

constexpr int B = 100;
// Starting away from zero keeps the cells to the west and north at non-negative coordinates.
constexpr int32_t X0 = 5, Y0 = 5;

struct W {
  int dx, dy, tile;  // from the clicked cell; tile is absolute, cliff(k) gives B + k
  bool operator==(const W&) const = default;
};
// k may be 0: cliff(0, 1, 0) expects tile 100, the base itself, which is not the same as empty(0,
// 1) with tile 0.
W cliff(int dx, int dy, int k) { return {dx, dy, B + k}; }
W empty(int dx, int dy) { return {dx, dy, 0}; }

std::ostream& operator<<(std::ostream& o, const W& w) { return o << "(" << w.dx << "," << w.dy << ")<-" << w.tile; }

// Runs the rules once at (X0, y) and returns the writes in call order, as offsets from that cell.
// Nothing is stored in a map, so a rule can't see what an earlier one wrote. The default last row,
// 50, is far enough below row 5 that the small heights are not cut short.
std::vector<W> cascade(const CliffSamples& s, int32_t height, bool rightToLeft, int32_t lastRow = 50, int32_t y = Y0) {
  std::vector<W> writes;
  autocliff::CliffCascade c{.write =
                                [&](int32_t x, int32_t wy, int32_t tile) {
                                  // Rows are measured from the y passed in, not from Y0, so a call
                                  // that starts on row 0 still reports the cell above as -1.
                                  writes.push_back({x - X0, wy - y, tile});
                                },
                            .lastRow = lastRow,
                            .rightToLeft = rightToLeft};
  autocliff::ApplyCliffRules(c, X0, y, s, B, height);
  return writes;
}

// Samples hold offsets from the base, and those a case leaves out are 0. The ticked flag is passed
// on as rightToLeft.
TEST(CliffRules, EachShapeWritesItsTilesInItsOrder) {
  struct Case {
    const char* what;
    CliffSamples s;
    int32_t height;
    bool rightToLeft;
    std::vector<W> writes;
  };
  // The height counts the face rows. With SW 49, ticked, at height 2, the clicked cell gets 34 and
  // the next row 50, then 66 fills rows 2 and 3, and 82 replaces the 66 on row 3. A cell listed
  // twice is therefore intended: the later write is the one a map would keep.
  const Case cases[] = {
      {"nothing around, ticked", {}, 3, true, {}},
      {"only SW 49 while unticked", {.SW = 49}, 3, false, {}},
      {"only SW 49 while ticked",
       {.SW = 49},
       2,
       true,
       {cliff(0, 0, 34), cliff(0, 1, 50), cliff(0, 2, 66), cliff(0, 3, 66), cliff(0, 3, 82)}},
      {"S 17 and E 18 hide everything after", {.W = 16, .E = 18, .S = 17}, 3, true, {cliff(0, 0, 16)}},
      {"W 32, S 49 and E 34: the second rule alone",
       {.W = 32, .E = 34, .S = 49},
       3,
       true,
       {cliff(-1, 0, 16), cliff(0, 0, 17)}},
      {"S 49 and E 18 at height 1",
       {.E = 18, .S = 49},
       1,
       false,
       {cliff(0, 0, 16), cliff(0, 1, 64), cliff(0, 2, 80), cliff(0, 1, 48), empty(0, 3)}},
      {"E 34 builds two columns a pass at a time",
       {.E = 34},
       2,
       false,
       {cliff(0, 0, 49), cliff(1, 0, 50), cliff(1, 1, 66), cliff(0, 1, 65), cliff(1, 2, 66), cliff(1, 2, 82),
        cliff(0, 2, 65), cliff(0, 2, 81)}},
      {"E 49 at height 1", {.E = 49}, 1, false, {cliff(0, 0, 49), cliff(0, 1, 65), cliff(0, 1, 81)}},
      {"SE 49 ends the cascade after the rules before it",
       {.W = 16, .N = 34, .SE = 49},
       1,
       true,
       {cliff(0, 0, 17), cliff(-1, 0, 17), cliff(0, 0, 34), cliff(0, -1, 34), cliff(0, 1, 48), cliff(0, 0, 32),
        cliff(0, 2, 64), cliff(0, 2, 80)}},
      {"W 16 runs both of its rules; the last write of (-1, 0) stays",
       {.W = 16},
       3,
       false,
       {cliff(0, 0, 17), cliff(-1, 0, 17), cliff(0, 0, 17), cliff(-1, 0, 16)}},
      {"N 17 with NE 0", {.N = 17}, 3, false, {cliff(0, 0, 34), cliff(0, -1, 18)}},
      {"S 17", {.S = 17}, 3, false, {cliff(0, 1, 0), cliff(0, 0, 32)}},
      {"S 49 with SW 0 at height 3",
       {.S = 49},
       3,
       false,
       {cliff(0, 0, 32), cliff(0, 1, 64), cliff(0, 2, 64), cliff(0, 3, 64), cliff(0, 4, 80), cliff(0, 1, 48)}},
      {"N 49 with NW 0, ticked: the group goes on",
       {.N = 49},
       1,
       true,
       {empty(0, -1), cliff(0, 0, 50), cliff(0, 1, 66), cliff(0, 1, 82)}},
      {"N 49 with NW 5, ticked: the last rule that ends it",
       {.N = 49, .NW = 5},
       1,
       true,
       {empty(0, -1), cliff(0, 0, 48), cliff(0, 1, 64), cliff(0, 1, 80)}},
      {"N 17 with NE 3, ticked", {.N = 17, .NE = 3}, 3, true, {cliff(0, -1, 16), cliff(0, 0, 32)}},
      {"N 32, ticked: two rules", {.N = 32}, 3, true, {cliff(0, 0, 32), cliff(0, 0, 32), cliff(0, -1, 32)}},
      {"W 32, ticked: the west column whole, then this one, then the west side's face",
       {.W = 32},
       1,
       true,
       {cliff(0, 0, 17), cliff(-1, 0, 16), cliff(-1, 0, 48), cliff(0, 0, 49), cliff(-1, 1, 64), cliff(-1, 1, 80),
        cliff(0, 1, 65), cliff(0, 1, 81), cliff(0, 0, 49), cliff(0, 1, 65), cliff(0, 1, 81)}},
      {"W 51, ticked",
       {.W = 51},
       1,
       true,
       {cliff(0, 0, 49), cliff(0, 1, 65), cliff(0, 1, 81), cliff(0, 0, 34), cliff(0, 1, 50), cliff(0, 2, 66),
        cliff(0, 2, 82)}},
      {"S 34, ticked", {.S = 34}, 3, true, {cliff(0, 0, 34)}},
  };
  // Comparing whole vectors makes a swapped, missing or extra write fail, even where the final
  // tiles would be equal.
  for (const Case& c : cases) EXPECT_EQ(cascade(c.s, c.height, c.rightToLeft), c.writes) << c.what;
}

// A rule holds for each value its condition names and for no neighbourhood
// that meets only a part of it.
TEST(CliffRules, EachConditionHoldsForEveryValueItNamesAndOnlyWhole) {
  struct Case {
    const char* what;
    CliffSamples s;
    bool rightToLeft;
    std::vector<W> writes;
  };
  // Near misses stand beside matches. W 5 with NW 48 writes nothing, while W 5 with N 48 gives the
  // same two writes as N 48 alone, so there it is the north that decides.
  const Case cases[] = {
      {"E 18 without S 49 or 17", {.E = 18}, true, {}},
      {"N 50", {.N = 50}, false, {cliff(0, 0, 34), cliff(0, -1, 34)}},
      {"S 32", {.S = 32}, false, {cliff(0, 0, 32)}},
      {"S 49 with SW 5", {.S = 49, .SW = 5}, true, {}},
      {"E 50", {.E = 50}, false, {cliff(0, 0, 49), cliff(0, 1, 65), cliff(0, 1, 81)}},
      {"E 32", {.E = 32}, false, {cliff(0, 0, 49), cliff(0, 1, 65), cliff(0, 1, 81)}},
      {"W 34, unticked", {.W = 34}, false, {cliff(0, 0, 17)}},
      {"N 17 with NE 0, ticked: only the left-to-right rule", {.N = 17}, true, {cliff(0, 0, 34), cliff(0, -1, 18)}},
      {"NE 3 alone, ticked", {.NE = 3}, true, {}},
      {"N 16, ticked", {.N = 16}, true, {cliff(0, 0, 32)}},
      {"NW 5 alone, ticked", {.NW = 5}, true, {}},
      {"W 5 with NW 48, ticked", {.W = 5, .NW = 48}, true, {}},
      {"W 5 with N 48, ticked", {.W = 5, .N = 48}, true, {cliff(0, 0, 32), cliff(0, -1, 32)}},
      {"N 48, ticked", {.N = 48}, true, {cliff(0, 0, 32), cliff(0, -1, 32)}},
  };
  for (const Case& c : cases) EXPECT_EQ(cascade(c.s, 1, c.rightToLeft), c.writes) << c.what;
}

// The last row has to limit the loops themselves. If rows below it were merely skipped one at a
// time, a height of a thousand million would keep the cascade busy long after the last useful
// write.
TEST(CliffRules, NothingIsWrittenBelowTheLastRowSoAHugeHeightEndsAtOnce) {
  // On the last row itself only the clicked cell's tile remains.
  EXPECT_EQ(cascade({.E = 49}, 3, false, Y0), (std::vector<W>{cliff(0, 0, 49)}));
  // Three rows left: the face runs to the last and its bottom is never reached.
  EXPECT_EQ(cascade({.S = 49}, 1000000000, false, Y0 + 3),
            (std::vector<W>{cliff(0, 0, 32), cliff(0, 1, 64), cliff(0, 2, 64), cliff(0, 3, 64), cliff(0, 1, 48)}));
  // Adding 2147483647 to row 5 does not fit in an int32_t, so the end of the face can't be found
  // by a plain sum. With one row left, the 80 and the clearing of row 3, both present at height 1
  // without the limit, drop out, and the 48 on row 1 still follows the 64.
  EXPECT_EQ(cascade({.E = 18, .S = 49}, 2147483647, false, Y0 + 1),
            (std::vector<W>{cliff(0, 0, 16), cliff(0, 1, 64), cliff(0, 1, 48)}));
  // On the top row the cells above go to the writer, which refuses them.
  EXPECT_EQ(cascade({.N = 34}, 3, false, 50, 0), (std::vector<W>{cliff(0, 0, 34), cliff(0, -1, 34)}));
}

// ---- The brush on a map ----

TEST(CliffHeight, TheTypedTextGivesAWholeHeightOfAtLeastOne) {
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Reading stops at a comma, a
  // leading blank is skipped, and empty text, words, zero and negatives all end at 1. The text
  // 1e12 also gives 1, not the largest int32_t.
  const std::pair<const char*, int32_t> cases[] = {{"3", 3},
                                                   {"0", 1},
                                                   {"-2", 1},
                                                   {"abc", 1},
                                                   {"", 1},
                                                   {"2.5", 2},
                                                   {"3.5", 4},
                                                   {"3,5", 3},
                                                   {" 4", 4},
                                                   {"1e12", 1},
                                                   {"1000000000", 1000000000}};
  for (auto [text, height] : cases) EXPECT_EQ(autocliff::CliffHeightFromText(text), height) << text;
}

// The height stays text, as it would be typed, so the brush tests go through the parsing as well.
// The right-to-left option is not set here.
autocliff::CliffBrush brush(int p, EditorLayer layer = EditorLayer::Mask, const char* height = "3") {
  return autocliff::CliffBrush{.layer = layer, .selection = at(p), .WysSkaly = height};
}

// A 5 x 5 map whose mask holds `tile` around the centre, but for the cells named.
MapRec ringed(int32_t tile, std::vector<std::pair<int, int>> without = {}) {
  // The centre (2, 2) stays 0 for the caller to fill.
  MapRec m = grid(5, 5);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) m.Tile(2 + dx, 2 + dy).Mask = tile;
  // These are map coordinates, not offsets: {2, 1} opens the north of the centre and {1, 3} its
  // south-west.
  for (auto [x, y] : without) m.Tile(x, y).Mask = 0;
  return m;
}

TEST(CliffBrush, AClosedInCellGetsTheInteriorTileAndAnOpenOneTheFirstTileAndTheCascade) {
  struct Case {
    const char* what;
    MapRec map;
    int32_t ring;
    int x, y;
    int32_t centreBefore;
    int32_t centreAfter;
  };
  // With base 24, ring tile 30 is cliff tile 6, the interior tile 57 is 24 + 33 and the first tile
  // 41 is 24 + 17. A ring of 24 gives offset 0, which reads as no cliff, so that centre stays at
  // 41.
  const Case cases[] = {
      {"all eight hold cliff tile 6", ringed(30), 30, 2, 2, 0, 57},
      {"the south-west takes no part", ringed(30, {{1, 3}}), 30, 2, 2, 0, 57},
      {"the north open: the first tile stays", ringed(30, {{2, 1}}), 30, 2, 2, 0, 41},
      {"a tile already there is not replaced first", ringed(30, {{2, 1}}), 30, 2, 2, 99, 99},
      {"a tile already there, closed in", ringed(30), 30, 2, 2, 99, 57},
      {"a tile equal to the base counts as none", ringed(24), 24, 2, 2, 0, 41},
  };
  // Taken by value because painting changes the map, and the cases are const.
  for (Case c : cases) {
    c.map.Tile(c.x, c.y).Mask = c.centreBefore;
    autocliff::PaintAutoCliff(c.map, c.x, c.y, brush(40));
    EXPECT_EQ(c.map.Tile(c.x, c.y).Mask, c.centreAfter) << c.what;
    // Where the tile stays 99 nothing shows that the centre was written, so its sheet is left
    // unchecked.
    if (c.centreAfter != c.centreBefore) {
      EXPECT_EQ(c.map.Tile(c.x, c.y).MaskSet, 7) << c.what;
    }
    // The neighbours keep their tiles and sheets.
    EXPECT_EQ(c.map.Tile(3, 2).Mask, c.ring) << c.what;
    EXPECT_EQ(c.map.Tile(1, 1).MaskSet, 0) << c.what;
  }
}

TEST(CliffBrush, OnTheMapsEdgeTheOutsideCountsAsNoCliff) {
  MapRec m = grid(3, 3);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) m.Tile(x, y).Mask = 30;
  // All cells of the grid but this one hold cliff tile 6, so a result of 41 instead of the
  // interior 57 can only come from the missing cells west of column 0.
  m.Tile(0, 1).Mask = 0;
  autocliff::PaintAutoCliff(m, 0, 1, brush(40));
  EXPECT_EQ(m.Tile(0, 1).Mask, 41);
}

TEST(CliffBrush, ASelectionInTheFirstRowMakesEveryEmptyNeighbourACliffTile) {
  MapRec m = grid(3, 3);
  autocliff::PaintAutoCliff(m, 1, 1, brush(5));  // base -11: empty cells read as 11
  // The interior tile is the base plus 33, here -11 + 33 = 22.
  EXPECT_EQ(m.Tile(1, 1).Mask, 22);
}

TEST(CliffBrush, ANeighbourOfAnotherSheetCountsByItsNumberAndTakesTheSelectedSheet) {
  MapRec m = grid(3, 3);
  // The west cell already holds the number that will be written to it, so its tile looks untouched
  // afterwards and the sheet changing from 3 to 7 is what reveals the write.
  m.Tile(0, 1).Mask = 24 + 17, m.Tile(0, 1).MaskSet = 3;  // W: cliff tile 17 from sheet 3
  m.Tile(1, 1).Ground = 5;
  autocliff::PaintAutoCliff(m, 1, 1, brush(40));
  EXPECT_EQ(m.Tile(1, 1).Mask, 24 + 17);
  EXPECT_EQ(m.Tile(0, 1).Mask, 24 + 17);
  EXPECT_EQ(m.Tile(0, 1).MaskSet, 7);
  EXPECT_EQ(m.Tile(1, 1).Ground, 5);

  MapRec g = grid(3, 3);
  // A tile in the mask must not count as the centre being filled when the ground is painted: the
  // ground still receives its first tile, 41.
  g.Tile(1, 1).Mask = 12;
  autocliff::PaintAutoCliff(g, 1, 1, brush(40, EditorLayer::Ground));
  EXPECT_EQ(g.Tile(1, 1).Ground, 24 + 17);
  EXPECT_EQ(g.Tile(1, 1).Mask, 12);
}

TEST(CliffBrush, AHugeHeightStopsAtTheMapsLastRow) {
  MapRec m = grid(5, 5);
  m.Tile(2, 2).Mask = 24 + 49;  // S of (2, 1)
  // S 49 with an empty south-west puts 32 on the clicked cell and 64 on rows 2 to 4, then 48 over
  // row 2. Row 4 is the last, so the closing tile 80 is never placed.
  autocliff::PaintAutoCliff(m, 2, 1, brush(40, EditorLayer::Mask, "1000000000"));
  EXPECT_EQ(m.Tile(2, 1).Mask, 24 + 32);
  EXPECT_EQ(m.Tile(2, 2).Mask, 24 + 48);
  EXPECT_EQ(m.Tile(2, 3).Mask, 24 + 64);
  EXPECT_EQ(m.Tile(2, 4).Mask, 24 + 64);
  EXPECT_EQ(m.Tile(2, 0).Mask, 0);
}

TEST(CliffBrush, ACellOutsideTheGridOrAHiddenOptionChangesNothing) {
  MapRec m = grid(3, 3, 5, 5);  // bounds beyond the grid
  // Column 3 is within MaxX 5 but has no storage, so checking the map's bounds alone would reach
  // outside the grid.
  autocliff::PaintAutoCliff(m, 3, 1, brush(40));
  autocliff::PaintAutoCliff(m, -1, 1, brush(40));
  autocliff::PaintAutoCliff(m, 1, 1, brush(40, EditorLayer::Mask2Anim));
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(m.Tile(x, y), TileRec{});
  // A map with bounds but no grid at all must be left alone too, without a grid being created for
  // it.
  MapRec none;
  none.MaxX = none.MaxY = 3;
  autocliff::PaintAutoCliff(none, 1, 1, brush(40));
  EXPECT_EQ(none.GridCols(), 0);
}

}  // namespace
