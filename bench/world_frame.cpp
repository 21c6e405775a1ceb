// A real game frame on the sample world: the forest map of 100 x 100 with its
// placeholder graphics, 30 players about the local one (a few under the mouse,
// some with stalls), rain and water sparkles, names; drawn by the world
// drawing into the device and presented. The goal is the game loop's 31 ms
// frame. The overlays case adds what lies over the world: clouds with light
// rays, rain, fog and the night tint, 20 animations, chat bubbles and NPC
// health bars (each drawn as far as its routine draws). Then the plain frame
// with every core busy, and at the game's pace with the processor time of
// all threads. Each scene at one worker and the default count. The
// SideBySide cases hold the rasterizer's shortcuts against the code before
// them in one run, frame by frame, on these scenes and on a small map and a
// foggy night.
#include "core/modConfig.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "core/world_state.h"
#include "mainwindow/client_state.h"
#include "game/frame_driver.h"
#include "game/modDeviceUpkeep.h"
#include "game/world_drawing.h"
#include "platform/d3d8_raster.h"
#include "platform/d3d8_raster_internal.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "render/animations.h"
#include "render/modDirect3D.h"
#include "render/screen_overlays.h"
#include "sample_world/sample_graphics.h"
#include "testserver/world_server.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include "render/modQuads.h"
#include "render/modText.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench_build.h"
#include "bench_sheets.h"
#include "client_wiring.h"
#include "tarvolis_settings.h"

