/*
 * Draws one tile icon with a small square as its emblem and samples five pixels of the 64 x 64
 * result.
 */
#include "platform/program_icon.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(ProgramIcon, TheTileHasItsColourAndRimUnderTheEmblemAndNothingOutside) {
  // The callback paints 28 to 35 on both axes, so (32, 32) is emblem and (12, 32) bare tile.
  const QIcon icon = platform::tileIcon(
      QColor(40, 70, 130), [](QPainter& painter) { painter.fillRect(28, 28, 8, 8, QColor(250, 200, 60)); });
  const QImage picture = icon.pixmap(64, 64).toImage();
  ASSERT_EQ(picture.size(), QSize(64, 64));
  EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(picture.pixel(63, 63)), 0);
  EXPECT_EQ(picture.pixel(12, 32), qRgb(40, 70, 130));
  EXPECT_EQ(picture.pixel(4, 32), qRgb(30, 20, 10));
  EXPECT_EQ(picture.pixel(32, 32), qRgb(250, 200, 60));
}

}  // namespace
