// One busy game frame on the rasterizer, and its axis-aligned quads on pixman
// for comparison: five layers of 32 x 24 tiles (half with alpha), 60 figures
// of 8 sprite quads, 400 turned particles, two turned 1000 x 1000 light quads
// and a full-screen tint; and the same frame with 300 short texts.
//
// Then the game's own cases as the world drawing draws them: tiles and
// sprites unscaled (a source one texel larger than the quad, as the callers
// pass it), the two turning light rays on their 500 x 500 texture, the
// 640 x 480 cloud layer stretched over the screen, the night tint and the
// texts; a day frame and a night frame of those; and every frame at 1, 2, 4
// and 8 workers.
#include "game/modDeviceUpkeep.h"
#include "platform/codepage.h"
#include "platform/d3d8_raster.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "tarvolis_settings.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench_build.h"

using namespace platform::d3d;

namespace {

constexpr int SheetSize = 512;  // tile sheet: left half opaque tiles, right half tiles with alpha
constexpr int SpriteSheetW = 512, SpriteSheetH = 256;
constexpr int LightSize = 256;
constexpr int ParticleSize = 32;

struct Scene {
  std::vector<uint32_t> tiles, sprites, light, particle;
  TexturePtr tileTex, spriteTex, lightTex, particleTex;

  struct Tile {
    float x, y, sx, sy;
  };
  struct Sprite {
    float x, y, sx, sy;
  };
  struct Particle {
    float x, y;
    int16_t size;
    uint8_t alpha;
    int angle;
  };
  std::vector<Tile> tileQuads;
  std::vector<Tile> visibleTiles;  // those no later opaque tile covers: what the rasterizer draws
  std::vector<Sprite> spriteQuads;
  std::vector<Particle> particles;

