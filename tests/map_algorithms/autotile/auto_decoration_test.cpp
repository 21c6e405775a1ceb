/*
 * Checks the passes that walk a whole map and block cells or decorate them: blocking by listed
 * tiles, flowers, rock edges, roads and underground. The maps are tiny, and their cells either
 * meet a condition or narrowly miss it. The decorating passes take their chance from a
 * ScriptedRandom, which hands out the listed values in turn and records the bounds of each draw,
 * the upper one exclusive. The recorded draws therefore fix the walk, row by row from the left,
 * and which cells draw at all, so adding, dropping or reordering a draw in a pass breaks its test
 * even if the tiles look plausible.
 */
#include "autotile/auto_decoration.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "autotile/scripted_random.h"

namespace {

using Draws = std::vector<std::pair<int32_t, int32_t>>;

// MaxX and MaxY are the last indexes, not counts: a grid of 3 by 2 gets 2 and 1.
MapRec grid(int cols, int rows) {
  MapRec m;
  m.CreateGrid(cols, rows);
  m.MaxX = cols - 1;
  m.MaxY = rows - 1;
  return m;
}

// The sizes are asserted first because the loops index b with a's bounds. A failed ASSERT leaves
// this helper only; the calling test carries on.
void sameMap(const MapRec& a, const MapRec& b) {
  ASSERT_EQ(a.GridCols(), b.GridCols());
  ASSERT_EQ(a.GridRows(), b.GridRows());
  for (int x = 0; x < a.GridCols(); ++x)
    for (int y = 0; y < a.GridRows(); ++y) EXPECT_EQ(a.Tile(x, y), b.Tile(x, y)) << x << "," << y;
}

// ---- Blocking ----

// "16-18, 20, 22" as 16, 17, 18, 20, 22.
std::vector<int32_t> tilesOf(const std::string& list) {
  // Both ends of a range are included. A minus sign is taken as a range, so the list can't hold
  // negative numbers.
  std::vector<int32_t> out;
  std::istringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    const size_t dash = item.find('-');
    // Without a dash, find gives npos and substr(0, npos) is the whole item, so a single number
    // becomes a range of one. The blank after a comma is skipped by stoi.
    const int32_t first = std::stoi(item.substr(0, dash));
    const int32_t last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
    for (int32_t t = first; t <= last; ++t) out.push_back(t);
  }
  return out;
}

// The groups lie one after another: entries 0 to 139 belong to the sheet passed in, 140 to 235 to
// sheet 11 and 236 to 326 to sheet 22. The size is asserted before fixed positions are read.
TEST(AutoBlock, TheTableHoldsThreeGroupsOf140And96And91Entries) {
  const auto table = autotile::BuildAutoBlockTable(13);
  ASSERT_EQ(table.size(), 327u);
  const int sheets[3] = {13, 11, 22};
  for (size_t i = 0; i < table.size(); ++i) {
    const int group = i < 140 ? 0 : i < 236 ? 1 : 2;
    EXPECT_EQ(table[i].TileSet, sheets[group]) << i;
    // An entry for tile 0 would block a cell whose layer is empty but still names a listed sheet.
    EXPECT_NE(table[i].TileNum, 0);
  }
  // The first and last entry of each group show at once whether a boundary has moved; the full
  // comparison below then covers the entries between them.
  EXPECT_EQ(table[0].TileNum, 16);
  EXPECT_EQ(table[139].TileNum, 899);
  EXPECT_EQ(table[140].TileNum, 112);
  EXPECT_EQ(table[235].TileNum, 687);
  EXPECT_EQ(table[236].TileNum, 16);
  EXPECT_EQ(table[326].TileNum, 387);
  // Every group holds its tiles in their order.
  std::vector<int32_t> listed;
  for (const char* group : {
           "16-18, 20-22, 24, 25, 32, 34, 36, 38, 40, 48-50, 52, 54, 64-66, 68-70, 80-82, 94, 99, 111, 113, 129, "
           "144-146, 160-162, 176-178, 218-223, 235, 239, 253, 254, 300-303, 316-318, 334, 335, 337, 338, 341, 342, "
           "345, 346, 417, 418, 421, 422, 425, 426, 428, 430, 497, 498, 501, 502, 509, 510, 512-514, 518, 519, "
           "531-538, 550-554, 563, 565, 579, 581, 598, 624-635, 656-666, 707, 708, 835, 836, 843, 844, 851, 852, "
           "859, 860, 896-899",
           "112-119, 128-135, 144-151, 160-167, 176-183, 192-199, 600-607, 616-623, 632-639, 648-655, 664-671, "
           "680-687",
           "16-18, 20-22, 28-32, 34, 36-38, 44-50, 52-54, 64-66, 68-70, 80-82, 84-86, 92-94, 108, 110, 128-130, "
           "132-135, 160-167, 192-194, 204-207, 220-223, 256-262, 275-278, 308, 309, 321-323, 337-339, 369, "
           "385-387",
       }) {
    const std::vector<int32_t> tiles = tilesOf(group);
    listed.insert(listed.end(), tiles.begin(), tiles.end());
  }
  ASSERT_EQ(listed.size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].TileNum, listed[i]) << i;
}

