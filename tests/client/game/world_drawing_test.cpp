// The camera over the local player and the world's drawing order.
#include "game/world_drawing.h"

#include <set>
#include <utility>

#include "core/modSound.h"
#include "core/ui_flags.h"
#include "world_fixture.h"

namespace {

using worldtest::argb;

class WorldDrawing : public worldtest::World {};

// The first line of numbers is the input, the other two are what the camera must compute from it.
// View corner and drawn bounds count tiles, both ends of the bounds included; the offsets and the
// own screen place count pixels.
struct CameraCase {
  const char* what;
  int maxX, maxY, x, y, xOffset, yOffset, range;
  int viewLeft, viewTop, offsetX, offsetY, ownX, ownY;
  int minX, minY, maxXDrawn, maxYDrawn;
};

// Away from the edges the view starts 15 columns and 11 rows before the player: X 50 gives 35 and
// a screen place of 15 * 32 = 480. The drawn rectangle runs from X - range - 3 to X + range + 4
// and from Y - range + 1 to Y + range - 1, so range 13 at 50, 50 gives 34 to 67 and 38 to 62.
TEST_F(WorldDrawing, TheCameraFollowsThePlayerAndStopsAtTheMapsEdges) {
  // At row 11 the view just touches the top. An offset of 4 scrolls it, but -4 would show space
  // above the map, so the view stays and the player moves instead, to 11 * 32 - 4 = 348. The small
  // map does not stop the camera: column 2 gives a view corner of 2 - 15 = -13.
  const CameraCase cases[] = {
      {"middle", 100, 100, 50, 50, 3, -2, 13, 35, 39, 3, -2, 480, 352, 34, 38, 67, 62},
      {"left edge", 100, 100, 3, 50, 5, 0, 13, 0, 39, 15, 0, 96 + 5 - 15, 352, 0, 38, 32, 62},
      {"top, centred again", 100, 100, 50, 11, 0, 4, 13, 35, 0, 0, 4, 480, 352, 34, 0, 67, 22},
      {"top edge", 100, 100, 50, 11, 0, -4, 13, 35, 0, 0, 0, 480, 348, 34, 0, 67, 22},
      {"right edge", 100, 100, 95, 50, 0, 0, 13, 70, 39, -15, 0, 25 * 32 + 17, 352, 68, 38, 100, 62},
      {"bottom edge", 100, 100, 50, 95, 0, 0, 13, 35, 78, 0, 0, 480, 17 * 32, 34, 77, 67, 100},
      {"bottom, centred again", 100, 100, 50, 89, 0, -3, 13, 35, 78, 0, -3, 480, 352, 34, 77, 67, 100},
      {"small map corner", 25, 19, 2, 2, 1, 2, 13, -13, -9, 1, 2, 480, 352, 0, 0, 32, 22},
      {"small map far corner", 25, 19, 24, 18, 0, 0, 13, 9, 7, 0, 0, 480, 352, -7, -4, 25, 19},
      {"range 3", 100, 100, 50, 50, 0, 0, 3, 35, 39, 0, 0, 480, 352, 44, 48, 57, 52},
      {"range 3 near the left", 100, 100, 5, 50, 0, 0, 3, 0, 39, 15, 0, 5 * 32 - 15, 352, 0, 48, 32, 52},
  };
  for (const CameraCase& c : cases) {
    makeMap(c.maxX, c.maxY);
    place(1, "Ja", c.x, c.y);
    Player[1].XOffset = static_cast<int16_t>(c.xOffset);
    Player[1].YOffset = static_cast<int16_t>(c.yOffset);
    ViewRange = static_cast<uint8_t>(c.range);
    game::placeCamera();
    EXPECT_EQ(ViewLeft, c.viewLeft) << c.what;
    EXPECT_EQ(ViewTop, c.viewTop) << c.what;
    EXPECT_EQ(ViewOffsetX, c.offsetX) << c.what;
    EXPECT_EQ(ViewOffsetY, c.offsetY) << c.what;
    EXPECT_EQ(OwnScreenX, c.ownX) << c.what;
    EXPECT_EQ(OwnScreenY, c.ownY) << c.what;
    EXPECT_EQ(DrawMinX, c.minX) << c.what;
    EXPECT_EQ(DrawMinY, c.minY) << c.what;
    EXPECT_EQ(DrawMaxX, c.maxXDrawn) << c.what;
    EXPECT_EQ(DrawMaxY, c.maxYDrawn) << c.what;
  }
}

TEST_F(WorldDrawing, OnlyCellsOfTheRectangleInsideTheMapGetTiles) {
  const auto groundEverywhere = [] {
    for (int y = 0; y <= Map[1].MaxY; ++y)
      for (int x = 0; x <= Map[1].MaxX; ++x) {
        // Tile set 11 is recorded under texture slot 101, which the counts below rely on.
        Map[1].Tile(x, y).Ground = 1;
        Map[1].Tile(x, y).GroundSet = 11;
      }
  };
  ViewRange = 3;
  groundEverywhere();
  game::cameraAndWorld();
  EXPECT_EQ(on(101).size(), 14u * 5u);  // X - 6 .. X + 7, Y - 2 .. Y + 2
  // The first lower tile is the rectangle's top left cell at its screen place.
  EXPECT_EQ(on(101).front().x, (44 - ViewLeft) * 32.0f);
  EXPECT_EQ(on(101).front().y, (48 - ViewTop) * 32.0f);

  clear();
  makeMap(25, 19);
  groundEverywhere();
  place(1, "Ja", 1, 1);
  // Range 13 reaches past column 25 and row 19 here, so the drawing has to skip the cells the map
  // does not have.
  ViewRange = 13;
  game::cameraAndWorld();
  // The centred small map shows cells outside it as empty: only its 26 x 20 cells have tiles.
  EXPECT_EQ(on(101).size(), 26u * 20u);
}

TEST_F(WorldDrawing, AChatBubbleLastsTwoSecondsAndAScreenMessageSeven) {
  // The bubble's text comes with the tick it was said at, the same 100000 the messages start from.
  PlayerChat[1] = {"hej", 100000};
  ScreenMessage[1].Used = 1;
  ScreenMessage[1].Shown = 1;
  ScreenMessage[1].Tick = 100000;
  ScreenMessage[1].Text = " uwaga ";
  ScreenMessage[1].Colour = 12;
  BubbleMessage[1] = ScreenMessage[1];
  // The two limits differ at the boundary: the bubble survives at exactly 2000 ms and goes at
  // 2001, while the messages are still shown at 6999 ms and gone at exactly 7000.
  clock.set(102000);
  game::cameraAndWorld();
  EXPECT_EQ(PlayerChat[1].Text, "hej");
  clock.set(102001);
  game::cameraAndWorld();
  EXPECT_EQ(PlayerChat[1].Text, "");

  clear();
  clock.set(106999);
  game::cameraAndWorld();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "uwaga");
  // The second recorded text carries the message's own colour; number 12 comes out as opaque red.
  EXPECT_EQ(static_cast<uint32_t>(texts[1].colour), argb(255, 255, 0, 0));
  EXPECT_EQ(ScreenMessage[1].Shown, 1);
  EXPECT_EQ(BubbleMessage[1].Shown, 1);
  clear();
  clock.set(107000);
  game::cameraAndWorld();
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(ScreenMessage[1].Shown, 0);
  EXPECT_EQ(BubbleMessage[1].Shown, 0);
}

