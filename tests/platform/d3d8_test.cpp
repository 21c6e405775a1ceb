#include "platform/d3d8.h"

#include "platform/d3d8_raster.h"
#include "platform/d3d8_raster_internal.h"

#include <gtest/gtest.h>

#include "tarvolis_settings.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace platform::d3d;
using raster::Vertex;

namespace {

constexpr uint32_t Black = 0xFF000000u;

// A small device with the blending the game sets up.
struct Canvas {
  DevicePtr device;
  explicit Canvas(int w = 16, int h = 16, bool gameStates = true) {
    PresentParameters p;
    p.backBufferWidth = w;
    p.backBufferHeight = h;
    p.backBufferFormat = FormatX8R8G8B8;
    p.windowed = 1;
    device = Direct3D().CreateDevice(0, 1, 0, 64, p);
    device->SetVertexShader(FvfTransformedTextured);
    if (gameStates) {
      device->SetRenderState(RsSrcBlend, BlendSrcAlpha);
      device->SetRenderState(RsDestBlend, BlendInvSrcAlpha);
      device->SetRenderState(RsAlphaBlendEnable, 1);
      device->SetRenderState(RsCullMode, CullNone);
      device->SetTextureStageState(0, TssAlphaOp, OpModulate);
    }
    device->Clear(Black);
  }
  // Corners top-left, top-right, bottom-left, bottom-right with their texture coordinates.
  void quad(float x0, float y0, float x1, float y1, uint32_t color, float u0 = 0, float v0 = 0, float u1 = 1,
            float v1 = 1) {
    Vertex v[4] = {{x0, y0, 0, 1, color, 0, u0, v0},
                   {x1, y0, 0, 1, color, 0, u1, v0},
                   {x0, y1, 0, 1, color, 0, u0, v1},
                   {x1, y1, 0, 1, color, 0, u1, v1}};
    device->DrawPrimitiveUP(PrimitiveTriangleStrip, 2, v, sizeof(Vertex));
  }
  void strip(const Vertex* v) { device->DrawPrimitiveUP(PrimitiveTriangleStrip, 2, v, sizeof(Vertex)); }
  uint32_t at(int x, int y) const { return device->pixel(x, y); }
  // The covered rectangle: every pixel that is not the clear colour.
  std::vector<int> bounds() const {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    for (int y = 0; y < device->height(); ++y)
      for (int x = 0; x < device->width(); ++x)
        if (at(x, y) != Black) {
          minX = std::min(minX, x), maxX = std::max(maxX, x);
          minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    return {minX, minY, maxX, maxY};
  }
  int covered() const {
    int n = 0;
    for (int y = 0; y < device->height(); ++y)
      for (int x = 0; x < device->width(); ++x) n += at(x, y) != Black;
    return n;
  }
};

TexturePtr checker4x4() {
  std::vector<uint32_t> px(16);
  for (int i = 0; i < 16; ++i) px[i] = 0xFF000000u | (i * 16 + 15) << 16 | (255 - i * 16) << 8 | 0x40;
  return std::make_shared<DeviceTexture>(4, 4, FormatA8R8G8B8, px.data());
}

// The suites below run every test at each kernel form the processor has:
// four pixels at a time (and the scalar tails), eight with AVX2, sixteen
// with AVX-512.
class AtEveryKernelForm : public testing::TestWithParam<raster::KernelForm> {
 protected:
  void SetUp() override { raster::setKernelForm(GetParam()); }
  void TearDown() override { raster::setKernelForm(raster::kernelFormsSupported().back()); }
};
std::string formName(const testing::TestParamInfo<raster::KernelForm>& info) {
  switch (info.param) {
    case raster::KernelForm::Four: return "FourPixelsAtATime";
    case raster::KernelForm::Eight: return "EightPixelsAtATime";
    case raster::KernelForm::Sixteen: return "SixteenPixelsAtATime";
  }
  return "";
}

// The frame's bands drawn by this many workers, in bands of this many rows.
constexpr int WorkerCounts[] = {1, 2, 4, 8};
struct Workers {
  explicit Workers(int workers, int rows = raster::bandRows()) : rows_(raster::bandRows()) {
    raster::setWorkerCount(workers);
    raster::setBandRows(rows);
    raster::setAloneBelow(std::chrono::nanoseconds(0));  // small frames shared too
  }
  ~Workers() {
    raster::setAloneBelow(std::chrono::microseconds(settings::RasterAloneBelowUs));
    raster::setWorkerCount(settings::RasterWorkers);
    raster::setBandRows(rows_);
  }
  int rows_;
};

// A texture of random texels, a quarter of them clear, the rest of any alpha.
TexturePtr speckledSheet(std::mt19937& rng, int w, int h) {
  std::vector<uint32_t> px(w * h);
  for (auto& p : px) p = (rng() % 4 == 0 ? 0u : rng() & 0xFF) << 24 | (rng() & 0xFFFFFF);
  return std::make_shared<DeviceTexture>(w, h, FormatA8R8G8B8, px.data());
}

// Random opaque texels, n of them.
std::vector<uint32_t> opaqueTexels(std::mt19937& rng, int n) {
  std::vector<uint32_t> px(n);
  for (uint32_t& t : px) t = 0xFF000000u | (rng() & 0xFFFFFF);
  return px;
}

// Turns the corners by `angle` radians about (cx, cy).
void turnAbout(Vertex* v, int n, float cx, float cy, double angle) {
  const double sn = std::sin(angle), cs = std::cos(angle);
  for (int i = 0; i < n; ++i) {
    const double dx = v[i].x - cx, dy = v[i].y - cy;
    v[i].x = float(dx * cs - dy * sn + cx);
    v[i].y = float(dx * sn + dy * cs + cy);
  }
}

class D3dSpanKernels : public AtEveryKernelForm {};
class D3dRasterizer : public AtEveryKernelForm {};
class D3dDevice : public AtEveryKernelForm {};
INSTANTIATE_TEST_SUITE_P(EveryKernelForm, D3dSpanKernels, testing::ValuesIn(raster::kernelFormsSupported()), formName);
INSTANTIATE_TEST_SUITE_P(EveryKernelForm, D3dRasterizer, testing::ValuesIn(raster::kernelFormsSupported()), formName);
INSTANTIATE_TEST_SUITE_P(EveryKernelForm, D3dDevice, testing::ValuesIn(raster::kernelFormsSupported()), formName);

}  // namespace

TEST(D3dColourArithmetic, RoundsEveryByteProductToTheNearest) {
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t b = 0; b < 256; ++b)
      ASSERT_EQ(mul255(a, b), static_cast<uint32_t>(std::floor(a * b / 255.0 + 0.5))) << a << " " << b;
}

// The kernels divide by 255 with one multiply: (x + 128) * 257 >> 16 must
// equal div255 for every sum of two byte products.
TEST(D3dColourArithmetic, DivisionByOneMultiplyEqualsTheRuleUpToTheLargestSum) {
  for (uint32_t x = 0; x <= 255 * 255 + 127; ++x) ASSERT_EQ(((x + 128) * 257) >> 16, div255(x)) << x;
}

TEST_P(D3dSpanKernels, OverSpanMatchesTheRuleOnEverySourceDestinationAndAlpha) {
  std::vector<uint32_t> src(256), dst(256), want(256);
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t s = 0; s < 256; ++s) {
      for (uint32_t d = 0; d < 256; ++d) {
        src[d] = a << 24 | s << 16 | (255 - s) << 8 | ((s * 7) & 0xFF);
        dst[d] = (d ^ 0x5A) << 24 | d << 16 | (255 - d) << 8 | ((d * 3) & 0xFF);
        uint32_t out = 0;
        for (int sh = 0; sh < 32; sh += 8) {
          uint32_t sc = sh == 24 ? a : (src[d] >> sh) & 0xFF;
          out |= blend255(sc, (dst[d] >> sh) & 0xFF, a) << sh;
        }
        want[d] = out;
      }
      raster::blendOverSpan(dst.data(), src.data(), 256);
      ASSERT_EQ(dst, want) << "alpha " << a << " source " << s;
    }
}

TEST_P(D3dSpanKernels, SpanKernelsMatchTheRuleOnEveryAlpha) {
  std::mt19937 rng(7);
  std::vector<uint32_t> src(1027), dst(1027), want(1027), mod(1027);
  for (int round = 0; round < 64; ++round) {
    for (size_t i = 0; i < src.size(); ++i) {
      uint32_t a = (i + round) % 256;
      if (i % 9 == 0) a = 0;
      if (i % 11 == 0) a = 255;
      src[i] = a << 24 | (rng() & 0xFFFFFF);
      dst[i] = rng();
      uint32_t s = src[i], d = dst[i], out = 0;
      if (a == 0)
        out = d;
      else if (a == 255)
        out = s;
      else
        for (int sh = 0; sh < 32; sh += 8) {
          uint32_t sc = sh == 24 ? a : (s >> sh) & 0xFF;
          out |= blend255(sc, (d >> sh) & 0xFF, a) << sh;
        }
      want[i] = out;
    }
    std::vector<uint32_t> got = dst;
    raster::blendOverSpan(got.data(), src.data(), static_cast<int>(src.size()));
    ASSERT_EQ(got, want);

    uint32_t m = rng();
    raster::modulateSpan(mod.data(), src.data(), static_cast<int>(src.size()), m);
    for (size_t i = 0; i < src.size(); ++i) {
      uint32_t expect = 0;
      for (int sh = 0; sh < 32; sh += 8) expect |= mul255((src[i] >> sh) & 0xFF, (m >> sh) & 0xFF) << sh;
      ASSERT_EQ(mod[i], expect) << i;
    }
  }
}

TEST(D3dColourArithmetic, RoundsCoordinatesAsTheLibraryDoes) {
  std::vector<double> cases = {0.0,
                               -0.0,
                               0.5,
                               -0.5,
                               1.5,
                               -1.5,
                               2.5,
                               -2.5,
                               0.49999999999999994,
                               -0.49999999999999994,
                               1e15 + 0.5,
                               -1e15 - 0.5,
                               4503599627370495.5,
                               -4503599627370495.5,
                               4503599627370496.0,
                               9.3e18,
                               -9.3e18,
                               123456.499999,
                               -98765.500001};
  std::mt19937_64 rng(9);
  for (int i = 0; i < 100000; ++i) {
    double whole = double(int64_t(rng() % 2000000) - 1000000);
    cases.push_back(whole + double(rng() % 1024) / 1024);  // halves and quarters among them
    cases.push_back(std::ldexp(double(rng() >> 11), int(rng() % 40) - 20) * (rng() % 2 ? 1 : -1));
  }
  for (double x : cases) ASSERT_EQ(raster::roundHalfAway(x), std::llround(x)) << std::hexfloat << x;
}

