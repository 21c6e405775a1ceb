// Every picture, bar and panel on the game screen is one quad of two
// triangles drawn from QuadVertices.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct TLVertex {
  float X;
  float Y;
  float Z;
  float Rhw;
  uint32_t Color;
  uint32_t Specular;
  float TU;
  float TV;
};
static_assert(sizeof(TLVertex) == 32);

// 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right: a two-triangle strip.
extern std::array<TLVertex, 4> QuadVertices;

// alpha << 24 | red << 16 | green << 8 | blue, as a signed 32-bit value. A game
// utility, in render since the quads use it.
int32_t PackArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue);
// The automation library's colour function: the same 0xAARRGGBB value from
// red, green, blue and alpha in that order, as the text routines and windows
// make their ready colours.
int32_t D3DColorRGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha);

// Colour 0 to 15 of the game's 16-colour table (the chat colour numbers) as
// packed ARGB with alpha 255; any other index gives 0, transparent black. The
// chat packets' table, in render since the screen messages and the scripted
// windows' labels are drawn with it.
int32_t ColorIndexToARGB(int32_t index);

TLVertex MakeTLVertex(float x, float y, float z, float rhw, uint32_t color, uint32_t specular, float tu, float tv);

void BuildColorQuad(float x, float y, int16_t w, int16_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b);
void BuildTexturedQuad(float x, float y, int16_t w, int16_t h, float srcX, float srcY, float srcW, float srcH,
                       uint8_t a, uint8_t r, uint8_t g, uint8_t b, int32_t texW, int32_t texH, int32_t angle);

void DrawColorRect(float x, float y, int16_t w, int16_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b);
void DrawTexturedQuad(float x, float y, int16_t w, int16_t h, float srcX, float srcY, float srcW, float srcH, uint8_t a,
                      uint8_t r, uint8_t g, uint8_t b, int32_t texW, int32_t texH, int32_t angle);
// DrawTexturedQuad's parameters by name, in their order, with the values most
// pictures use: DrawTexturedQuad(QuadArgs{.X = x, .Y = y, .W = 32, .H = 32, .SrcX = 64, .SrcW = 32, .SrcH = 32}).
struct QuadArgs {
  float X = 0;  // destination, screen pixels
  float Y = 0;
  int16_t W = 0;
  int16_t H = 0;
  float SrcX = 0;  // source rectangle, pixels of the bound texture
  float SrcY = 0;
  float SrcW = 0;  // its far edge addresses the last texel inside it
  float SrcH = 0;
  uint8_t Alpha = 255;  // the colour each texel is multiplied by
  uint8_t Red = 255;
  uint8_t Green = 255;
  uint8_t Blue = 255;
  int32_t TexW = 1024;  // the size the source pixels are divided by, most sheets' size
  int32_t TexH = 1024;
  int32_t Angle = 0;  // degrees, about the centre of the W-wide square
};
// Inline: a loop of many quads ends up calling the positional form directly.
inline void DrawTexturedQuad(const QuadArgs& q) {
  DrawTexturedQuad(q.X, q.Y, q.W, q.H, q.SrcX, q.SrcY, q.SrcW, q.SrcH, q.Alpha, q.Red, q.Green, q.Blue, q.TexW, q.TexH,
                   q.Angle);
}
// A filled rectangle with a one-pixel sunken edge.
void DrawBevelBox(float x, float y, int16_t w, int16_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b);

namespace render {

// One quad as its caller asked for it: the bound slot (0 for a plain
// rectangle), destination, source as passed, colour and texture size.
struct DrawnQuad {
  int32_t slot = 0;
  float x = 0, y = 0;
  int w = 0, h = 0;
  float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  int32_t argb = 0;
  int32_t texW = 0, texH = 0, angle = 0;
  bool textured = false;
};
// Tests: while a list is set, every quad drawn is also added to it.
void recordQuads(std::vector<DrawnQuad>* into);

}  // namespace render
