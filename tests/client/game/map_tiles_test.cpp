// The quads of the map's cells.
#include "game/map_tiles.h"

#include "core/modConfig.h"
#include "game/game_loop.h"
#include "game/particles.h"
#include "game/world_drawing.h"
#include "world_fixture.h"

namespace {

using worldtest::argb;

// The tests draw cells and read the recorded quads, with clear() between draws whose quads are
// looked up by position. The camera is placed once the world is set up, because the cloud offsets
// are worked out from the view.
class MapTiles : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    game::placeCamera();
  }
  static TileRec& cell(int x, int y) { return Map[1].Tile(x, y); }
  static int activeAnimations() {
    int n = 0;
    for (const AnimationRec& a : Animation) n += a.Active;
    return n;
  }
};

TEST_F(MapTiles, AnEmptyCellDrawsNothingAndLeavesTheCloudsAlone) {
  CloudOffsetX = 7;
  CloudOffsetY = 9;
  DrawMapTileLower(40, 40);
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(CloudOffsetX, 7);
  EXPECT_EQ(CloudOffsetY, 9);
  cell(40, 40).Mask2 = 1;
  cell(40, 40).Mask2Set = 11;
  // The offset is the negated view position in pixels, and in X the scroll is taken off as well,
  // so a scroll of -5 adds 5.
  CloudScroll = -5;
  DrawMapTileLower(40, 40);
  EXPECT_EQ(quads.size(), 1u);
  EXPECT_EQ(CloudOffsetX, -ViewLeft * 32 - ViewOffsetX + 5);
  EXPECT_EQ(CloudOffsetY, -ViewTop * 32 - ViewOffsetY);
}

TEST_F(MapTiles, GroundThirtyThreeOfSheetTwelveIsTheAnimatedWaterOfSheetEleven) {
  TileAnimFrame = 3;
  cell(45, 45) = TileRec{};
  cell(45, 45).Ground = 33;
  cell(45, 45).GroundSet = 12;
  DrawMapTileLower(45, 45);
  ASSERT_EQ(quads.size(), 2u);
  // Both quads come from slot 101 although the cell names sheet 12. A width of 512 holds 16 tiles
  // of 32, hence 784 / 16 = row 49.
  for (const auto& q : quads) {
    EXPECT_EQ(q.slot, 101);
    EXPECT_EQ(q.srcW, 33);  // one more than the tile, as the quad routine wants
    EXPECT_EQ(q.texW, 512);
    EXPECT_EQ(q.texH, 2048);
  }
  EXPECT_EQ(quads[0].srcX, 0);  // tile 784: column 0 of row 49
  EXPECT_EQ(quads[0].srcY, 49 * 32);
  EXPECT_EQ(quads[1].srcX, 2 * 32);  // the overlay's frame 3 on row 50
  EXPECT_EQ(quads[1].srcY, 1600);
  // The swap is made for drawing only and must not be written back to the map.
  EXPECT_EQ(cell(45, 45).Ground, 33);
  EXPECT_EQ(cell(45, 45).GroundSet, 12);
}

TEST_F(MapTiles, AnimatedTilesShowTheirStripFrame) {
  cell(45, 45).Ground = 13;
  cell(45, 45).GroundSet = 12;
  for (uint8_t f = 1; f <= 6; ++f) {
    TileAnimFrame = f;
    clear();
    DrawMapTileLower(45, 45);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].slot, 102);
    // Frame f is column f - 1 of the strip, so frames 1 to 6 read columns 0 to 5 of row 57.
    EXPECT_EQ(quads[0].srcX, (f - 1) * 32.0f);
    EXPECT_EQ(quads[0].srcY, 57 * 32.0f);
  }
  // The same tile on a sheet without animations stays put.
  cell(45, 45).GroundSet = 13;
  clear();
  DrawMapTileLower(45, 45);
  EXPECT_EQ(quads[0].srcX, 13 * 32.0f);
  EXPECT_EQ(quads[0].srcY, 0);
}

TEST_F(MapTiles, UpperLayersAreTranslucentRoundThePlayer) {
  // The translucent cells form the 3 by 3 square centred on 50, 50, corners included; a cell two
  // away in either direction is opaque.
  struct Case {
    int x, y;
    int alpha;
  } cases[] = {{50, 50, 120}, {49, 49, 120}, {51, 51, 120}, {51, 49, 120}, {52, 50, 255}, {50, 48, 255}};
  for (const Case& c : cases) {
    cell(c.x, c.y).Fringe = 5;
    cell(c.x, c.y).FringeSet = 11;
    cell(c.x, c.y).Fringe2 = 6;
    cell(c.x, c.y).Fringe2Set = 11;
    clear();
    DrawMapTileUpper(c.x, c.y);
    DrawMapTileFringe2(c.x, c.y);
    ASSERT_EQ(quads.size(), 2u);
    for (const auto& q : quads) EXPECT_EQ(static_cast<uint32_t>(q.argb) >> 24, static_cast<uint32_t>(c.alpha));
  }
}

TEST_F(MapTiles, MistTintsEveryTile) {
  cell(45, 45).Ground = 1;
  cell(45, 45).GroundSet = 11;
  cell(45, 45).Fringe = 1;
  cell(45, 45).FringeSet = 11;
  for (int16_t weather : {0, 1, 7}) {
    // Of these three values only 7 changes the tint. The cell lies well away from the player, so
    // its fringe keeps alpha 255.
    Map[1].Weather = weather;
    clear();
    DrawMapTileLower(45, 45);
    DrawMapTileUpper(45, 45);
    for (const auto& q : quads)
      EXPECT_EQ(static_cast<uint32_t>(q.argb), weather == 7 ? argb(255, 190, 180, 255) : argb(255, 255, 255, 255));
  }
}