TEST(AutoBlock, ACellIsBlockedOnlyByAListedTileOfItsLayersSheet) {
  struct Case {
    const char* what;
    uint8_t selected;
    TileRec cell;
    uint8_t type;
  };
  // Builds a cell from a fresh TileRec, so the layers a case does not mention stay empty and can't
  // be what blocks it.
  const auto with = [](auto set) {
    TileRec t;
    set(t);
    return t;
  };
  // The first group follows the selected sheet, the others have fixed ones. Tile 113 of sheet 11
  // is thus blocked whatever is selected, but tile 16 of sheet 11 only while 11 is selected, since
  // the fixed list for that sheet starts at 112. Selecting sheet 0 does not make tile 16 of sheet
  // 0 block.
  const Case cases[] = {
      {"mask 113 of sheet 11", 0, with([](TileRec& t) { t.Mask = 113, t.MaskSet = 11; }), 1},
      {"mask 113 of sheet 13, sheet 13 selected", 13, with([](TileRec& t) { t.Mask = 113, t.MaskSet = 13; }), 1},
      {"mask 113 of sheet 13, sheet 12 selected", 12, with([](TileRec& t) { t.Mask = 113, t.MaskSet = 13; }), 0},
      {"tile 16 of sheet 0 with sheet 0 selected", 0, with([](TileRec& t) { t.Fringe = 16; }), 0},
      {"tile 0 of sheet 22", 22, with([](TileRec& t) { t.GroundSet = 22; }), 0},
      {"fringe 2 tile 385 of sheet 22", 0, with([](TileRec& t) { t.Fringe2 = 385, t.Fringe2Set = 22; }), 1},
      {"tile 19 of sheet 22 is not listed", 22, with([](TileRec& t) { t.Mask2 = 19, t.Mask2Set = 22; }), 0},
      {"tile 16 of sheet 11 with sheet 11 selected", 11, with([](TileRec& t) { t.Mask = 16, t.MaskSet = 11; }), 1},
      {"tile 16 of sheet 11 with sheet 0 selected", 0, with([](TileRec& t) { t.Mask = 16, t.MaskSet = 11; }), 0},
      {"tile 24 of sheet 22 with sheet 22 selected", 22, with([](TileRec& t) { t.Ground = 24, t.GroundSet = 22; }), 1},
      {"tile 24 of sheet 22 with sheet 12 selected", 12, with([](TileRec& t) { t.Ground = 24, t.GroundSet = 22; }), 0},
      {"an unlisted cell keeps its attribute", 0, with([](TileRec& t) { t.Type = 6, t.Ground = 5; }), 6},
  };
  for (const Case& c : cases) {
    MapRec m = grid(1, 1);
    m.Tile(0, 0) = c.cell;
    autotile::AutoBlockMap(m, c.selected);
    EXPECT_EQ(m.Tile(0, 0).Type, c.type) << c.what;
  }
}

