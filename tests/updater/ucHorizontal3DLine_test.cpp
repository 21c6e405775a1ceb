/*
 * Checks that the line control follows the width it is given but holds its height at two pixels, a
 * grey row above a white one.
 */
#include "updater/ucHorizontal3DLine.h"

#include <gtest/gtest.h>

using platform::pixelAt;

namespace {

TEST(Horizontal3DLine, SpansItsWidthAndStaysTwoPixelsHigh) {
  ucHorizontal3DLine line;
  line.show();
  // The width of 1 covers the smallest line, and 37 after it shows growth again.
  for (int width : {400, 1, 37}) {
    line.resize(width, 30);
    EXPECT_EQ(line.size(), QSize(width, 2));
    EXPECT_EQ(line.LineA().X1, 0);
    EXPECT_EQ(line.LineA().X2, width);
    EXPECT_EQ(line.LineB().X2, width);
    EXPECT_EQ(line.LineA().Y1, 0);
    EXPECT_EQ(line.LineB().Y1, 1);
    const QImage picture = line.picture();
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(pixelAt(picture, x, 0), platform::rgb(128, 128, 128)) << x;
      ASSERT_EQ(pixelAt(picture, x, 1), 0xFFFFFFu) << x;
    }
  }
}

}  // namespace
