/*
 * Builds small pictures in memory, turns them into textures through D3DX8, and compares every
 * texel with what QImage decodes from the same bytes. The cases vary the source pixel format, the
 * file kind, the size asked for and the texture format. The expected image goes through the same
 * conversions as the texture, in the same order: decode, scale, then reduce the colour depth. A
 * truncated picture must give no texture at all.
 */
#include "platform/d3d8.h"
#include "platform/d3dx.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

using namespace platform::d3d;

namespace {

// 5 x 3 texels of every alpha kind, in the file format and pixel format given.
QByteArray file(QImage::Format format, const char* kind) {
  // Column 0 is fully transparent, column 1 has alpha 0x80 and the rest are opaque. The largest
  // channel values are red 4 * 50 + 2 * 7 = 214, green 200 and blue 4 * 2 * 20 = 160, so no
  // channel spills into its neighbour when shifted.
  QImage img(5, 3, QImage::Format_ARGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      img.setPixel(x, y,
                   (x == 0   ? 0u
                    : x == 1 ? 0x80u
                             : 0xFFu)
                           << 24 |
                       static_cast<uint32_t>(x * 50 + y * 7) << 16 | static_cast<uint32_t>(200 - y * 60) << 8 |
                       static_cast<uint32_t>(x * y * 20));
  // Formats without alpha or with few colours lose detail here, before saving, so both decoders
  // start from the same reduced picture.
  img = img.convertToFormat(format);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, kind);
  return bytes;
}

}  // namespace

// Pictures decoded straight into the texture's rows and those decoded apart
// and then copied must give the same texels, at every size and format asked.
TEST(PictureTexture, DecodedIntoItsRowsAsTheDecoderReadsThem) {
  struct Case {
    QImage::Format pixels;
    const char* kind;
    int width, height;  // 0: the picture's own
    uint32_t format;
  } cases[] = {
      {QImage::Format_ARGB32, "PNG", 0, 0, FormatA8R8G8B8},   {QImage::Format_RGB32, "PNG", 0, 0, FormatA8R8G8B8},
      {QImage::Format_Indexed8, "PNG", 0, 0, FormatA8R8G8B8}, {QImage::Format_Grayscale8, "PNG", 0, 0, FormatA8R8G8B8},
      {QImage::Format_ARGB32, "BMP", 0, 0, FormatA8R8G8B8},   {QImage::Format_ARGB32, "PNG", 5, 3, FormatA4R4G4B4},
      {QImage::Format_ARGB32, "PNG", 10, 6, FormatA8R8G8B8},  {QImage::Format_ARGB32, "PNG", 5, 0, FormatA8R8G8B8},
  };
  Device device(0, PresentParameters{});
  D3DX8 d3dx;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.pixels) + " " + std::to_string(c.width));
    const QByteArray bytes = file(c.pixels, c.kind);
    TexturePtr t =
        d3dx.CreateTextureFromFileInMemoryEx(device, bytes.constData(), bytes.size(), c.width, c.height, D3dxDefault, 0,
                                             c.format, PoolManaged, FilterPoint, FilterPoint, 0);
    ASSERT_TRUE(t);
    QImage want;
    ASSERT_TRUE(want.loadFromData(bytes));
    want = want.convertToFormat(QImage::Format_ARGB32);
    // Only the 10 x 6 row is scaled. QImage::scaled takes the nearest pixel by default, which is
    // what FilterPoint has to match. The row with width 5 and height 0 expects the picture's own 3
    // rows.
    if (c.width && c.width != 5) want = want.scaled(c.width, c.height).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(t->width(), want.width());
    ASSERT_EQ(t->height(), want.height());
    EXPECT_EQ(t->format(), c.format);
    for (int y = 0; y < want.height(); ++y)
      for (int x = 0; x < want.width(); ++x) {
        uint32_t p = want.pixel(x, y);
        // Four bits a channel are widened by repeating the nibble: alpha 0x80 becomes 0x80 | 0x08
        // = 0x88, and 0xFF stays 0xFF.
        if (c.format == FormatA4R4G4B4) p = (p & 0xF0F0F0F0u) | (p & 0xF0F0F0F0u) >> 4;
        ASSERT_EQ(t->pixel(x, y), p) << x << "," << y;
      }
  }
  // A PNG signature and header chunk take 33 bytes, so 40 bytes still look like a PNG but hold no
  // pixel data.
  const QByteArray broken = file(QImage::Format_ARGB32, "PNG").left(40);
  EXPECT_FALSE(d3dx.CreateTextureFromFileInMemoryEx(device, broken.constData(), broken.size(), 0, 0, D3dxDefault, 0,
                                                    FormatA8R8G8B8, PoolManaged, FilterPoint, FilterPoint, 0));
}