TEST(AutoBlock, AWarpBecomesBlockedKeepingItsDataAndTwoRunsEqualOne) {
  MapRec m = grid(4, 3);
  TileRec& warp = m.Tile(3, 2);  // the last column and row
  warp.Type = 2;
  warp.Data1 = 7, warp.Data2 = 8, warp.Data3 = 9;
  warp.Fringe = 600, warp.FringeSet = 11;
  warp.Light = 4;
  // Tile 40 is in the first group, so this cell is blocked because 12 is the selected sheet.
  m.Tile(0, 0).Ground = 40, m.Tile(0, 0).GroundSet = 12;
  m.Tile(1, 1).Type = 1;
  autotile::AutoBlockMap(m, 12);
  EXPECT_EQ(m.Tile(3, 2).Type, 1);
  EXPECT_EQ(m.Tile(3, 2).Data1, 7);
  EXPECT_EQ(m.Tile(3, 2).Data3, 9);
  EXPECT_EQ(m.Tile(3, 2).Fringe, 600);
  EXPECT_EQ(m.Tile(3, 2).Light, 4);
  EXPECT_EQ(m.Tile(0, 0).Type, 1);
  EXPECT_EQ(m.Tile(1, 1).Type, 1);
  EXPECT_EQ(m.Tile(2, 0).Type, 0);
  // Blocking changes the attribute and leaves the tiles that decided it, so a second run finds the
  // same matches and has nothing new to write.
  const MapRec once = m;
  autotile::AutoBlockMap(m, 12);
  sameMap(m, once);
}

TEST(AutoBlock, BoundsBeyondTheGridWalkOnlyItsCells) {
  MapRec m = grid(2, 2);
  // Walking to MaxX 50 would leave the 2 by 2 grid, so the walk has to stop at the storage. The
  // last real cell must still be reached.
  m.MaxX = m.MaxY = 50;
  m.Tile(1, 1).Mask = 113, m.Tile(1, 1).MaskSet = 11;
  autotile::AutoBlockMap(m, 0);
  EXPECT_EQ(m.Tile(1, 1).Type, 1);
  MapRec none;
  none.MaxX = none.MaxY = 3;
  autotile::AutoBlockMap(none, 0);  // no grid: nothing to do
}

// ---- Flowers ----

TEST(FlowerFill, QualifyingGroundWithAnEmptyMaskGetsAFlowerInWalkOrder) {
  // Row 0: 33 of sheet 12 (mask sheet 0); 24 of sheet 11 with mask sheet 0; 24 of sheet 11 with mask sheet 12.
  // Row 1: 33 of sheet 15; 912 of sheet 11; 1000 of sheet 11.
  // Row 2: 999 of sheet 11 with a mask already; 33 of sheet 11; 911 of sheet 11.
  MapRec m = grid(3, 3);
  // The mask sheet can be set while the mask itself stays empty, and for some ground that sheet
  // decides whether a flower may grow.
  const auto ground = [&](int x, int y, int32_t g, uint8_t gs, uint8_t ms = 0) {
    m.Tile(x, y).Ground = g, m.Tile(x, y).GroundSet = gs, m.Tile(x, y).MaskSet = ms;
  };
  ground(0, 0, 33, 12);
  ground(1, 0, 24, 11);
  // Same ground as the cell to its left; the mask sheet 12 alone makes it qualify.
  ground(2, 0, 24, 11, 12);
  ground(0, 1, 33, 15);
  // Tile 912 qualifies while 911 and 1000 of the same sheet do not.
  ground(1, 1, 912, 11);
  ground(2, 1, 1000, 11);
  ground(0, 2, 999, 11, 4);
  m.Tile(0, 2).Mask = 7;
  ground(1, 2, 33, 11);
  ground(2, 2, 911, 11);
  // Each flower: the group, then the tile of that group.
  ScriptedRandom r{.values = {1, 12, 6, 93, 15, 97, 14, 205}};
  // The values go in pairs: group 1 then tile 12, group 6 then 93, group 15 then 97, group 14 then
  // 205.
  autotile::FillWithFlowers(m, r.source());
  // Four cells draw, twice each. Group 6 has a single tile but still draws, from 93 up to but not
  // including 94, so leaving that draw out would shift the values of all later cells.
  EXPECT_EQ(r.draws, (Draws{{1, 16}, {12, 16}, {1, 16}, {93, 94}, {1, 16}, {96, 98}, {1, 16}, {203, 206}}));
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(m.Tile(0, 0).Mask, 12);
  EXPECT_EQ(m.Tile(0, 0).MaskSet, 12);
  EXPECT_EQ(m.Tile(1, 0).Mask, 0);
  EXPECT_EQ(m.Tile(2, 0).Mask, 93);
  EXPECT_EQ(m.Tile(2, 0).MaskSet, 12);
  EXPECT_EQ(m.Tile(0, 1).Mask, 97);
  EXPECT_EQ(m.Tile(0, 1).MaskSet, 15);
  EXPECT_EQ(m.Tile(1, 1).Mask, 205);
  // The sheet has no draw of its own. This cell gets 15 although its ground is on sheet 11.
  EXPECT_EQ(m.Tile(1, 1).MaskSet, 15);
  EXPECT_EQ(m.Tile(2, 1).Mask, 0);
  EXPECT_EQ(m.Tile(0, 2).Mask, 7);
  EXPECT_EQ(m.Tile(0, 2).MaskSet, 4);
  EXPECT_EQ(m.Tile(1, 2).Mask, 0);
  EXPECT_EQ(m.Tile(2, 2).Mask, 0);

  ScriptedRandom again;
  // The filled cells now have a mask, so the second run finds no candidates and draws nothing.
  autotile::FillWithFlowers(m, again.source());
  EXPECT_TRUE(again.draws.empty());
}