TEST_P(D3dRasterizer, CoversPixelCentresByTheTopLeftRule) {
  struct Case {
    float x0, y0, x1, y1;
    std::vector<int> bounds;  // min x, min y, max x, max y
  } cases[] = {
      {2, 3, 6, 5, {2, 3, 5, 4}},              // whole edges: left and top in, right and bottom out
      {1.5f, 1.5f, 3.5f, 3.5f, {2, 2, 3, 3}},  // pixel centres inside
      {1.2f, 1.0f, 2.9f, 1.9f, {2, 1, 2, 1}},
      {6, 5, 2, 3, {2, 3, 5, 4}},    // mirrored both ways: same pixels
      {6, 3, 2, 5, {2, 3, 5, 4}},    // mirrored in x only: the other winding
      {-3, -2, 3, 2, {0, 0, 2, 1}},  // partly off the buffer
      {14, 14, 40, 40, {14, 14, 15, 15}},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.quad(c.x0, c.y0, c.x1, c.y1, 0xFFFF0000u);
    EXPECT_EQ(canvas.bounds(), c.bounds) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    auto b = c.bounds;
    EXPECT_EQ(canvas.covered(), (b[2] - b[0] + 1) * (b[3] - b[1] + 1));
  }
}

TEST_P(D3dRasterizer, DrawsNothingForEmptyOrUnusableQuads) {
  const float nan = std::nanf("");
  struct Case {
    float x0, y0, x1, y1;
  } cases[] = {{3, 3, 3, 8}, {3, 3, 8, 3}, {20, 20, 30, 30}, {-9, -9, -1, -1}, {nan, 0, 4, 4}, {0, 0, 1e30f, 4}};
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.quad(c.x0, c.y0, c.x1, c.y1, 0xFFFF0000u);
    EXPECT_EQ(canvas.covered(), 0) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
  }
}

TEST_P(D3dRasterizer, QuadsSharingAnEdgeBlendEachPixelOnce) {
  Canvas canvas;
  canvas.quad(1.3f, 1, 5.7f, 6, 0x80FFFFFFu);
  canvas.quad(5.7f, 1, 9.1f, 6, 0x80FFFFFFu);
  canvas.quad(1.3f, 6, 9.1f, 8.5f, 0x80FFFFFFu);
  // White at 128 over black: 128 per colour; alpha (128 * 128 + 255 * 127) / 255 = 191.
  const uint32_t once = 0xBF808080u;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      bool inside = x >= 2 && x <= 9 && y >= 1 && y <= 8;
      ASSERT_EQ(canvas.at(x, y), inside ? once : Black) << x << "," << y;
    }
}

TEST_P(D3dRasterizer, BlendsSourceAlphaOverTheBufferWithExactRounding) {
  struct Case {
    uint32_t dst, src, want;
  } cases[] = {
      {0x00102030u, 0x80C86432u, 0x406C4231u},  // (200*128 + 16*127) / 255 = 108.4 -> 108 ...
      {0xFFFFFFFFu, 0x80000000u, 0xBF7F7F7Fu},  // 255 * 127 / 255 = 127; alpha 191
      {0xFF000000u, 0x01FFFFFFu, 0xFE010101u},  // alpha (1 + 255 * 254) / 255 = 254.004
      {0xFF123456u, 0x00FFFFFFu, 0xFF123456u},  // fully transparent leaves the pixel
      {0xFF123456u, 0xFFABCDEFu, 0xFFABCDEFu},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.device->Clear(c.dst);
    canvas.quad(0, 0, 3, 1, c.src);
    EXPECT_EQ(canvas.at(0, 0), c.want) << std::hex << c.dst << " " << c.src;
    EXPECT_EQ(canvas.at(2, 0), c.want);
  }
}

TEST_P(D3dRasterizer, SamplesTexturesByPointWithWrapAndModulate) {
  auto tex = checker4x4();
  struct Case {
    const char* name;
    float u0, v0, u1, v1;
    uint32_t color;
    int scale;           // pixels per texel
    int shiftX, shiftY;  // texel offset of the first pixel (wrap)
  } cases[] = {
      {"one to one", 0, 0, 1, 1, 0xFFFFFFFFu, 1, 0, 0},
      {"doubled", 0, 0, 1, 1, 0xFFFFFFFFu, 2, 0, 0},
      {"source beyond the right edge wraps", 1, 0, 2, 1, 0xFFFFFFFFu, 1, 0, 0},
      {"source left of zero wraps", -0.5f, 0, 0.5f, 1, 0xFFFFFFFFu, 1, 2, 0},
      {"wrap in both", 0.25f, 1.75f, 1.25f, 2.75f, 0xFFFFFFFFu, 1, 1, 3},
      {"tinted", 0, 0, 1, 1, 0xFF8040FFu, 1, 0, 0},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.device->SetTexture(0, tex);
    int size = 4 * c.scale;
    canvas.quad(0, 0, float(size), float(size), c.color, c.u0, c.v0, c.u1, c.v1);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        uint32_t t = tex->pixel((x / c.scale + c.shiftX) % 4, (y / c.scale + c.shiftY) % 4);
        uint32_t want = 0;
        for (int sh = 0; sh < 32; sh += 8) want |= mul255((t >> sh) & 0xFF, (c.color >> sh) & 0xFF) << sh;
        ASSERT_EQ(canvas.at(x, y), want) << c.name << " at " << x << "," << y;
      }
  }
}

TEST(D3dTexture, KeepsSixteenBitTexturesToFourBitsPerChannel) {
  uint32_t px[2] = {0x8A5B3CF1u, 0xFF0F10EFu};
  DeviceTexture tex(2, 1, FormatA4R4G4B4, px);
  EXPECT_EQ(tex.pixel(0, 0), 0x885533FFu);
  EXPECT_EQ(tex.pixel(1, 0), 0xFF0011EEu);
  DeviceTexture full(2, 1, FormatA8R8G8B8, px);
  EXPECT_EQ(full.pixel(0, 0), 0x8A5B3CF1u);
}

TEST_P(D3dRasterizer, WithoutTextureSamplesWhiteAndAppliesTheStageOps) {
  // Before the game's states: no blending, texture alpha selected (white), back faces culled.
  Canvas plain(8, 8, false);
  plain.quad(0, 0, 2, 2, 0x10204080u);
  EXPECT_EQ(plain.at(0, 0), 0xFF204080u);
  plain.quad(6, 0, 4, 2, 0x10204080u);  // counter-clockwise on screen: culled by default
  EXPECT_EQ(plain.at(5, 0), Black);
  plain.device->SetRenderState(RsCullMode, CullNone);
  plain.quad(6, 0, 4, 2, 0x10204080u);
  EXPECT_EQ(plain.at(5, 0), 0xFF204080u);
}

TEST_P(D3dRasterizer, FastPathsDrawExactlyWhatTheGeneralPathDraws) {
  for (int workers : WorkerCounts) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    Workers bands(workers);
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> pos(-20, 84), frac(0, 1);
    std::vector<uint32_t> px(64 * 32);
    for (auto& p : px) {
      uint32_t a = rng() % 3 == 0 ? 0 : (rng() % 2 ? 255 : rng() & 0xFF);
      p = a << 24 | (rng() & 0xFFFFFF);
    }
    auto tex = std::make_shared<DeviceTexture>(64, 32, FormatA8R8G8B8, px.data());
    auto odd = std::make_shared<DeviceTexture>(5, 3, FormatA8R8G8B8, px.data());
    Canvas fast(64, 64), slow(64, 64);
    slow.device->setGeneralPathOnly(true);
    std::vector<uint32_t> direct(64 * 64, Black);
    for (int i = 0; i < 400; ++i) {
      float x = std::floor(pos(rng)), y = std::floor(pos(rng));
      if (i % 3 == 0) x += frac(rng), y += frac(rng);
      float w = float(int(rng() % 40) - 8), h = float(int(rng() % 40) - 8);
      float u0 = float(int(rng() % 80) - 10) / 64, v0 = float(int(rng() % 40) - 5) / 32;
      float u1 = u0 + (i % 4 == 0 ? w / 64 : float(int(rng() % 70)) / 64), v1 = v0 + h / 32;
      uint32_t colour = i % 5 == 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(rng());
      TexturePtr t = i % 7 == 0 ? nullptr : (i % 7 == 1 ? odd : tex);
      Vertex v[4] = {{x, y, 0, 1, colour, 0, u0, v0},
                     {x + w, y, 0, 1, colour, 0, u1, v0},
                     {x, y + h, 0, 1, colour, 0, u0, v1},
                     {x + w, y + h, 0, 1, colour, 0, u1, v1}};
      if (i % 4 == 1) {  // turned about the centre
        turnAbout(v, 4, x + w / 2, y + h / 2, (rng() % 360) * 0.017453292);
      }
      for (Canvas* c : {&fast, &slow}) {
        c->device->SetTexture(0, t);
        c->strip(v);
      }
      // The same quad drawn at once, not kept for the banded frame.
      raster::States st;
      st.texture = t.get();
      st.alphaOp = OpModulate;
      st.blendEnabled = true;
      st.srcBlend = BlendSrcAlpha;
      st.destBlend = BlendInvSrcAlpha;
      raster::drawQuadStrip(raster::Target{direct.data(), 64, 64}, st, v);
    }
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
        ASSERT_EQ(fast.at(x, y), direct[y * 64 + x]) << x << "," << y;
      }
  }
}