  Scene() {
    std::mt19937 rng(1);
    tiles.resize(SheetSize * SheetSize);
    for (int y = 0; y < SheetSize; ++y)
      for (int x = 0; x < SheetSize; ++x) {
        uint32_t rgb = rng() & 0xFFFFFF;
        uint32_t a = 255;
        if (x >= SheetSize / 2) {
          // Grass tufts and fringes: clear, opaque and a soft edge between.
          int lx = x % 32, ly = y % 32;
          int d = std::min({lx, ly, 31 - lx, 31 - ly});
          a = d < 4 ? 0 : (d < 7 ? 60 * (d - 3) : 255);
        }
        tiles[y * SheetSize + x] = a << 24 | rgb;
      }
    sprites.resize(SpriteSheetW * SpriteSheetH);
    for (int y = 0; y < SpriteSheetH; ++y)
      for (int x = 0; x < SpriteSheetW; ++x) {
        double dx = (x % 64) - 31.5, dy = (y % 64) - 31.5;
        double r = std::sqrt(dx * dx * 2.2 + dy * dy);  // a figure: an upright ellipse
        uint32_t a = r < 26 ? 255 : (r < 28 ? 128 : 0);
        sprites[y * SpriteSheetW + x] = a << 24 | (rng() & 0xFFFFFF);
      }
    light.resize(LightSize * LightSize);
    for (int y = 0; y < LightSize; ++y)
      for (int x = 0; x < LightSize; ++x) {
        double dx = x - 127.5, dy = y - 127.5;
        double f = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy) / 128.0);
        light[y * LightSize + x] = uint32_t(f * 255) << 24 | 0xFFF0C0u;
      }
    particle.resize(ParticleSize * ParticleSize);
    for (int y = 0; y < ParticleSize; ++y)
      for (int x = 0; x < ParticleSize; ++x) {
        double dx = x - 15.5, dy = y - 15.5;
        double f = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy) / 16.0);
        particle[y * ParticleSize + x] = uint32_t(f * 255) << 24 | 0xFFFFFFu;
      }

    for (int layer = 0; layer < 5; ++layer)
      for (int ty = 0; ty < 24; ++ty)
        for (int tx = 0; tx < 32; ++tx) {
          bool alpha = (tx + ty + layer) % 2 == 1;
          float sx = float((rng() % 8) * 32 + (alpha ? SheetSize / 2 : 0)), sy = float((rng() % 16) * 32);
          tileQuads.push_back({float(tx * 32), float(ty * 32), sx, sy});
        }
    for (size_t i = 0; i < tileQuads.size(); ++i) {
      const int cell = static_cast<int>(i % (32 * 24)), layer = static_cast<int>(i / (32 * 24));
      bool covered = false;
      for (int later = layer + 1; later < 5; ++later) covered |= (cell % 32 + cell / 32 + later) % 2 == 0;
      if (!covered) visibleTiles.push_back(tileQuads[i]);
    }
    for (int f = 0; f < 60; ++f) {
      float x = float(rng() % 960), y = float(rng() % 704);
      for (int layer = 0; layer < 8; ++layer)
        spriteQuads.push_back({x, y, float((rng() % 8) * 64), float((rng() % 4) * 64)});
    }
    for (int i = 0; i < 400; ++i)
      particles.push_back(
          {float(rng() % 1024), float(rng() % 768), int16_t(8 + rng() % 24), uint8_t(rng()), int(rng() % 360)});
  }

  void makeTextures() {
    tileTex = D3DDevice->CreateTexture(SheetSize, SheetSize, FormatA8R8G8B8, tiles.data());
    spriteTex = D3DDevice->CreateTexture(SpriteSheetW, SpriteSheetH, FormatA8R8G8B8, sprites.data());
    lightTex = D3DDevice->CreateTexture(LightSize, LightSize, FormatA8R8G8B8, light.data());
    particleTex = D3DDevice->CreateTexture(ParticleSize, ParticleSize, FormatA8R8G8B8, particle.data());
  }

  void drawAxisAligned() {
    D3DDevice->SetTexture(0, tileTex);
    for (const Tile& t : tileQuads)
      DrawTexturedQuad(QuadArgs{.X = t.x,
                                .Y = t.y,
                                .W = 32,
                                .H = 32,
                                .SrcX = t.sx,
                                .SrcY = t.sy,
                                .SrcW = 32,
                                .SrcH = 32,
                                .TexW = SheetSize,
                                .TexH = SheetSize});
    D3DDevice->SetTexture(0, spriteTex);
    for (const Sprite& s : spriteQuads)
      DrawTexturedQuad(QuadArgs{.X = s.x,
                                .Y = s.y,
                                .W = 64,
                                .H = 64,
                                .SrcX = s.sx,
                                .SrcY = s.sy,
                                .SrcW = 64,
                                .SrcH = 64,
                                .TexW = SpriteSheetW,
                                .TexH = SpriteSheetH});
  }
  void drawTurned() {
    drawParticles();
    drawLights();
  }
  void drawParticles() {
    D3DDevice->SetTexture(0, particleTex);
    for (const Particle& p : particles)
      DrawTexturedQuad(QuadArgs{.X = p.x,
                                .Y = p.y,
                                .W = p.size,
                                .H = p.size,
                                .SrcW = ParticleSize,
                                .SrcH = ParticleSize,
                                .Alpha = p.alpha,
                                .TexW = ParticleSize,
                                .TexH = ParticleSize,
                                .Angle = p.angle});
  }
  void drawLights() {
    D3DDevice->SetTexture(0, lightTex);
    DrawTexturedQuad(QuadArgs{.X = -100,
                              .Y = -300,
                              .W = 1000,
                              .H = 1000,
                              .SrcW = LightSize,
                              .SrcH = LightSize,
                              .Alpha = 160,
                              .TexW = LightSize,
                              .TexH = LightSize,
                              .Angle = 20});
    DrawTexturedQuad(QuadArgs{.X = 200,
                              .Y = -100,
                              .W = 1000,
                              .H = 1000,
                              .SrcW = LightSize,
                              .SrcH = LightSize,
                              .Alpha = 160,
                              .TexW = LightSize,
                              .TexH = LightSize,
                              .Angle = 65});
  }
  void drawTint() {
    D3DDevice->SetTexture(0, nullptr);
    DrawColorRect(0, 0, 1024, 768, 90, 10, 20, 60);
  }
};

