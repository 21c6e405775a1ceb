/*
 * Paints placeholder pictures in code and writes them under a program folder with the names and
 * sizes the client's texture catalogue asks for. The catalogue is flattened into a list with one
 * entry per slot, a second list derives unpacked copies for the editors, and the slot number then
 * selects the painter. Finished PNG bytes are block-swapped where the entry is packed. Painting
 * draws on constants and lists that stay fixed once built, and random-looking marks come from
 * fixed seeds, so several threads can work at once with repeatable results. Folders are made
 * before the threads start, and the packed emoticon sheet follows after they have joined.
 */
#include "sample_world/sample_graphics.h"

#include "sample_world/sample_tiles.h"

#include "platform/paths.h"
#include "render/BitmapUtils.h"
#include "render/modTextures.h"

#include <tarvolis_settings.h>

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace samples {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Sizes of the packed pictures, as the drawing code takes them; the catalogue gives the PNGs' own.
const std::map<int, std::pair<int, int>>& packedSizes() {
  // Packed slots outside the two ranges that samplePictures() tests first. A packed slot found in
  // neither place becomes 256 x 256, so a new sheet of another size needs an entry here.
  static const std::map<int, std::pair<int, int>> sizes = {
      {4, {256, 256}},    {5, {128, 2200}},    {20, {640, 480}},    {21, {640, 480}},    {24, {512, 512}},
      {30, {1024, 1024}}, {31, {384, 1024}},   {32, {1152, 2048}},  {33, {1152, 2048}},  {34, {1152, 2048}},
      {35, {1152, 2048}}, {36, {1024, 1024}},  {66, {2304, 6912}},  {67, {2304, 6912}},  {68, {500, 500}},
      {69, {256, 256}},   {113, {2048, 2048}}, {114, {256, 256}},   {115, {2048, 2048}}, {116, {256, 256}},
      {119, {512, 512}},  {120, {1024, 512}},  {121, {2048, 2048}}, {122, {2048, 2048}}, {126, {2048, 2048}},
      {155, {512, 512}},  {291, {512, 2048}},
  };
  return sizes;
}

// Worn-item sheets written: gfx\items\1.kvx to this number (item pictures 0 and up).
constexpr int WornItemSheets = 6;
// The editors' own pictures, which no texture slot loads, go by these numbers: -2 to -5 the item editor's
// pages of 64 rows each.
constexpr int ItemPages = 5, ItemPageRows = 64;

// QColor takes hues from 0 to 359, so larger and negative ones are brought into that range: 400
// becomes 40 and -30 becomes 330.
QColor hsv(int h, int s, int v, int a = 255) { return QColor::fromHsv(((h % 360) + 360) % 360, s, v, a); }

// The edge colour covers the whole rectangle before the fill goes on, so a translucent fill is
// tinted by it. Three pixels of edge stay visible, with a lighter line drawn one pixel inside the
// rim.
void panel(QPainter& p, const QRect& r, const QColor& fill, const QColor& edge) {
  p.setPen(Qt::NoPen);
  p.setBrush(edge);
  p.drawRect(r);
  p.setBrush(fill);
  p.drawRect(r.adjusted(3, 3, -3, -3));
  p.setPen(QPen(edge.lighter(150), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(1, 1, -2, -2));
}

void glow(QPainter& p, QPointF c, double r, const QColor& colour) {
  QRadialGradient g(c, r);
  g.setColorAt(0, colour);
  QColor edge = colour;
  // The outer stop keeps the colour and loses only its alpha, so the glow fades out without
  // turning dark.
  edge.setAlpha(0);
  g.setColorAt(1, edge);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// --- Tiles --------------------------------------------------------------

void speckle(QPainter& p, QRect cell, const QColor& colour, int count, unsigned seed) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int i = 0; i < count; ++i) {
    // A linear congruential step whose unsigned overflow wraps by definition, so a seed gives the
    // same pattern on every run. The offsets are 0 to 29; with the margin of 1 and the 2-pixel
    // square, a speckle ends at pixel 31 at the latest and stays in its cell.
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 8) % 30), y = static_cast<int>((seed >> 18) % 30);
    p.drawRect(cell.x() + 1 + x, cell.y() + 1 + y, 2, 2);
  }
}

void waterCell(QPainter& p, QRect cell, int phase) {
  p.fillRect(cell, QColor(40, 90, 170));
  p.setPen(QPen(QColor(120, 170, 230), 2));
  for (int row = 0; row < 3; ++row) {
    const int y = cell.y() + 6 + row * 10;
    // Each phase moves the dashes 5 pixels and each row starts 11 further on: phase 2, row 1 gives
    // 21. The remainder by 24 leaves room for the 8-pixel dash inside the 32-pixel cell.
    const int x = cell.x() + (phase * 5 + row * 11) % 24;
    p.drawLine(x, y, x + 8, y);
  }
}

// The animated water overlay: mostly clear, a few bright crests that move with the frame.
void waterOverlay(QPainter& p, QRect cell, int frame) {
  p.setPen(QPen(QColor(200, 230, 255, 150), 2));
  for (int row = 0; row < 2; ++row) {
    const int y = cell.y() + 8 + row * 14 + (frame % 2);
    // At most 21, so that the 9-pixel crest ends within the cell.
    const int x = cell.x() + (frame * 4 + row * 13) % 22;
    p.drawLine(x, y, x + 9, y);
  }
}

void treeTrunk(QPainter& p, QRect c) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(c.x() + 4, c.y() + 22, 24, 8);
  p.setBrush(QColor(110, 70, 35));
  p.drawRect(c.x() + 12, c.y(), 8, 28);
  p.setBrush(QColor(40, 120, 40));
  // The foliage reaches 12 pixels above the cell and 2 beyond each side. The clip set in
  // tileSheet() cuts that off, which leaves the lower part to meet a crown tile placed above.
  p.drawEllipse(c.x() - 2, c.y() - 12, 36, 26);
}

void treeCrown(QPainter& p, QRect c) {
  p.setPen(QPen(QColor(20, 80, 20), 2));
  p.setBrush(QColor(50, 140, 50));
  p.drawEllipse(c.x() + 1, c.y() + 2, 30, 34);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 180, 80));
  p.drawEllipse(c.x() + 7, c.y() + 7, 10, 8);
}

// Expects a clear cell: flowers, trunk, crown and bush paint just part of it and let the layer
// below show through. A number without a case reaches the overlay test at the end, and one that
// fails it leaves the cell clear.
void sheetElevenCell(QPainter& p, QRect c, int tile) {
  switch (tile) {
    case Grass:
      p.fillRect(c, QColor(70, 150, 60));
      speckle(p, c, QColor(95, 175, 80), 14, 11);
      return;
    case GrassDark:
      p.fillRect(c, QColor(55, 125, 50));
      speckle(p, c, QColor(40, 100, 40), 14, 23);
      return;
    case Road:
      p.fillRect(c, QColor(170, 140, 95));
      speckle(p, c, QColor(140, 110, 75), 10, 37);
      return;
    case Wall:
      p.fillRect(c, QColor(120, 120, 130));
      p.setPen(QPen(QColor(70, 70, 80), 2));
      for (int y = 0; y < 32; y += 8) {
        p.drawLine(c.x(), c.y() + y, c.right(), c.y() + y);
        // Odd courses move their joints by half a brick: 0 and 16 in one row, 8 and 24 in the
        // next.
        const int shift = (y / 8) % 2 ? 8 : 0;
        for (int x = shift; x < 32; x += 16) p.drawLine(c.x() + x, c.y() + y, c.x() + x, c.y() + y + 8);
      }
      return;
    case Flowers:
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 5; ++i) {
        p.setBrush(hsv(i * 70, 200, 255));
        p.drawEllipse(c.x() + 4 + (i * 11) % 24, c.y() + 4 + (i * 7) % 24, 5, 5);
      }
      return;
    case Trunk: treeTrunk(p, c); return;
    case Crown: treeCrown(p, c); return;
    case Roof:
      p.fillRect(c, QColor(160, 50, 40, 235));
      p.setPen(QPen(QColor(110, 30, 25), 2));
      for (int y = 4; y < 32; y += 8) p.drawLine(c.x(), c.y() + y, c.right(), c.y() + y);
      return;
    case Floor:
      p.fillRect(c, QColor(150, 105, 60));
      p.setPen(QPen(QColor(110, 75, 40), 1));
      for (int x = 0; x < 32; x += 8) p.drawLine(c.x() + x, c.y(), c.x() + x, c.bottom());
      return;
    case Sand:
      p.fillRect(c, QColor(220, 200, 140));
      speckle(p, c, QColor(200, 180, 120), 10, 53);
      return;
    case Bush:
      p.setPen(QPen(QColor(25, 90, 25), 2));
      p.setBrush(QColor(45, 130, 45));
      p.drawEllipse(c.x() + 3, c.y() + 8, 26, 20);
      return;
    case Water: waterCell(p, c, 0); return;
    default: break;
  }
  // With 16 tiles to a row, Water + 16 is the cell directly below Water. The six overlay frames
  // start there, and the subtraction turns the tile number into frame 0 to 5.
  if (tile >= Water + 16 && tile < Water + 22) waterOverlay(p, c, tile - Water - 16);
}