// Layers of tiles over several bands: draws that later opaque ones cover are
// left out and opaque texels are copied, which must not change a pixel.
TEST_P(D3dRasterizer, CoveredAndOpaqueDrawsComeOutAsTheGeneralPathDrawsThem) {
  for (int workers : WorkerCounts) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    Workers bands(workers);
    std::mt19937 rng(7);
    constexpr int W = 200, H = 150, T = 64;
    std::vector<uint32_t> px(T * T);
    for (int y = 0; y < T; ++y)
      for (int x = 0; x < T; ++x) {
        // Left half opaque, right half clear, soft and opaque; two opaque rows have a hole where a tile starts or
        // ends.
        uint32_t a = x < T / 2 ? 255 : (rng() % 3 == 0 ? 0 : (rng() % 2 ? 255 : rng() & 0xFF));
        if ((y == 5 && x == 8) || (y == 13 && x == 31)) a = 254;
        px[y * T + x] = a << 24 | (rng() & 0xFFFFFF);
      }
    auto tex = std::make_shared<DeviceTexture>(T, T, FormatA8R8G8B8, px.data());
    Canvas fast(W, H), slow(W, H);
    slow.device->setGeneralPathOnly(true);
    auto both = [&](auto draw) {
      for (Canvas* c : {&fast, &slow}) draw(*c);
    };
    for (int layer = 0; layer < 6; ++layer) {
      bool blend = layer != 2;  // one layer copies whatever the texels hold
      both([&](Canvas& c) { c.device->SetRenderState(RsAlphaBlendEnable, blend ? 1 : 0); });
      int size = layer % 2 ? 16 : 24;
      for (int ty = -1; ty * size < H + size; ++ty)
        for (int tx = -1; tx * size < W + size; ++tx) {
          float u0 = float(rng() % 8) * 8 / T - (layer == 4 ? 0.25f : 0.0f), v0 = float(rng() % 8) * 8 / T;
          float texels = float(size - (rng() % 3));  // scaled down, unscaled or up a little
          uint32_t colour =
              rng() % 4 == 0 ? static_cast<uint32_t>(rng()) | (rng() % 2 ? 0xFF000000u : 0u) : 0xFFFFFFFFu;
          // Some layers shifted as a scrolled view shifts them, so tiles join inside cells.
          float x = float(tx * size) - (layer % 3 == 1 ? 13.0f : 0.0f),
                y = float(ty * size) - (layer % 3 == 1 ? 7.0f : 0.0f);
          if (rng() % 5 == 0) x += 0.5f, y += 0.25f;
          bool textured = rng() % 6 != 0;
          both([&](Canvas& c) {
            c.device->SetTexture(0, textured ? tex : nullptr);
            c.quad(x, y, x + size, y + size, colour, u0, v0, u0 + texels / T, v0 + texels / T);
          });
        }
      // A few turned and odd quads between the layers.
      for (int i = 0; i < 10; ++i) {
        float x = float(rng() % W), y = float(rng() % H), w = float(rng() % 60), a = float(rng() % 360) * 0.0174533f;
        float c = std::cos(a), s = std::sin(a);
        Vertex v[4] = {{x, y, 0, 1, 0xC0FFFFFFu, 0, 0, 0},
                       {x + w * c, y + w * s, 0, 1, 0xC0FFFFFFu, 0, 1, 0},
                       {x - w * s, y + w * c, 0, 1, 0xC0FFFFFFu, 0, 0, 1},
                       {x + w * c - w * s, y + w * s + w * c, 0, 1, 0xC0FFFFFFu, 0, 1, 1}};
        both([&](Canvas& cv) {
          cv.device->SetTexture(0, tex);
          cv.strip(v);
        });
      }
    }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
  }
}

TEST(D3dTexture, FindsTheFirstAndLastColumnWithAlpha) {
  std::mt19937 rng(3);
  constexpr int W = 150, H = 40;
  std::vector<uint32_t> px(W * H);
  for (int y = 0; y < H; ++y) {
    // Rows with nothing, one texel, or a visible stretch with holes, across the 64-column words.
    int from = int(rng() % W), to = y % 5 == 0 ? -1 : (y % 5 == 1 ? from : from + int(rng() % (W - from)));
    for (int x = 0; x < W; ++x)
      px[y * W + x] = (x >= from && x <= to && rng() % 4 != 0 ? (1 + rng() % 255) << 24 : 0) | 0x123456;
  }
  DeviceTexture tex(W, H, FormatA8R8G8B8, px.data());
  const DeviceTexture::VisibleRows rows = tex.visibleRows();
  for (int i = 0; i < 4000; ++i) {
    // Half of the stretches inside one 64-column word.
    int y = int(rng() % H), x0 = int(rng() % W), x1 = x0 + int(rng() % (W - x0));
    if (i % 2) x1 = std::min({x1, x0 | 63, W - 1});
    int first = -1, last = -1;
    for (int x = x0; x <= x1; ++x)
      if (px[y * W + x] >> 24) last = x, first = first < 0 ? x : first;
    int a = x0, b = x1, c = x0, d = x1;
    ASSERT_EQ(tex.visibleColumns(y, a, b), first >= 0) << y << " " << x0 << " " << x1;
    ASSERT_EQ(rows.columns(y, c, d), first >= 0) << y << " " << x0 << " " << x1;
    if (first >= 0) {
      ASSERT_EQ(a, first);
      ASSERT_EQ(b, last);
      ASSERT_EQ(c, first);
      ASSERT_EQ(d, last);
    }
  }
  int a = 0, b = W;
  EXPECT_FALSE(tex.visibleColumns(0, a, b));  // past the row
  // Rewriting a row is seen.
  std::vector<uint32_t> clear(W, 0);
  tex.setRow(3, clear.data());
  a = 0, b = W - 1;
  EXPECT_FALSE(tex.visibleColumns(3, a, b));
}

TEST(D3dTexture, TellsWhetherARectangleIsAllOpaque) {
  // Narrower than a word of the table, and across three words of it.
  for (const auto& [W, H] : {std::pair{40, 30}, std::pair{150, 20}}) {
    std::mt19937 rng(4);
    std::vector<uint32_t> px(W * H, 0xFF102030u);
    for (int i = 0; i < 12; ++i) px[rng() % (W * H)] = (rng() % 255) << 24;  // a few holes, some fully clear
    DeviceTexture tex(W, H, FormatA8R8G8B8, px.data());
    int opaqueSeen = 0;
    for (int i = 0; i < 4000; ++i) {
      int x = int(rng() % W), y = int(rng() % H), w = 1 + int(rng() % (W - x)), h = 1 + int(rng() % (H - y));
      bool opaque = true;
      for (int r = y; r < y + h; ++r)
        for (int c = x; c < x + w; ++c) opaque = opaque && px[r * W + c] >> 24 == 255;
      opaqueSeen += opaque;
      ASSERT_EQ(tex.opaqueRect(x, y, w, h), opaque) << W << ": " << x << " " << y << " " << w << " " << h;
    }
    EXPECT_GT(opaqueSeen, 100) << W;
    EXPECT_FALSE(tex.opaqueRect(0, 0, W + 1, 1));  // past the edge
    EXPECT_FALSE(tex.opaqueRect(0, 0, 0, 1));
    // Rewriting a row is seen.
    std::vector<uint32_t> row(W, 0xFF102030u);
    row[W - 1] = 0xFE102030u;
    tex.setRow(0, row.data());
    EXPECT_FALSE(tex.opaqueRect(W - 1, 0, 1, 1)) << W;
    row[W - 1] = 0xFF102030u;
    tex.setRow(0, row.data());
    EXPECT_TRUE(tex.opaqueRect(W - 1, 0, 1, 1)) << W;
  }
}

// Figures and fringes: rows clear at both ends, drawn scaled, tinted, turned,
// mirrored and wrapped, on textures narrower and wider than 256 texels.
TEST_P(D3dRasterizer, ClearRowEndsAndWideKernelsComeOutAsTheGeneralPathDrawsThem) {
  std::mt19937 rng(11);
  constexpr int W = 160, H = 120;
  auto sheet = [&](int w, int h) {
    std::vector<uint32_t> px(w * h);
    for (int y = 0; y < h; ++y) {
      int from = int(rng() % w), to = y % 7 == 0 ? -1 : from + int(rng() % (w - from));
      for (int x = 0; x < w; ++x) {
        uint32_t a = x < from || x > to ? 0 : (rng() % 3 == 0 ? rng() & 0xFF : 255);
        px[y * w + x] = a << 24 | (rng() & 0xFFFFFF);
      }
    }
    return std::make_shared<DeviceTexture>(w, h, FormatA8R8G8B8, px.data());
  };
  TexturePtr textures[] = {sheet(128, 64), sheet(512, 32), sheet(32, 32)};
  for (int workers : WorkerCounts) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    Workers bands(workers);
    std::mt19937 draws(5);
    Canvas fast(W, H), slow(W, H);
    slow.device->setGeneralPathOnly(true);
    for (int i = 0; i < 300; ++i) {
      const TexturePtr& t = textures[draws() % 3];
      float x = float(int(draws() % (W + 40)) - 20), y = float(int(draws() % (H + 40)) - 20);
      if (draws() % 3 == 0) x += 0.375f, y += 0.625f;
      float w = float(1 + draws() % 120), h = float(1 + draws() % 50);
      float u0 = float(draws() % t->width()) / t->width(), v0 = float(draws() % t->height()) / t->height();
      float du = float(1 + draws() % t->width()) / t->width(), dv = h / t->height();
      if (draws() % 6 == 0) du = -du;    // mirrored
      if (draws() % 6 == 0) u0 += 1.5f;  // wraps past the edge
      uint32_t colour = draws() % 3 == 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(draws());
      Vertex v[4] = {{x, y, 0, 1, colour, 0, u0, v0},
                     {x + w, y, 0, 1, colour, 0, u0 + du, v0},
                     {x, y + h, 0, 1, colour, 0, u0, v0 + dv},
                     {x + w, y + h, 0, 1, colour, 0, u0 + du, v0 + dv}};
      if (draws() % 4 == 0) {
        turnAbout(v, 4, x + w / 2, y + h / 2, (draws() % 360) * 0.017453292);
      }
      for (Canvas* c : {&fast, &slow}) {
        c->device->SetTexture(0, t);
        c->strip(v);
      }
      if (i % 100 == 99) {  // a tint over everything now and then
        uint32_t tint = static_cast<uint32_t>(draws());
        for (Canvas* c : {&fast, &slow}) {
          c->device->SetTexture(0, nullptr);
          c->quad(0, 0, W, H, tint);
        }
      }
    }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
  }
}

namespace {

// Untinted, tinted in the alpha only, or in every channel.
uint32_t someTint(std::mt19937& draws) {
  const uint32_t tints[] = {0xFFFFFFFFu, static_cast<uint32_t>(draws()) | 0x00FFFFFFu, static_cast<uint32_t>(draws())};
  return tints[draws() % 3];
}

// A square of the given side about (cx, cy), its corners at texture
// coordinates u0 to u1 and v0 to v1, turned by `angle` radians, drawn on both canvases.
void drawTurnedSquare(Canvas& fast, Canvas& slow, const TexturePtr& tex, float cx, float cy, float side, double angle,
                      uint32_t colour, float u0, float v0, float u1, float v1) {
  Vertex v[4] = {{cx - side / 2, cy - side / 2, 0, 1, colour, 0, u0, v0},
                 {cx + side / 2, cy - side / 2, 0, 1, colour, 0, u1, v0},
                 {cx - side / 2, cy + side / 2, 0, 1, colour, 0, u0, v1},
                 {cx + side / 2, cy + side / 2, 0, 1, colour, 0, u1, v1}};
  turnAbout(v, 4, cx, cy, angle);
  for (Canvas* c : {&fast, &slow}) {
    c->device->SetTexture(0, tex);
    c->strip(v);
  }
}

}  // namespace