TEST_F(MapTiles, TheSheetTwentyTwoEffectStartsOncePerCellThenWaitsHalfASecond) {
  for (int x : {40, 42, 44}) {
    cell(x, 45).Fringe = 293;
    cell(x, 45).FringeSet = 22;
  }
  game::cameraAndWorld();
  EXPECT_EQ(activeAnimations(), 3);
  EXPECT_EQ(Animation[1].X, 40);
  // The cell is in row 45; its effect is placed one row higher.
  EXPECT_EQ(Animation[1].Y, 44);
  // Emptied by hand so that only newly started effects are counted. Exactly 500 ms after the first
  // start nothing comes; at 501 ms all three cells start theirs again.
  for (AnimationRec& a : Animation) a = AnimationRec{};
  clock.advance(500);
  game::cameraAndWorld();
  EXPECT_EQ(activeAnimations(), 0);
  clock.advance(1);
  game::cameraAndWorld();
  EXPECT_EQ(activeAnimations(), 3);
}

TEST_F(MapTiles, WaterFringesSpawnSparklesThreeTilesToTheRight) {
  WeatherOn[0] = true;
  cell(45, 46).Fringe = 293;
  cell(45, 46).FringeSet = 12;
  // RandomInt(1, 150) comes out as 5.
  platform::setRandomSource([] { return 4.5 / 149; });
  DrawMapTileUpper(45, 46);
  EXPECT_EQ(Ripple[0].Life, 200);
  EXPECT_EQ(Ripple[0].X, 48 * 32);
  EXPECT_EQ(Ripple[0].Y, 46 * 32);
  // Not a water tile of sheet 12, or another roll: no sparkle.
  Ripple[0] = {};
  // The roll is still the one that spawned a sparkle, so here the sheet alone prevents it. After
  // that the sheet is right again and only the roll differs.
  cell(45, 46).FringeSet = 11;
  DrawMapTileUpper(45, 46);
  cell(45, 46).FringeSet = 12;
  platform::setRandomSource([] { return 0.5; });
  DrawMapTileUpper(45, 46);
  EXPECT_EQ(Ripple[0].Life, 0);
}

// The argument before the sheet number picks the band, at 2048 pixels each: 2144 - 90 = 2054 lies
// in the second, 32 - 90 = -58 still counts as the first, and 20480 would be the eleventh.
TEST_F(MapTiles, LowSheetsAreReadFromTheirBandsAndHighOnesOnlyFromTheFirst) {
  // Row 67 of sheet 3 lies in its second band (slot 86 + 1); the source is not moved.
  DrawTilesetTile(0, 0, 32, 32, 0, 67 * 32, 32, 32, 255, 255, 255, 255, 67 * 32 - 90, 3);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].slot, 87);
  EXPECT_EQ(quads[0].srcY, 67 * 32);
  DrawTilesetTile(0, 0, 32, 32, 0, 32, 32, 32, 255, 255, 255, 255, 32 - 90, 3);
  EXPECT_EQ(quads[1].slot, 86);
  DrawTilesetTile(0, 0, 32, 32, 0, 32, 32, 32, 255, 255, 255, 255, 32 - 90, 22);
  EXPECT_EQ(quads[2].slot, 112);
  // Below a game sheet's one band, and past the tenth band of a low sheet, nothing.
  DrawTilesetTile(0, 0, 32, 32, 0, 67 * 32, 32, 32, 255, 255, 255, 255, 67 * 32 - 90, 22);
  DrawTilesetTile(0, 0, 32, 32, 0, 0, 32, 32, 255, 255, 255, 255, 20480, 3);
  EXPECT_EQ(quads.size(), 3u);
}

TEST_F(MapTiles, TileNumbersBeyondEverySheetDrawNothing) {
  struct Case {
    const char* what;
    int32_t TileRec::*tile;
    uint8_t TileRec::*sheet;
    int32_t number;
    uint8_t sheetNumber;
  };
  // At 16 tiles a row, tile 1 << 30 is in row 1 << 26, whose pixel position 1 << 31 is one more
  // than an int32_t holds.
  const Case cases[] = {
      {"ground of a game sheet", &TileRec::Ground, &TileRec::GroundSet, INT32_MAX, 11},
      {"ground of a banded sheet", &TileRec::Ground, &TileRec::GroundSet, int32_t{1} << 30, 3},
      {"mask", &TileRec::Mask, &TileRec::MaskSet, INT32_MAX, 13},
      {"mask 2", &TileRec::Mask2, &TileRec::Mask2Set, INT32_MAX - 7, 0},
      {"fringe", &TileRec::Fringe, &TileRec::FringeSet, INT32_MAX, 12},
      {"fringe 2", &TileRec::Fringe2, &TileRec::Fringe2Set, INT32_MAX, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied so that the layer under test is the only one filled; the three draw calls together
    // cover every layer in the table.
    cell(45, 45) = TileRec{};
    cell(45, 45).*c.tile = c.number;
    cell(45, 45).*c.sheet = c.sheetNumber;
    clear();
    DrawMapTileLower(45, 45);
    DrawMapTileUpper(45, 45);
    DrawMapTileFringe2(45, 45);
    EXPECT_TRUE(quads.empty());
  }
}

}  // namespace