// Every benchmark also reports the fastest repetition: on a shared machine the
// minimum is the steadiest figure. BENCH_ITERATIONS=n runs each exactly n
// times, so that two instruction counts (callgrind) differ by whole frames.
benchmark::internal::Benchmark* withMin(benchmark::internal::Benchmark* b) {
  if (const char* n = std::getenv("BENCH_ITERATIONS")) b->Iterations(std::max(1, std::atoi(n)));
  return b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->Unit(benchmark::kMillisecond);
}
// The same at 1, 2, 4 and 8 workers, timed by the clock on the wall.
benchmark::internal::Benchmark* atWorkerCounts(benchmark::internal::Benchmark* b) {
  return withMin(b->Arg(1)->Arg(2)->Arg(4)->Arg(8)->ArgName("workers")->UseRealTime());
}
struct WorkerCount {
  // Every frame shared, however small: these measure the pool itself.
  explicit WorkerCount(const benchmark::State& state) {
    raster::setWorkerCount(static_cast<int>(state.range(0)));
    raster::setAloneBelow(std::chrono::nanoseconds(0));
  }
  ~WorkerCount() {
    raster::setAloneBelow(std::chrono::microseconds(settings::RasterAloneBelowUs));
    raster::setWorkerCount(1);
  }
};

Scene& scene() {
  static Scene s;
  return s;
}

void makeDevice() {
  PresentParameters p;
  p.backBufferFormat = FormatX8R8G8B8;
  p.windowed = 1;
  D3DDevice = Direct3D().CreateDevice(0, 1, 0, 64, p);
  SetRenderStates();
  scene().makeTextures();
}

// The busy frame with 300 short texts over it: names, damage numbers and
// window labels in the sizes and styles the screens use.
void drawTexts() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> v;
    for (const char* w : {"Wojownik", "Mnich", "123", "-45", "Łucznik", "Sklep", "HP: 80", "Złoto", "Poziom 12"})
      v.push_back(platform::cp(w));
    return v;
  }();
  for (int i = 0; i < 300; ++i) {
    int x = (i * 97) % 960, y = (i * 53) % 740;
    const std::string& w = words[i % 9];
    if (i % 3 == 0)
      DrawD3DTextAutoWidth(x, y, w, "Georgia", static_cast<int32_t>(0xFFFFFFFFu), 8, false, false, 0);
    else if (i % 3 == 1)
      DrawD3DText(x, y, w, "Arial", static_cast<int32_t>(0xFFFFFF00u), 8, true, false, 100, 20, 1);
    else
      DrawD3DTextShadow(x, y, w, "Tahoma", static_cast<int32_t>(0xC0FF4040u), 10, true, false, false, 120, 20, 0);
  }
}

// One frame in a function of its own, so that an instruction count
// (valgrind --tool=callgrind --toggle-collect=drawBusyFrame) can take it alone.
[[gnu::noinline]] void drawBusyFrame(bool texts) {
  Scene& s = scene();
  D3DDevice->Clear(0);
  s.drawAxisAligned();
  s.drawTurned();
  s.drawTint();
  if (texts) drawTexts();
  benchmark::DoNotOptimize(D3DDevice->backBuffer()[1000]);
}

void busyFrame(benchmark::State& state, bool texts) {
  WorkerCount workers(state);
  makeDevice();
  D3DX = std::make_shared<D3DX8>();
  for (auto _ : state) drawBusyFrame(texts);
}
void BM_BusyFrame(benchmark::State& state) { busyFrame(state, false); }
BENCHMARK(BM_BusyFrame)->Apply([](auto* b) { atWorkerCounts(b); });
void BM_BusyFrameWithTexts(benchmark::State& state) { busyFrame(state, true); }
BENCHMARK(BM_BusyFrameWithTexts)->Apply([](auto* b) { atWorkerCounts(b); });