TEST_F(WorldDrawing, TheMapNameShowsForMoralsZeroToThree) {
  Map[1].Name = "  Osada  ";
  // 0 and 3 are the ends of the range that shows the name, 4 is the first value past it. A shown
  // name makes two recorded texts, the second in white, and loses its surrounding spaces.
  for (uint8_t moral : {0, 3, 4}) {
    Map[1].Moral = moral;
    clear();
    game::cameraAndWorld();
    const bool named = moral <= 3;
    ASSERT_EQ(texts.size(), named ? 2u : 0u) << int(moral);
    if (!named) continue;
    EXPECT_EQ(texts[0].text, "Osada");
    EXPECT_EQ(texts[0].face, "Georgia");
    EXPECT_EQ(texts[0].left, 361);
    EXPECT_EQ(static_cast<uint32_t>(texts[1].colour), argb(255, 255, 255, 255));
    EXPECT_EQ(texts[1].format, 1);
  }
}

TEST_F(WorldDrawing, NightTintsOutdoorMapsAndLessUnderMist) {
  struct Case {
    int night, indoors, weather;
    int alpha;  // -1: no tint
  } cases[] = {{0, 0, 0, -1}, {1, 0, 0, 80}, {1, 1, 0, -1}, {1, 0, 7, 70}};
  for (const Case& c : cases) {
    TimeOfDay = c.night;
    Map[1].Indoors = static_cast<uint8_t>(c.indoors);
    Map[1].Weather = static_cast<int16_t>(c.weather);
    clear();
    game::cameraAndWorld();
    int tints = 0;
    // Slot 0 also collects other plain rectangles, so the tint is recognised by covering the whole
    // 1024 x 768 screen.
    for (const auto& q : on(0))
      if (q.w == 1024 && q.h == 768) {
        ++tints;
        EXPECT_EQ(static_cast<uint32_t>(q.argb), argb(c.alpha, 0, 0, 255));
      }
    EXPECT_EQ(tints, c.alpha < 0 ? 0 : 1) << c.night << c.indoors << c.weather;
  }
}