// Every other cell of every sheet: a tinted square with a small mark, so any tile number shows something.
void genericCell(QPainter& p, QRect c, int sheet, int tile) {
  const int row = tile / 16, col = tile % 16;
  // The hue tells sheet and row apart and the brightness the column. Tile 37 of sheet 12 is row 2,
  // column 5: hue 444 + 18 = 462, which wraps to 102, brightness 130 and the square mark.
  const QColor base = hsv(sheet * 37 + row * 9, 90, 110 + (col % 4) * 20);
  p.fillRect(c, base);
  p.setPen(QPen(base.darker(140), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(c.adjusted(0, 0, -1, -1));
  p.setPen(Qt::NoPen);
  p.setBrush(base.lighter(140));
  switch (col % 4) {
    case 0: p.drawEllipse(c.center(), 5, 5); break;
    case 1: p.drawRect(c.x() + 10, c.y() + 10, 12, 12); break;
    case 2: p.drawRect(c.x() + 4, c.y() + 14, 24, 4); break;
    default: p.drawRect(c.x() + 14, c.y() + 4, 4, 24); break;
  }
}

QImage tileSheet(int sheet, int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const int rows = height / 32;
  // Counts 16 tiles to a row whatever the width, so the sheets have to be 512 pixels wide.
  for (int tile = 0; tile < rows * 16; ++tile) {
    const QRect cell((tile % 16) * 32, (tile / 16) * 32, 32, 32);
    const int row = tile / 16;
    // Tile 0 stays clear on every sheet, since it stands for an empty layer. Sheet 11 has painters
    // of its own for its low numbers, the water and the overlay frames; the other cells, apart
    // from the water strips of sheets 12 and 15, get the generic mark.
    if (sheet == 11 && (tile <= Bush || tile == Water || (tile >= Water + 16 && tile < Water + 22))) {
      if (tile > 0) {
        // Some painters draw past their cell, and without the clip they would leave marks on
        // neighbouring tiles.
        p.setClipRect(cell);
        sheetElevenCell(p, cell, tile);
        p.setClipping(false);
      }
    } else if ((sheet == 12 || sheet == 15) && row >= 57 && row <= 62) {
      waterCell(p, cell, tile % 16 % 6);  // the animated strips: six frames each
    } else if (tile > 0) {
      genericCell(p, cell, sheet, tile);
    }
  }
  return img;
}

// --- Figures ------------------------------------------------------------

struct Pose {
  int dir;     // 0 up, 1 down, 2 left, 3 right
  int frame;   // walk frame 0..7 or action frame 0..3
  int action;  // 0 walk, 1..4
};

// The figure strip of 96 cells: walk cells d x 8 + frame, then four actions of four cells per direction.
Pose poseOf(int cell) {
  // Walk cells are eight to a direction: cell 11 is direction 1, frame 3.
  if (cell < 32) return {cell / 8, cell % 8, 0};
  static const int order[4][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}, {2, 3, 0, 1}, {0, 1, 2, 3}};
  // Each action has 16 cells, four to a direction, and the table gives the order of directions
  // within that action. Cell 54 is 22 past the walk cells: row 1 of the table with k = 6, so group
  // 1, which is direction 3, frame 2, action 2. Cells must stay below 96, or the table is read
  // past its end.
  const int action = (cell - 32) / 16, k = (cell - 32) % 16;
  return {order[action][k / 4], k % 4, action + 1};
}

// A band is three rows of 32 cells, 2048 x 192 pixels. Cell 54 lies at x 1408, 64 below the band's
// top.
QPoint cellOrigin(int cell, int bandTop) { return {(cell % 32) * 64, bandTop + (cell / 32) * 64}; }

int swing(const Pose& pose) {
  if (pose.action) return 0;
  // One sine period over the eight frames, rounded: 0, 2, 3, 2, 0, -2, -3, -2. The last frame
  // therefore leads back to the first without a jump. Action poses do not swing.
  return static_cast<int>(std::lround(3 * std::sin(pose.frame * 2 * Pi / 8)));
}

enum class Layer { Body, BodySkirt, Eyes, Head, Hair, Accessory, Mount, Armour, Weapon, Helmet, Shield, Boots, Cape };

// Offsets count from the corner of the 64 x 64 cell and are shared by all layers, so sheets drawn
// over one another line up. Moving the head, for example, means moving eyes, hair, helmet and
// accessories too. Body, head and hair are near grey because contact_sheet draws them with a tint.
// style matters for hair and accessories alone.
void figureLayer(QPainter& p, QPoint o, const Pose& pose, Layer layer, int style) {
  const int s = swing(pose);
  const bool side = pose.dir >= 2;
  const int facing = pose.dir == 2 ? -1 : 1;
  p.setPen(Qt::NoPen);
  switch (layer) {
    case Layer::Body:
    case Layer::BodySkirt: {
      const QColor cloth(170, 170, 190), dark(105, 105, 125), arm(215, 215, 215);
      p.setBrush(dark);
      if (layer == Layer::BodySkirt) {
        QPolygon skirt({o + QPoint(25, 46), o + QPoint(39, 46), o + QPoint(42, 56), o + QPoint(22, 56)});
        p.drawPolygon(skirt);
        // The feet change length in opposite directions. As the swing is at most 3, the shorter
        // one keeps a height of at least 1.
        p.drawRect(QRect(o + QPoint(27, 56), QSize(4, 4 + s)));
        p.drawRect(QRect(o + QPoint(33, 56), QSize(4, 4 - s)));
      } else if (side) {
        p.drawRect(QRect(o + QPoint(28 + s, 48), QSize(4, 12)));
        p.drawRect(QRect(o + QPoint(32 - s, 48), QSize(4, 12)));
      } else {
        p.drawRect(QRect(o + QPoint(26, 48), QSize(5, 12 + s)));
        p.drawRect(QRect(o + QPoint(33, 48), QSize(5, 12 - s)));
      }
      p.setBrush(cloth);
      p.drawRoundedRect(QRect(o + QPoint(side ? 26 : 24, 32), QSize(side ? 12 : 16, 17)), 3, 3);
      p.setBrush(arm);
      // Action poses replace the swinging arms by one reaching arm; the four frames of an action
      // look alike.
      if (pose.action) {
        // The arm of the action reaches out in the facing direction.
        const QPoint reach = pose.dir == 0   ? QPoint(36, 22)
                             : pose.dir == 1 ? QPoint(36, 44)
                                             : QPoint(32 + facing * 12, 34);
        p.drawRect(QRect(o + reach, QSize(pose.dir >= 2 ? 10 : 4, pose.dir >= 2 ? 4 : 10)));
      } else if (side) {
        p.drawRect(QRect(o + QPoint(30 + s, 34), QSize(4, 12)));
      } else {
        p.drawRect(QRect(o + QPoint(20, 34 - s), QSize(4, 12)));
        p.drawRect(QRect(o + QPoint(40, 34 + s), QSize(4, 12)));
      }
      return;
    }
    case Layer::Head:
      p.setBrush(QColor(235, 235, 235));
      p.drawEllipse(o + QPoint(32, 23), 9, 9);
      return;
    case Layer::Eyes: {
      if (pose.dir == 0) return;
      // Facing down shows two eyes, a side view one, moved 5 pixels towards the front: x 27 to the
      // left and 37 to the right.
      const std::vector<int> xs = pose.dir == 1 ? std::vector<int>{28, 35} : std::vector<int>{32 + facing * 5};
      for (int x : xs) {
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(QRect(o + QPoint(x - 1, 22), QSize(4, 4)));
        p.setBrush(QColor(30, 30, 40));
        p.drawRect(QRect(o + QPoint(x, 23), QSize(2, 3)));
      }
      return;
    }
    case Layer::Hair: {
      p.setBrush(QColor(225, 225, 225));
      QPainterPath cap;
      cap.moveTo(o + QPoint(22, 23));
      // Starts at the left end and sweeps clockwise over the top, since Qt counts angles
      // anticlockwise. Closing the path then gives a cap with a flat lower edge.
      cap.arcTo(QRectF(o + QPoint(22, 13), QSizeF(20, 18)), 180, -180);
      cap.closeSubpath();
      p.drawPath(cap);
      if (pose.dir == 0) p.drawEllipse(o + QPoint(32, 24), 9, 8);  // the back of the head
      if (side) p.drawRect(QRect(o + QPoint(facing > 0 ? 23 : 35, 20), QSize(6, 8)));
      switch (style % 4) {
        case 1: p.drawRect(QRect(o + QPoint(23, 22), QSize(18, pose.dir == 1 ? 4 : 12))); break;  // long
        case 2:
          for (int i = 0; i < 4; ++i) p.drawRect(QRect(o + QPoint(24 + i * 5, 11), QSize(3, 5)));  // spikes
          break;
        case 3: p.drawEllipse(o + QPoint(side ? 32 - facing * 10 : 32, 16), 4, 4); break;  // a bun
        default: break;
      }
      return;
    }
    case Layer::Accessory:
      p.setBrush(QColor(230, 230, 230));
      if (style < 4) {
        p.drawRect(QRect(o + QPoint(23, 15), QSize(18, 3)));  // a head band
      } else if (style < 6) {
        p.drawEllipse(o + QPoint(32, 12), 5, 3);  // a feather knot
      } else {
        p.drawRect(QRect(o + QPoint(25, 30), QSize(14, 3)));  // a scarf
      }
      return;
    case Layer::Mount: {
      const QColor coat(140, 95, 55), mane(70, 45, 25);
      p.setBrush(coat);
      if (side) {
        p.drawEllipse(o + QPoint(32, 40), 20, 9);
        p.drawEllipse(o + QPoint(32 + facing * 22, 30), 6, 5);
        p.setBrush(mane);
        // Neighbouring legs swing opposite ways, by the same amount as the walker's own legs in
        // that frame.
        for (int i = 0; i < 4; ++i) p.drawRect(QRect(o + QPoint(17 + i * 9 + (i % 2 ? s : -s), 46), QSize(4, 12)));
      } else {
        p.drawEllipse(o + QPoint(32, 40), 10, 18);
        p.drawEllipse(o + QPoint(32, pose.dir == 1 ? 58 : 22), 6, 6);
        p.setBrush(mane);
        p.drawRect(QRect(o + QPoint(30, pose.dir == 1 ? 46 : 26), QSize(4, 8)));
      }
      return;
    }
    case Layer::Armour:
      p.setBrush(QColor(110, 120, 150));
      p.drawRoundedRect(QRect(o + QPoint(side ? 25 : 23, 31), QSize(side ? 14 : 18, 14)), 3, 3);
      p.setBrush(QColor(200, 170, 60));
      p.drawRect(QRect(o + QPoint(side ? 25 : 23, 44), QSize(side ? 14 : 18, 3)));
      return;
    case Layer::Weapon:
      p.setBrush(QColor(210, 215, 225));
      p.drawRect(QRect(o + QPoint(31, 12), QSize(3, 30)));
      p.setBrush(QColor(150, 100, 40));
      p.drawRect(QRect(o + QPoint(26, 42), QSize(13, 3)));
      p.drawRect(QRect(o + QPoint(31, 45), QSize(3, 7)));
      return;
    case Layer::Helmet:
      p.setBrush(QColor(160, 165, 175));
      // Qt counts arc angles in sixteenths of a degree from three o'clock, so 0 with a span of 180
      // * 16 is the upper half.
      p.drawChord(QRect(o + QPoint(21, 12), QSize(22, 20)), 0, 180 * 16);
      p.drawRect(QRect(o + QPoint(30, 20), QSize(4, 6)));
      return;
    case Layer::Shield:
      p.setBrush(QColor(150, 40, 40));
      p.drawRoundedRect(QRect(o + QPoint(side ? 32 - 6 + facing * 4 : 18, 32), QSize(12, 16)), 4, 4);
      p.setBrush(QColor(220, 190, 70));
      p.drawEllipse(o + QPoint(side ? 32 + facing * 4 : 24, 40), 2, 2);
      return;
    case Layer::Boots:
      p.setBrush(QColor(80, 50, 30));
      p.drawRect(QRect(o + QPoint(25, 55), QSize(6, 6)));
      p.drawRect(QRect(o + QPoint(33, 55), QSize(6, 6)));
      return;
    case Layer::Cape:
      p.setBrush(QColor(60, 70, 160, 220));
      // Seen from behind the cape hangs over the back; in the other views a strip at the shoulders
      // is left.
      p.drawRect(QRect(o + QPoint(24, 31), QSize(16, pose.dir == 0 ? 24 : 6)));
      return;
  }
}

// Fills all 96 poses of one layer. The sheet must be 2048 wide and have 192 rows free below
// bandTop, or the cells are cut off at its border.
void figureBand(QPainter& p, int bandTop, Layer layer, int style = 0) {
  for (int cell = 0; cell < 96; ++cell) figureLayer(p, cellOrigin(cell, bandTop), poseOf(cell), layer, style);
}

QImage blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Sprite 1's band: bodies at 0 and 192, eyes at 384, head at 576, the shadow cell at (0, 768).
QImage bodySheet(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  figureBand(p, 0, Layer::Body);
  figureBand(p, 192, Layer::BodySkirt);
  figureBand(p, 384, Layer::Eyes);
  figureBand(p, 576, Layer::Head);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 130));
  p.drawEllipse(QPoint(32, 768 + 32), 14, 5);
  return img;
}

