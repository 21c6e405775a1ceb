/*
 * Turns rectangles given in screen pixels into four vertices and submits them to Direct3D as a
 * two-triangle strip. The build functions only write the shared QuadVertices array; the draw
 * functions build, add a record to the list if one is set, and then submit, so each draw
 * overwrites the vertices of the one before. No texture is chosen here: a quad shows whatever
 * BindTexture last left on stage 0, so callers bind first. Without a device the vertices and
 * records are still made and only the submission is left out.
 */
#include "render/modQuads.h"

#include "platform/text.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"

#include <cmath>

std::array<TLVertex, 4> QuadVertices{};

namespace {
// Every quad packs its colour: inline here, where bytes need no masking.
[[gnu::always_inline]] inline uint32_t packBytes(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

}  // namespace

int32_t PackArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
  // Callers pass bytes; anything wider keeps its low byte instead of spilling into the next channel.
  uint32_t v = (uint32_t(alpha) & 0xFF) << 24 | (uint32_t(red) & 0xFF) << 16 | (uint32_t(green) & 0xFF) << 8 |
               (uint32_t(blue) & 0xFF);
  // The bytes are joined unsigned because an alpha of 128 or more reaches the sign bit. Opaque
  // black, 0xFF000000, therefore comes out as -16777216, and callers cast it back to uint32_t for
  // a vertex.
  return static_cast<int32_t>(v);
}

int32_t D3DColorRGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  return PackArgb(alpha, red, green, blue);
}

int32_t ColorIndexToARGB(int32_t index) {
  static constexpr std::array<std::array<uint8_t, 3>, 16> Table{{{0, 0, 0},
                                                                 {0, 0, 255},
                                                                 {0, 255, 0},
                                                                 {255, 255, 0},
                                                                 {190, 0, 0},
                                                                 {0, 255, 255},
                                                                 {255, 0, 255},
                                                                 {100, 100, 100},
                                                                 {50, 50, 50},
                                                                 {100, 100, 255},
                                                                 {100, 255, 100},
                                                                 {255, 100, 255},
                                                                 {255, 0, 0},
                                                                 {255, 0, 100},
                                                                 {255, 255, 0},
                                                                 {255, 255, 255}}};
  if (index < 0 || index > 15) return 0;
  // Index 4, for example, reads 190, 0, 0 and gives 0xFFBE0000. The range test above must come
  // first, since the array access itself checks nothing.
  const auto& c = Table[static_cast<size_t>(index)];
  return PackArgb(255, c[0], c[1], c[2]);
}

TLVertex MakeTLVertex(float x, float y, float z, float rhw, uint32_t color, uint32_t specular, float tu, float tv) {
  return TLVertex{x, y, z, rhw, color, specular, tu, tv};
}

void BuildColorQuad(float x, float y, int16_t w, int16_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  uint32_t color = static_cast<uint32_t>(PackArgb(a, r, g, b));
  // All four corners carry texture coordinate 0, 0. With a texture still bound the whole quad
  // would take its colour from that one corner, so a flat colour needs slot 0 bound.
  QuadVertices[0] = MakeTLVertex(x, y, 0, 1.0f, color, 0, 0, 0);
  QuadVertices[1] = MakeTLVertex(x + w, y, 0, 1.0f, color, 0, 0, 0);
  QuadVertices[2] = MakeTLVertex(x, y + h, 0, 1.0f, color, 0, 0, 0);
  QuadVertices[3] = MakeTLVertex(x + w, y + h, 0, 1.0f, color, 0, 0, 0);
}

