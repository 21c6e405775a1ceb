// Our own form of the handful of 2-D drawing calls the updater's controls were
// written against. Every call draws on a QImage, unsmoothed, and keeps the old
// conventions: colours are 0x00BBGGRR values, rectangles leave out their right
// and bottom edges, and a line does not colour its end point.
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <string_view>

namespace platform {

using ColorRef = uint32_t;

constexpr ColorRef rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int redOf(ColorRef c) { return static_cast<int>(c & 255); }
constexpr int greenOf(ColorRef c) { return static_cast<int>((c >> 8) & 255); }
constexpr int blueOf(ColorRef c) { return static_cast<int>((c >> 16) & 255); }

// Conversions to and from the pixels of a QImage (the top byte of a ColorRef is
// ignored).
QRgb toQRgb(ColorRef c);
ColorRef fromQRgb(QRgb c);

// System colours by index; a fixed table so that every machine draws the same.
enum SysColorIndex : int {
  ColorWindow = 5,
  ColorHighlight = 13,
  ColorBtnFace = 15,
  ColorBtnShadow = 16,
  ColorBtnHighlight = 20,
  Color3DDkShadow = 21,
  Color3DLight = 22,
};
// 0 for an index outside the table.
ColorRef sysColor(int index);

struct GdiRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const GdiRect&) const = default;
};

void setPixel(QImage& dc, int x, int y, ColorRef colour);
ColorRef pixelAt(const QImage& dc, int x, int y);

// From (x1, y1) towards (x2, y2), the end point left out.
void drawLine(QImage& dc, int x1, int y1, int x2, int y2, ColorRef colour);

// A box whose right is not beyond its left (or bottom beyond top) is empty.
void fillRect(QImage& dc, const GdiRect& box, ColorRef colour);
// A one-pixel border just inside the box.
void frameRect(QImage& dc, const GdiRect& box, ColorRef colour);

// 3-D borders on all four sides, in the system's 3-D colours. An outer border
// is the box's outermost ring, an inner one the ring inside it.
enum EdgeFlags : int {
  BdrRaisedOuter = 1,
  BdrSunkenOuter = 2,
  BdrRaisedInner = 4,
  BdrSunkenInner = 8,
  EdgeEtched = BdrSunkenOuter | BdrRaisedInner,
  EdgeBump = BdrRaisedOuter | BdrSunkenInner,
};
void drawEdge(QImage& dc, const GdiRect& box, int edge);

// Hatch styles 0 to 5 as 8 x 8 patterns aligned to the image's origin: lines in
// the fore colour, the rest in the back colour. An unknown style makes no brush:
// false, nothing drawn.
enum HatchStyle : int {
  HsHorizontal = 0,
  HsVertical = 1,
  HsFDiagonal = 2,
  HsBDiagonal = 3,
  HsCross = 4,
  HsDiagCross = 5,
};
bool fillHatch(QImage& dc, const GdiRect& box, int style, ColorRef fore, ColorRef back);
// Whether the 8 x 8 pattern of a hatch style sets the pixel at (x mod 8, y mod 8).
bool hatchBit(int style, int x, int y);

// The box tiled with the picture, the tiles aligned to the image's origin.
void fillPattern(QImage& dc, const GdiRect& box, const QImage& pattern);

// Copies a block of one image into another; parts outside either are left out.
void blit(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h);

// Single-line text, Windows-1250. measureText gives the width and the line
// height; drawText draws it left and top aligned in the box, clipped to it, on a
// transparent background, without smoothing.
QSize measureText(const QFont& font, std::string_view cp1250);
void drawText(QImage& dc, const GdiRect& box, const QFont& font, std::string_view cp1250, ColorRef colour);

}  // namespace platform
