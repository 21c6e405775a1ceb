/*
 * Checks the pixels left by lines, filled and framed rectangles, three-dimensional edges and hatch
 * patterns on a 6 x 6 white image. Black results are turned into a short text picture, so a whole
 * image is compared at once and a failure can be read by eye. Edges are probed at single pixels,
 * as they use several colours. The common rule is that the right and bottom limits and a line's
 * end point are left out.
 */
#include "platform/gdi_draw.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// The pixels set in a 6 x 6 image, as rows of '#' and '.'.
std::string marks(const QImage& image) {
  // A pixel of value 0, black, becomes '#' and any other '.'. Each row ends with '/', so six rows
  // give 42 characters.
  std::string s;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) s += pixelAt(image, x, y) == 0 ? '#' : '.';
    s += '/';
  }
  return s;
}

QImage blank() {
  QImage image(6, 6, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// From x 1 to 4 the pixels 1, 2 and 3 are set, but from 4 to 1 they are 4, 3 and 2. Equal ends
// draw nothing.
TEST(GdiDraw, LinesLeaveOutTheirEndPointInEveryDirection) {
  struct Row {
    int x1, y1, x2, y2;
    const char* expected;
  } rows[] = {
      {1, 1, 4, 1, "....../.###../....../....../....../....../"},
      {4, 1, 1, 1, "....../..###./....../....../....../....../"},
      {2, 0, 2, 3, "..#.../..#.../..#.../....../....../....../"},
      {0, 0, 3, 3, "#...../.#..../..#.../....../....../....../"},
      {3, 3, 3, 3, "....../....../....../....../....../....../"},
      {-3, 5, 9, 5, "....../....../....../....../....../######/"},  // clipped, no fault
  };
  for (const Row& r : rows) {
    QImage image = blank();
    drawLine(image, r.x1, r.y1, r.x2, r.y2, 0);
    EXPECT_EQ(marks(image), r.expected) << r.x1 << "," << r.y1 << " -> " << r.x2 << "," << r.y2;
  }
}

TEST(GdiDraw, RectanglesLeaveOutRightAndBottom) {
  QImage image = blank();
  // Left 1, top 1, right 3, bottom 4 fills columns 1 and 2 in rows 1 to 3.
  fillRect(image, {1, 1, 3, 4}, 0);
  EXPECT_EQ(marks(image), "....../.##.../.##.../.##.../....../....../");
  image = blank();
  fillRect(image, {4, 1, 2, 4}, 0);  // reversed: empty
  // Left and right are both 0, so the frame has no width and must not leave even a single column.
  frameRect(image, {0, 0, 0, 6}, 0);
  EXPECT_EQ(marks(image), "....../....../....../....../....../....../");
  frameRect(image, {1, 1, 5, 5}, 0);
  EXPECT_EQ(marks(image), "....../.####./.#..#./.#..#./.####./....../");
}

TEST(GdiDraw, EdgesUseTheThreeDColoursOnTwoRings) {
  QImage image = blank();
  // The outer ring is dark at the top left and light at the bottom right; the inner ring is the
  // other way round. Pixel (2, 2) lies inside both rings and stays white.
  drawEdge(image, {0, 0, 6, 6}, EdgeEtched);
  EXPECT_EQ(pixelAt(image, 0, 0), sysColor(ColorBtnShadow));
  EXPECT_EQ(pixelAt(image, 5, 0), sysColor(ColorBtnHighlight));  // the bottom-right colour owns that corner
  EXPECT_EQ(pixelAt(image, 0, 5), sysColor(ColorBtnHighlight));
  EXPECT_EQ(pixelAt(image, 1, 1), sysColor(ColorBtnHighlight));
  EXPECT_EQ(pixelAt(image, 4, 2), sysColor(ColorBtnShadow));
  EXPECT_EQ(pixelAt(image, 2, 2), 0xFFFFFFu);
  // Drawn over the etched edge without clearing, since the two rings cover the same pixels.
  drawEdge(image, {0, 0, 6, 6}, EdgeBump);
  EXPECT_EQ(pixelAt(image, 2, 0), sysColor(Color3DLight));
  EXPECT_EQ(pixelAt(image, 5, 3), sysColor(Color3DDkShadow));
  EXPECT_EQ(pixelAt(image, 1, 3), sysColor(Color3DDkShadow));
  EXPECT_EQ(pixelAt(image, 3, 4), sysColor(Color3DLight));
}

TEST(GdiDraw, HatchPatternsRepeatEveryEightPixels) {
  for (int style = 0; style <= 5; ++style) {
    int set = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        // Comparing with y - 16 reaches negative coordinates, where a plain remainder would turn
        // negative and break the pattern.
        EXPECT_EQ(hatchBit(style, x, y), hatchBit(style, x + 8, y - 16)) << style;
        set += hatchBit(style, x, y);
      }
    EXPECT_GT(set, 0) << style;
  }
  QImage image = blank();
  // Style 6 is the first past the valid 0 to 5: it is refused and the image stays white.
  EXPECT_FALSE(fillHatch(image, {0, 0, 6, 6}, 6, 0, 0));
  EXPECT_EQ(pixelAt(image, 3, 3), 0xFFFFFFu);
}

}  // namespace