TEST(FlowerFill, EveryGroupGivesItsOwnTiles) {
  // Both arrays are inclusive and start at group 1. Groups 1 and 9 share the tiles 12 to 15, and
  // 96 is found in groups 7 and 15, so a tile does not tell which group was drawn.
  const int32_t lows[15] = {12, 27, 43, 60, 76, 93, 96, 105, 12, 125, 141, 159, 174, 203, 96};
  const int32_t highs[15] = {15, 31, 47, 63, 79, 93, 96, 107, 15, 127, 141, 159, 175, 205, 97};
  for (int g = 1; g <= 15; ++g) {
    // Scripting the highest tile shows that it can be reached, which takes an upper bound one
    // above it: group 1 draws from 12 to 16.
    ScriptedRandom r{.values = {g, highs[g - 1]}};
    EXPECT_EQ(autotile::GetRandomTile(r.source()), highs[g - 1]);
    EXPECT_EQ(r.draws, (Draws{{1, 16}, {lows[g - 1], highs[g - 1] + 1}})) << g;
  }
}

// ---- Rock edges ----

TEST(RockEdges, MaskVariantsOnSheets12And15ThenTwoCellPiecesOnSheet22) {
  MapRec m = grid(3, 3);
  const auto mask = [&](int x, int y, int32_t t, uint8_t s) { m.Tile(x, y).Mask = t, m.Tile(x, y).MaskSet = s; };
  mask(0, 0, 65, 12);                                   // variant 2, second draw 1: 113
  mask(1, 0, 80, 15);                                   // draw 1: 84
  mask(2, 0, 81, 13);                                   // another sheet: no draw
  m.Tile(0, 1).Mask2 = 82, m.Tile(0, 1).Mask2Set = 12;  // pass 2, draw 2: stays
  m.Tile(1, 1).Mask2 = 65, m.Tile(1, 1).Mask2Set = 15;  // pass 2, variant 3, draw 1: 129
  mask(2, 1, 65, 22);  // pass 3, variant 2 over a 65 of sheet 12: 92, and 108 below on sheet 22
  mask(2, 2, 65, 12);  // the lower piece; on sheet 12 pass 1 draws for it first: variant 1, then 2
  mask(0, 2, 65, 22);  // bottom row, variant 2: 92 alone
  mask(1, 2, 81, 22);  // draw 1, but (1, 1) holds no 65 in its mask: unchanged
  // In passes 1 and 2 a 65 draws twice, first the variant and then whether to replace at all,
  // where 1 replaces and 2 keeps. An 80 or 82 needs just the second kind of draw. Pass 3 draws
  // from 1 to 8, exclusive.
  ScriptedRandom r{.values = {2, 1, 1, 1, 2, 2, 3, 1, 2, 2, 1}};
  autotile::AddRockEdges(m, r.source());
  EXPECT_EQ(r.draws, (Draws{{1, 4},
                            {1, 3},
                            {1, 3},
                            {1, 4},
                            {1, 3},  // pass 1
                            {1, 3},
                            {1, 4},
                            {1, 3},  // pass 2
                            {1, 8},
                            {1, 8},
                            {1, 8}}));  // pass 3: (2,1), (0,2), (1,2)
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(m.Tile(0, 0).Mask, 113);
  EXPECT_EQ(m.Tile(0, 0).MaskSet, 12);
  EXPECT_EQ(m.Tile(1, 0).Mask, 84);
  EXPECT_EQ(m.Tile(2, 0).Mask, 81);
  EXPECT_EQ(m.Tile(0, 1).Mask2, 82);
  EXPECT_EQ(m.Tile(1, 1).Mask2, 129);
  EXPECT_EQ(m.Tile(1, 1).Mask2Set, 15);
  EXPECT_EQ(m.Tile(2, 1).Mask, 92);
  // Pass 3 wrote this piece from the cell above before the walk came here. It is no longer a 65,
  // so it takes no draw, and the list of draws ends with (1, 2).
  EXPECT_EQ(m.Tile(2, 2).Mask, 108);
  EXPECT_EQ(m.Tile(2, 2).MaskSet, 22);
  EXPECT_EQ(m.Tile(0, 2).Mask, 92);
  // The 65 above was in the second mask layer, which the upward build does not look at.
  EXPECT_EQ(m.Tile(1, 2).Mask, 81);
}