void BM_TextsOnly(benchmark::State& state) {
  makeDevice();
  D3DX = std::make_shared<D3DX8>();
  for (auto _ : state) {
    D3DDevice->Clear(0);
    drawTexts();
    benchmark::DoNotOptimize(D3DDevice->backBuffer()[1000]);
  }
}
BENCHMARK(BM_TextsOnly)->Apply([](auto* b) { withMin(b); });

// The parts of the frame on their own, to see where the time goes: tiles,
// sprites, particles, lights, tint; on one worker, so the figures mean one core.
void BM_FramePart(benchmark::State& state) {
  raster::setWorkerCount(1);
  makeDevice();
  Scene& s = scene();
  const int part = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (part == 0) {
      D3DDevice->SetTexture(0, s.tileTex);
      for (const Scene::Tile& t : s.tileQuads)
        DrawTexturedQuad(QuadArgs{.X = t.x,
                                  .Y = t.y,
                                  .W = 32,
                                  .H = 32,
                                  .SrcX = t.sx,
                                  .SrcY = t.sy,
                                  .SrcW = 32,
                                  .SrcH = 32,
                                  .TexW = SheetSize,
                                  .TexH = SheetSize});
    } else if (part == 1) {
      D3DDevice->SetTexture(0, s.spriteTex);
      for (const Scene::Sprite& q : s.spriteQuads)
        DrawTexturedQuad(QuadArgs{.X = q.x,
                                  .Y = q.y,
                                  .W = 64,
                                  .H = 64,
                                  .SrcX = q.sx,
                                  .SrcY = q.sy,
                                  .SrcW = 64,
                                  .SrcH = 64,
                                  .TexW = SpriteSheetW,
                                  .TexH = SpriteSheetH});
    } else if (part == 2) {
      s.drawParticles();
    } else if (part == 3) {
      s.drawLights();
    } else {
      s.drawTint();
    }
    benchmark::DoNotOptimize(D3DDevice->backBuffer()[1000]);
  }
}
BENCHMARK(BM_FramePart)->DenseRange(0, 4)->Apply([](auto* b) { withMin(b); });

[[gnu::noinline]] void drawAxisAlignedFrame() {
  Scene& s = scene();
  D3DDevice->Clear(0);
  s.drawAxisAligned();
  s.drawTint();
  benchmark::DoNotOptimize(D3DDevice->backBuffer()[1000]);
}

void BM_AxisAlignedQuads_Rasterizer(benchmark::State& state) {
  makeDevice();
  for (auto _ : state) drawAxisAlignedFrame();
}
BENCHMARK(BM_AxisAlignedQuads_Rasterizer)->Apply([](auto* b) { withMin(b); });

// Only the tiles the rasterizer draws, fed to it and to pixman alike: the
// kernels and set-up against pixman's, with the occlusion taken out.
void BM_VisibleQuads_Rasterizer(benchmark::State& state) {
  makeDevice();
  Scene& s = scene();
  for (auto _ : state) {
    D3DDevice->Clear(0);
    D3DDevice->SetTexture(0, s.tileTex);
    for (const Scene::Tile& t : s.visibleTiles)
      DrawTexturedQuad(QuadArgs{.X = t.x,
                                .Y = t.y,
                                .W = 32,
                                .H = 32,
                                .SrcX = t.sx,
                                .SrcY = t.sy,
                                .SrcW = 32,
                                .SrcH = 32,
                                .TexW = SheetSize,
                                .TexH = SheetSize});
    D3DDevice->SetTexture(0, s.spriteTex);
    for (const Scene::Sprite& q : s.spriteQuads)
      DrawTexturedQuad(QuadArgs{.X = q.x,
                                .Y = q.y,
                                .W = 64,
                                .H = 64,
                                .SrcX = q.sx,
                                .SrcY = q.sy,
                                .SrcW = 64,
                                .SrcH = 64,
                                .TexW = SpriteSheetW,
                                .TexH = SpriteSheetH});
    s.drawTint();
    benchmark::DoNotOptimize(D3DDevice->backBuffer()[1000]);
  }
}
BENCHMARK(BM_VisibleQuads_Rasterizer)->Apply([](auto* b) { withMin(b); });