QImage hairSheet(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A style is added for every whole band that fits: a height of 2048 holds ten, ending at 1920.
  // figureLayer() has four hair shapes, so they repeat from the fifth band on.
  for (int style = 0; style * 192 + 192 <= h; ++style) figureBand(p, style * 192, Layer::Hair, style);
  return img;
}

QImage accessorySheet(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int band = 0; band < 8; ++band) figureBand(p, band * 192, Layer::Accessory, band);
  return img;
}

QImage mountSheet(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Cell 32 starts at (0, 64), the place where the mount's shadow is painted below, so its figure
  // is left out.
  for (int cell = 0; cell < 96; ++cell)
    if (cell != 32) figureLayer(p, cellOrigin(cell, 0), poseOf(cell), Layer::Mount, 0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 150));
  p.drawEllipse(QPoint(32, 64 + 48), 22, 7);
  return img;
}

QImage wornItemSheet(int picture, int w, int h) {
  static const Layer kinds[] = {Layer::Weapon, Layer::Armour, Layer::Helmet, Layer::Shield, Layer::Boots, Layer::Cape};
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Six kinds repeat by picture number, in the order of the table. One band is filled, and the
  // rest of a 512-pixel sheet stays clear.
  figureBand(p, 0, kinds[picture % 6]);
  return img;
}

