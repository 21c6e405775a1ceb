// The rasterizer behind Device::DrawPrimitiveUP. Pixel centres lie on whole
// coordinates; edges are snapped to 1/256 pixel and filled by the top-left
// rule, so quads that share an edge cover each pixel once.
#pragma once

#include "platform/d3d8.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::d3d::raster {

struct Vertex {
  float x, y, z, rhw;
  uint32_t diffuse, specular;
  float u, v;
};
static_assert(sizeof(Vertex) == VertexStride);

class Recording;

struct Target {
  uint32_t* pixels;
  int width;
  int height;
  // When set, draws are kept here and drawn later by Recording::replay.
  Recording* recording = nullptr;
  int bandTop = 0;
  int bandBottom = 1 << 30;
  // Columns clipLeft to clipRight - 1 only (replay: the parts of a band that changed).
  int clipLeft = 0;
  int clipRight = 1 << 30;
  // What the pixels hold, as their owner knows it: a number it renews
  // whenever anything but a replay may have written them; 0 unknown. A
  // replay leaves alone a band whose draws are those of the last replay
  // into these pixels under the same number.
  uint64_t contents = 0;
};

// Draws kept for one frame and drawn band by band, so that a band of the
// buffer stays in the cache while every quad over it is drawn. Each pixel
// sees the same operations in the same order, so the result is identical.
class Recording {
 public:
  Recording();
  ~Recording();
  bool empty() const;
  void discard();                     // forgets the draws without drawing them
  void replay(const Target& target);  // and forgets the draws
  // Where the pixels of the last replay can differ from the replay's before
  // it (in these or other pixels, a double-buffered window's other one):
  // null when that is not known; else rectangles, none when nothing changed.
  const std::vector<PixelRect>* changedSinceReplayBefore() const;
  // Only what replay does first, setting the kept calls up (on the workers),
  // then forgets them: the set-up's cost alone (bench).
  void setUpOnly(const Target& target);

  struct Impl;
  std::unique_ptr<Impl> impl;
};

struct States {
  const DeviceTexture* texture = nullptr;  // none samples as a white texel
  uint32_t colorOp = OpModulate;
  uint32_t alphaOp = OpSelectArg1;
  bool blendEnabled = false;
  uint32_t srcBlend = BlendOne;
  uint32_t destBlend = BlendZero;
  uint32_t cullMode = CullNone;
  bool generalOnly = false;  // tests: no span shortcuts, quads as two triangles
};

// Every pixel of the target to `color`.
void clearTarget(const Target& target, uint32_t color);
// Two triangles (0, 1, 2) and (1, 2, 3) of a strip.
void drawQuadStrip(const Target& target, const States& states, const Vertex* v);
void drawTriangle(const Target& target, const States& states, const Vertex& a, const Vertex& b, const Vertex& c);

// Rounds to the nearest whole number, halves away from zero, as std::llround
// does; inline, since every vertex is snapped with it.
[[gnu::always_inline]] inline int64_t roundHalfAway(double x) {
  // Below 2^52 the fraction x - trunc(x) is exact.
  if (!(std::fabs(x) < 4503599627370496.0)) return std::llround(x);
  const int64_t whole = static_cast<int64_t>(x);
  const double fraction = x - static_cast<double>(whole);
  return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

// Span kernels, exposed for the tests that hold them against the scalar rule.
void blendOverSpan(uint32_t* dst, const uint32_t* src, int n);
void modulateSpan(uint32_t* dst, const uint32_t* src, int n, uint32_t color);

// Workers that draw a frame's bands side by side (1: all on the calling
// thread); the default is settings::RasterWorkers. The bytes are the same at
// every count and band height.
void setWorkerCount(int workers);
int workerCount();
// A frame whose drawing took one thread less than this (processor time) has the next drawn
// on the calling thread alone; the default is settings::RasterAloneBelowUs
// (tests set 0 to have every frame shared).
void setAloneBelow(std::chrono::nanoseconds work);
// A texture's texels are about to change: workers setting up kept calls
// stop first, and the calls set up already are set up again when drawn.
void beforeTextureEdit();
// Rows of a band, a multiple of 8 (tests change it).
void setBandRows(int rows);
int bandRows();

// The pixel loops' forms: four pixels at a time (and the scalar tails),
// eight where the processor has AVX2, sixteen where it has AVX-512. The
// widest it has is on by default; tests hold each against the others.
enum class KernelForm { Four, Eight, Sixteen };
std::vector<KernelForm> kernelFormsSupported();  // narrowest first
KernelForm kernelForm();
void setKernelForm(KernelForm form);  // one the processor lacks gives the widest it has

}  // namespace platform::d3d::raster