// pixman works on premultiplied pixels; the workload is the same.
pixman_image_t* premultiplied(const std::vector<uint32_t>& px, int w, int h, std::vector<uint32_t>& store) {
  store.resize(px.size());
  for (size_t i = 0; i < px.size(); ++i) {
    uint32_t a = px[i] >> 24, out = a << 24;
    for (int sh = 0; sh < 24; sh += 8) out |= mul255((px[i] >> sh) & 0xFF, a) << sh;
    store[i] = out;
  }
  return pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, store.data(), w * 4);
}

void axisAlignedOnPixman(benchmark::State& state, const std::vector<Scene::Tile>& tileQuads) {
  Scene& s = scene();
  std::vector<uint32_t> back(1024 * 768), tileStore, spriteStore;
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, 1024, 768, back.data(), 1024 * 4);
  pixman_image_t* tiles = premultiplied(s.tiles, SheetSize, SheetSize, tileStore);
  pixman_image_t* sprites = premultiplied(s.sprites, SpriteSheetW, SpriteSheetH, spriteStore);
  pixman_color_t tint = {uint16_t(10 * 90 / 255 * 257), uint16_t(20 * 90 / 255 * 257), uint16_t(60 * 90 / 255 * 257),
                         uint16_t(90 * 257)};
  pixman_image_t* tintImage = pixman_image_create_solid_fill(&tint);
  // The same sampling as the quads: a 32-pixel quad shows 31 texels, nearest.
  auto scaled = [](pixman_image_t* img, int size) {
    pixman_transform_t t;
    pixman_transform_init_scale(&t, pixman_double_to_fixed((size - 1) / double(size)),
                                pixman_double_to_fixed((size - 1) / double(size)));
    pixman_image_set_transform(img, &t);
    pixman_image_set_filter(img, PIXMAN_FILTER_NEAREST, nullptr, 0);
  };
  scaled(tiles, 32);
  scaled(sprites, 64);
  for (auto _ : state) {
    std::fill(back.begin(), back.end(), 0);
    for (const Scene::Tile& t : tileQuads)
      pixman_image_composite32(PIXMAN_OP_OVER, tiles, nullptr, dst, int(t.sx * 32 / 31), int(t.sy * 32 / 31), 0, 0,
                               int(t.x), int(t.y), 32, 32);
    for (const Scene::Sprite& q : s.spriteQuads)
      pixman_image_composite32(PIXMAN_OP_OVER, sprites, nullptr, dst, int(q.sx * 64 / 63), int(q.sy * 64 / 63), 0, 0,
                               int(q.x), int(q.y), 64, 64);
    pixman_image_composite32(PIXMAN_OP_OVER, tintImage, nullptr, dst, 0, 0, 0, 0, 0, 0, 1024, 768);
    benchmark::DoNotOptimize(back[1000]);
  }
  pixman_image_unref(tintImage);
  pixman_image_unref(sprites);
  pixman_image_unref(tiles);
  pixman_image_unref(dst);
}
void BM_AxisAlignedQuads_Pixman(benchmark::State& state) { axisAlignedOnPixman(state, scene().tileQuads); }
BENCHMARK(BM_AxisAlignedQuads_Pixman)->Apply([](auto* b) { withMin(b); });
void BM_VisibleQuads_Pixman(benchmark::State& state) { axisAlignedOnPixman(state, scene().visibleTiles); }
BENCHMARK(BM_VisibleQuads_Pixman)->Apply([](auto* b) { withMin(b); });