// --- Icons, faces, effects ------------------------------------------------

void itemIcon(QPainter& p, QRect c, int kind, int hue) {
  p.setPen(QPen(QColor(20, 20, 20), 1));
  const QColor colour = hsv(hue, 160, 230);
  p.setBrush(colour);
  const QPoint m = c.center();
  switch (kind % 6) {
    case 0:  // sword
      p.drawRect(m.x() - 1, c.y() + 3, 3, 19);
      p.drawRect(m.x() - 6, c.y() + 21, 13, 3);
      p.drawRect(m.x() - 1, c.y() + 24, 3, 5);
      break;
    case 1:  // shield
      p.drawRoundedRect(c.adjusted(7, 4, -7, -4), 5, 5);
      break;
    case 2:  // potion
      p.drawEllipse(QPoint(m.x(), c.y() + 20), 8, 8);
      p.drawRect(m.x() - 3, c.y() + 5, 6, 8);
      break;
    case 3:  // coins
      p.setBrush(QColor(240, 200, 50));
      p.drawEllipse(QPoint(m.x() - 4, m.y() + 3), 7, 5);
      p.drawEllipse(QPoint(m.x() + 4, m.y() - 2), 7, 5);
      break;
    case 4:  // ring
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(colour, 4));
      p.drawEllipse(m, 8, 8);
      break;
    default:  // helmet
      p.drawChord(c.adjusted(5, 6, -5, 6), 0, 180 * 16);
      break;
  }
}

// The sample world's bow and arrows (its items 8 and 3).
constexpr int BowIcon = 12, ArrowsIcon = 13;
// Uses fixed colours instead of the row hue of itemIcon(), and draws either the bow or three
// upright arrows 5 pixels apart.
void bowOrArrows(QPainter& p, QRect c, bool bow) {
  p.setBrush(Qt::NoBrush);
  if (bow) {
    p.setPen(QPen(QColor(150, 95, 40), 3));
    p.drawArc(c.adjusted(4, 3, -12, -3), -70 * 16, 140 * 16);
    p.setPen(QPen(QColor(230, 230, 220), 1));
    p.drawLine(c.x() + 22, c.y() + 5, c.x() + 22, c.y() + 27);
    return;
  }
  for (int k = 0; k < 3; ++k) {
    const int x = c.x() + 10 + 5 * k;
    p.setPen(QPen(QColor(160, 120, 70), 2));
    p.drawLine(x, c.y() + 8, x, c.y() + 28);
    p.setPen(QPen(QColor(200, 200, 210), 1));
    p.setBrush(QColor(200, 200, 210));
    p.drawPolygon(QPolygon({QPoint(x - 3, c.y() + 9), QPoint(x, c.y() + 3), QPoint(x + 3, c.y() + 9)}));
    p.setBrush(Qt::NoBrush);
  }
}

// Icons in rows of `cellsPerRow`, the first row being row `firstRow` of the whole sheet (the item editor's
// pages 2 to 5 go on from page 1).
QImage iconSheet(int w, int h, int cellsPerRow, int firstRow = 0) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const int rows = h / 32;
  for (int k = 0; k < cellsPerRow * rows; ++k) {
    // i is the icon's number across all pages, k its place on this one. With six to a row, page 2
    // starts at row 64 and so at icon 384, and kinds and hues go on from page 1. On the first page
    // icon 7 lies at (32, 32) and is kind 1 with hue 47. The bow and arrows are matched by i, so
    // they do not turn up again on later pages.
    const int i = k + firstRow * cellsPerRow;
    const QRect c((k % cellsPerRow) * 32, (k / cellsPerRow) * 32, 32, 32);
    if (i == BowIcon || i == ArrowsIcon)
      bowOrArrows(p, c, i == BowIcon);
    else
      itemIcon(p, c, i, (i / cellsPerRow) * 47);
  }
  return img;
}

// Portrait layers in 48 x 48 cells at x = 48 n + 1, one row per layer.
QImage faceSheet(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Nineteen columns of 48 end at x 913. The remainders of n by 2 and 3 vary the features, so
  // styles next to each other differ while each layer keeps its own row.
  for (int n = 0; n < 19; ++n) {
    const int x = 48 * n + 1;
    const QPoint c(x + 24, 24);
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(QPoint(c.x(), 0 + 26), 14 + n % 3, 17);  // face
    p.setBrush(QColor(225, 225, 225));
    for (int row : {49, 97}) {  // hair, both genders
      p.drawChord(QRect(x + 8, row + 4, 32, 26), 0, 180 * 16);
      // The row at 97 has long side locks in every style, the row at 49 shorter ones for odd
      // styles only.
      if (row == 97 || n % 2) p.drawRect(x + 9, row + 16, 6, 20 + (row == 97 ? 8 : 0));
      if (row == 97 || n % 2) p.drawRect(x + 33, row + 16, 6, 20 + (row == 97 ? 8 : 0));
    }
    p.setBrush(QColor(240, 240, 240));  // eyes
    p.drawEllipse(QPoint(c.x() - 6, 145 + 22), 3, 2 + n % 2);
    p.drawEllipse(QPoint(c.x() + 6, 145 + 22), 3, 2 + n % 2);
    p.setBrush(QColor(200, 200, 200));  // mouth
    p.drawRect(c.x() - 5 - n % 3, 193 + 34, 10 + 2 * (n % 3), 3);
    p.setBrush(QColor(180, 180, 180));  // nose
    p.drawRect(c.x() - 1, 241 + 24, 3, 5 + n % 3);
    p.setBrush(QColor(120, 120, 120));  // eyebrows
    p.drawRect(c.x() - 10, 288 + 17 - n % 2, 7, 2);
    p.drawRect(c.x() + 3, 288 + 17 - n % 2, 7, 2);
    // Column 0 stays clear in this row, so accessory style 0 shows nothing.
    if (n > 0) {  // accessory
      p.setBrush(QColor(230, 230, 230));
      p.drawEllipse(QPoint(x + 10 + (n * 3) % 28, 337 + 10), 3, 3);
    }
  }
  return img;
}

QImage effectsSheet(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The places on this sheet are fixed, because drawing code picks each effect by its pixel
  // position. contact_sheet, for one, takes the target marker from the 64 x 64 region at (1, 160).
  glow(p, QPointF(16, 16), 15, QColor(255, 255, 255, 230));   // menu particle
  glow(p, QPointF(240, 16), 10, QColor(255, 255, 255, 255));  // water sparkle
  p.setPen(QPen(QColor(255, 255, 255), 2));
  p.drawLine(228, 16, 252, 16);
  p.drawLine(240, 4, 240, 28);
  p.drawLine(113 - 9, 113, 113 + 9, 113);  // snowflake
  p.drawLine(113, 113 - 9, 113, 113 + 9);
  p.drawLine(107, 107, 119, 119);
  p.drawLine(107, 119, 119, 107);
  glow(p, QPointF(113, 144), 8, QColor(255, 240, 160, 220));  // ambient speck
  p.setPen(QPen(QColor(180, 200, 255, 200), 2));              // rain streak
  p.drawLine(150, 100, 140, 158);
  p.setPen(QPen(QColor(230, 40, 40, 230), 4, Qt::DashLine));  // target marker
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(33, 192), 26, 26);
  p.setPen(Qt::NoPen);
  for (int v = 0; v < 8; ++v) {  // blood stains
    p.setBrush(QColor(150, 10, 10, 200));
    p.drawEllipse(QPoint(v * 32 + 16, 239), 6 + v % 3, 4 + v % 2);
    p.drawEllipse(QPoint(v * 32 + 9 + v, 233), 3, 3);
  }
  return img;
}

QImage glowGrid(int w, int h, int cell, int hue) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int y = 0; y + cell <= h; y += cell)
    for (int x = 0; x + cell <= w; x += cell) {
      const int step = x / cell;
      // Four sizes follow one another along a row, from 0.2 to 0.45 of the cell: with 96-pixel
      // cells 19.2, 27.2, 35.2 and 43.2. The radius stays below half a cell, so glows do not
      // touch.
      const double r = cell * (0.2 + 0.25 * (step % 4) / 3.0);
      glow(p, QPointF(x + cell / 2.0, y + cell / 2.0), r, hsv(hue + (y / cell) * 25, 180, 255, 220));
    }
  return img;
}