// Turned quads drawn larger than their texels, as lights and glows are, on
// textures of up to 256 x 256: neighbouring pixels read neighbouring texels,
// across row and column ends, wrapped and mirrored, at every angle.
TEST_P(D3dRasterizer, MagnifiedTurnedQuadsComeOutAsTheGeneralPathDrawsThem) {
  std::mt19937 rng(23);
  constexpr int W = 200, H = 160;
  auto sheet = [&](int w, int h) { return speckledSheet(rng, w, h); };
  struct Case {
    TexturePtr tex;
    float texels;  // of the quad's side, across the texture's width
  };
  const Case cases[] = {{sheet(8, 8), 2.5f},   {sheet(8, 4), 9},       {sheet(64, 32), 20}, {sheet(64, 64), 64},
                        {sheet(256, 256), 30}, {sheet(256, 256), 256}, {sheet(16, 256), 40}};
  for (int workers : WorkerCounts) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    Workers bands(workers);
    std::mt19937 draws(3);
    Canvas fast(W, H), slow(W, H);
    slow.device->setGeneralPathOnly(true);
    for (int i = 0; i < 120; ++i) {
      const Case& c = cases[i % std::size(cases)];
      const float w = float(c.tex->width()), h = float(c.tex->height());
      const float side = float(20 + draws() % 230), cx = float(draws() % W), cy = float(draws() % H);
      float u0 = float(int(draws() % 200) - 100) / 50, v0 = float(int(draws() % 200) - 100) / 50;
      float du = c.texels / w, dv = c.texels / h;
      if (draws() % 4 == 0) du = -du;  // mirrored
      if (draws() % 4 == 0) dv = -dv;
      const uint32_t colour = someTint(draws);
      const double angle = (draws() % 3600) * 0.0017453292;
      drawTurnedSquare(fast, slow, c.tex, cx, cy, side, angle, colour, u0, v0, u0 + du, v0 + dv);
    }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
  }
}

// The same on textures of other sizes (not a power of two, or wider than
// 256), with clear runs as the game's light rays have: a group's texels are
// read from the rows and columns about it, up to the texture's last ones.
TEST_P(D3dRasterizer, MagnifiedTurnedQuadsOnTexturesOfAnySizeComeOutAsTheGeneralPathDrawsThem) {
  std::mt19937 rng(29);
  constexpr int W = 220, H = 170;
  auto sheet = [&](int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t a = (x / 3 + y / 5) % 4 == 0 ? 0 : (rng() % 2 ? 255 : rng() & 0xFF);
        px[static_cast<size_t>(y) * w + x] = a << 24 | (rng() & 0xFFFFFF);
      }
    return std::make_shared<DeviceTexture>(w, h, FormatA8R8G8B8, px.data());
  };
  struct Case {
    TexturePtr tex;
    float texels;  // of the quad's side, across the texture's width
  };
  const Case cases[] = {{sheet(50, 37), 50},  {sheet(50, 37), 17},  {sheet(500, 40), 120},
                        {sheet(512, 16), 60}, {sheet(9, 300), 9},   {sheet(8, 3), 8}};
  for (int workers : WorkerCounts) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    Workers bands(workers);
    std::mt19937 draws(5);
    Canvas fast(W, H), slow(W, H);
    slow.device->setGeneralPathOnly(true);
    for (int i = 0; i < 90; ++i) {
      const Case& c = cases[i % std::size(cases)];
      const float w = float(c.tex->width()), h = float(c.tex->height());
      const float side = float(30 + draws() % 250), cx = float(draws() % W), cy = float(draws() % H);
      float u0 = float(int(draws() % 200) - 100) / 100, v0 = float(int(draws() % 200) - 100) / 100;
      float du = c.texels / w, dv = c.texels / h;
      if (draws() % 4 == 0) du = -du;  // mirrored
      if (draws() % 4 == 0) dv = -dv;
      if (i % 3 == 0) u0 = 0, v0 = 0, du = (w - 1) / w, dv = (h - 1) / h;  // the whole texture once
      const uint32_t colour = someTint(draws);
      const double angle = (draws() % 3600) * 0.0017453292;
      drawTurnedSquare(fast, slow, c.tex, cx, cy, side, angle, colour, u0, v0, u0 + du, v0 + dv);
    }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
  }
}

// Turned quads over their whole texture once, many times larger than it, as
// the game draws its lights: rows begin and end where the texture does, and
// the texture's corners are clear.
TEST_P(D3dRasterizer, LightsOverTheWholeTextureComeOutAsTheGeneralPathDrawsThem) {
  std::mt19937 rng(31);
  constexpr int W = 240, H = 180;
  auto light = [&](int w, int h) {
    std::vector<uint32_t> px(w * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
        const int a = std::max(0, static_cast<int>(255 * (1 - 2 * std::sqrt(dx * dx + dy * dy))));
        px[y * w + x] = uint32_t(a) << 24 | (rng() & 0xFFFFFF);
      }
    return std::make_shared<DeviceTexture>(w, h, FormatA8R8G8B8, px.data());
  };
  const TexturePtr textures[] = {light(256, 256), light(64, 64), light(16, 128), light(128, 8)};
  for (int workers : WorkerCounts) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    Workers bands(workers);
    std::mt19937 draws(7);
    Canvas fast(W, H), slow(W, H);
    slow.device->setGeneralPathOnly(true);
    for (int i = 0; i < 80; ++i) {
      const TexturePtr& t = textures[i % std::size(textures)];
      const float side = float(60 + draws() % 1000), cx = float(draws() % W), cy = float(draws() % H);
      // The far edge addresses the last texel, as the game's quads do; mirrored now and then.
      float u0 = 0, v0 = 0, u1 = float(t->width() - 1) / t->width(), v1 = float(t->height() - 1) / t->height();
      if (draws() % 3 == 0) std::swap(u0, u1);
      if (draws() % 3 == 0) std::swap(v0, v1);
      const uint32_t colour = someTint(draws);
      const double angle = (draws() % 3600) * 0.0017453292;
      drawTurnedSquare(fast, slow, t, cx, cy, side, angle, colour, u0, v0, u1, v1);
    }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
  }
}

// Turned shapes whose rows are stepped apart from the general path's: not
// parallelograms (so two triangles), slivers thinner than a pixel, edges
// within a degree of level or upright, and shapes taller than a band and
// than a run of rows, on textures small, odd-sized and wide, wrapping.
TEST_P(D3dRasterizer, TurnedTrianglesSliversAndTallShapesComeOutAsTheGeneralPathDrawsThem) {
  std::mt19937 rng(57);
  constexpr int W = 150, H = 300;
  auto sheet = [&](int w, int h) { return speckledSheet(rng, w, h); };
  const TexturePtr textures[] = {sheet(32, 32), sheet(8, 4), sheet(50, 37), sheet(300, 20)};
  auto frame = [&](Canvas& c) {
    std::mt19937 draws(5);
    for (int i = 0; i < 300; ++i) {
      const TexturePtr& t = textures[draws() % std::size(textures)];
      c.device->SetTexture(0, t);
      const int shape = i % 4;
      const float cx = float(int(draws() % (W + 40)) - 20), cy = float(int(draws() % (H + 40)) - 20);
      float w = float(2 + draws() % 60), h = float(2 + draws() % 60);
      if (shape == 1) w = float(draws() % 200) / 256;  // a sliver
      if (shape == 3) h = float(70 + draws() % 220);   // taller than a band or a run of rows
      // The bottom edge wider or narrower than the top: no parallelogram.
      const float spread = shape == 0 ? float(int(draws() % 21) - 10) : 0;
      const float u0 = float(int(draws() % 200) - 100) / 50, v0 = float(int(draws() % 200) - 100) / 50;
      const float du = float(1 + draws() % 80) / t->width(), dv = float(1 + draws() % 80) / t->height();
      const uint32_t colour = draws() % 3 == 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(draws());
      Vertex v[4] = {{-w / 2, -h / 2, 0, 1, colour, 0, u0, v0},
                     {w / 2, -h / 2, 0, 1, colour, 0, u0 + du, v0},
                     {-w / 2 - spread, h / 2, 0, 1, colour, 0, u0, v0 + dv},
                     {w / 2 + spread, h / 2, 0, 1, colour, 0, u0 + du, v0 + dv}};
      double a = (draws() % 3600) * 0.0017453292;
      if (shape == 2) a = (int(draws() % 4) * 900 + int(draws() % 21) - 10) * 0.0017453292;  // nearly level
      const double sn = std::sin(a), cs = std::cos(a);
      for (Vertex& p : v) {
        const double x = p.x, y = p.y;
        p.x = float(x * cs - y * sn + cx);
        p.y = float(x * sn + y * cs + cy);
      }
      c.strip(v);
    }
    return std::vector<uint32_t>(c.device->backBuffer(), c.device->backBuffer() + W * H);
  };
  std::vector<uint32_t> want;
  {
    Canvas general(W, H);
    general.device->setGeneralPathOnly(true);
    want = frame(general);
  }
  for (int workers : WorkerCounts)
    for (int rows : {8, 32, 256}) {
      SCOPED_TRACE(testing::Message() << workers << " workers, bands of " << rows << " rows");
      Workers bands(workers, rows);
      Canvas canvas(W, H);
      const std::vector<uint32_t> got = frame(canvas);
      for (int i = 0; i < W * H; ++i) ASSERT_EQ(got[i], want[i]) << "at " << i % W << "," << i / W;
    }
}

TEST_P(D3dDevice, ReportsTheScriptedCooperativeLevelAndDrawsNothingWhileLost) {
  Canvas canvas;
  int presented = 0;
  setPresenter([&](const PresentedFrame&) { ++presented; });
  setCooperativeLevelSource([] { return D3DERR_DEVICELOST; });
  EXPECT_EQ(canvas.device->TestCooperativeLevel(), D3DERR_DEVICELOST);
  canvas.quad(0, 0, 4, 4, 0xFFFFFFFFu);
  EXPECT_EQ(canvas.covered(), 0);
  EXPECT_EQ(canvas.device->Present(), D3DERR_DEVICELOST);
  setCooperativeLevelSource({});
  EXPECT_EQ(canvas.device->Present(), D3D_OK);
  EXPECT_EQ(presented, 1);
  setPresenter({});
}

TEST_P(D3dDevice, MakesTheBackBufferFromThePresentParameters) {
  PresentParameters p;
  p.backBufferFormat = FormatX8R8G8B8;
  auto windowed = Direct3D().CreateDevice(0, 1, 0, 64, p);
  ASSERT_TRUE(windowed);
  EXPECT_EQ(windowed->width(), 1024);
  EXPECT_EQ(windowed->height(), 768);
  p.backBufferFormat = 99;
  EXPECT_FALSE(Direct3D().CreateDevice(0, 1, 0, 64, p));
  p.backBufferFormat = FormatA4R4G4B4;
  EXPECT_FALSE(Direct3D().CreateDevice(1, 1, 0, 64, p));

  // A 16-bit buffer reaches the window with four bits per channel.
  auto sixteen = Direct3D().CreateDevice(0, 1, 7, 64, p);
  uint32_t seen = 0, window = 0;
  setPresenter([&](const PresentedFrame& f) { seen = f.pixels[0], window = f.window; });
  sixteen->Clear(0xFF123456u);
  sixteen->Present();
  EXPECT_EQ(seen, 0xFF113355u);
  EXPECT_EQ(window, 7u);
  setPresenter({});
}