// The game's own frame, as the world drawing draws it: a view of 33 x 25
// cells scrolled by a few pixels, a ground layer and four layers with alpha
// on some cells, 60 figures of 32 x 64 and 40 items, all unscaled; the cloud
// layer and the two light rays by day, the night tint by night; 300 texts.
constexpr int GameSheetW = 512, GameSheetH = 512;      // 16 tiles a row
constexpr int FigureSheetW = 384, FigureSheetH = 512;  // 12 frames of 32 x 64 a row
constexpr int RaySize = 500, CloudW = 640, CloudH = 480;

struct GameScene {
  std::vector<uint32_t> tiles, figures, rays, clouds;
  TexturePtr tileTex, figureTex, rayTex, cloudTex;
  struct Quad {
    float x, y, sx, sy;
  };
  std::vector<Quad> tileQuads, figureQuads, itemQuads;

  GameScene() {
    std::mt19937 rng(2);
    tiles.resize(GameSheetW * GameSheetH);
    for (int y = 0; y < GameSheetH; ++y)
      for (int x = 0; x < GameSheetW; ++x) {
        // Rows 0-7 ground (opaque); below, masks and fringes with clear borders and soft edges.
        int lx = x % 32, ly = y % 32, d = std::min({lx, ly, 31 - lx, 31 - ly});
        uint32_t a = y < 256 ? 255 : (d < 5 ? 0 : (d < 8 ? 70 * (d - 4) : 255));
        tiles[y * GameSheetW + x] = a << 24 | (rng() & 0xFFFFFF);
      }
    figures.resize(FigureSheetW * FigureSheetH);
    for (int y = 0; y < FigureSheetH; ++y)
      for (int x = 0; x < FigureSheetW; ++x) {
        double dx = (x % 32) - 15.5, dy = ((y % 64) - 36) * 0.45;
        double r = std::sqrt(dx * dx + dy * dy);
        uint32_t a = r < 11 ? 255 : (r < 13 ? 140 : 0);
        figures[y * FigureSheetW + x] = a << 24 | (rng() & 0xFFFFFF);
      }
    rays.resize(RaySize * RaySize);
    for (int y = 0; y < RaySize; ++y)
      for (int x = 0; x < RaySize; ++x) {
        double dx = x - 249.5, dy = y - 249.5, r = std::sqrt(dx * dx + dy * dy) / 250.0;
        double beam = 0.5 + 0.5 * std::sin(std::atan2(dy, dx) * 9);
        double f = std::clamp((1.0 - r) * beam, 0.0, 1.0);
        rays[y * RaySize + x] = uint32_t(f * 200) << 24 | 0xFFF8E0u;
      }
    clouds.resize(CloudW * CloudH);
    for (int y = 0; y < CloudH; ++y)
      for (int x = 0; x < CloudW; ++x) {
        double f = 0.5 + 0.25 * std::sin(x * 0.031) + 0.25 * std::cos(y * 0.047 + x * 0.011);
        clouds[y * CloudW + x] = uint32_t(std::clamp(f, 0.0, 1.0) * 120) << 24 | 0xF0F0F0u;
      }
    const float offX = -13, offY = -7;
    const int chance[5] = {100, 40, 10, 30, 10};  // in percent: ground, mask, animation, fringe, fringe 2
    for (int layer = 0; layer < 5; ++layer)
      for (int cy = 0; cy < 25; ++cy)
        for (int cx = 0; cx < 33; ++cx) {
          if (int(rng() % 100) >= chance[layer]) continue;
          float sx = float((rng() % 16) * 32), sy = float((layer == 0 ? rng() % 8 : 8 + rng() % 8) * 32);
          tileQuads.push_back({cx * 32 + offX, cy * 32 + offY, sx, sy});
        }
    for (int i = 0; i < 60; ++i)
      figureQuads.push_back(
          {float(rng() % 992), float(rng() % 704), float((rng() % 12) * 32), float((rng() % 8) * 64)});
    for (int i = 0; i < 40; ++i)
      itemQuads.push_back(
          {float(rng() % 992), float(rng() % 736), float((rng() % 16) * 32), float((8 + rng() % 8) * 32)});
  }

