// What playing costs the machine: the client as the program starts it, with
// its window (offscreen), logged in on the sample world, for a fixed number
// of game frames in each scene: standing in the meadow, walking there, in
// the forest at night in rain and fog, in the forest's rain under clouds, and
// standing in both while every core runs a thread of other work; each scene
// with the raster workers as configured and with one, in runs of frames by
// turns, so that both see the same world on the same machine. For each it prints
// the processor time of the whole client per frame (every thread, user and
// system) and of its main thread alone, and of that the part outside the
// game frame (the window's paints, the event loop), the wall time per frame
// and inside one, the median interval between frames and the paints that
// reached the window, with the share of it they painted.
// Standing, walking and the forest's first two scenes also give the frames
// that drew every part again, as the rasterizer did before it left parts of
// a frame alike to the last as they were, in runs between the others.
//
// The sample world runs in a child process, so that its work is not the
// client's; so does the load that keeps the cores busy.
//   play_cost [--frames N]   (default 320 frames of each worker count a scene, about 20 s)
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QRect>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench_build.h"
#include "bench_sheets.h"
#include "client_wiring.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "core/world_state.h"
#include "dispatch/modHandleData.h"
#include "game/frame_driver.h"
#include "game/game_loop.h"
#include "game/menu_layout.h"
#include "gui/screen_flash.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/d3d8_qt.h"
#include "platform/d3d8_raster.h"
#include "platform/d3d8_raster_internal.h"
#include "platform/keyboard_state.h"
#include "platform/paths.h"
#include "render/modDirect3D.h"
#include "testserver/test_server.h"
#include "testserver/world_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The weather spells of the sample world the scenes use (WorldServer::weatherSpells).
constexpr int ClearDay = 1;         // the meadow clear, by day
constexpr int RainyNight = 0;       // night; rain everywhere, fog in the forest
constexpr int RainUnderClouds = 2;  // the forest's own rain under clouds with light rays

// ---- the sample world, in its own process -------------------------------

// Serves the world until `commands` closes; each byte read there is the
// weather spell to change to. The port goes out on `report`.
int serveWorld(int argc, char** argv, int commands, int report) {
  QCoreApplication app(argc, argv);
  testserver::TestServer server;
  testserver::WorldServer world{server};
  world.setWeatherInterval(0);
  if (!server.listen()) return 1;
  const uint16_t port = server.port();
  if (write(report, &port, sizeof port) != sizeof port) return 1;
  close(report);
  QSocketNotifier notifier(commands, QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
    unsigned char spell = 0;
    if (read(commands, &spell, 1) != 1) {
      QCoreApplication::quit();
      return;
    }
    const auto& spells = testserver::WorldServer::weatherSpells();
    if (spell >= spells.size()) return;
    while (&world.weather() != &spells[spell]) world.stepWeather();
  });
  // A long run keeps no record of what came.
  QTimer forget;
  QObject::connect(&forget, &QTimer::timeout, [&] { server.clearReceived(); });
  forget.start(1000);
  return QCoreApplication::exec();
}

// ---- the other work, in its own process ---------------------------------

// A thread a core spinning on arithmetic while the last byte read from
// `commands` was '1'; ends when it closes.
int keepCoresBusy(int commands) {
  std::atomic<bool> stop{false};
  std::atomic<uint64_t> sink{0};
  std::vector<std::thread> threads;
  const auto halt = [&] {
    stop = true;
    for (std::thread& t : threads) t.join();
    threads.clear();
    stop = false;
  };
  for (;;) {
    char c = 0;
    if (read(commands, &c, 1) != 1) break;
    halt();
    if (c != '1') continue;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i)
      threads.emplace_back([&stop, &sink, i] {
        uint64_t x = i + 1;
        while (!stop.load(std::memory_order_relaxed))
          for (int k = 0; k < 4096; ++k) x = x * 6364136223846793005u + 1442695040888963407u;
        sink.fetch_add(x, std::memory_order_relaxed);
      });
  }
  halt();
  return 0;
}

pid_t startChild(const std::function<int()>& body) {
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
  _exit(body());
}

// ---- the client ----------------------------------------------------------