// Quads drawn at or a little above their texel size read eight side-by-side
// columns with one load; near the end of a texture row and across its wrap
// they must still draw what the general path draws.
TEST_P(D3dRasterizer, QuadsNearTheirTexelSizeComeOutAsTheGeneralPathDrawsThem) {
  std::mt19937 rng(23);
  constexpr int W = 128, H = 64;
  auto sheet = [&](bool opaque) {
    std::vector<uint32_t> px(64 * 16);
    for (auto& p : px) p = (opaque || rng() % 2 ? 0xFF000000u : (rng() & 0xFF) << 24) | (rng() & 0xFFFFFF);
    return std::make_shared<DeviceTexture>(64, 16, FormatA8R8G8B8, px.data());
  };
  TexturePtr textures[] = {sheet(true), sheet(false)};
  const float scales[] = {1.0f, 31.0f / 32, 63.0f / 64, 0.75f, 0.5f, 7.0f / 8, 1.0f / 3};
  for (int workers : WorkerCounts) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    Workers bands(workers);
    std::mt19937 draws(9);
    Canvas fast(W, H), slow(W, H);
    slow.device->setGeneralPathOnly(true);
    for (int i = 0; i < 400; ++i) {
      const TexturePtr& t = textures[draws() % 2];
      const float scale = scales[draws() % std::size(scales)];
      float x = float(int(draws() % (W + 20)) - 10), y = float(int(draws() % (H + 10)) - 5);
      float w = float(1 + draws() % 70), h = float(1 + draws() % 20);
      // Starting anywhere, often just before the row's last columns.
      float c0 = draws() % 2 ? float(draws() % 64) : float(64 - int(draws() % 12));
      float u0 = c0 / 64, v0 = float(draws() % 16) / 16, du = w * scale / 64, dv = h / 16;
      uint32_t colour = draws() % 2 ? 0xFFFFFFFFu : static_cast<uint32_t>(draws());
      Vertex v[4] = {{x, y, 0, 1, colour, 0, u0, v0},
                     {x + w, y, 0, 1, colour, 0, u0 + du, v0},
                     {x, y + h, 0, 1, colour, 0, u0, v0 + dv},
                     {x + w, y + h, 0, 1, colour, 0, u0 + du, v0 + dv}};
      for (Canvas* c : {&fast, &slow}) {
        c->device->SetTexture(0, t);
        c->strip(v);
      }
    }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
  }
}

// Tinted scaled draws alike but for their first texel column, as a row of
// tinted tiles is, reuse the last draw's columns moved: near the end of a
// texture row too, and copied as well as blended.
TEST_P(D3dRasterizer, TintedScaledRunsComeOutAsTheGeneralPathDrawsThem) {
  std::mt19937 rng(41);
  std::vector<uint32_t> px(256 * 16);
  for (auto& p : px) p = (rng() % 3 ? 0xFF000000u : (rng() & 0xFF) << 24) | (rng() & 0xFFFFFF);
  auto tex = std::make_shared<DeviceTexture>(256, 16, FormatA8R8G8B8, px.data());
  for (int workers : WorkerCounts) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    Workers bands(workers);
    Canvas fast(240, 48), slow(240, 48);
    slow.device->setGeneralPathOnly(true);
    for (Canvas* c : {&fast, &slow}) c->device->SetTexture(0, tex);
    for (int i = 0; i < 60; ++i) {
      const bool blend = i % 20 < 15;
      // One texel fewer than pixels, as the game's tiles are drawn.
      const float w = float(16 << (i / 20)), x = float((i % 10) * 24), y = float((i / 10) * 8);
      // Each run steps its first column by a few texels, up to the row's last ones.
      const float c0 = float((i % 10) * (i % 20 < 10 ? 3 : 24)), texels = w - 1;
      const uint32_t colour = 0xC0FF8040u ^ static_cast<uint32_t>(i % 3) * 0x00102030u;
      for (Canvas* c : {&fast, &slow}) {
        c->device->SetRenderState(RsAlphaBlendEnable, blend ? 1 : 0);
        c->quad(x, y, x + w, y + 8, colour, c0 / 256, 0, (c0 + texels) / 256, 0.5f);
      }
    }
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 240; ++x) ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
  }
}

// Random frames of everything the game draws (tiles, sprites, glyphs, turned
// lights, full-screen layers stretched and wrapping on textures of any size, plain and shaded
// colour quads, other blends, strips of several triangles) come out the same
// at every worker count and band height, and as the general path draws them.
TEST_P(D3dRasterizer, FramesComeOutTheSameAtEveryWorkerCountAndBandHeight) {
  constexpr int W = 157, H = 211;
  std::mt19937 rng(31);
  auto sheet = [&](int w, int h) {
    std::vector<uint32_t> px(w * h);
    for (auto& p : px) {
      uint32_t a = rng() % 3 == 0 ? 0 : (rng() % 2 ? 255 : rng() & 0xFF);
      p = a << 24 | (rng() & 0xFFFFFF);
    }
    return std::make_shared<DeviceTexture>(w, h, FormatA8R8G8B8, px.data());
  };
  TexturePtr textures[] = {sheet(64, 64), sheet(50, 37), sheet(256, 16), sheet(300, 20), sheet(7, 5)};
  auto frame = [&](Canvas& c, uint32_t seed) {
    std::mt19937 draws(seed);
    c.device->Clear(Black);
    for (int i = 0; i < 500; ++i) {
      const int what = int(draws() % 10);
      c.device->SetRenderState(RsAlphaBlendEnable, what == 9 ? 0 : 1);
      c.device->SetRenderState(RsDestBlend, what == 8 ? BlendOne : BlendInvSrcAlpha);
      const TexturePtr& t = textures[draws() % std::size(textures)];
      c.device->SetTexture(0, what == 7 ? nullptr : t);
      float x = float(int(draws() % (W + 60)) - 30), y = float(int(draws() % (H + 60)) - 30);
      if (draws() % 4 == 0) x += 0.5f, y += 0.375f;
      float w = float(1 + draws() % (what == 6 ? 300 : 48)), h = draws() % 3 ? w : float(1 + draws() % 48);
      float u0 = float(int(draws() % 200) - 50) / t->width(), v0 = float(int(draws() % 200) - 50) / t->height();
      float texels = draws() % 2 ? w : w - 1 + float(draws() % 3);  // unscaled, or nearly
      float du = texels / t->width(), dv = (draws() % 2 ? h : h * 0.625f) / t->height();
      uint32_t colour = draws() % 3 == 0   ? 0xFFFFFFFFu
                        : draws() % 2 == 0 ? (static_cast<uint32_t>(draws()) | 0x00FFFFFFu)  // alpha only
                                           : static_cast<uint32_t>(draws());
      Vertex v[6];
      v[0] = {x, y, 0, 1, colour, 0, u0, v0};
      v[1] = {x + w, y, 0, 1, colour, 0, u0 + du, v0};
      v[2] = {x, y + h, 0, 1, colour, 0, u0, v0 + dv};
      v[3] = {x + w, y + h, 0, 1, colour, 0, u0 + du, v0 + dv};
      if (what == 5) v[3].diffuse = static_cast<uint32_t>(draws());  // shaded
      if (what == 4 || what == 6) {                                  // turned about the centre
        turnAbout(v, 4, x + w / 2, y + h / 2, (1 + draws() % 359) * 0.017453292);
      }
      if (i % 100 == 50) {  // a layer stretched over the whole frame from far along a repeating texture
        const float u = float(draws() % 4000) / t->width(), vv = float(draws() % 4000) / t->height();
        const float across = float(W - 1 + int(draws() % 3)) / t->width(), down = float(H / 3) / t->height();
        v[0] = {0, 0, 0, 1, colour, 0, u, vv};
        v[1] = {float(W), 0, 0, 1, colour, 0, u + across, vv};
        v[2] = {0, float(H), 0, 1, colour, 0, u, vv + down};
        v[3] = {float(W), float(H), 0, 1, colour, 0, u + across, vv + down};
      }
      if (what == 3) {  // a strip of four triangles
        v[4] = {x + 2 * w, y, 0, 1, colour, 0, u0 + 2 * du, v0};
        v[5] = {x + 2 * w, y + h, 0, 1, colour, 0, u0 + 2 * du, v0 + dv};
        c.device->DrawPrimitiveUP(PrimitiveTriangleStrip, 4, v, sizeof(Vertex));
      } else {
        c.strip(v);
      }
    }
    return std::vector<uint32_t>(c.device->backBuffer(), c.device->backBuffer() + W * H);
  };
  for (uint32_t seed : {1u, 2u, 3u}) {
    std::vector<uint32_t> want;
    {
      Workers one(1, 64);
      Canvas general(W, H);
      general.device->setGeneralPathOnly(true);
      want = frame(general, seed);
    }
    for (int workers : WorkerCounts)
      for (int rows : {8, 16, 24, 32, 64, 256}) {
        Workers bands(workers, rows);
        Canvas canvas(W, H);
        std::vector<uint32_t> got = frame(canvas, seed);
        for (int i = 0; i < W * H; ++i)
          ASSERT_EQ(got[i], want[i]) << "frame " << seed << ", " << workers << " workers, bands of " << rows
                                     << " rows, at " << i % W << "," << i / W;
      }
  }
}

// Full-width layers over a wide frame, as the clouds and the fog are drawn:
// several in each band, stretched and wrapping from drifting places on
// textures of one width and of others, frame after frame, come out as the
// general path draws them, whatever band and worker drew them before.
TEST_P(D3dRasterizer, DriftingLayersOverAWideFrameComeOutAsTheGeneralPathDrawsThem) {
  constexpr int W = 300, H = 70;
  std::mt19937 rng(17);
  TexturePtr textures[] = {speckledSheet(rng, 200, 24), speckledSheet(rng, 200, 9), speckledSheet(rng, 64, 32),
                           speckledSheet(rng, 331, 16)};
  auto frame = [&](Canvas& c, int step) {
    c.device->Clear(Black);
    for (int layer = 0; layer < 7; ++layer) {
      const TexturePtr& t = textures[layer % std::size(textures)];
      const float tw = float(t->width()), th = float(t->height());
      // Layers 0 and 4 share a texture, a width and a step and drift apart by a
      // texel a frame; the others by more, one of them not at all.
      const float drift = layer == 3 ? 0.0f : float(step * (1 + layer % 3)), across = layer == 5 ? 128.0f : tw;
      const float u0 = (drift + 7.25f * layer) / tw, v0 = float(layer) / th;
      const uint32_t colour = layer % 3 == 0 ? 0xFFFFFFFFu : (layer % 3 == 1 ? 0x60FFFFFFu : 0xA0FF9060u);
      c.device->SetTexture(0, t);
      c.quad(0, 0, float(W), float(H), colour, u0, v0, u0 + across / tw, v0 + (th * 0.625f) / th);
    }
    return std::vector<uint32_t>(c.device->backBuffer(), c.device->backBuffer() + W * H);
  };
  std::vector<std::vector<uint32_t>> want;
  {
    Workers one(1);
    Canvas general(W, H);
    general.device->setGeneralPathOnly(true);
    for (int step = 0; step < 4; ++step) want.push_back(frame(general, step));
  }
  for (int workers : WorkerCounts)
    for (int rows : {8, 32, 64}) {
      Workers bands(workers, rows);
      Canvas canvas(W, H);
      for (int step = 0; step < 4; ++step) {
        const std::vector<uint32_t> got = frame(canvas, step);
        for (int i = 0; i < W * H; ++i)
          ASSERT_EQ(got[i], want[step][i]) << "frame " << step << ", " << workers << " workers, bands of " << rows
                                           << " rows, at " << i % W << "," << i / W;
      }
    }
}