// The pass changes the map while walking it, so a cell sees the row above as already rebuilt. That
// is why neither 81 on the lower row finds the 65 it needs.
TEST(RockEdges, AnEightyOneBuildsUpwardOnlyOverAnUntouchedSixtyFiveOrTheTopEdge) {
  MapRec m = grid(2, 2);
  const auto mask = [&](int x, int y, int32_t t) { m.Tile(x, y).Mask = t, m.Tile(x, y).MaskSet = 22; };
  mask(0, 0, 81);  // top row, draw 1: 110 alone
  mask(1, 0, 65);  // variant 1, further draw 1: 93
  mask(1, 1, 81);  // draw 1, but the 65 above is now 93: unchanged
  mask(0, 1, 81);  // draw 1 below the new 110: unchanged
  // Four cells use five values: (1, 0) draws variant 1, which takes a further draw of its own. The
  // masks are all on sheet 22, so passes 1 and 2 use none.
  ScriptedRandom r{.values = {1, 1, 1, 1, 1}};
  autotile::AddRockEdges(m, r.source());
  EXPECT_EQ(r.draws, (Draws{{1, 8}, {1, 8}, {1, 3}, {1, 8}, {1, 8}}));
  EXPECT_EQ(m.Tile(0, 0).Mask, 110);
  EXPECT_EQ(m.Tile(1, 0).Mask, 93);
  EXPECT_EQ(m.Tile(1, 1).Mask, 81);
  EXPECT_EQ(m.Tile(0, 1).Mask, 81);

  // The 65 above counts even though it is on sheet 12. The build then replaces both cells, 110
  // below and 94 above, and moves the upper one to sheet 22.
  MapRec pair = grid(1, 2);
  pair.Tile(0, 0).Mask = 65, pair.Tile(0, 0).MaskSet = 12;
  pair.Tile(0, 1).Mask = 81, pair.Tile(0, 1).MaskSet = 22;
  ScriptedRandom p{.values = {1, 2, 1}};  // pass 1 leaves the 65; pass 3's 81 draws 1
  autotile::AddRockEdges(pair, p.source());
  EXPECT_EQ(pair.Tile(0, 1).Mask, 110);
  EXPECT_EQ(pair.Tile(0, 0).Mask, 94);
  EXPECT_EQ(pair.Tile(0, 0).MaskSet, 22);
}

TEST(RockEdges, AMapWithoutRockEdgesDrawsNothing) {
  MapRec m = grid(3, 3);
  m.Tile(1, 1).Mask = 80, m.Tile(1, 1).MaskSet = 22;  // 80 counts only on sheets 12 and 15
  // A 65 is no rock edge in the ground layer, and in the second mask layer not on sheet 22 either.
  m.Tile(2, 2).Ground = 65, m.Tile(2, 2).GroundSet = 12;
  m.Tile(0, 0).Mask2 = 65, m.Tile(0, 0).Mask2Set = 22;
  const MapRec before = m;
  ScriptedRandom r;
  autotile::AddRockEdges(m, r.source());
  EXPECT_TRUE(r.draws.empty());
  sameMap(m, before);
}

// ---- Roads ----