  void makeTextures() {
    tileTex = D3DDevice->CreateTexture(GameSheetW, GameSheetH, FormatA8R8G8B8, tiles.data());
    figureTex = D3DDevice->CreateTexture(FigureSheetW, FigureSheetH, FormatA8R8G8B8, figures.data());
    rayTex = D3DDevice->CreateTexture(RaySize, RaySize, FormatA8R8G8B8, rays.data());
    cloudTex = D3DDevice->CreateTexture(CloudW, CloudH, FormatA8R8G8B8, clouds.data());
  }

  // The layers in the world's order: lower tiles, items, figures, upper tiles.
  void drawWorld() {
    D3DDevice->SetTexture(0, tileTex);
    const size_t lower = tileQuads.size() * 6 / 10;
    for (size_t i = 0; i < lower; ++i) drawTile(tileQuads[i]);
    for (const Quad& q : itemQuads) drawTile(q);
    D3DDevice->SetTexture(0, figureTex);
    for (const Quad& q : figureQuads)
      DrawTexturedQuad(QuadArgs{.X = q.x,
                                .Y = q.y,
                                .W = 32,
                                .H = 64,
                                .SrcX = q.sx,
                                .SrcY = q.sy,
                                .SrcW = 33,
                                .SrcH = 65,
                                .TexW = FigureSheetW,
                                .TexH = FigureSheetH});
    D3DDevice->SetTexture(0, tileTex);
    for (size_t i = lower; i < tileQuads.size(); ++i) drawTile(tileQuads[i]);
  }
  static void drawTile(const Quad& q) {
    DrawTexturedQuad(QuadArgs{.X = q.x,
                              .Y = q.y,
                              .W = 32,
                              .H = 32,
                              .SrcX = q.sx,
                              .SrcY = q.sy,
                              .SrcW = 33,
                              .SrcH = 33,
                              .TexW = GameSheetW,
                              .TexH = GameSheetH});
  }
  void drawClouds() {
    D3DDevice->SetTexture(0, cloudTex);
    DrawTexturedQuad(QuadArgs{.W = 1024,
                              .H = 768,
                              .SrcX = 1234,
                              .SrcY = 321,
                              .SrcW = 1024,
                              .SrcH = 480,
                              .Alpha = 190,
                              .TexW = CloudW,
                              .TexH = CloudH});
  }
  void drawRays() {
    D3DDevice->SetTexture(0, rayTex);
    DrawTexturedQuad(QuadArgs{.X = -250,
                              .Y = -250,
                              .W = 500,
                              .H = 500,
                              .SrcW = 500,
                              .SrcH = 500,
                              .Blue = 200,
                              .TexW = RaySize,
                              .TexH = RaySize,
                              .Angle = 37});
    DrawTexturedQuad(QuadArgs{.X = -540,
                              .Y = -480,
                              .W = 1000,
                              .H = 1000,
                              .SrcW = 500,
                              .SrcH = 500,
                              .TexW = RaySize,
                              .TexH = RaySize,
                              .Angle = 74});
  }
  static void drawNight() {
    D3DDevice->SetTexture(0, nullptr);
    DrawColorRect(0, 0, 1024, 768, 80, 0, 0, 255);
  }
};

GameScene& gameScene() {
  static GameScene s;
  return s;
}

void makeGameDevice() {
  makeDevice();
  D3DX = std::make_shared<D3DX8>();
  gameScene().makeTextures();
}

[[gnu::noinline]] void drawGameFrame(bool night) {
  GameScene& g = gameScene();
  D3DDevice->Clear(0);
  g.drawWorld();
  if (night) {
    g.drawNight();
  } else {
    g.drawClouds();
    g.drawRays();
  }
  drawTexts();
  benchmark::DoNotOptimize(D3DDevice->backBuffer()[1000]);
}

