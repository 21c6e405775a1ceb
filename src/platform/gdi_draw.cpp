/*
 * Draws lines, boxes, borders, patterns and text straight into the pixels of a QImage. Callers
 * pass ColorRef values, which toQRgb() turns into pixel values just before they are stored. Boxes
 * are first cut to the image, and the border calls are built from fillRect(), which paints row by
 * row through span(). The calls that write through scanLine() treat a row as an array of QRgb, so
 * the target must have a 32-bit pixel format; text goes through QPainter instead.
 */
#include "platform/gdi_draw.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/codepage.h"

namespace platform {

// The two layouts hold red and blue in opposite places, so a plain cast would swap them:
// 0x000000FF, pure red, becomes 0xFFFF0000. qRgb() also sets the alpha byte to opaque.
QRgb toQRgb(ColorRef c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }

ColorRef fromQRgb(QRgb c) { return rgb(qRed(c), qGreen(c), qBlue(c)); }

namespace {

// The classic desktop scheme; indices 0 to 24.
constexpr std::array<ColorRef, 25> kSysColors = {
    rgb(212, 208, 200),  // 0 scroll bar
    rgb(58, 110, 165),   // 1 desktop
    rgb(10, 36, 106),    // 2 active caption
    rgb(128, 128, 128),  // 3 inactive caption
    rgb(212, 208, 200),  // 4 menu
    rgb(255, 255, 255),  // 5 window
    rgb(0, 0, 0),        // 6 window frame
    rgb(0, 0, 0),        // 7 menu text
    rgb(0, 0, 0),        // 8 window text
    rgb(255, 255, 255),  // 9 caption text
    rgb(212, 208, 200),  // 10 active border
    rgb(212, 208, 200),  // 11 inactive border
    rgb(128, 128, 128),  // 12 application workspace
    rgb(10, 36, 106),    // 13 highlight
    rgb(255, 255, 255),  // 14 highlight text
    rgb(212, 208, 200),  // 15 button face
    rgb(128, 128, 128),  // 16 button shadow
    rgb(128, 128, 128),  // 17 grey text
    rgb(0, 0, 0),        // 18 button text
    rgb(212, 208, 200),  // 19 inactive caption text
    rgb(255, 255, 255),  // 20 button highlight
    rgb(64, 64, 64),     // 21 3-D dark shadow
    rgb(212, 208, 200),  // 22 3-D light
    rgb(0, 0, 0),        // 23 tooltip text
    rgb(255, 255, 225),  // 24 tooltip background
};

// One row per hatch style, eight bytes per pattern, bit 7 is the leftmost pixel.
constexpr std::array<std::array<uint8_t, 8>, 6> kHatchPatterns = {{
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // falling diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // rising diagonal
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
}};

// The remainder of a negative number is negative in C++; adding 8 brings it into 0 to 7, so -3
// gives 5.
int mod8(int v) { return ((v % 8) + 8) % 8; }

// The box cut to the image; empty boxes come back with right <= left.
GdiRect clipped(const QImage& dc, const GdiRect& box) {
  return {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, dc.width()),
          std::min(box.bottom, dc.height())};
}

// Fills x1 up to but not including x2 in one row. Rows outside the image and empty ranges are
// dropped before any pointer is formed, so callers such as drawLine() may pass unclipped
// coordinates.
void span(QImage& dc, int y, int x1, int x2, QRgb c) {
  if (y < 0 || y >= dc.height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, dc.width());
  if (x1 >= x2) return;
  auto* row = reinterpret_cast<QRgb*>(dc.scanLine(y));
  std::fill(row + x1, row + x2, c);
}

}  // namespace

// An index outside the table gives 0, which is also black, so the result alone does not tell the
// two apart.
ColorRef sysColor(int index) {
  if (index < 0 || index >= static_cast<int>(kSysColors.size())) return 0;
  return kSysColors[index];
}