// The program folder: the build's sample installation copied without its
// maps, so that every run starts as a first visit and the build's stays as it is.
fs::path freshProgramFolder() {
  const fs::path source = TARVOLIS_PROGRAM_DIR;
  const fs::path target = fs::temp_directory_path() / ("play_cost-" + std::to_string(getpid()));
  fs::remove_all(target);
  fs::create_directories(target);
  for (const fs::directory_entry& e : fs::directory_iterator(source)) {
    if (e.path().filename() == "maps") continue;
    fs::copy(e.path(), target / e.path().filename(), fs::copy_options::recursive);
  }
  return target;
}

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The main thread's alone: the frame itself, without the raster workers.
double mainThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One frame the frame driver ran while a scene was measured, watched from outside GameFrame.
struct FrameRecord {
  Clock::time_point start;
  double cpu = 0, main = 0;  // processor time of every thread and of the main thread at its start, seconds
  double cpuEnd = 0, mainEnd = 0;  // the same at the next frame's start, before the worker count changes
  double insideMs = 0;       // the wall time inside GameFrame
  double mainInside = 0;     // the main thread's processor time inside GameFrame, seconds
  bool allDrawn = false;     // drawn with every part drawn again
  bool oneWorker = false;    // drawn with one raster worker
  std::vector<Clock::time_point> paints;  // of the window's surface, after its start
  double painted = 0;                     // the share of the window those paints covered
};

struct Watch {
  int wanted = 0;  // 0: not measuring
  // The measured frames and the start of the one after, which closes the count.
  std::vector<FrameRecord> frames;
  std::function<void(int)> onFrame;  // the scene's own step, by frame number
  QEventLoop* loop = nullptr;
  // Held against the frames before parts alike were left as they were: in
  // runs of Run frames, every other run draws every part again.
  static constexpr int Run = 32;
  bool alternate = false;
  // Held against one raster worker in the same scene: half the runs are
  // drawn with one, so that both see the same world and the same machine.
  int workers = 1;  // the count as configured
};
Watch watch;

// `frame` delivers the frame driver's tick, which runs GameFrame.
void watchedGameFrame(const std::function<void()>& frame) {
  const int32_t before = LastFrameTick;
  const Clock::time_point start = Clock::now();
  const int i = static_cast<int>(watch.frames.size());
  if (watch.wanted == 0 || i > watch.wanted) return frame();
  namespace raster = platform::d3d::raster;
  FrameRecord r;
  r.start = start, r.cpu = cpuSeconds(), r.main = mainThreadCpuSeconds();
  if (i > 0) watch.frames.back().cpuEnd = r.cpu, watch.frames.back().mainEnd = r.main;
  if (i == watch.wanted) {
    watch.frames.push_back(r);
    watch.wanted = 0;
    raster::detail::shortcuts().sameBands = true;
    if (raster::workerCount() != watch.workers) raster::setWorkerCount(watch.workers);
    if (watch.loop) watch.loop->quit();
    frame();
    return;
  }
  r.allDrawn = watch.alternate && (i / Watch::Run) % 2 == 1;
  // Runs by turns, one after the other twice (ABBA), so that a world changing
  // as the scene goes on weighs on both alike.
  r.oneWorker = ((i / Watch::Run + 1) / 2) % 2 == 1;
  raster::detail::shortcuts().sameBands = !r.allDrawn;
  const int workers = r.oneWorker ? 1 : watch.workers;
  // Starting and ending the workers counts for neither run.
  if (raster::workerCount() != workers) {
    raster::setWorkerCount(workers);
    r.cpu = cpuSeconds(), r.main = mainThreadCpuSeconds();
  }
  frame();
  // A pass that drew no frame counts as outside one.
  if (LastFrameTick == before) return;
  r.mainInside = mainThreadCpuSeconds() - r.main;
  r.insideMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (watch.onFrame) watch.onFrame(i);
  watch.frames.push_back(std::move(r));
}

