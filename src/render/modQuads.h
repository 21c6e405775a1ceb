// Every picture, bar and panel on the game screen is one quad of two
// triangles drawn from QuadVertices.
#pragma once

#include <array>
#include <cstdint>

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

// alpha << 24 | red << 16 | green << 8 | blue, as a signed 32-bit value.
int32_t PackArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue);
// The automation library's colour function: the same 0xAARRGGBB value from
// red, green, blue and alpha in that order, as the text routines and windows
// make their ready colours.
int32_t D3DColorRGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha);

TLVertex MakeTLVertex(float x, float y, float z, float rhw, uint32_t color, uint32_t specular, float tu, float tv);

void BuildColorQuad(float x, float y, int16_t w, int16_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b);
void BuildTexturedQuad(float x, float y, int16_t w, int16_t h, float srcX, float srcY, float srcW, float srcH,
                       uint8_t a, uint8_t r, uint8_t g, uint8_t b, int32_t texW, int32_t texH, int32_t angle);

void DrawColorRect(float x, float y, int16_t w, int16_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b);
void DrawTexturedQuad(float x, float y, int16_t w, int16_t h, float srcX, float srcY, float srcW, float srcH, uint8_t a,
                      uint8_t r, uint8_t g, uint8_t b, int32_t texW, int32_t texH, int32_t angle);
// A filled rectangle with a one-pixel sunken edge.
void DrawBevelBox(float x, float y, int16_t w, int16_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b);