namespace {

constexpr int ForestMap = 2;
constexpr int Players = 30;

void loadForest() {
  const testserver::WorldMap* world = testserver::WorldServer::map(ForestMap);
  if (!world) return;
  MapRec& m = Map[ForestMap];
  m.Name = core::fixedText(world->name, 40);
  m.MaxX = world->maxX;
  m.MaxY = world->maxY;
  m.Weather = 1;
  m.CreateGrid(m.MaxX + 1, m.MaxY + 1);
  for (int y = 0; y <= m.MaxY; ++y)
    for (int x = 0; x <= m.MaxX; ++x) {
      const testserver::WorldTile& w = world->at(x, y);
      TileRec& t = m.Tile(x, y);
      t.Ground = w.ground;
      t.Mask = w.mask;
      t.Fringe = w.fringe;
      t.GroundSet = t.MaskSet = t.FringeSet = static_cast<uint8_t>(world->sheet);
    }
}

void setUpWorld(const std::filesystem::path& folder) {
  ResetClientState();
  platform::setProgramFolder(folder);
  FullScreen = true;
  WeatherOn[0] = true;
  ViewRange = 13;
  InitDirect3D(64);
  SetRenderStates();
  MaxPlayers = Players + 1;
  MaxItems = 10;
  MaxSpells = 150;
  core::createLimitTables();
  Map.assign(MaxMapStore + 1, MapRec{});
  loadForest();
  LocalPlayerIndex = 1;
  ServerSetting13 = BigSprites = 1;
  ServerWeather = 1;
  RainCount = 150;
  for (int p = 1; p <= Players; ++p) {
    PlayerRec& pl = Player[static_cast<size_t>(p)];
    pl.Name = core::fixedText("Gracz" + std::to_string(p), 20);
    pl.Map = ForestMap;
    pl.X = static_cast<uint8_t>(40 + (p % 10) * 2);
    pl.Y = static_cast<uint8_t>(44 + (p / 10) * 4);
    pl.Dir = static_cast<uint8_t>(p % 4);
    pl.WalkFrame = static_cast<uint8_t>(p % 8);
    pl.Sprite = 1;
    pl.Gender = static_cast<uint8_t>(p % 2);
    pl.SkinR = pl.SkinG = pl.SkinB = 220;
    pl.HairStyle = static_cast<uint8_t>(p % 4);
    pl.HairR = 120;
    pl.Level = p;
    pl.Hovered = p % 10 == 3;
    pl.StallSign = p % 7 == 0;
    pl.StallSignText = "Sklep";
  }
  Player[1].X = 50;
  Player[1].Y = 50;
  // As the game has them: the weather layers run the world drawing's particles.
  wiring::fillClientHooks();
  PrewarmParticles();
}

// A frame cleared, drawn by `scene`, presented.
void drawFrame(void (*scene)()) {
  D3DDevice->Clear(0xFF000000u);
  D3DDevice->BeginScene();
  scene();
  D3DDevice->EndScene();
  D3DDevice->Present();
  benchmark::DoNotOptimize(D3DDevice->backBuffer()[1000]);
}

// The measured frames.
void drawFrames(benchmark::State& state, void (*scene)()) {
  for (auto _ : state) drawFrame(scene);
}

void BM_WorldFrameOnTheSampleWorld(benchmark::State& state) {
  platform::d3d::raster::setWorkerCount(static_cast<int>(state.range(0)));
  setUpWorld(TARVOLIS_PROGRAM_DIR);
  {  // what one frame draws
    std::vector<render::DrawnQuad> quads;
    std::vector<render::DrawnText> texts;
    render::recordQuads(&quads);
    render::recordTexts(&texts);
    D3DDevice->Clear(0xFF000000u);
    D3DDevice->BeginScene();
    game::cameraAndWorld();
    D3DDevice->EndScene();
    render::recordQuads(nullptr);
    render::recordTexts(nullptr);
    state.counters["quads"] = static_cast<double>(quads.size());
    state.counters["texts"] = static_cast<double>(texts.size());
  }
  drawFrames(state, &game::cameraAndWorld);
  platform::d3d::raster::setWorkerCount(1);
}
BENCHMARK(BM_WorldFrameOnTheSampleWorld)
    ->Arg(1)
    ->Arg(settings::RasterWorkers)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The forest's own rain under clouds with light rays; the fog and the night
// tint on top, drawn as a night on a foggy map would (no one map weather has
// them all).
void overlays() {
  game::cameraAndWorld();
  DrawFog();
  DrawNightTint();
}

void setUpOverlays() {
  Map[ForestMap].Weather = 1;
  ServerWeather = 0;
  TimeOfDay = 0;
  RainCount = 150;
  CreateAnimationTable();
  for (int i = 0; i < 20; ++i)
    AddAnimation(AnimationArgs{.Anim = 1 + i % 8,
                               .FrameTime = 150,
                               .Cycles = 100000,
                               .X = 44 + i % 10,
                               .Y = 46 + (i / 10) * 6,
                               .Size = i % 3});
  PlayerChat.assign(static_cast<size_t>(MaxPlayers) + 1, PlayerChatRec{});
  for (int p = 2; p <= 11; ++p)
    PlayerChat[static_cast<size_t>(p)] = {platform::cp("Witaj w lesie, wędrowcze!"), platform::signedTickCount()};
  for (int n = 1; n <= 10; ++n) {
    MapNpcRec& npc = MapNpc[static_cast<size_t>(n)];
    npc.Num = 1;
    npc.X = static_cast<uint8_t>(42 + n);
    npc.Y = 53;
    npc.MaxHP = 100;
    npc.HP = npc.BarHP = 10 * n;
  }
}

void BM_OverlaysFrameOnTheSampleForest(benchmark::State& state) {
  platform::d3d::raster::setWorkerCount(static_cast<int>(state.range(0)));
  setUpWorld(TARVOLIS_PROGRAM_DIR);
  setUpOverlays();
  {
    std::vector<render::DrawnQuad> quads;
    render::recordQuads(&quads);
    D3DDevice->BeginScene();
    overlays();
    D3DDevice->EndScene();
    render::recordQuads(nullptr);
    state.counters["quads"] = static_cast<double>(quads.size());
  }
  drawFrames(state, &overlays);
  platform::d3d::raster::setWorkerCount(1);
}
BENCHMARK(BM_OverlaysFrameOnTheSampleForest)
    ->Arg(1)
    ->Arg(settings::RasterWorkers)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

double threadCpuMs();

double medianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// This round's shortcuts of the rasterizer held against the code before
// them, frame by frame with the shortcuts off (as before) and on: on one
// worker each frame timed by the thread's processor time, on more by the
// wall clock, so that the machine's other work weighs on both alike.
// Reports the median of each and their ratio.
void sideBySide(benchmark::State& state, void (*scene)(), void (*setUp)(), void (*turn)(bool)) {
  const int workers = static_cast<int>(state.range(0));
  platform::d3d::raster::setWorkerCount(workers);
  setUpWorld(TARVOLIS_PROGRAM_DIR);
  if (setUp) setUp();
  drawFrame(scene);
  const auto now = [workers] {
    return workers == 1 ? threadCpuMs()
                        : std::chrono::duration<double, std::milli>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
  };
  std::vector<double> before, after;
  bool on = false;
  for (auto _ : state) {
    turn(on);
    const double t0 = now();
    drawFrame(scene);
    (on ? after : before).push_back(now() - t0);
    on = !on;
  }
  turn(true);
  platform::d3d::raster::setWorkerCount(1);
  state.counters["before_ms"] = medianOf(before);
  state.counters["after_ms"] = medianOf(after);
  state.counters["after_per_before"] = medianOf(after) / medianOf(before);
}

namespace raster = platform::d3d::raster;
void allShortcuts(bool on) { raster::detail::shortcuts() = {on, on, on, false}; }
void copyRows(bool on) { raster::detail::shortcuts().copyRows = on; }
void modulateRows(bool on) { raster::detail::shortcuts().modulateRows = on; }
void cellRows(bool on) { raster::detail::shortcuts().cellRows = on; }

// A map as small as the meadow (26 x 20 tiles), drawn centred with the clear showing around it.
void setUpSmallMap() {
  MapRec& m = Map[ForestMap];
  m.MaxX = 25;
  m.MaxY = 19;
  for (int p = 1; p <= Players; ++p) {
    Player[static_cast<size_t>(p)].X = static_cast<uint8_t>(2 + (p % 10) * 2);
    Player[static_cast<size_t>(p)].Y = static_cast<uint8_t>(2 + (p / 10) * 4);
  }
  Player[1].X = 12;
  Player[1].Y = 9;
}
// The forest as a foggy map at night, whose tiles are drawn tinted, as the sample world's rainy night.
void setUpFogMap() {
  setUpOverlays();
  Map[ForestMap].Weather = 7;
}
void fogMapAtNight() {
  game::cameraAndWorld();
  DrawNightTint();
}

void BM_SideBySide_AllShortcuts_PlainWorld(benchmark::State& state) {
  sideBySide(state, &game::cameraAndWorld, nullptr, &allShortcuts);
}
void BM_SideBySide_AllShortcuts_Overlays(benchmark::State& state) {
  sideBySide(state, &overlays, &setUpOverlays, &allShortcuts);
}
void BM_SideBySide_AllShortcuts_SmallMap(benchmark::State& state) {
  sideBySide(state, &game::cameraAndWorld, &setUpSmallMap, &allShortcuts);
}
void BM_SideBySide_AllShortcuts_FogMapAtNight(benchmark::State& state) {
  sideBySide(state, &fogMapAtNight, &setUpFogMap, &allShortcuts);
}
void BM_SideBySide_CopyRows_PlainWorld(benchmark::State& state) {
  sideBySide(state, &game::cameraAndWorld, nullptr, &copyRows);
}
void BM_SideBySide_CellRows_SmallMap(benchmark::State& state) {
  sideBySide(state, &game::cameraAndWorld, &setUpSmallMap, &cellRows);
}
void BM_SideBySide_ModulateRows_FogMapAtNight(benchmark::State& state) {
  sideBySide(state, &fogMapAtNight, &setUpFogMap, &modulateRows);
}
BENCHMARK(BM_SideBySide_AllShortcuts_PlainWorld)
    ->Arg(1)
    ->Arg(settings::RasterWorkers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(800);
BENCHMARK(BM_SideBySide_AllShortcuts_Overlays)
    ->Arg(1)
    ->Arg(settings::RasterWorkers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK(BM_SideBySide_AllShortcuts_SmallMap)
    ->Arg(1)
    ->Arg(settings::RasterWorkers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(800);
BENCHMARK(BM_SideBySide_AllShortcuts_FogMapAtNight)
    ->Arg(1)
    ->Arg(settings::RasterWorkers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK(BM_SideBySide_CopyRows_PlainWorld)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(800);
BENCHMARK(BM_SideBySide_CellRows_SmallMap)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(800);
BENCHMARK(BM_SideBySide_ModulateRows_FogMapAtNight)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

// As many threads as the machine has cores, spinning on arithmetic from
// before the first measured frame to after the last: the frame drawn while
// the player's machine is busy with other work.
class EveryCoreBusy {
 public:
  EveryCoreBusy() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i)
      threads_.emplace_back([this, i] {
        uint64_t x = i + 1;
        while (!stop_.load(std::memory_order_relaxed))
          for (int k = 0; k < 4096; ++k) x = x * 6364136223846793005u + 1442695040888963407u;
        sink_.fetch_add(x, std::memory_order_relaxed);
      });
  }
  ~EveryCoreBusy() {
    stop_.store(true);
    for (std::thread& t : threads_) t.join();
  }
  int threads() const { return static_cast<int>(threads_.size()); }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<uint64_t> sink_{0};
  std::vector<std::thread> threads_;
};

void BM_WorldFrameWithEveryCoreBusy(benchmark::State& state) {
  platform::d3d::raster::setWorkerCount(static_cast<int>(state.range(0)));
  setUpWorld(TARVOLIS_PROGRAM_DIR);
  {
    EveryCoreBusy busy;
    state.counters["busy"] = busy.threads();
    drawFrames(state, &game::cameraAndWorld);
  }
  platform::d3d::raster::setWorkerCount(1);
}
BENCHMARK(BM_WorldFrameWithEveryCoreBusy)
    ->Arg(1)
    ->Arg(settings::RasterWorkers)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Processor time of the whole process or of the calling thread, in milliseconds.
double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The plain world frame at the game loop's pace, one every 31 ms: the
// processor time per frame of every thread of the process, of the caller
// alone and of the workers, and of all while the caller waits for the next
// frame, so that a worker spinning or waking while there is no frame to draw shows.
void BM_WorldFrameAtTheGamePace(benchmark::State& state) {
  platform::d3d::raster::setWorkerCount(static_cast<int>(state.range(0)));
  setUpWorld(TARVOLIS_PROGRAM_DIR);
  drawFrame(&game::cameraAndWorld);  // the textures loaded
  const auto gap = std::chrono::milliseconds(game::FrameDriver::GameFrameMs);
  double all = 0, caller = 0, between = 0;
  auto next = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const double all0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID), caller0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    drawFrame(&game::cameraAndWorld);
    const double drawn = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    std::this_thread::sleep_until(next += gap);
    between += cpuMs(CLOCK_PROCESS_CPUTIME_ID) - drawn;
    all += cpuMs(CLOCK_PROCESS_CPUTIME_ID) - all0;
    caller += cpuMs(CLOCK_THREAD_CPUTIME_ID) - caller0;
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = all / frames;
  state.counters["caller_ms"] = caller / frames;
  state.counters["workers_ms"] = (all - caller) / frames;
  // What every thread took while the caller waited for the next frame.
  state.counters["between_ms"] = between / frames;
  platform::d3d::raster::setWorkerCount(1);
}
BENCHMARK(BM_WorldFrameAtTheGamePace)
    ->Arg(1)
    ->Arg(settings::RasterWorkers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

double threadCpuMs() { return cpuMs(CLOCK_THREAD_CPUTIME_ID); }

}  // namespace

// Glyphs come from Qt's fonts, which want an application object.
int main(int argc, char** argv) {
  bench::printBuild("world_frame");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Frames drawn back to back share nearly all their draws: each is timed
  // drawn whole, as a frame whose every part changed (play_cost times the
  // game's own frames, parts left alike and all).
  platform::d3d::raster::detail::shortcuts().sameBands = false;
  if (!bench::programFolderThere("world_frame", TARVOLIS_PROGRAM_DIR)) return 1;
  // A frame of each kind of scene first: without their sheets the frames would be timed with nothing to draw.
  setUpWorld(TARVOLIS_PROGRAM_DIR);
  drawFrame(&game::cameraAndWorld);
  setUpOverlays();
  drawFrame(&overlays);
  setUpFogMap();
  drawFrame(&fogMapAtNight);
  if (!bench::sheetsWereThere("world_frame", TARVOLIS_PROGRAM_DIR)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