// The application, with the frame driver's ticks that run a game frame
// delivered through watchedGameFrame. The driver's timer is the one whose
// event first ran a game frame.
class WatchedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::Timer) return QApplication::notify(receiver, event);
    if (receiver == frameTimer_ && game::FrameDriver::gameFrameDue(platform::tickCount())) {
      bool done = false;
      watchedGameFrame([&] { done = QApplication::notify(receiver, event); });
      return done;
    }
    const int32_t before = LastFrameTick;
    const bool done = QApplication::notify(receiver, event);
    if (!frameTimer_ && GameRunning && LastFrameTick != before) frameTimer_ = receiver;
    return done;
  }

 private:
  QObject* frameTimer_ = nullptr;
};

// Paints of the surface that covers the main window, while a scene is measured: the frames that reached it.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(const QWidget& window) : window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || watch.wanted == 0 || watch.frames.empty() || !watched->isWidgetType())
      return false;
    const auto* w = static_cast<const QWidget*>(watched);
    if (w->parentWidget() != &window_ || w->size() != window_.size()) return false;
    double pixels = 0;
    for (const QRect& r : static_cast<const QPaintEvent*>(event)->region()) pixels += double(r.width()) * r.height();
    watch.frames.back().paints.push_back(Clock::now());
    watch.frames.back().painted += pixels / (double(w->width()) * w->height());
    return false;
  }

 private:
  const QWidget& window_;
};

// Delivers events until `done` holds or the time is up.
bool runUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < timeoutMs) {
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return done();
}

// Lets the game run unmeasured for about this many frames.
void settle(int frames) {
  QEventLoop loop;
  QTimer::singleShot(frames * 31, &loop, &QEventLoop::quit);
  loop.exec();
}

// Lets the game run until the colour tint the world set on entering has
// eased to its target (a step a frame, up to 255 frames) and the white flash
// of entering has faded (2 a frame from 255), so that standing still is
// measured in a world that stands still; at most about 20 s. Then as long
// again as the rasterizer goes on drawing whole the bands that changed all
// over frame after frame (30 frames in each of the two buffers).
void settleTint() {
  for (int i = 0; i < 40 && !(EventTint == EventTintTarget && ScreenFlashAlpha <= 0); ++i) settle(16);
  settle(64);
}

struct Scene {
  const char* label;
  double cpuMs = 0;
  double mainMs = 0;
  double mainOutsideMs = 0;  // of mainMs, outside the game frame
  double wallMs = 0;
  double insideMs = 0;
  double intervalMs = 0;       // between frame starts
  double paintIntervalMs = 0;  // between the window's paints
  double paintsPerFrame = 0;
  double paintedShare = 0;  // of the window a frame, painted again
  int frames = 0;
  int leftOut = 0;  // one-off frames (a sheet loaded at first sight) that count for neither kind
  // Alternating: the frames that drew every part again (the others alone count above).
  bool alternated = false;
  double allDrawnCpuMs = 0, allDrawnMainMs = 0;
};

// A scene with the raster workers as configured and with one, in the same frames' runs.
struct Twin {
  Scene shared, alone;
};

// The frames of one kind among those recorded (the last closes the count);
// a frame whose main thread took more than `oneOff` seconds is left out.
Scene sceneOf(const char* label, const std::vector<FrameRecord>& f, bool oneWorker, double oneOff) {
  Scene s{label};
  const int n = static_cast<int>(f.size()) - 1;
  double cpu[2] = {0, 0}, main[2] = {0, 0}, mainInside = 0, wall = 0, painted = 0;
  int count[2] = {0, 0}, paints = 0;
  std::vector<double> inside, intervals, paintGaps;
  Clock::time_point lastPaint{};
  for (int i = 0; i < n; ++i) {
    for (const Clock::time_point& p : f[i].paints) {
      if (f[i].oneWorker == oneWorker && lastPaint != Clock::time_point{})
        paintGaps.push_back(std::chrono::duration<double, std::milli>(p - lastPaint).count());
      lastPaint = p;
    }
    if (f[i].oneWorker != oneWorker) continue;
    if (f[i].mainEnd - f[i].main > oneOff) {
      ++s.leftOut;
      continue;
    }
    const int k = f[i].allDrawn ? 1 : 0;
    cpu[k] += f[i].cpuEnd - f[i].cpu;
    main[k] += f[i].mainEnd - f[i].main;
    ++count[k];
    if (k) continue;
    mainInside += f[i].mainInside;
    const double interval = std::chrono::duration<double, std::milli>(f[i + 1].start - f[i].start).count();
    wall += interval;
    intervals.push_back(interval);
    inside.push_back(f[i].insideMs);
    painted += f[i].painted;
    paints += static_cast<int>(f[i].paints.size());
  }
  if (count[0] == 0) return s;
  s.frames = count[0] + count[1];
  s.cpuMs = cpu[0] * 1000 / count[0];
  s.mainMs = main[0] * 1000 / count[0];
  s.mainOutsideMs = (main[0] - mainInside) * 1000 / count[0];
  s.wallMs = wall / count[0];
  s.insideMs = median(inside);
  s.intervalMs = median(intervals);
  s.paintIntervalMs = median(paintGaps);
  s.paintsPerFrame = static_cast<double>(paints) / count[0];
  s.paintedShare = painted / count[0];
  if (count[1] > 0) {
    s.alternated = true;
    s.allDrawnCpuMs = cpu[1] * 1000 / count[1];
    s.allDrawnMainMs = main[1] * 1000 / count[1];
  }
  return s;
}