void BM_GameDayFrame(benchmark::State& state) {
  WorkerCount workers(state);
  makeGameDevice();
  for (auto _ : state) drawGameFrame(false);
}
BENCHMARK(BM_GameDayFrame)->Apply([](auto* b) { atWorkerCounts(b); });
void BM_GameNightFrame(benchmark::State& state) {
  WorkerCount workers(state);
  makeGameDevice();
  for (auto _ : state) drawGameFrame(true);
}
BENCHMARK(BM_GameNightFrame)->Apply([](auto* b) { atWorkerCounts(b); });

// The game frame's parts on one worker: 0 tiles, items and figures, 1 the two
// light rays, 2 the cloud layer, 3 the night tint, 4 the texts.
void BM_GamePart(benchmark::State& state) {
  makeGameDevice();
  GameScene& g = gameScene();
  const int part = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (part == 0) g.drawWorld();
    if (part == 1) g.drawRays();
    if (part == 2) g.drawClouds();
    if (part == 3) g.drawNight();
    if (part == 4) drawTexts();
    benchmark::DoNotOptimize(D3DDevice->backBuffer()[1000]);
  }
}
// The caller's share of the set-up: the game's tile quads built and kept,
// then dropped by a clear, never set up further or drawn; the time per quad
// is this over the quads counted.
[[gnu::noinline]] void keepTiles() {
  for (const GameScene::Quad& q : gameScene().tileQuads) GameScene::drawTile(q);
}
void BM_QuadSetUp(benchmark::State& state) {
  makeGameDevice();
  GameScene& g = gameScene();
  D3DDevice->SetTexture(0, g.tileTex);
  for (auto _ : state) {
    keepTiles();
    D3DDevice->Clear(0);
  }
  state.counters["quads"] = static_cast<double>(g.tileQuads.size());
}
BENCHMARK(BM_QuadSetUp)->Apply([](auto* b) { withMin(b); });

// The rest of the set-up, which the workers do before the bands (one worker
// here): the same tile quads, kept and set up, never drawn. Per quad, the set-up
// costs this and BM_QuadSetUp together.
void BM_QuadSetUpOnWorkers(benchmark::State& state) {
  makeGameDevice();
  GameScene& g = gameScene();
  std::vector<uint32_t> pixels(1024 * 768);
  raster::Recording recording;
  const raster::Target target{pixels.data(), 1024, 768, &recording};
  raster::States st;
  st.texture = g.tileTex.get();
  st.alphaOp = OpModulate;
  st.blendEnabled = true;
  st.srcBlend = BlendSrcAlpha;
  st.destBlend = BlendInvSrcAlpha;
  std::vector<raster::Vertex> quads;
  for (const GameScene::Quad& q : g.tileQuads) {
    BuildTexturedQuad(q.x, q.y, 32, 32, q.sx, q.sy, 32, 32, 255, 255, 255, 255, GameSheetW, GameSheetH, 0);
    for (const TLVertex& v : QuadVertices) quads.push_back({v.X, v.Y, v.Z, v.Rhw, v.Color, v.Specular, v.TU, v.TV});
  }
  for (auto _ : state) {
    for (size_t i = 0; i < quads.size(); i += 4) raster::drawQuadStrip(target, st, quads.data() + i);
    recording.setUpOnly(target);
  }
  state.counters["quads"] = static_cast<double>(g.tileQuads.size());
}
BENCHMARK(BM_QuadSetUpOnWorkers)->Apply([](auto* b) { withMin(b); });

BENCHMARK(BM_GamePart)->DenseRange(0, 4)->Apply([](auto* b) { withMin(b); });

}  // namespace

// Glyphs come from Qt's fonts, which want an application object.
int main(int argc, char** argv) {
  bench::printBuild("render_frame");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // One worker unless a benchmark names its count.
  raster::setWorkerCount(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