QImage npcSheet(int w, int h, int cellW, int cellH, QPoint shadow, QSize shadowSize) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // One row per figure, and in it four directions of three frames. Columns beyond the twelfth are
  // left clear even where the sheet is wide enough for more.
  for (int s = 0; s * cellH + cellH <= h; ++s)
    for (int k = 0; k < 12 && (k + 1) * cellW <= w; ++k) {
      const int d = k / 3, f = k % 3;
      // Slot 30 has its shadow at (0, 960), which is the first cell of row 15, so that cell is
      // skipped. Slots 281 to 288 keep theirs at x 447, past the twelve 32-pixel cells that end at
      // 384, and lose none.
      const QRect c(k * cellW, s * cellH, cellW, cellH);
      // The shadow's own cell holds the shadow alone.
      if (c.intersects(QRect(shadow, shadowSize))) continue;
      const QColor colour = hsv(s * 53 + 90, 170, 200);
      p.setBrush(colour);
      const int bounce = f == 1 ? -2 : f == 2 ? 1 : 0;
      p.drawEllipse(QPointF(c.center().x(), c.bottom() - cellW * 0.35 + bounce), cellW * 0.38, cellW * 0.32);
      p.setBrush(QColor(20, 20, 20));
      const int ex = d == 2 ? -1 : d == 3 ? 1 : 0;
      if (d != 0) {
        p.drawEllipse(QPointF(c.center().x() - cellW * 0.12 + ex * 4, c.bottom() - cellW * 0.42 + bounce), 2, 2);
        p.drawEllipse(QPointF(c.center().x() + cellW * 0.12 + ex * 4, c.bottom() - cellW * 0.42 + bounce), 2, 2);
      }
    }
  p.setBrush(QColor(0, 0, 0, 150));
  // The ellipse takes two thirds of the width and the middle third of the height: in a 64 x 64
  // area 42 x 21 pixels at offset (10, 21).
  p.drawEllipse(QRect(shadow + QPoint(shadowSize.width() / 6, shadowSize.height() / 3),
                      QSize(shadowSize.width() * 2 / 3, shadowSize.height() / 3)));
  return img;
}

QImage emoticonSheet(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int y = 0; y + 32 <= h; y += 32)
    for (int x = 1; x + 32 <= w; x += 32) {
      // Row plus column gives a chequered change of mood: an even sum draws the lower half of the
      // mouth's ellipse, a smile, and an odd one the upper half set 8 pixels lower, a frown.
      const int i = y / 32 + x / 32;
      p.setPen(QPen(QColor(60, 40, 0), 1));
      p.setBrush(hsv(50 + i * 13, 200, 255));
      p.drawEllipse(QPoint(x + 16, y + 16), 13, 13);
      p.setBrush(QColor(40, 30, 0));
      p.drawEllipse(QPoint(x + 11, y + 12), 2, 2);
      p.drawEllipse(QPoint(x + 21, y + 12), 2, 2);
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRect(x + 9, y + 10 + (i % 2) * 8, 14, 10), (i % 2 ? 0 : 180) * 16, 180 * 16);
    }
  return img;
}

QImage skillSheet(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int y = 0; y + 32 <= h; y += 32)
    for (int x = 0; x + 32 <= w; x += 32) {
      const QRect c(x, y, 32, 32);
      p.setPen(QPen(QColor(200, 170, 90), 2));
      p.setBrush(hsv((x + y * 3) / 8, 150, 120));
      p.drawRect(c.adjusted(1, 1, -2, -2));
      glow(p, c.center(), 9, hsv((x * 7 + y) / 4, 120, 255));
    }
  return img;
}

QImage softBlobs(int w, int h, int count, int radius, int alpha, unsigned seed) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < count; ++i) {
    // The seed alone settles place and size, so the picture is the same on every run. Radii vary
    // from 0.6 to just under 1.0 of the given one: 72 to about 119.5 for 120.
    seed = seed * 1103515245u + 12345u;
    const double x = (seed >> 8) % static_cast<unsigned>(w), y = (seed >> 4) % static_cast<unsigned>(h);
    const double r = radius * (0.6 + 0.4 * ((seed >> 20) % 100) / 100.0);
    // Drawn three times across each edge so the picture repeats without a seam.
    for (int dx : {-w, 0, w})
      for (int dy : {-h, 0, h}) glow(p, QPointF(x + dx, y + dy), r, QColor(255, 255, 255, alpha));
  }
  return img;
}

QImage lightRays(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QPointF c(w / 2.0, h / 2.0);
  for (int i = 0; i < 12; ++i) {
    QRadialGradient g(c, w / 2.0);
    g.setColorAt(0, QColor(255, 250, 200, 70));
    g.setColorAt(1, QColor(255, 250, 200, 0));
    p.setBrush(g);
    // Twelve wedges of 8 degrees start every 30 degrees, which leaves 22 degrees clear between
    // them.
    p.drawPie(QRectF(0, 0, w, h), i * 30 * 16, 8 * 16);
  }
  return img;
}

// --- Interface pictures ----------------------------------------------------

const QColor PanelFill(52, 44, 36, 235), PanelEdge(150, 115, 60);

// The window sheets: their known regions as framed panels, a button face, the rest a plain panel texture.
QImage windowSheet(int w, int h, const std::vector<QRect>& regions, bool withButton) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.fillRect(img.rect(), QColor(44, 38, 32, 230));
  p.setPen(QPen(QColor(60, 52, 42), 1));
  for (int y = 0; y < h; y += 16) p.drawLine(0, y, w, y);
  // Regions may overlap, and a later one is painted over an earlier one, so the order of the list
  // counts.
  for (const QRect& r : regions) panel(p, r, PanelFill, PanelEdge);
  if (withButton) {
    QLinearGradient g(0, 819, 0, 849);
    g.setColorAt(0, QColor(120, 90, 50));
    g.setColorAt(1, QColor(70, 50, 28));
    p.setPen(QPen(QColor(210, 170, 90), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRect(30, 820, 117, 28), 5, 5);
  }
  return img;
}

// The bag's placeholders of the empty equipment positions: ten pictures along row 480, at the x each
// position's placeholder is taken from; the rest of the row belongs to the windows drawn over it (the shop).
void equipmentPlaceholders(QImage& sheet) {
  // Paints into the finished window sheet, so it has to run after windowSheet() has filled the
  // background and the regions.
  QPainter p(&sheet);
  for (int x = 0; x <= 288; x += 32) panel(p, QRect(x, 480, 32, 32), QColor(30, 26, 22, 220), QColor(90, 75, 50));
}