// `frames` frames with the workers as configured and as many with one.
Twin measure(const char* label, int frames, std::function<void(int)> step = {}, bool alternate = false) {
  watch = Watch{};
  watch.onFrame = std::move(step);
  watch.alternate = alternate;
  watch.workers = platform::d3d::raster::workerCount();
  watch.wanted = 2 * frames;
  QEventLoop loop;
  watch.loop = &loop;
  QTimer::singleShot(2 * frames * 31 * 4 + 10000, &loop, &QEventLoop::quit);
  loop.exec();
  watch.loop = nullptr;
  watch.wanted = 0;
  platform::d3d::raster::detail::shortcuts().sameBands = true;
  if (platform::d3d::raster::workerCount() != watch.workers) platform::d3d::raster::setWorkerCount(watch.workers);
  if (watch.frames.size() < 2) return {Scene{label}, Scene{"  the same, one raster worker"}};
  // Loading a sheet the first time something shows takes a frame hundreds of
  // times as long as the others, in whichever run it falls: such a frame,
  // ten times the median or more, says nothing of the workers.
  std::vector<double> mains;
  for (size_t i = 0; i + 1 < watch.frames.size(); ++i) mains.push_back(watch.frames[i].mainEnd - watch.frames[i].main);
  const double oneOff = 10 * median(mains);
  return {sceneOf(label, watch.frames, false, oneOff),
          sceneOf("  the same, one raster worker", watch.frames, true, oneOff)};
}

void print(const Scene& s) {
  std::printf(
      "%-36s cpu %6.3f ms/frame (%5.1f %% of a core; main thread %6.3f, outside the frame %6.3f)  wall %6.2f "
      "ms/frame  inside %6.3f ms  median interval: frames %6.2f ms, paints %6.2f ms  paints/frame %.2f, "
      "%5.1f %% of the window  (%d frames%s)\n",
      s.label, s.cpuMs, s.wallMs > 0 ? 100 * s.cpuMs / s.wallMs : 0.0, s.mainMs, s.mainOutsideMs, s.wallMs, s.insideMs,
      s.intervalMs, s.paintIntervalMs, s.paintsPerFrame, 100 * s.paintedShare, s.frames,
      s.leftOut ? (", " + std::to_string(s.leftOut) + " one-off left out").c_str() : "");
  if (s.alternated)
    std::printf("%-36s cpu %6.3f ms/frame (main thread %6.3f) in the frames between that drew every part again\n", "",
                s.allDrawnCpuMs, s.allDrawnMainMs);
  std::fflush(stdout);
}

// The pick of a character as the menu's click makes it.
void useCharacter(int32_t slot) {
  SendUseChar(slot);
  OnMenuSelectChar = false;
  MenuPanelTarget = 0;
  MenuRunning = false;
}

void holdKey(int32_t key, bool down) {
  platform::setInputFocus(true);
  platform::setKeyDown(key, down);
}

}  // namespace