void BuildTexturedQuad(float x, float y, int16_t w, int16_t h, float srcX, float srcY, float srcW, float srcH,
                       uint8_t a, uint8_t r, uint8_t g, uint8_t b, int32_t texW, int32_t texH, int32_t angle) {
  // Source pixels become fractions of the texture: 64 of 1024 is 0.0625. The texture size must not
  // be 0. Nothing is clamped, so scrolling callers may pass negative or oversized offsets, and the
  // sampler's address mode decides what they show.
  float uLeft = srcX / float(texW);
  float vTop = srcY / float(texH);
  float uRight = (srcX + srcW) / float(texW);
  float vBottom = (srcY + srcH) / float(texH);
  const uint32_t color = packBytes(a, r, g, b);
  const float right = x + w, bottom = y + h;
  QuadVertices[0] = TLVertex{x, y, 0, 1.0f, color, 0, uLeft, vTop};
  QuadVertices[1] = TLVertex{right, y, 0, 1.0f, color, 0, uRight, vTop};
  QuadVertices[2] = TLVertex{x, bottom, 0, 1.0f, color, 0, uLeft, vBottom};
  QuadVertices[3] = TLVertex{right, bottom, 0, 1.0f, color, 0, uRight, vBottom};
  if (angle == 0) return;
  // The factor turns degrees into radians. As Y grows downwards, a positive angle turns clockwise:
  // at 90 degrees the top-left corner of a 32 by 32 quad at 0, 0 has dx = dy = -16 and lands at
  // 32, 0, the old top-right.
  double s = std::sin(angle * 0.017453292), c = std::cos(angle * 0.017453292);
  // Turned about the centre of the square the callers draw.
  double half = platform::roundHalfEven(w / 2.0);
  for (TLVertex& v : QuadVertices) {
    // Both distances are taken before either coordinate is written, because the new Y needs the
    // old X too. The same half, from the width, serves both axes.
    double dx = v.X - x - half, dy = v.Y - y - half;
    v.X = static_cast<float>(dx * c - dy * s + x + half);
    v.Y = static_cast<float>(dx * s + dy * c + y + half);
  }
}

namespace {
std::vector<render::DrawnQuad>* recorded = nullptr;

void drawQuadVertices() {
  if (D3DDevice)
    D3DDevice->DrawPrimitiveUP(platform::d3d::PrimitiveTriangleStrip, 2, QuadVertices.data(), sizeof(TLVertex));
}
}  // namespace

void DrawColorRect(float x, float y, int16_t w, int16_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  BuildColorQuad(x, y, w, h, a, r, g, b);
  // Recorded ahead of the device test in drawQuadVertices, so a list fills even without a device.
  // The values are positional and must follow the member order of DrawnQuad.
  if (recorded) recorded->push_back({CurrentTexture, x, y, w, h, 0, 0, 0, 0, PackArgb(a, r, g, b), 0, 0, 0, false});
  drawQuadVertices();
}

void DrawTexturedQuad(float x, float y, int16_t w, int16_t h, float srcX, float srcY, float srcW, float srcH, uint8_t a,
                      uint8_t r, uint8_t g, uint8_t b, int32_t texW, int32_t texH, int32_t angle) {
  // The far texture edge addresses the last texel of the rectangle, not the one beyond it.
  BuildTexturedQuad(x, y, w, h, srcX, srcY, srcW - 1, srcH - 1, a, r, g, b, texW, texH, angle);
  // The record keeps the source size as passed, while the vertices use one pixel less: 32 pixels
  // from 64 are recorded as 32 but end at 95.
  if (recorded)
    recorded->push_back(
        {CurrentTexture, x, y, w, h, srcX, srcY, srcW, srcH, PackArgb(a, r, g, b), texW, texH, angle, true});
  drawQuadVertices();
}

// The fill goes first so that the translucent edges blend over it, dark at the top and left, light
// at the bottom and right. The light strips start at x + w and y + h, just outside the fill: a 10
// wide box at 0 fills columns 0 to 9 and has its right edge in column 10.
void DrawBevelBox(float x, float y, int16_t w, int16_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  DrawColorRect(x, y, w, h, a, r, g, b);
  DrawColorRect(x, y, 1, h, 100, 0, 0, 0);
  DrawColorRect(x, y, w, 1, 100, 0, 0, 0);
  DrawColorRect(x + w, y, 1, h, 100, 255, 255, 255);
  DrawColorRect(x, y + h, w, 1, 100, 255, 255, 255);
}

namespace render {
// The list stays the caller's and must outlive the recording; passing null ends it.
void recordQuads(std::vector<DrawnQuad>* into) { recorded = into; }
}  // namespace render