// The HUD's status frame (drawn from (1, 371) at the screen's (0, 10)) is open where the portrait lies, at the
// screen's (15, 28), 48 x 48, with a rim around it.
void statusFrameWindow(QImage& sheet) {
  QPainter p(&sheet);
  // The portrait is (15, 18) from the frame's corner, as the screen's (15, 28) less (0, 10). Added
  // to the frame's place on the sheet, (1, 371), this gives (16, 389).
  const QRect portrait(1 + 15, 371 + 18, 48, 48);
  p.setPen(QPen(PanelEdge, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(portrait.adjusted(-2, -2, 1, 1));
  // Painting a transparent colour the normal way would change nothing; the clear mode erases what
  // is there. It comes after the rim, so rim pixels that reach inwards are erased as well.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(portrait, Qt::transparent);
}

QImage framedPanel(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  panel(p, img.rect(), PanelFill, PanelEdge);
  return img;
}

// The menu panel: a frame open at the bottom (the bottom edge is its own piece from row 488).
QImage loginPanel(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The part above 488 and the part from there to 588 are separate pieces that meet without a
  // border line, so they can be drawn one below the other.
  p.fillRect(QRect(0, 0, w, 488), QColor(30, 34, 48, 225));
  p.fillRect(QRect(0, 0, w, 6), PanelEdge);
  p.fillRect(QRect(0, 0, 6, 488), PanelEdge);
  p.fillRect(QRect(w - 6, 0, 6, 488), PanelEdge);
  p.fillRect(QRect(0, 488, w, 94), QColor(30, 34, 48, 225));
  p.fillRect(QRect(0, 488, 6, 100), PanelEdge);
  p.fillRect(QRect(w - 6, 488, 6, 100), PanelEdge);
  p.fillRect(QRect(0, 582, w, 6), PanelEdge);
  p.setPen(QPen(QColor(220, 190, 110), 2));
  p.drawLine(12, 14, w - 12, 14);
  return img;
}

QImage logo(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath text;
  QFont font("DejaVu Serif", 64, QFont::Bold);
  text.addText(0, 0, font, "Tarvolis");
  // The text is first laid out at the origin and then moved by the centre of its real outline, so
  // it stays centred whichever font is found.
  const QRectF box = text.boundingRect();
  text.translate(w / 2.0 - box.center().x(), h / 2.0 - box.center().y());
  p.setPen(QPen(QColor(60, 30, 0), 4));
  QLinearGradient g(0, h / 2.0 - 40, 0, h / 2.0 + 40);
  g.setColorAt(0, QColor(255, 230, 140));
  g.setColorAt(1, QColor(200, 130, 30));
  p.setBrush(g);
  p.drawPath(text);
  p.setPen(QPen(QColor(220, 180, 80), 3));
  p.drawLine(60, h - 40, w - 60, h - 40);
  return img;
}

// A horizon that repeats after the picture's width: heights from whole-period sines.
QImage parallax(int w, int h, bool far) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (far) {
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(40, 70, 130));
    sky.setColorAt(1, QColor(150, 180, 220));
    p.fillRect(img.rect(), sky);
  }
  QPolygonF ridge;
  ridge << QPointF(0, h);
  for (int x = 0; x <= w; x += 4) {
    // t covers one full turn over the width and is multiplied by whole numbers, so every sine ends
    // where it began and the left and right edges meet at the same height. A factor such as 2.5
    // would leave a step. Whole steps of 4 reach the right edge when the width is a multiple of 4.
    const double t = 2 * Pi * x / w;
    const double y = far ? h * 0.55 + 50 * std::sin(3 * t) + 25 * std::sin(7 * t + 1)
                         : h * 0.72 + 30 * std::sin(5 * t + 2) + 15 * std::sin(11 * t);
    ridge << QPointF(x, y);
  }
  // Closes the outline along the bottom, so the fill covers everything below the ridge. The near
  // picture has no sky and stays clear above it.
  ridge << QPointF(w, h);
  p.setPen(Qt::NoPen);
  p.setBrush(far ? QColor(70, 80, 120) : QColor(40, 90, 50, 235));
  p.drawPolygon(ridge);
  return img;
}

// The bottom bar's five buttons, each filling the area the pointer lights it in (the screen's exclusive bounds
// less the bar's top at y 605), with a small picture and its word.
enum class BarIcon { Scroll, Banner, Sack, Coin, Tick };
// face is in the bar sheet's own pixels, not the screen's. The word is drawn through fromUtf8(),
// so this source has to stay UTF-8 for the letters outside ASCII.
struct BarButton {
  QRect face;
  BarIcon icon;
  const char* word;  // UTF-8
};
const BarButton BarButtons[] = {
    {QRect(733, 723 - 605, 21, 22), BarIcon::Scroll, "Misje"},   // the quest log
    {QRect(761, 723 - 605, 21, 22), BarIcon::Banner, "Gildia"},  // the guild window
    {QRect(789, 723 - 605, 21, 22), BarIcon::Sack, "Torba"},     // the bag
    {QRect(815, 710 - 605, 70, 19), BarIcon::Coin, "Premium"},   // the premium shop
    {QRect(815, 739 - 605, 70, 19), BarIcon::Tick, "Głosuj"},    // the vote window
};

// Shapes are set out from the sides of r, so the same picture serves both icon sizes, 13 x 10 and
// 13 x 13.
void barIcon(QPainter& p, const QRect& r, BarIcon icon) {
  p.setPen(QPen(QColor(40, 28, 14), 1));
  switch (icon) {
    case BarIcon::Scroll:
      p.setBrush(QColor(235, 215, 160));
      p.drawRect(r.adjusted(2, 1, -2, -1));
      p.setBrush(QColor(180, 140, 80));
      p.drawRect(QRect(r.left(), r.top(), r.width(), 2));
      p.drawRect(QRect(r.left(), r.bottom() - 1, r.width(), 2));
      p.setPen(QPen(QColor(120, 90, 50), 1));
      for (int y = r.top() + 4; y < r.bottom() - 2; y += 2) p.drawLine(r.left() + 4, y, r.right() - 4, y);
      return;
    case BarIcon::Banner: {
      p.setBrush(QColor(60, 90, 190));
      const QPolygon flag({r.topLeft() + QPoint(2, 0), r.topRight() + QPoint(-2, 0), r.bottomRight() + QPoint(-2, -3),
                           QPoint(r.center().x(), r.bottom()), r.bottomLeft() + QPoint(2, -3)});
      p.drawPolygon(flag);
      p.setPen(QPen(QColor(240, 200, 70), 2));
      p.drawLine(r.center().x(), r.top() + 2, r.center().x(), r.bottom() - 3);
      p.drawLine(r.left() + 5, r.top() + 4, r.right() - 5, r.top() + 4);
      return;
    }
    case BarIcon::Sack:
      p.setBrush(QColor(150, 100, 50));
      p.drawRoundedRect(r.adjusted(1, 2, -1, 0), 3, 3);
      p.setBrush(QColor(110, 70, 35));
      p.drawRect(QRect(r.left() + 2, r.top() + 2, r.width() - 4, 4));
      p.setBrush(QColor(230, 200, 90));
      p.drawRect(QRect(r.center().x() - 1, r.top() + 5, 3, 3));
      return;
    case BarIcon::Coin:
      p.setBrush(QColor(250, 205, 60));
      p.drawEllipse(r.adjusted(0, 0, -1, -1));
      p.setPen(QPen(QColor(150, 100, 20), 1));
      p.drawEllipse(r.adjusted(3, 3, -4, -4));
      return;
    case BarIcon::Tick:
      p.setBrush(QColor(235, 235, 225));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.setPen(QPen(QColor(30, 150, 40), 2));
      p.drawLine(r.left() + 2, r.center().y(), r.center().x() - 1, r.bottom() - 2);
      p.drawLine(r.center().x() - 1, r.bottom() - 2, r.right() - 1, r.top() + 1);
      return;
  }
}