int main(int argc, char** argv) {
  bench::printBuild("play_cost");
  if (!bench::programFolderThere("play_cost", TARVOLIS_PROGRAM_DIR)) return 1;
  int frames = 320;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(8, std::atoi(argv[i + 1]));

  // The children first, while this process has one thread.
  int toWorld[2], fromWorld[2], toLoad[2];
  if (pipe(toWorld) || pipe(fromWorld) || pipe(toLoad)) return 1;
  const pid_t worldPid = startChild([&] {
    close(toWorld[1]);
    close(fromWorld[0]);
    close(toLoad[1]);
    close(toLoad[0]);
    return serveWorld(argc, argv, toWorld[0], fromWorld[1]);
  });
  const pid_t loadPid = startChild([&] {
    close(toWorld[1]);
    close(toWorld[0]);
    close(fromWorld[0]);
    close(fromWorld[1]);
    close(toLoad[1]);
    return keepCoresBusy(toLoad[0]);
  });
  close(toWorld[0]);
  close(fromWorld[1]);
  close(toLoad[0]);
  uint16_t port = 0;
  if (read(fromWorld[0], &port, sizeof port) != sizeof port) {
    std::fprintf(stderr, "play_cost: the sample world did not start\n");
    return 1;
  }
  const auto weather = [&](int spell) {
    const unsigned char b = static_cast<unsigned char>(spell);
    if (write(toWorld[1], &b, 1) != 1) std::fprintf(stderr, "play_cost: the world took no weather\n");
  };
  const auto load = [&](bool on) {
    const char c = on ? '1' : '0';
    if (write(toLoad[1], &c, 1) != 1) std::fprintf(stderr, "play_cost: the load took no command\n");
  };
  const auto finish = [&](int code) {
    close(toWorld[1]);
    close(toLoad[1]);
    waitpid(worldPid, nullptr, 0);
    waitpid(loadPid, nullptr, 0);
    std::error_code ec;
    fs::remove_all(platform::programFolder(), ec);
    // The client's statics outlive the application object; the game, too,
    // ends its process rather than unwinding them.
    std::fflush(stdout);
    std::_Exit(code);
  };

  qputenv("QT_QPA_PLATFORM", "offscreen");
  WatchedApplication app(argc, argv);
  platform::setProgramFolder(freshProgramFolder());

  // As the game program starts the game, through the one wiring, with the connection pointed at the child's world.
  platform::d3d::installQtPresenter();
  frmHalcyra::Window& window = frmHalcyra::window();
  render::setMainWindowHandle(platform::d3d::windowHandle(&window));
  wiring::fillClientHooks();
  startupHooks().InitGameConnection = [port] {
    InitGameConnection();
    Socket().RemoteHost = "127.0.0.1";
    Socket().RemotePort = port;
  };
  PaintWatch paints(window);
  app.installEventFilter(&paints);

  if (!Main()) {
    std::fprintf(stderr, "play_cost: the client did not start\n");
    finish(1);
  }
  // The keeper connects and asks for the limits; then the login as the menus send it.
  if (!runUntil([] { return MaxInfoReceived; })) {
    std::fprintf(stderr, "play_cost: no limits from the world\n");
    finish(1);
  }
  SendLogin("gracz", "haslo");
  std::array<int32_t, 25> look{};
  look[0] = 1;  // gender
  look[2] = 1;  // the slot
  const bool entered = runUntil([] { return LocalPlayerIndex == 1; }) && SendAddChar("Wojmir", look) &&
                       runUntil([] { return CharacterList[1].Name == "Wojmir"; }) &&
                       (useCharacter(1), runUntil([] { return GameRunning && !AwaitingMap; }));
  if (!entered) {
    std::fprintf(stderr, "play_cost: could not enter the game\n");
    finish(1);
  }
  std::printf("play_cost: %d frames a scene, %u cores, %d raster workers, offscreen\n", frames,
              std::max(1u, std::thread::hardware_concurrency()), platform::d3d::raster::workerCount());

  // Each scene with the workers as configured and with one, in runs by turns.
  std::vector<Twin> scenes;
  const auto measureTwice = [&](const char* label, std::function<void(int)> step, bool alternate) {
    scenes.push_back(measure(label, frames, std::move(step), alternate));
    print(scenes.back().shared);
    print(scenes.back().alone);
  };
  weather(ClearDay);
  settle(64);
  settleTint();
  if (!bench::sheetsWereThere("play_cost", TARVOLIS_PROGRAM_DIR)) finish(1);
  measureTwice("standing, meadow, clear day", {}, true);

  // East and back, three tiles each way, along the road: turned by where the
  // player stands, not by the frame, so that every run of frames walks alike.
  int westmost = 1000, eastmost = -1, startX = -1;
  bool east = true;
  const auto walk = [&](int) {
    const int x = GetPlayerX(LocalPlayerIndex);
    if (startX < 0) startX = x;
    if (east && x >= startX + 3) east = false;
    if (!east && x <= startX) east = true;
    holdKey(MoveKeyLeft, !east);
    holdKey(MoveKeyRight, east);
    westmost = std::min(westmost, x);
    eastmost = std::max(eastmost, x);
  };
  measureTwice("walking, meadow, clear day", walk, true);
  holdKey(MoveKeyLeft, false);
  holdKey(MoveKeyRight, false);
  if (eastmost - westmost < 2)
    std::fprintf(stderr, "play_cost: the walk went from x %d to %d only\n", westmost, eastmost);

  load(true);
  settle(32);
  measureTwice("standing, meadow, every core busy", {}, false);
  load(false);

  // Into the forest, a few tiles in from its edge.
  holdKey(MoveKeyRight, true);
  runUntil([] { return GetPlayerMap(LocalPlayerIndex) == 2 && !AwaitingMap && GetPlayerX(LocalPlayerIndex) >= 5; },
           30000);
  holdKey(MoveKeyRight, false);
  if (GetPlayerMap(LocalPlayerIndex) != 2) std::fprintf(stderr, "play_cost: did not reach the forest\n");

  weather(RainyNight);
  settle(64);
  if (!bench::sheetsWereThere("play_cost", TARVOLIS_PROGRAM_DIR)) finish(1);
  measureTwice("forest: night, rain, fog", {}, true);

  weather(RainUnderClouds);
  settle(64);
  measureTwice("forest: rain under clouds, rays", {}, true);

  weather(RainyNight);
  load(true);
  settle(64);
  measureTwice("forest: night, rain, fog, busy", {}, false);
  load(false);

  // The goals of a frame's cost, each against its scene.
  // A ratio whose scene drew no frames to compare is not measured, not met.
  const auto goal = [&](const char* what, double value, double limit, const char* unit = "ms") {
    if (std::isnan(value)) {
      std::printf("goal: %-62s not measured (too few frames a scene)\n", what);
      return;
    }
    std::printf("goal: %-62s %7.3f %-2s (at most %.2f)  %s\n", what, value, unit, limit,
                value <= limit ? "met" : "NOT MET");
  };
  const Twin &standing = scenes[0], &walking = scenes[1], &meadowBusy = scenes[2], &forestNight = scenes[3],
             &forestClouds = scenes[4], &forestBusy = scenes[5];
  goal("standing: processor time per frame", standing.shared.cpuMs, 1.5);
  goal("walking: processor time per frame", walking.shared.cpuMs, 2.0);
  goal("forest at night in rain and fog: processor time per frame", forestNight.shared.cpuMs, 3.0);
  goal("forest's rain under clouds: processor time per frame", forestClouds.shared.cpuMs, 3.0);
  goal("every core busy, meadow: median interval between paints", meadowBusy.shared.paintIntervalMs, 33.0);
  goal("every core busy, forest: median interval between paints", forestBusy.shared.paintIntervalMs, 33.0);
  // What the workers cost beyond one thread's drawing, scene by scene.
  for (const Twin& t : scenes) {
    const std::string what = std::string(t.shared.label) + ": all threads, shared / one worker";
    goal(what.c_str(), t.alone.cpuMs > 0 ? t.shared.cpuMs / t.alone.cpuMs : std::nan(""), 1.10, "x");
  }
  goal("standing: main thread outside the frame / the frame's wall time",
       standing.shared.insideMs > 0 ? standing.shared.mainOutsideMs / standing.shared.insideMs : std::nan(""), 0.25,
       "x");
  finish(0);
}