// Tiles and sprites drawn unscaled, opaque and opaque in a colour, of every
// width about the eight-pixel groups, with the clear showing between them
// and through translucent ones, as the meadow's small map is drawn: the rows
// copied and tinted without a call each and the clear's seen cells found a
// row of cells at a time come out as with those shortcuts off and as the
// general path draws them, at every worker count and band height.
TEST_P(D3dRasterizer, UnscaledOpaqueRowsAndTheClearBetweenThemComeOutAsWithoutTheShortcuts) {
  constexpr int W = 300, H = 90;
  std::mt19937 rng(41);
  const std::vector<uint32_t> texels = opaqueTexels(rng, 128 * 128);
  auto opaque = std::make_shared<DeviceTexture>(128, 128, FormatA8R8G8B8, texels.data());
  TexturePtr speckled = speckledSheet(rng, 128, 128);
  auto frame = [&](Canvas& c, uint32_t seed) {
    std::mt19937 draws(seed);
    c.device->Clear(0xFF102030u);
    for (int i = 0; i < 60; ++i) {
      const int w = 1 + static_cast<int>(draws() % 70), h = 1 + static_cast<int>(draws() % 40);
      const int x = static_cast<int>(draws() % (W - 10)) - 5, y = static_cast<int>(draws() % (H - 10)) - 5;
      const int tx = static_cast<int>(draws() % (128 - 70)), ty = static_cast<int>(draws() % (128 - 40));
      const int what = static_cast<int>(draws() % 4);
      // Opaque, opaque in a colour, translucent, or a plain opaque fill.
      const uint32_t colour = what == 1 ? 0xFF000000u | (draws() & 0xFFFFFF) : 0xFFFFFFFFu;
      c.device->SetTexture(0, what == 2 ? speckled : (what == 3 ? nullptr : opaque));
      c.quad(float(x), float(y), float(x + w), float(y + h), what == 3 ? 0xFF000000u | (draws() & 0xFFFFFF) : colour,
             tx / 128.0f, ty / 128.0f, (tx + w) / 128.0f, (ty + h) / 128.0f);
    }
    return std::vector<uint32_t>(c.device->backBuffer(), c.device->backBuffer() + W * H);
  };
  for (uint32_t seed : {1u, 2u, 3u}) {
    std::vector<uint32_t> want;
    {
      Workers one(1);
      Canvas general(W, H);
      general.device->setGeneralPathOnly(true);
      want = frame(general, seed);
    }
    for (bool shortcuts : {false, true})
      for (int workers : WorkerCounts)
        for (int rows : {8, 16, 24, 64}) {
          raster::detail::shortcuts() = {shortcuts, shortcuts, shortcuts};
          Workers bands(workers, rows);
          Canvas canvas(W, H);
          const std::vector<uint32_t> got = frame(canvas, seed);
          raster::detail::shortcuts() = {};
          for (int i = 0; i < W * H; ++i)
            ASSERT_EQ(got[i], want[i]) << "frame " << seed << (shortcuts ? ", shortcuts on, " : ", shortcuts off, ")
                                       << workers << " workers, bands of " << rows << " rows, at " << i % W << ","
                                       << i / W;
        }
  }
}

// Workers set up a frame's calls while the caller still records. What they
// made from a texture that changes before the frame is drawn, from a frame
// another device draws in between, or from a frame cleared half way must not
// show: the frame comes out as on one worker, which sets up only at the end.
TEST_P(D3dRasterizer, FramesSetUpWhileRecordedComeOutAsSetUpAtTheEnd) {
  constexpr int W = 96, H = 72;
  std::vector<uint32_t> opaque(32 * 32), holes(32 * 32);
  for (int i = 0; i < 32 * 32; ++i) {
    opaque[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    holes[i] = (i % 7 == 0 ? 0x40000000u : 0xFF000000u) | (opaque[i] & 0xFFFFFF);
  }
  auto tiles = [&](Canvas& c, const TexturePtr& t, int from, int count) {
    c.device->SetTexture(0, t);
    for (int i = from; i < from + count; ++i) {
      const float x = float(i * 13 % (W - 8)), y = float(i * 7 % (H - 8)), u = float(i % 4) / 4, v = float(i % 3) / 4;
      c.quad(x, y, x + 8, y + 8, 0xFFFFFFFFu, u, v, u + 0.25f, v + 0.25f);
    }
  };
  auto pixels = [](Canvas& c) { return std::vector<uint32_t>(c.device->backBuffer(), c.device->backBuffer() + W * H); };
  enum Case { EditedTexture, OtherDeviceBetween, ClearedHalfWay };
  auto frame = [&](Case what) {
    Canvas c(W, H), other(W, H);
    auto tex = std::make_shared<DeviceTexture>(32, 32, FormatA8R8G8B8, opaque.data());
    tiles(c, tex, 0, 400);
    // Time for the workers to take the full chunks.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (what == EditedTexture)  // opaque tiles turn to ones with holes: drawn over, no longer copied
      for (int y = 0; y < 32; ++y) tex->setRow(y, holes.data() + y * 32);
    if (what == OtherDeviceBetween) {
      tiles(other, tex, 1000, 300);
      (void)other.device->backBuffer();  // drawn here, while the first device's frame is open
    }
    if (what == ClearedHalfWay) c.device->Clear(0xFF336699u);
    tiles(c, tex, 500, 400);
    // The workers asleep again when the frame is drawn.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return pixels(c);
  };
  for (Case what : {EditedTexture, OtherDeviceBetween, ClearedHalfWay}) {
    std::vector<uint32_t> want;
    {
      Workers one(1);
      want = frame(what);
    }
    for (int workers : WorkerCounts) {
      Workers some(workers);
      std::vector<uint32_t> got = frame(what);
      for (int i = 0; i < W * H; ++i)
        ASSERT_EQ(got[i], want[i]) << "case " << what << ", " << workers << " workers, at " << i % W << "," << i / W;
    }
  }
}

// After a frame that waited long for a worker the system had set aside, the
// caller draws alone for a while: longer while such frames keep coming soon
// after, never longer than the cap, and back to the first rest after as
// long calm; a quiet machine always gets its helpers back.
TEST(D3dRasterizerHelpers, RestAfterAStallGrowsWhileStallsComeAndShrinksInCalm) {
  using raster::detail::HelperRest;
  // Frames drawn alone after each stall, the frame after a rest stalling again.
  HelperRest h;
  std::vector<int> alone;
  for (int stall = 0; stall < 7; ++stall) {
    ASSERT_TRUE(h.helping());
    h.frameDone(true);
    int frames = 0;
    for (; !h.helping(); ++frames) h.frameDone(true);  // a frame drawn alone cannot stall
    alone.push_back(frames);
  }
  EXPECT_EQ(alone, (std::vector<int>{16, 64, 256, 1024, 4096, 4096, 4096}));

  // Calm frames quarter the rest once per rest's length of them, down to the first.
  struct Case {
    int calmFrames, restAfter;
  };
  for (const Case& c : {Case{4095, 4096}, Case{4096, 1024}, Case{4096 + 1023, 1024}, Case{4096 + 1024, 256},
                        Case{4096 + 1024 + 256 + 64, 16}, Case{100000, 16}}) {
    HelperRest calm = h;
    for (int i = 0; i < c.calmFrames; ++i) calm.frameDone(false);
    EXPECT_EQ(calm.rest, c.restAfter) << c.calmFrames << " calm frames";
    EXPECT_TRUE(calm.helping());
  }
}

// Frames drawn one after another, each shared or alone as the budget says
// before it; a frame takes `aloneMs` drawn alone and, bands side by side
// taking longer summed, `sharedMs` shared. 'a' for a frame drawn alone, 's' shared.
std::string framesUnder(raster::detail::SharingBudget& b, const std::vector<std::pair<double, double>>& frames) {
  std::string drawn;
  for (const auto& [aloneMs, sharedMs] : frames) {
    const bool alone = b.alone;
    drawn += alone ? 'a' : 's';
    b.frameDrawn(std::chrono::microseconds(static_cast<int64_t>((alone ? aloneMs : sharedMs) * 1000)), alone);
  }
  return drawn;
}

std::vector<std::pair<double, double>> repeated(int n, double aloneMs, double sharedMs) {
  return std::vector<std::pair<double, double>>(static_cast<size_t>(n), {aloneMs, sharedMs});
}

// The helpers join a frame only when one thread's drawing of the frames
// before passed the budget: short frames stay alone, one long frame among
// them too, two long in a row are shared; shared frames go back alone as
// soon as their summed bands come under it, or when every sixteenth in a
// row, drawn alone as a probe, does.
TEST(D3dRasterizerHelpers, FramesShareTheirBandsOnlyWhenOneThreadsDrawingPassedTheBudget) {
  using raster::detail::SharingBudget;
  const auto budget = [] {
    SharingBudget b;
    b.budget = std::chrono::milliseconds(6);
    return b;
  };
  {
    SharingBudget b = budget();
    EXPECT_EQ(framesUnder(b, repeated(8, 1, 1.4)), "saaaaaaa") << "short frames";
  }
  {
    SharingBudget b = budget();
    auto frames = repeated(4, 1, 1.4);
    frames.push_back({9, 7});  // one long frame, a burst of change
    for (const auto& f : repeated(4, 1, 1.4)) frames.push_back(f);
    EXPECT_EQ(framesUnder(b, frames), "saaaaaaaa") << "one long frame among short ones";
  }
  {
    SharingBudget b = budget();
    auto frames = repeated(3, 1, 1.4);
    for (const auto& f : repeated(4, 9, 7)) frames.push_back(f);
    EXPECT_EQ(framesUnder(b, frames), "saaaass") << "two long frames in a row";
  }
  {
    // Long however drawn: shared, with a probe drawn alone after every sixteen in a row.
    SharingBudget b = budget();
    EXPECT_EQ(framesUnder(b, repeated(36, 9, 8)), "ssssssssssssssssa" "ssssssssssssssssa" "ss");
  }
  {
    // Short alone but long summed: the first probe finds it and the frames stay alone.
    SharingBudget b = budget();
    EXPECT_EQ(framesUnder(b, repeated(20, 4, 7)), "ssssssssssssssss" "aaaa");
  }
  {
    // Shared frames that come under the budget summed go back alone at once.
    SharingBudget b = budget();
    auto frames = repeated(3, 9, 8);
    for (const auto& f : repeated(3, 3, 4)) frames.push_back(f);
    EXPECT_EQ(framesUnder(b, frames), "ssssaa");
  }
  {
    // No budget: every frame shared, however short (the tests of sharing).
    SharingBudget b;
    EXPECT_EQ(framesUnder(b, repeated(5, 0.1, 0.2)), "sssss");
  }
}

// A device left with a frame the workers are setting up, as a program may
// leave one at exit, does not keep the program from ending.
TEST(D3dRasterizerDeathTest, AFrameLeftOpenAtExitLetsTheProgramEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        raster::setWorkerCount(4);
        auto* left = new Canvas(64, 64);
        for (int i = 0; i < 300; ++i) left->quad(float(i % 50), float(i % 40), float(i % 50 + 9), 50, 0xFF808080u);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// A sheared quad whose texture rows run along the screen's rows, copied
// without blending: each row starts at its own texel column.
TEST_P(D3dRasterizer, ShearedOpaqueQuadsComeOutAsTheGeneralPathDrawsThem) {
  auto tex = checker4x4();
  Canvas fast(32, 32), slow(32, 32);
  slow.device->setGeneralPathOnly(true);
  for (Canvas* c : {&fast, &slow}) {
    c->device->SetRenderState(RsAlphaBlendEnable, 0);
    c->device->SetTexture(0, tex);
    Vertex v[4] = {{2, 2, 0, 1, 0xFFFFFFFFu, 0, 0, 0},
                   {18, 2, 0, 1, 0xFFFFFFFFu, 0, 2, 0},
                   {10, 26, 0, 1, 0xFFFFFFFFu, 0, 0, 3},
                   {26, 26, 0, 1, 0xFFFFFFFFu, 0, 2, 3}};
    c->strip(v);
  }
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
}

// The clear left out where later opaque draws cover it: whatever the buffer
// held before (an earlier frame's red) never shows through, at cell edges
// and band edges alike, however the frame's bands are shared.
TEST_P(D3dDevice, AClearPartlyCoveredLeavesNothingOfTheFrameBefore) {
  constexpr uint32_t Red = 0xFFFF0000u, Green = 0xFF00FF00u, Blue = 0xFF0000FFu, White = 0xFFFFFFFFu;
  struct Rect {
    int x0, y0, x1, y1;
    bool holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  };
  const Rect big{3, 5, 50, 37}, small{52, 0, 61, 9};
  for (int workers : {1, 4})
    for (int rows : {8, 16, 32}) {
      Workers w(workers, rows);
      Canvas c(61, 45);
      c.device->SetRenderState(RsAlphaBlendEnable, 0);
      for (int frame = 0; frame < 3; ++frame) {
        c.device->Clear(Red);
        c.quad(0, 0, 61, 45, Red);
        c.device->EndScene();
        c.device->Clear(Green);
        c.quad(float(big.x0), float(big.y0), float(big.x1), float(big.y1), Blue);
        c.quad(float(small.x0), float(small.y0), float(small.x1), float(small.y1), White);
        c.device->EndScene();
      }
      for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 61; ++x) {
          const uint32_t want = big.holds(x, y) ? Blue : small.holds(x, y) ? White : Green;
          ASSERT_EQ(c.at(x, y), want) << x << "," << y << " workers " << workers << " rows " << rows;
        }
    }
}

// A run of quads given at once draws what the same quads drawn one by one
// draw: upright, turned, mirrored, tinted, on and off the texture's edges.
TEST_P(D3dDevice, QuadRunsDrawWhatSingleQuadsDraw) {
  std::mt19937 rng(5);
  std::vector<uint32_t> px(40 * 24);
  for (auto& p : px) p = (rng() % 3 ? 0xFF000000u : (rng() & 0xFF) << 24) | (rng() & 0xFFFFFF);
  auto tex = std::make_shared<DeviceTexture>(40, 24, FormatA8R8G8B8, px.data());
  for (int workers : {1, 4}) {
    Workers bands(workers);
    Canvas single(96, 80), run(96, 80);
    std::vector<Vertex> quads;
    for (int i = 0; i < 120; ++i) {
      float x = float(int(rng() % 110) - 10), y = float(int(rng() % 90) - 10), w = float(int(rng() % 30) - 4);
      float h = float(1 + rng() % 30), u0 = float(int(rng() % 50) - 5) / 40, v0 = float(rng() % 24) / 24;
      float u1 = u0 + (rng() % 2 ? w : w - 1) / 40, v1 = v0 + h / 24;
      uint32_t colour = rng() % 2 ? 0xFFFFFFFFu : static_cast<uint32_t>(rng());
      Vertex v[4] = {{x, y, 0, 1, colour, 0, u0, v0},
                     {x + w, y, 0, 1, colour, 0, u1, v0},
                     {x, y + h, 0, 1, colour, 0, u0, v1},
                     {x + w, y + h, 0, 1, colour, 0, u1, v1}};
      if (i % 5 == 0)
        for (Vertex& p : v) std::swap(p.x, p.y);  // turned a quarter and mirrored
      single.device->SetTexture(0, tex);
      single.strip(v);
      quads.insert(quads.end(), v, v + 4);
    }
    run.device->SetTexture(0, tex);
    ASSERT_EQ(run.device->DrawQuads(static_cast<uint32_t>(quads.size() / 4), quads.data(), sizeof(Vertex)), D3D_OK);
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 96; ++x) ASSERT_EQ(run.at(x, y), single.at(x, y)) << x << "," << y;
  }
}