void barButton(QPainter& p, const BarButton& b) {
  const QRect& f = b.face;
  QLinearGradient g(f.topLeft(), f.bottomLeft());
  g.setColorAt(0, QColor(120, 92, 52));
  g.setColorAt(1, QColor(64, 46, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(215, 175, 95));
  p.drawRect(f);
  p.setBrush(g);
  p.drawRect(f.adjusted(1, 1, -1, -1));
  QFont font("DejaVu Sans Condensed");
  font.setBold(true);
  // The 70 x 19 buttons count as wide, since 70 is more than 38; the 21 x 22 ones do not. The
  // choice sets the icon's place, the text area and the font size together.
  const bool wide = f.width() > f.height() * 2;
  // The small buttons: the picture above the word; the wide ones: the picture left of it.
  const QRect icon = wide ? QRect(f.left() + 4, f.top() + 3, 13, 13) : QRect(f.left() + 4, f.top() + 2, 13, 10);
  const QRect text = wide ? f.adjusted(18, 1, -2, -1) : QRect(f.left() + 1, f.top() + 12, f.width() - 2, 9);
  font.setPixelSize(wide ? 11 : 7);
  barIcon(p, icon, b.icon);
  p.setFont(font);
  p.setPen(QColor(255, 240, 200));
  p.drawText(text, Qt::AlignCenter, QString::fromUtf8(b.word));
}

// The bottom bar, drawn with its top at the screen's y 605 and the in-game windows' origin at (113, 94): clear
// above the screen's y 704, where the chat panel and the emoticon window lie; the nine skill-bar slots (32 x 32
// at the screen's x 60 i + 108, y 715) dark inside, since their icons are drawn over the bar; the five buttons.
QImage bottomBar(int w, int h) {
  // Screen positions less the bar's top: the visible part starts at row 99 and the slots at row
  // 110.
  constexpr int Top = 704 - 605, SlotY = 715 - 605;
  QImage img = blank(w, h);
  QPainter p(&img);
  panel(p, QRect(0, Top, w, h - Top), PanelFill, PanelEdge);
  for (int i = 1; i <= 9; ++i) {
    // The slots run from x 168 for i = 1 to x 648 for i = 9, 60 apart.
    const QRect s(60 * i + 108, SlotY, 32, 32);
    panel(p, s.adjusted(-3, -3, 3, 3), QColor(25, 22, 18, 230), QColor(110, 90, 55));
    // An opaque fill over the translucent frame, so that what lies behind the bar does not shine
    // through an empty slot.
    p.fillRect(s, QColor(14, 12, 10));
  }
  p.setRenderHint(QPainter::Antialiasing);
  for (const BarButton& b : BarButtons) barButton(p, b);
  return img;
}

// The arrows in flight, as the game and the arrow editor show them: a 32 x 32 cell per arrow picture and
// direction (down, up, right, left), picture n in the row at y 32 n.
QImage arrowSheet(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int row = 0; row * 32 + 32 <= h; ++row)
    for (int d = 0; d < 4 && d * 32 + 32 <= w; ++d) {
      const QPointF m(d * 32 + 16, row * 32 + 16);
      const QPointF along = d == 0 ? QPointF(0, 1) : d == 1 ? QPointF(0, -1) : d == 2 ? QPointF(1, 0) : QPointF(-1, 0);
      // along points the way the arrow flies and side is perpendicular to it, so one set of
      // lengths draws all four directions. For d = 2 they are (1, 0) and (0, -1). The tip lies 13
      // pixels from the centre and the feathers end 13 behind it, within the cell's 16.
      const QPointF side(along.y(), -along.x());
      p.setPen(QPen(hsv(30 + row * 37, 120, 170), 3));
      p.drawLine(m - along * 11, m + along * 8);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(210, 210, 220));
      p.drawPolygon(QPolygonF({m + along * 13, m + along * 6 + side * 5, m + along * 6 - side * 5}));
      p.setBrush(hsv(row * 37, 200, 230));
      p.drawPolygon(QPolygonF({m - along * 8, m - along * 13 + side * 5, m - along * 13 - side * 5}));
    }
  return img;
}

QImage lines(int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  // Two of every four rows are tinted, the other two stay clear.
  for (int y = 0; y < h; y += 4) p.fillRect(QRect(0, y, w, 2), QColor(255, 255, 255, 60));
  return img;
}

// Reads the digits that follow the last backslash and stops at the first other character: "11.kvx"
// gives 11 and "10a.png" gives 10. This is how a sheet whose slot belongs to another one still
// gets its own look.
int sheetOfTileFile(const std::string& file) {
  const auto slash = file.find_last_of('\\');
  return std::atoi(file.c_str() + slash + 1);
}

}  // namespace

// The list is built once, on the first call; the language lets just one thread do so while others
// wait. Callers may keep references, as it does not change afterwards.
const std::vector<SamplePicture>& samplePictures() {
  static const std::vector<SamplePicture> pictures = [] {
    std::vector<SamplePicture> all;
    for (const render::TextureCatalogueRow& row : render::textureCatalogue()) {
      if (!row.file) continue;
      // One catalogue row can stand for a run of slots, which becomes one picture per slot with a
      // file name of its own.
      for (int slot = row.first; slot <= row.last; ++slot) {
        SamplePicture pic{render::catalogueFile(row, slot), slot, row.width, row.height,
                          row.how == render::TextureLoad::Packed};
        // For packed pictures the row's size is not used. The tile range and the 281 to 288 range
        // are tested first, then packedSizes(), then the 256 x 256 fallback, and the first match
        // wins.
        if (pic.packed) {
          const auto size = slot >= 101 && slot <= 112   ? std::pair{512, 2048}
                            : slot >= 281 && slot <= 288 ? std::pair{512, 1024}
                            : packedSizes().count(slot)  ? packedSizes().at(slot)
                                                         : std::pair{256, 256};
          pic.width = size.first;
          pic.height = size.second;
        } else if (pic.width == 0) {
          pic.width = 256;  // the one picture loaded at its own size
          pic.height = 32;
        }
        all.push_back(pic);
      }
    }
    // Slots go from 400 up, and paintSamplePicture() subtracts 400 again to get picture 0 for file
    // 1.
    for (int n = 1; n <= WornItemSheets; ++n)
      all.push_back({"\\gfx\\items\\" + std::to_string(n) + ".kvx", 399 + n, 2048, 512, true});
    return all;
  }();
  return pictures;
}

const std::vector<SamplePicture>& editorPictures() {
  static const std::vector<SamplePicture> pictures = [] {
    std::vector<SamplePicture> all;
    for (const SamplePicture& pic : samplePictures()) {
      // The map editor's tile sheets, the NPC and spawn editors' figures, the spell editor's
      // spells, the item editor's icons and the arrow editor's arrows.
      const int s = pic.slot;
      if (!((s >= 101 && s <= 112) || (s >= 281 && s <= 288) || s == 30 || (s >= 32 && s <= 35) || s == 66 || s == 67 ||
            s == 291 || s == 5))
        continue;
      SamplePicture copy = pic;
      // from is the second backslash, so the top folder is replaced and the rest kept. In the
      // example from is 4 and dot is 13, which cuts out "\tiles\11" and gives
      // "\GFXDecrypt\tiles\11.png".
      const size_t from = pic.file.find('\\', 1), dot = pic.file.rfind('.');  // "\GFX\tiles\11.kvx"
      copy.file = "\\GFXDecrypt" + pic.file.substr(from, dot - from) + ".png";
      // The copy is a plain PNG; with the flag left on, its bytes would be swapped on writing.
      copy.packed = false;
      all.push_back(copy);
    }
    // The lights mode's palette, a sheet the game never loads (drawn as the sheet its name gives).
    all.push_back({"\\GFXDecrypt\\tiles\\10a.png", 101, 512, 2048, false});
    // The item editor's pages 2 to 5 after items1 (slot 291): no texture slot loads them.
    for (int page = 2; page <= ItemPages; ++page)
      all.push_back({"\\GFXDecrypt\\Items" + std::to_string(page) + ".png", -page, 512, 2048, false});
    return all;
  }();
  return pictures;
}