TEST_F(WorldDrawing, ScreenshotModeLeavesOutFiguresNamesAndTexts) {
  place(2, "Ty", 51, 50);
  Player[2].Hovered = true;
  Map[1].Name = "Osada";
  ScreenshotMode = 1;
  game::cameraAndWorld();
  EXPECT_TRUE(on(113).empty());
  EXPECT_TRUE(texts.empty());
  // No clear() is needed: the first pass had to leave these lists empty, so what is found now
  // comes from the second. It also proves that the scene has a figure and texts to leave out.
  ScreenshotMode = 0;
  game::cameraAndWorld();
  EXPECT_FALSE(on(113).empty());
  EXPECT_FALSE(texts.empty());
}

TEST_F(WorldDrawing, TheEditorOverlayMarksAttributesAndLights) {
  InMapEditor = true;
  ShowBlocks = true;
  Map[1].Tile(50, 50).Type = 1;
  Map[1].Tile(51, 50).Type = 23;
  Map[1].Tile(51, 50).Light = 2;
  game::cameraAndWorld();
  // A cell's screen place is its distance from the view corner in tiles times 32, less the scroll
  // offset: (50 - 35) * 32 = 480 when the player stands still.
  const float sx = (50 - ViewLeft) * 32.0f - ViewOffsetX, sy = (50 - ViewTop) * 32.0f - ViewOffsetY;
  bool red = false;
  for (const auto& q : on(0)) red |= q.x == sx && q.y == sy && q.w == 32 && q.argb == PackArgb(70, 255, 0, 0);
  EXPECT_TRUE(red);
  std::vector<std::string> marks;
  for (const auto& t : texts) marks.push_back(t.text);
  // The list must match exactly: type 23 writes BANK, the light adds L after it, and the type 1
  // tile gets its red square without a text.
  EXPECT_EQ(marks, (std::vector<std::string>{"BANK", "L"}));
}

TEST_F(WorldDrawing, TheEditorGridEdgesEveryVisibleTileOnlyWhileTheEditorIsOpen) {
  // Collects the one pixel high top edges by position, one per tile. Quads pile up between calls,
  // which does no harm because the first two calls must find none.
  const auto edges = [&] {
    game::cameraAndWorld();
    std::set<std::pair<float, float>> tops;
    for (const auto& q : on(0))
      if (q.w == 32 && q.h == 1 && q.argb == PackArgb(90, 255, 255, 255)) tops.insert({q.x, q.y});
    return tops;
  };
  ShowGrid = 1;
  EXPECT_TRUE(edges().empty()) << "the editor is closed";
  InMapEditor = true;
  ShowGrid = 0;
  EXPECT_TRUE(edges().empty());
  ShowGrid = 1;
  const auto tops = edges();
  size_t visible = 0;
  // The drawn rectangle may reach outside the map, so only cells with a tile are counted as
  // visible.
  for (int32_t y = DrawMinY; y <= DrawMaxY; ++y)
    for (int32_t x = DrawMinX; x <= DrawMaxX; ++x)
      if (x >= 0 && y >= 0 && x <= Map[1].MaxX && y <= Map[1].MaxY) ++visible;
  EXPECT_GT(visible, 0u);
  EXPECT_EQ(tops.size(), visible);
  EXPECT_TRUE(tops.count({(50 - ViewLeft) * 32.0f - ViewOffsetX, (50 - ViewTop) * 32.0f - ViewOffsetY}));
}

}  // namespace
