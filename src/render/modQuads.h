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