// Ranges are tested before single slots, and a slot with no painter of its own gets a framed
// panel, so every catalogued picture has some content. For the item pages slot -2 gives first row
// 64 and slot -5 gives 256. The returned image always has exactly the entry's width and height.
QImage paintSamplePicture(const SamplePicture& pic) {
  const int w = pic.width, h = pic.height, s = pic.slot;
  QImage img;
  if (s >= -ItemPages && s <= -2)
    img = iconSheet(w, h, 6, (-s - 1) * ItemPageRows);
  else if (s >= 101 && s <= 112)
    img = tileSheet(sheetOfTileFile(pic.file), w, h);
  else if (s >= 281 && s <= 288)
    img = npcSheet(w, h, 32, 64, QPoint(447, 1), QSize(64, 32));
  else if (s >= 400)
    img = wornItemSheet(s - 400, w, h);
  else if (s >= 32 && s <= 35)
    img = glowGrid(w, h, 96, s * 40);
  else if (s == 66 || s == 67)
    img = glowGrid(w, h, 192, s * 40);
  else {
    switch (s) {
      case 4: img = effectsSheet(w, h); break;
      case 5: img = arrowSheet(w, h); break;
      case 20: img = softBlobs(w, h, 14, 120, 110, 7); break;
      case 21: img = softBlobs(w, h, 9, 90, 200, 19); break;
      case 22: img = bottomBar(w, h); break;
      case 23: img = lines(w, h); break;
      case 30: img = npcSheet(w, h, 64, 64, QPoint(0, 960), QSize(64, 64)); break;
      case 31: img = glowGrid(w, h, 32, 20); break;
      case 36: img = emoticonSheet(w, h); break;
      case 37:
        img = windowSheet(w, h,
                          {{1, 1, 188, 350},
                           {192, 0, 190, 280},
                           {188, 290, 145, 60},
                           {1, 371, 276, 82},
                           {350, 380, 345, 423},
                           // The skill window's, then the crafting window's, which lies over its top left.
                           {382, 0, 285, 310},
                           {369, 0, 257, 281}},
                          true);
        // Both calls change the finished sheet in place, and the portrait opening would be painted
        // shut if the regions came after it.
        statusFrameWindow(img);
        equipmentPlaceholders(img);
        break;
      case 65: img = windowSheet(w, h, {{1, 1, 285, 490}, {284, 2, 436, 453}}, true); break;
      case 68: img = lightRays(w, h); break;
      case 69: img = glowGrid(w, h, 32, 200); break;
      case 113: img = bodySheet(w, h); break;
      case 115:
      case 121: img = hairSheet(w, h); break;
      case 119:
      case 291: img = iconSheet(w, h, 6); break;
      case 120: img = faceSheet(w, h); break;
      case 122: img = accessorySheet(w, h); break;
      case 123: img = parallax(w, h, true); break;
      case 124: img = parallax(w, h, false); break;
      case 125: img = logo(w, h); break;
      case 118: img = loginPanel(w, h); break;
      case 126: img = mountSheet(w, h); break;
      case 155: img = skillSheet(w, h); break;
      default: img = framedPanel(w, h); break;
    }
  }
  // The painters work with premultiplied alpha; PNG stores colours not multiplied, so the
  // conversion happens once here for all of them.
  return img.convertToFormat(QImage::Format_ARGB32);
}

namespace {

std::optional<std::filesystem::path> target(const std::filesystem::path& folder, const SamplePicture& pic) {
  // The catalogue writes names from the program folder with a leading "\".
  return platform::resolveUnder(folder, pic.file.substr(pic.file.find_first_not_of('\\')));
}

bool writeFile(const std::filesystem::path& folder, const std::string& name, const std::string& data,
               std::string& error) {
  const auto file = platform::resolveUnder(folder, name);
  std::error_code ec;
  // The order matters: file is tested before it is dereferenced, and the comma runs
  // create_directories() before reading ec. A folder that exists already is no error.
  if (!file || (std::filesystem::create_directories(file->parent_path(), ec), ec)) {
    error = "cannot make the folder of " + name;
    return false;
  }
  std::ofstream out(*file, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  // Flushing brings out write errors while they can still be reported. A file that could not be
  // opened ends up here too, as the stream stays in its failed state.
  if (!out.flush()) {
    error = "cannot write " + file->string();
    return false;
  }
  return true;
}

constexpr const char* EmoticonSheetFile = "gfx/emoticons.vyq";

}  // namespace

bool writeSamplePicture(const std::filesystem::path& folder, const SamplePicture& pic, std::string& error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoding goes to memory first, because the block swap needs the complete PNG bytes before
  // anything reaches the disk.
  QImageWriter writer(&buffer, "png");
  writer.setQuality(80);  // light compression: the pictures are plain, and the build waits for them
  if (!writer.write(paintSamplePicture(pic))) {
    error = "cannot encode " + pic.file;
    return false;
  }
  std::string data = bytes.toStdString();
  if (pic.packed) render::swapKvxBlocks(data);
  return writeFile(folder, pic.file.substr(pic.file.find_first_not_of('\\')), data, error);
}

// An empty result means failure: no picture in slot 36, a failed BMP encoding or an error kept by
// the packer. The caller turns it into a message.
std::string packedEmoticonSheet() {
  const auto emoticons = std::find_if(samplePictures().begin(), samplePictures().end(),
                                      [](const SamplePicture& pic) { return pic.slot == 36; });
  if (emoticons == samplePictures().end()) return {};
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  // A bitmap has no alpha: the clear background is black, as the editor shows it.
  if (!paintSamplePicture(*emoticons).convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) return {};
  BitmapUtils packer;
  packer.SetByteData(reinterpret_cast<const uint8_t*>(bmp.constData()), static_cast<int32_t>(bmp.size()));
  // Compression has to come before encryption, as encrypted bytes hardly shrink; a reader undoes
  // the two in reverse order. Errors of both steps are looked at together afterwards.
  packer.CompressByteData_ZLib();
  packer.EncryptByteData(settings::GfxPassword);
  if (!packer.failures().empty()) return {};
  // The length is passed along because packed bytes may contain zeros, where a plain C string
  // would end.
  return std::string(reinterpret_cast<const char*>(packer.ByteData()), static_cast<size_t>(packer.ByteDataLen()));
}

// error must be empty on entry: the result is whether it still is at the end, and the first
// failure alone is stored. One failed picture does not stop the others, but it does keep the
// emoticon sheet from being written. With missingOnly existing files are left as they are, even if
// their content is out of date.
bool writeSamplePictures(const std::filesystem::path& folder, std::string& error, bool missingOnly) {
  // The catalogue spells these folders both ways; the client makes them in this form. Made
  // before the pictures, so that no two workers make one folder in two spellings.
  for (const char* name : {"GFX", "GUI", "GFX/tiles", "GFX/items", "GFXDecrypt", "GFXDecrypt/tiles"}) {
    const auto made = platform::resolveUnder(folder, name);
    std::error_code ec;
    // A failure is passed over here, since writeFile() tries again for its own file and reports
    // it.
    if (made) std::filesystem::create_directories(*made, ec);
  }
  // Each picture is painted and written on its own; a few workers keep the build step short.
  std::vector<SamplePicture> pictures;
  for (const auto* list : {&samplePictures(), &editorPictures()})
    for (const SamplePicture& pic : *list) {
      const auto file = target(folder, pic);
      // A name that cannot be resolved stays in the list even with missingOnly, so that the writer
      // reports it instead of leaving it out silently.
      if (!missingOnly || !file || !std::filesystem::exists(*file)) pictures.push_back(pic);
    }
  std::atomic<size_t> next = 0;
  std::mutex failed;
  const auto work = [&] {
    // The atomic counter hands each index to one worker, so no picture is painted twice and a slow
    // one does not hold up the rest. pictures is no longer changed once the workers run.
    for (size_t i = next++; i < pictures.size(); i = next++) {
      // Every picture gets a string of its own, so workers touch the shared error only under the
      // lock.
      std::string reason;
      if (writeSamplePicture(folder, pictures[i], reason)) continue;
      std::lock_guard lock(failed);
      if (error.empty()) error = reason;
    }
  };
  std::vector<std::thread> workers;
  // hardware_concurrency() may return 0 when the number is unknown; the lower bound still starts
  // one worker, the upper one stops at four.
  for (unsigned n = 0; n < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++n) workers.emplace_back(work);
  // After the joins no worker is left to write error, so it can be read below without the lock.
  for (std::thread& t : workers) t.join();
  const auto sheet = platform::resolveUnder(folder, EmoticonSheetFile);
  // The packed sheet is made in addition to slot 36's own picture and is not in either list, so it
  // needs its own test for missingOnly.
  if (error.empty() && (!missingOnly || !sheet || !std::filesystem::exists(*sheet))) {
    const std::string packed = packedEmoticonSheet();
    if (packed.empty())
      error = std::string("cannot pack ") + EmoticonSheetFile;
    else
      writeFile(folder, EmoticonSheetFile, packed, error);
  }
  return error.empty();
}

}  // namespace samples