// Upright quads with their edges where rounding decides: on pixel centres,
// half a snapping step either side of a pixel's edge, negative, just off the
// buffer, thinner than a pixel, near the guard band, not finite. Each is
// drawn alone over what the ones before left and held against the general path.
TEST_P(D3dRasterizer, UprightEdgesThatRoundEitherWayComeOutAsTheGeneralPathDrawsThem) {
  constexpr float Step = 1.0f / 512;  // half of 1/256 pixel
  const float edges[] = {-1048575.0f, -20.5f,     -0.5f,       -Step,        -0.0f,       0.0f,         Step,
                         Step / 2,    0.5f,       2.5f - Step, 2.5f,         2.5f + Step, 3.0f - Step,  3.0f + Step,
                         3.3f,        7.5f,       15.5f,       16.0f - Step, 16.0f,       16.0f + Step, 16.5f,
                         40.0f,       1048575.0f, INFINITY,    NAN};
  auto tex = checker4x4();
  const int n = static_cast<int>(std::size(edges));
  for (int workers : {1, 4}) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    Workers bands(workers);
    Canvas fast, slow;
    slow.device->setGeneralPathOnly(true);
    for (int i = 0; i < n * n * 2; ++i) {
      // Every pair of edges across, then down; the other axis a few pixels.
      const bool across = i < n * n;
      const float lo = edges[(i / n) % n], hi = edges[i % n];
      const float x0 = across ? lo : 1.5f, x1 = across ? hi : 9.0f + Step;
      const float y0 = across ? 4.0f - Step : lo, y1 = across ? 12.5f : hi;
      const uint32_t colour = i % 3 == 0 ? 0x80FFFFFFu : 0x9060C0E0u;
      for (Canvas* c : {&fast, &slow}) {
        c->device->SetTexture(0, i % 2 ? tex : nullptr);
        c->quad(x0, y0, x1, y1, colour, 0.25f, 0.0f, 1.0f + Step, 0.75f);
      }
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
          ASSERT_EQ(fast.at(x, y), slow.at(x, y))
              << "edges " << lo << ", " << hi << (across ? " across" : " down") << " at " << x << "," << y;
    }
  }
}

// Runs of upright quads under the same states that differ from the one
// before in one thing only: the width or height on the screen, or how many
// texels they show across or down.
TEST_P(D3dRasterizer, RunsOfUprightQuadsAlikeButForOneSizeComeOutAsTheGeneralPathDrawsThem) {
  struct Quad {
    float w, h, du, dv;
  };
  const Quad run[] = {{8, 8, 1, 1},    {8, 8, 1, 0.5f}, {8, 8, 0.5f, 0.5f}, {8, 8, 0.5f, 1}, {8, 6, 0.5f, 1},
                      {6, 6, 0.5f, 1}, {6, 6, 0.5f, 1}, {6, 8, 1, 1},       {8, 8, 1, 1},    {8, 8, 2, 1}};
  auto tex = checker4x4();
  for (int workers : {1, 4}) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    Workers bands(workers);
    Canvas fast(48, 16), slow(48, 16);
    slow.device->setGeneralPathOnly(true);
    for (Canvas* c : {&fast, &slow}) {
      c->device->SetTexture(0, tex);
      float x = 0;
      for (const Quad& q : run) {
        c->quad(x, 1, x + q.w, 1 + q.h, 0xFFFFFFFFu, 0.25f, 0, 0.25f + q.du, q.dv);
        x += 4.5f;
      }
    }
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 48; ++x) ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
  }
}

// A state set between two draws of one frame reaches the draws after it and
// none before: each side of the frame is held against a device that drew it
// alone under its own states. Textures are given up by the caller once bound.
TEST_P(D3dDevice, StatesSetBetweenDrawsOfOneFrameReachOnlyTheDrawsAfter) {
  std::vector<uint32_t> px(16 * 16);
  for (size_t i = 0; i < px.size(); ++i) px[i] = uint32_t(i * 37 % 251) << 24 | uint32_t(i * 2654435761u) >> 8;
  auto texture = [&](int shift) {
    std::vector<uint32_t> turned(px.size());
    for (size_t i = 0; i < px.size(); ++i) turned[i] = px[(i + shift) % px.size()];
    return std::make_shared<DeviceTexture>(16, 16, FormatA8R8G8B8, turned.data());
  };
  struct Change {
    const char* what;
    std::function<void(Device&)> set;
  };
  const Change changes[] = {
      {"another texture", [&](Device& d) { d.SetTexture(0, texture(5)); }},
      {"no texture", [](Device& d) { d.SetTexture(0, nullptr); }},
      {"a texture like the first", [&](Device& d) { d.SetTexture(0, texture(0)); }},
      {"colour op", [](Device& d) { d.SetTextureStageState(0, TssColorOp, OpSelectArg1); }},
      {"alpha op", [](Device& d) { d.SetTextureStageState(0, TssAlphaOp, OpSelectArg1); }},
      {"blending off", [](Device& d) { d.SetRenderState(RsAlphaBlendEnable, 0); }},
      {"source blend", [](Device& d) { d.SetRenderState(RsSrcBlend, BlendOne); }},
      {"destination blend", [](Device& d) { d.SetRenderState(RsDestBlend, BlendOne); }},
      {"culling", [](Device& d) { d.SetRenderState(RsCullMode, CullClockwise); }},
  };
  const uint32_t tint = 0x9F80C0FFu;
  auto first = [&](Canvas& c) { c.quad(1, 1, 15, 15, tint, 0, 0, 0.875f, 0.875f); };
  auto second = [&](Canvas& c) { c.quad(17, 1, 31, 15, tint, 0, 0, 0.875f, 0.875f); };
  for (int workers : {1, 4}) {
    Workers bands(workers);
    for (const Change& change : changes) {
      SCOPED_TRACE(testing::Message() << change.what << ", " << workers << " workers");
      Canvas both(32, 16), before(32, 16), after(32, 16);
      for (Canvas* c : {&both, &before, &after}) c->device->SetTexture(0, texture(0));
      change.set(*after.device);
      // Several calls under each state, so that both sides share a chunk.
      for (int i = 0; i < 3; ++i) first(before), second(after), first(both);
      change.set(*both.device);
      for (int i = 0; i < 3; ++i) second(both);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(both.at(x, y), (x < 16 ? before : after).at(x, y)) << x << "," << y;
    }
  }
}