TEST(RoadDecoration, HalfTheEmptyRoadCellsGetADecorationOfTheSelectedSheet) {
  MapRec m = grid(3, 2);
  const auto ground = [&](int x, int y, int32_t g, uint8_t gs) {
    m.Tile(x, y).Ground = g, m.Tile(x, y).GroundSet = gs;
  };
  ground(0, 0, 207, 11);  // 12 then 1: tile 93
  ground(1, 0, 911, 11);  // 4 then 2: nothing
  ground(2, 0, 207, 12);  // another sheet: not road
  ground(0, 1, 911, 11);  // a mask already: kept
  m.Tile(0, 1).Mask = 3, m.Tile(0, 1).MaskSet = 7;
  ground(1, 1, 5, 11);
  m.Tile(1, 1).Mask2 = 207, m.Tile(1, 1).Mask2Set = 11;  // road only in the ground layer
  ground(2, 1, 207, 11);                                 // the last column and row: 10 then 1: tile 61
  // For each empty road cell the first value picks the tile and the second decides whether to
  // place it, 1 for yes. Both are drawn even when nothing is placed, as at (1, 0) with 4 then 2.
  ScriptedRandom r{.values = {12, 1, 4, 2, 10, 1}};
  // Road is recognised on ground sheet 11, while the 14 given here is the sheet the decorations
  // are written with.
  autotile::AddRoadDecorations(m, 14, r.source());
  EXPECT_EQ(r.draws, (Draws{{1, 13}, {1, 3}, {1, 13}, {1, 3}, {1, 13}, {1, 3}}));
  EXPECT_EQ(m.Tile(0, 0).Mask, 93);
  EXPECT_EQ(m.Tile(0, 0).MaskSet, 14);
  EXPECT_EQ(m.Tile(0, 0).Ground, 207);
  EXPECT_EQ(m.Tile(1, 0).Mask, 0);
  // A cell that loses its second draw keeps its sheet as well, not just its empty mask.
  EXPECT_EQ(m.Tile(1, 0).MaskSet, 0);
  EXPECT_EQ(m.Tile(2, 0).Mask, 0);
  EXPECT_EQ(m.Tile(0, 1).Mask, 3);
  EXPECT_EQ(m.Tile(0, 1).MaskSet, 7);
  EXPECT_EQ(m.Tile(1, 1).Mask, 0);
  EXPECT_EQ(m.Tile(2, 1).Mask, 61);
}

TEST(RoadDecoration, EveryDrawPicksItsTile) {
  // Draws 2 and 12 both give 93, so that tile is twice as likely as the others.
  const int32_t tiles[12] = {97, 93, 105, 156, 172, 188, 125, 126, 127, 61, 77, 93};
  for (int d = 1; d <= 12; ++d) {
    MapRec m = grid(1, 1);
    m.Tile(0, 0).Ground = 207, m.Tile(0, 0).GroundSet = 11;
    ScriptedRandom r{.values = {d, 1}};
    autotile::AddRoadDecorations(m, 11, r.source());
    EXPECT_EQ(m.Tile(0, 0).Mask, tiles[d - 1]) << d;
  }
}

// ---- Underground ----

TEST(UndergroundGround, EachLayerOfTile33OnSheet22DrawsOnItsOwn) {
  MapRec m = grid(2, 2);
  TileRec& all = m.Tile(0, 0);
  // One cell holds the tile in four layers, but ground, mask and second mask are the ones that
  // draw. The fringe keeps its 33 and uses no value.
  all.Ground = all.Mask = all.Mask2 = all.Fringe = 33;
  all.GroundSet = all.MaskSet = all.Mask2Set = all.FringeSet = 22;
  m.Tile(1, 0).Ground = 33, m.Tile(1, 0).GroundSet = 12;  // another sheet
  m.Tile(0, 1).Mask = 34, m.Tile(0, 1).MaskSet = 22;      // another tile
  m.Tile(1, 1).Mask2 = 33, m.Tile(1, 1).Mask2Set = 22;    // the last cell: 9 then 3
  // Ground: 9 then 1 (24); mask: 8 (kept); mask 2: 9 then 2 (96).
  ScriptedRandom r{.values = {9, 1, 8, 9, 2, 9, 3}};
  autotile::AddUndergroundGround(m, r.source());
  // A layer draws from 1 to 10, exclusive, and goes on to pick a tile on 9. The mask drew 8, so it
  // has one entry here and not two.
  EXPECT_EQ(r.draws, (Draws{{1, 10}, {1, 4}, {1, 10}, {1, 10}, {1, 4}, {1, 10}, {1, 4}}));
  EXPECT_EQ(m.Tile(0, 0).Ground, 24);
  EXPECT_EQ(m.Tile(0, 0).Mask, 33);
  EXPECT_EQ(m.Tile(0, 0).Mask2, 96);
  EXPECT_EQ(m.Tile(0, 0).Fringe, 33);
  EXPECT_EQ(m.Tile(0, 0).GroundSet, 22);
  EXPECT_EQ(m.Tile(1, 0).Ground, 33);
  EXPECT_EQ(m.Tile(0, 1).Mask, 34);
  EXPECT_EQ(m.Tile(1, 1).Mask2, 97);
}