void setPixel(QImage& dc, int x, int y, ColorRef colour) {
  if (x < 0 || y < 0 || x >= dc.width() || y >= dc.height()) return;
  reinterpret_cast<QRgb*>(dc.scanLine(y))[x] = toQRgb(colour);
}

ColorRef pixelAt(const QImage& dc, int x, int y) {
  if (x < 0 || y < 0 || x >= dc.width() || y >= dc.height()) return 0;
  return fromQRgb(dc.pixel(x, y));
}

void drawLine(QImage& dc, int x1, int y1, int x2, int y2, ColorRef colour) {
  const QRgb c = toQRgb(colour);
  // A level line is one span. From x = 5 to x = 2 it fills 3 up to but not including 6, that is
  // pixels 5, 4 and 3, leaving out the end point 2.
  if (y1 == y2) {
    // Leftwards lines start at x1 and stop short of x2 just the same.
    if (x2 >= x1)
      span(dc, y1, x1, x2, c);
    else
      span(dc, y1, x2 + 1, x1 + 1, c);
    return;
  }
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  // Bresenham's method: err weighs the steps in x against those in y, and dy is kept negative so
  // one term serves both tests. From (0, 0) to (3, 1), err starts at 2 and the pixels are (0, 0),
  // (1, 0) and (2, 1); the loop stops on reaching (3, 1) without colouring it.
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy, x = x1, y = y1;
  while (x != x2 || y != y2) {
    // Pixels outside are skipped one by one while err keeps running, so the visible part of a line
    // lies where it would on a larger image.
    if (x >= 0 && y >= 0 && x < dc.width() && y < dc.height()) reinterpret_cast<QRgb*>(dc.scanLine(y))[x] = c;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void fillRect(QImage& dc, const GdiRect& box, ColorRef colour) {
  const GdiRect r = clipped(dc, box);
  const QRgb c = toQRgb(colour);
  for (int y = r.top; y < r.bottom; ++y) span(dc, y, r.left, r.right, c);
}

void frameRect(QImage& dc, const GdiRect& box, ColorRef colour) {
  // Without this test an empty box would still get marks: with right equal to left, the left
  // column below is one pixel wide and would be painted.
  if (box.right <= box.left || box.bottom <= box.top) return;
  fillRect(dc, {box.left, box.top, box.right, box.top + 1}, colour);
  fillRect(dc, {box.left, box.bottom - 1, box.right, box.bottom}, colour);
  fillRect(dc, {box.left, box.top, box.left + 1, box.bottom}, colour);
  fillRect(dc, {box.right - 1, box.top, box.right, box.bottom}, colour);
}

namespace {

// One ring: the top-left colour on the top row and left column, the
// bottom-right colour on the bottom row and right column, which own the two
// corners where they meet the others.
void ring(QImage& dc, const GdiRect& b, ColorRef topLeft, ColorRef bottomRight) {
  // The same guard as in frameRect(), needed here for the inner ring of a box two pixels wide or
  // less. A box of one pixel takes only the bottom-right colour.
  if (b.right <= b.left || b.bottom <= b.top) return;
  fillRect(dc, {b.left, b.top, b.right - 1, b.top + 1}, topLeft);
  fillRect(dc, {b.left, b.top, b.left + 1, b.bottom - 1}, topLeft);
  fillRect(dc, {b.left, b.bottom - 1, b.right, b.bottom}, bottomRight);
  fillRect(dc, {b.right - 1, b.top, b.right, b.bottom}, bottomRight);
}

}  // namespace

// Outer and inner rings are chosen separately, and raised wins when both flags of a pair are set.
// EdgeEtched, 2 | 4, draws an outer ring of shadow and highlight and an inner one of highlight and
// shadow, which reads as a groove.
void drawEdge(QImage& dc, const GdiRect& box, int edge) {
  if (edge & BdrRaisedOuter)
    ring(dc, box, sysColor(Color3DLight), sysColor(Color3DDkShadow));
  else if (edge & BdrSunkenOuter)
    ring(dc, box, sysColor(ColorBtnShadow), sysColor(ColorBtnHighlight));
  const GdiRect inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  if (edge & BdrRaisedInner)
    ring(dc, inner, sysColor(ColorBtnHighlight), sysColor(ColorBtnShadow));
  else if (edge & BdrSunkenInner)
    ring(dc, inner, sysColor(Color3DDkShadow), sysColor(Color3DLight));
}

bool hatchBit(int style, int x, int y) {
  if (style < 0 || style >= static_cast<int>(kHatchPatterns.size())) return false;
  // Bit 7 is the leftmost pixel, so the shift runs backwards: x = 9 falls in column 1 and shifts
  // by 6.
  return (kHatchPatterns[style][mod8(y)] >> (7 - mod8(x))) & 1;
}

bool fillHatch(QImage& dc, const GdiRect& box, int style, ColorRef fore, ColorRef back) {
  if (style < 0 || style >= static_cast<int>(kHatchPatterns.size())) return false;
  const GdiRect r = clipped(dc, box);
  const QRgb f = toQRgb(fore), b = toQRgb(back);
  for (int y = r.top; y < r.bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(dc.scanLine(y));
    // The pattern is looked up by image coordinates, not by distance from the box's corner, so
    // hatched boxes side by side join without a seam.
    for (int x = r.left; x < r.right; ++x) row[x] = hatchBit(style, x, y) ? f : b;
  }
  return true;
}

void fillPattern(QImage& dc, const GdiRect& box, const QImage& pattern) {
  if (pattern.isNull() || pattern.width() <= 0 || pattern.height() <= 0) return;
  // The conversion lets the tile's rows be read as QRgb whatever format the picture came in.
  const QImage tile = pattern.convertToFormat(QImage::Format_RGB32);
  const GdiRect r = clipped(dc, box);
  for (int y = r.top; y < r.bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(dc.scanLine(y));
    // The clipped box has no negative coordinates, so a plain remainder is enough here, unlike in
    // hatchBit().
    const auto* src = reinterpret_cast<const QRgb*>(tile.constScanLine(y % tile.height()));
    for (int x = r.left; x < r.right; ++x) row[x] = src[x % tile.width()];
  }
}

void blit(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h) {
  for (int j = 0; j < h; ++j) {
    const int ys = sy + j, yd = dy + j;
    if (ys < 0 || ys >= src.height() || yd < 0 || yd >= dst.height()) continue;
    for (int i = 0; i < w; ++i) {
      const int xs = sx + i, xd = dx + i;
      if (xs < 0 || xs >= src.width() || xd < 0 || xd >= dst.width()) continue;
      // The source is read through pixel(), which handles other formats too; only the target is
      // written as raw 32-bit pixels.
      reinterpret_cast<QRgb*>(dst.scanLine(yd))[xd] = src.pixel(xs, ys);
    }
  }
}

namespace {

// Used for measuring and for drawing alike, so that the width measured belongs to the same
// unsmoothed glyphs that are drawn.
QFont unsmoothed(const QFont& font) {
  QFont f = font;
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

}  // namespace

QSize measureText(const QFont& font, std::string_view cp1250) {
  const QFontMetrics fm(unsmoothed(font));
  return {fm.horizontalAdvance(toUnicode(cp1250)), fm.height()};
}

void drawText(QImage& dc, const GdiRect& box, const QFont& font, std::string_view cp1250, ColorRef colour) {
  if (dc.isNull() || box.right <= box.left || box.bottom <= box.top) return;
  QPainter painter(&dc);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(unsmoothed(font));
  painter.setPen(QColor(toQRgb(colour)));
  // QRect takes a width and a height, so the exclusive right and bottom edges turn into plain
  // differences.
  const QRect r(box.left, box.top, box.right - box.left, box.bottom - box.top);
  painter.setClipRect(r);
  painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, toUnicode(cp1250));
}

}  // namespace platform