// Vertices spaced wider than a vertex draw what packed ones draw.
TEST_P(D3dDevice, VerticesSpacedApartDrawWhatPackedVerticesDraw) {
  auto tex = checker4x4();
  struct Spaced {
    Vertex v;
    uint32_t more[3];
  };
  const Vertex quads[2][4] = {{{2, 3, 0, 1, 0xFFFFFFFFu, 0, 0, 0},
                               {12, 3, 0, 1, 0xFFFFFFFFu, 0, 1, 0},
                               {2, 11, 0, 1, 0xFFFFFFFFu, 0, 0, 1},
                               {12, 11, 0, 1, 0xFFFFFFFFu, 0, 1, 1}},
                              {{1, 1, 0, 1, 0x80FF8040u, 0, 0.2f, 0},
                               {9, 2, 0, 1, 0x80FF8040u, 0, 1.5f, 0.1f},
                               {0, 14, 0, 1, 0x80FF8040u, 0, 0, 2},
                               {15, 13, 0, 1, 0x80FF8040u, 0, 1.2f, 1.7f}}};
  Canvas packed, spaced;
  for (const auto& q : quads) {
    Spaced wide[4];
    for (int i = 0; i < 4; ++i) wide[i] = {q[i], {~0u, ~0u, ~0u}};
    packed.device->SetTexture(0, tex);
    spaced.device->SetTexture(0, tex);
    ASSERT_EQ(packed.device->DrawPrimitiveUP(PrimitiveTriangleStrip, 2, q, sizeof(Vertex)), D3D_OK);
    ASSERT_EQ(spaced.device->DrawPrimitiveUP(PrimitiveTriangleStrip, 2, wide, sizeof(Spaced)), D3D_OK);
  }
  EXPECT_GT(packed.covered(), 100);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(spaced.at(x, y), packed.at(x, y)) << x << "," << y;
}

// Upright unscaled quads whose texels run one past an edge of the texture,
// or start one before it, wrap there as the general path wraps them.
TEST_P(D3dRasterizer, UprightQuadsOneTexelPastAnEdgeWrapAsTheGeneralPathDoes) {
  std::vector<uint32_t> px(16);
  for (int i = 0; i < 16; ++i) px[i] = uint32_t(i % 3 ? 255 : 90 + i) << 24 | uint32_t(i) * 0x0F0B07u;
  auto tex = std::make_shared<DeviceTexture>(4, 4, FormatA8R8G8B8, px.data());
  struct Shift {
    const char* where;
    float u0, v0;
  };
  const Shift shifts[] = {{"past the right edge", 0.25f, 0},
                          {"past the bottom edge", 0, 0.25f},
                          {"before the left edge", -0.25f, 0},
                          {"before the top edge", 0, -0.25f}};
  for (const Shift& s : shifts)
    for (uint32_t colour : {0xFFFFFFFFu, 0xFF8090A0u}) {
      SCOPED_TRACE(s.where);
      Canvas fast, slow;
      slow.device->setGeneralPathOnly(true);
      for (Canvas* c : {&fast, &slow}) {
        c->device->SetTexture(0, tex);
        c->quad(3, 5, 7, 9, colour, s.u0, s.v0, s.u0 + 1, s.v0 + 1);
      }
      EXPECT_EQ(fast.covered(), 16);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(fast.at(x, y), slow.at(x, y)) << x << "," << y;
    }
}

// Frame after frame of one scene with a few draws moved or recoloured each
// time, a texture edited under draws that did not move, pixels written
// through the buffer between frames and after a scene, and the window holding each frame so
// that the device alternates between two buffers: the parts of the frame
// left as the last frame in that buffer drew them come out as a frame drawn
// whole, at every worker count and band height; and what the device tells
// the window is new covers every pixel that differs from the frame before.
TEST_P(D3dRasterizer, FramesLeavingAlikePartsAsTheyWereComeOutAsFramesDrawnWhole) {
  constexpr int W = 300, H = 120, Frames = 10;
  std::mt19937 rng(59);
  const std::vector<uint32_t> texels = opaqueTexels(rng, 64 * 64);
  auto opaque = std::make_shared<DeviceTexture>(64, 64, FormatA8R8G8B8, texels.data());
  TexturePtr speckled = speckledSheet(rng, 64, 64);
  auto frame = [&](Canvas& c, int step) {
    std::mt19937 draws(7);
    c.device->Clear(0xFF102030u);
    for (int i = 0; i < 120; ++i) {
      const int what = static_cast<int>(draws() % 6);
      float x = float(int(draws() % (W + 20)) - 10), y = float(int(draws() % (H + 20)) - 10);
      const float w = float(4 + draws() % 40), h = float(4 + draws() % 40);
      uint32_t colour = what == 1 ? 0xFF000000u | (draws() & 0xFFFFFF) : 0xFFFFFFFFu;
      // A few of them move, one changes its colour, from frame to frame.
      if (i % 17 == step % 17) x += float(step * 3), y += float(step % 2);
      if (i == 40 && step % 3 == 1) colour = 0xC0FF8040u;
      c.device->SetTexture(0, what == 2 || what >= 4 ? speckled : (what == 3 ? nullptr : opaque));
      Vertex v[4] = {{x, y, 0, 1, colour, 0, 0, 0},
                     {x + w, y, 0, 1, colour, 0, what == 5 ? 1.5f : w / 64, 0},
                     {x, y + h, 0, 1, colour, 0, 0, what == 5 ? 0.75f : h / 64},
                     {x + w, y + h, 0, 1, colour, 0, what == 5 ? 1.5f : w / 64, what == 5 ? 0.75f : h / 64}};
      if (what == 4) turnAbout(v, 4, x + w / 2, y + h / 2, (1 + draws() % 359) * 0.017453292);
      c.strip(v);
    }
    // A pixel written from outside after the scene: the window is then told nothing.
    if (step == 7) c.device->backBuffer()[W * 60 + 20] = 0xFFFFFFFFu;
    c.device->Present();
  };
  auto pixels = [](const Canvas& c) {
    const Device& d = *c.device;  // read only: the device keeps knowing what its buffer holds
    return std::vector<uint32_t>(d.backBuffer(), d.backBuffer() + W * H);
  };
  // Between frames: a texture row edited, a pixel written from outside.
  auto between = [&](Canvas& c, int step) {
    if (step == 3) {
      std::vector<uint32_t> row(64, 0xFF00FF00u);
      opaque->setRow(5, row.data());
    }
    if (step == 5) c.device->backBuffer()[W * 50 + 150] = 0xFFFFFFFFu;
  };
  const std::vector<uint32_t> original(texels);
  for (int workers : WorkerCounts)
    for (int rows : {8, 32, 64}) {
      Workers bands(workers, rows);
      opaque->setRow(5, original.data() + 5 * 64);
      Canvas drawn(W, H), whole(W, H);
      std::shared_ptr<const void> held;
      const std::vector<PixelRect>* changed = nullptr;
      uint64_t since = 0, shown = 0, serial = 0;
      std::vector<uint32_t> before;
      setPresenter([&](const PresentedFrame& f) {
        held = f.hold;  // as the window keeps the frame it shows
        changed = f.changed, since = f.changedSince, serial = f.serial;
      });
      int told = 0;
      for (int step = 0; step < Frames; ++step) {
        between(drawn, step);
        raster::detail::shortcuts().sameBands = false;
        frame(whole, step);
        const std::vector<uint32_t> want = pixels(whole);
        raster::detail::shortcuts().sameBands = true;
        frame(drawn, step);
        const std::vector<uint32_t> got = pixels(drawn);
        for (int i = 0; i < W * H; ++i)
          ASSERT_EQ(got[i], want[i]) << "frame " << step << ", " << workers << " workers, bands of " << rows
                                     << " rows, at " << i % W << "," << i / W;
        if (changed && since == shown) {
          ++told;
          std::vector<uint8_t> inside(W * H, 0);
          for (const auto& r : *changed)
            for (int y = r.y0; y < r.y1; ++y)
              for (int x = r.x0; x < r.x1; ++x) inside[y * W + x] = 1;
          for (int i = 0; i < W * H; ++i)
            ASSERT_TRUE(inside[i] || got[i] == before[i]) << "frame " << step << ": " << i % W << "," << i / W
                                                          << " changed outside what the window was told";
        }
        before = got;
        shown = serial;
      }
      setPresenter({});
      // Told for all but the first frame, the one with the pixel written after its scene, and the next.
      EXPECT_EQ(told, Frames - 3) << workers << " workers, bands of " << rows << " rows";
    }
  opaque->setRow(5, original.data() + 5 * 64);
}

// A layer drifting over the whole frame changes every part of it frame after
// frame, so its bands are drawn for a while without being compared: they
// come out as frames drawn whole all along, and once the layer stands still
// the frames are again found alike to the last (nothing new for the window).
TEST_P(D3dRasterizer, BandsChangedAllOverForAWhileAreComparedAgainWhenTheyStandStill) {
  constexpr int W = 200, H = 64, Frames = 60, Drifting = 25;
  std::mt19937 rng(61);
  TexturePtr speckled = speckledSheet(rng, 64, 64);
  auto frame = [&](Canvas& c, int step) {
    c.device->Clear(0xFF203040u);
    c.device->SetTexture(0, speckled);
    const float drift = float(std::min(step, Drifting)) * 3 / 64;
    c.quad(0, 0, float(W), float(H), 0xC0FFFFFFu, drift, 0, drift + float(W) / 64, float(H) / 64);
    c.device->Present();
  };
  for (int workers : {1, 4}) {
    Workers bands(workers, 16);
    Canvas drawn(W, H), whole(W, H);
    const std::vector<PixelRect>* changed = nullptr;
    setPresenter([&](const PresentedFrame& f) { changed = f.changed; });
    for (int step = 0; step < Frames; ++step) {
      raster::detail::shortcuts().sameBands = false;
      frame(whole, step);
      raster::detail::shortcuts().sameBands = true;
      frame(drawn, step);
      const Device &a = *drawn.device, &b = *whole.device;
      for (int i = 0; i < W * H; ++i)
        ASSERT_EQ(a.backBuffer()[i], b.backBuffer()[i]) << "frame " << step << ", " << workers << " workers, at "
                                                        << i % W << "," << i / W;
    }
    setPresenter({});
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->empty()) << workers << " workers: the still frames were not found alike";
  }
}