TEST(UndergroundMask, UndergroundCellsWithAnEmptyMaskGetADecorationOfSheet22) {
  MapRec m = grid(4, 2);
  const auto ground = [&](int x, int y, int32_t g, uint8_t gs) {
    m.Tile(x, y).Ground = g, m.Tile(x, y).GroundSet = gs;
  };
  ground(0, 0, 33, 22);   // 9 then 11: 131
  // On a 16-wide sheet 696 is column 8 of row 43 and 703 is column 15 of that row; both qualify.
  // Tile 704 is column 0 of the next row and 775 is column 7 of row 48, and neither does, although
  // both lie between 696 and 783.
  ground(1, 0, 696, 11);  // 9 then 1: 224
  ground(2, 0, 704, 11);  // column 0 of its row: does not qualify
  // This cell qualifies and uses up a value; the 5 merely fails the first draw, so no second draw
  // follows.
  ground(3, 0, 783, 11);  // 5: nothing
  ground(0, 1, 33, 22);   // a mask already
  m.Tile(0, 1).Mask = 33, m.Tile(0, 1).MaskSet = 22;
  ground(1, 1, 775, 11);                                // does not qualify
  m.Tile(2, 1).Mask2 = 33, m.Tile(2, 1).Mask2Set = 22;  // only the ground decides
  ground(3, 1, 703, 11);                                // 9 then 26: 131
  ScriptedRandom r{.values = {9, 11, 9, 1, 5, 9, 26}};
  autotile::AddUndergroundMask(m, r.source());
  EXPECT_EQ(r.draws, (Draws{{1, 10}, {1, 27}, {1, 10}, {1, 27}, {1, 10}, {1, 10}, {1, 27}}));
  EXPECT_EQ(m.Tile(0, 0).Mask, 131);
  EXPECT_EQ(m.Tile(0, 0).MaskSet, 22);
  EXPECT_EQ(m.Tile(1, 0).Mask, 224);
  EXPECT_EQ(m.Tile(1, 0).MaskSet, 22);
  EXPECT_EQ(m.Tile(2, 0).Mask, 0);
  EXPECT_EQ(m.Tile(3, 0).Mask, 0);
  EXPECT_EQ(m.Tile(0, 1).Mask, 33);
  EXPECT_EQ(m.Tile(2, 1).Mask, 0);
  EXPECT_EQ(m.Tile(2, 1).Mask2, 33);
  EXPECT_EQ(m.Tile(3, 1).Mask, 131);
}

TEST(UndergroundPickers, EveryDrawHasItsTile) {
  const int32_t ground[3] = {24, 96, 97};
  for (int d = 1; d <= 3; ++d) {
    ScriptedRandom r{.values = {d}};
    EXPECT_EQ(autotile::LosujZiemiePodziemii(r.source()), ground[d - 1]);
  }
  // Tile 131 appears at draw 11 and again at 23 to 26, so it comes up five times in 26 and the
  // other tiles once each.
  const int32_t extra[26] = {224, 225, 226, 227, 294, 295, 310, 311, 327, 343, 131, 179, 180,
                             195, 288, 289, 290, 291, 304, 305, 306, 307, 131, 131, 131, 131};
  for (int d = 1; d <= 26; ++d) {
    ScriptedRandom r{.values = {d}};
    EXPECT_EQ(autotile::LosujDodatekPodziemii(r.source()), extra[d - 1]) << d;
  }
}

}  // namespace
