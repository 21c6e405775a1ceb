// One busy game frame on the rasterizer, and its axis-aligned quads on pixman
// for comparison: five layers of 32 x 24 tiles (half with alpha), 60 figures
// of 8 sprite quads, 400 turned particles, two turned 1000 x 1000 light quads
// and a full-screen tint; and the same frame with 300 short texts.
#include "game/modDeviceUpkeep.h"
#include "platform/codepage.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modText.h"

#include <benchmark/benchmark.h>
#include <pixman.h>
#include <QGuiApplication>

#include <cmath>
#include <random>
#include <string>
#include <vector>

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
      DrawTexturedQuad(t.x, t.y, 32, 32, t.sx, t.sy, 32, 32, 255, 255, 255, 255, SheetSize, SheetSize, 0);
    D3DDevice->SetTexture(0, spriteTex);
    for (const Sprite& s : spriteQuads)
      DrawTexturedQuad(s.x, s.y, 64, 64, s.sx, s.sy, 64, 64, 255, 255, 255, 255, SpriteSheetW, SpriteSheetH, 0);
  }
  void drawTurned() {
    drawParticles();
    drawLights();
  }
  void drawParticles() {
    D3DDevice->SetTexture(0, particleTex);
    for (const Particle& p : particles)
      DrawTexturedQuad(p.x, p.y, p.size, p.size, 0, 0, ParticleSize, ParticleSize, p.alpha, 255, 255, 255, ParticleSize,
                       ParticleSize, p.angle);
  }
  void drawLights() {
    D3DDevice->SetTexture(0, lightTex);
    DrawTexturedQuad(-100, -300, 1000, 1000, 0, 0, LightSize, LightSize, 160, 255, 255, 255, LightSize, LightSize, 20);
    DrawTexturedQuad(200, -100, 1000, 1000, 0, 0, LightSize, LightSize, 160, 255, 255, 255, LightSize, LightSize, 65);
  }
  void drawTint() {
    D3DDevice->SetTexture(0, nullptr);
    DrawColorRect(0, 0, 1024, 768, 90, 10, 20, 60);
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
  makeDevice();
  D3DX = std::make_shared<D3DX8>();
  for (auto _ : state) drawBusyFrame(texts);
}
void BM_BusyFrame(benchmark::State& state) { busyFrame(state, false); }
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);
void BM_BusyFrameWithTexts(benchmark::State& state) { busyFrame(state, true); }
BENCHMARK(BM_BusyFrameWithTexts)->Unit(benchmark::kMillisecond);

void BM_TextsOnly(benchmark::State& state) {
  makeDevice();
  D3DX = std::make_shared<D3DX8>();
  for (auto _ : state) {
    D3DDevice->Clear(0);
    drawTexts();
    benchmark::DoNotOptimize(D3DDevice->backBuffer()[1000]);
  }
}
BENCHMARK(BM_TextsOnly)->Unit(benchmark::kMillisecond);

// The parts of the frame on their own, to see where the time goes: tiles,
// sprites, particles, lights, tint.
void BM_FramePart(benchmark::State& state) {
  makeDevice();
  Scene& s = scene();
  const int part = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (part == 0) {
      D3DDevice->SetTexture(0, s.tileTex);
      for (const Scene::Tile& t : s.tileQuads)
        DrawTexturedQuad(t.x, t.y, 32, 32, t.sx, t.sy, 32, 32, 255, 255, 255, 255, SheetSize, SheetSize, 0);
    } else if (part == 1) {
      D3DDevice->SetTexture(0, s.spriteTex);
      for (const Scene::Sprite& q : s.spriteQuads)
        DrawTexturedQuad(q.x, q.y, 64, 64, q.sx, q.sy, 64, 64, 255, 255, 255, 255, SpriteSheetW, SpriteSheetH, 0);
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
BENCHMARK(BM_FramePart)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_AxisAlignedQuads_Rasterizer)->Unit(benchmark::kMillisecond);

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

void BM_AxisAlignedQuads_Pixman(benchmark::State& state) {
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
    for (const Scene::Tile& t : s.tileQuads)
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
BENCHMARK(BM_AxisAlignedQuads_Pixman)->Unit(benchmark::kMillisecond);

}  // namespace

// Glyphs come from Qt's fonts, which want an application object.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
