// Band replay: the draws kept for a frame, drawn band by band, each band
// leaving out the draws that later opaque ones cover.
#include "platform/d3d8_raster_internal.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include "platform/process_exit.h"
#include "tarvolis_settings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace platform::d3d::raster {

namespace detail {
Shortcuts& shortcuts() {
  static Shortcuts s;
  return s;
}
}  // namespace detail

using namespace detail;

namespace {

constexpr int CellShift = 3, Cell = 1 << CellShift;

// The pixels of an 8 x 8 cell from column c0 to c1 and row r0 to r1 (half-open): bit 8 * row + column.
inline uint64_t cellBits(int c0, int c1, int r0, int r1) {
  if (r0 >= r1 || c0 >= c1) return 0;
  const uint64_t cols = ((1u << c1) - 1) & ~((1u << c0) - 1);
  const uint64_t rowBits =
      (r1 >= Cell ? ~uint64_t(0) : (uint64_t(1) << (8 * r1)) - 1) & ~((uint64_t(1) << (8 * r0)) - 1);
  return cols * 0x0101010101010101u & rowBits;
}
// Bands of the frame drawn side by side: a band is a run of rows that no
// draw of another band writes, so any number of them can be drawn at once.
// The workers stay for the program's life and wait between frames.
//
// A job is a heap of small pieces (chunks to set up, bands to draw) that
// whoever runs takes one by one: the caller takes its share too, and when
// none is left it closes the job and waits only for the workers inside a
// piece. A worker the system has not run yet (every core busy with other
// work) finds the job closed and skips it, so no frame waits for a thread
// to be given a core. A worker out of pieces leaves the job and waits for a
// poke that says more came, asleep on a futex at once: spinning first cost
// more than it gave (a job seldom follows within the spin), and between
// frames no worker costs anything. While the frame is recorded one worker
// sets up the chunks as they fill, woken for each, which keeps up with the
// caller, and the others sleep until its bands are drawn. A worker the system sets aside inside a piece still holds the
// frame up; after such a frame the caller draws alone for a while (HelperRest).
class BandPool;
void stopSettingUp(BandPool& pool);

class BandPool {
 public:
  // A recording still open at exit may hold the workers.
  ~BandPool() {
    stopSettingUp(*this);
    resize(1);
  }

  int workers() {
    std::lock_guard lock(m_);
    return static_cast<int>(threads_.size()) + 1;
  }

  void resize(int workers) {
    workers = std::max(1, workers);
    close();
    std::lock_guard lock(m_);
    // What drawing took one thread still holds at another count (sharing_).
    rest_ = {};
    stalled_ = false;
    if (static_cast<int>(threads_.size()) + 1 == workers) return;
    stopping_.store(true);
    for (std::atomic<uint32_t>* calls : {&calls_, &callsForAll_}) {
      calls->fetch_add(1, std::memory_order_release);
      calls->notify_all();
    }
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    stopping_.store(false);
    for (int i = 1; i < workers; ++i) {
      std::atomic<uint32_t>& calls = i == 1 ? calls_ : callsForAll_;
      threads_.emplace_back([this, i, &calls, seen = calls.load()] { loop(i, calls, seen); });
    }
  }

  // Opens job(worker) to the first worker or to all, this thread not among
  // them, and returns at once; false when there are none or they rest. A
  // worker runs it until it finds no piece left, and again after each
  // poke(), until close(). The job must outlive close().
  bool start(std::function<void(int)> job, bool forAll) {
    close();
    std::lock_guard lock(m_);
    if (threads_.empty() || !rest_.helping() || sharing_.alone) return false;
    job_ = std::move(job);
    state_.store(Open, std::memory_order_release);
    if (forAll) {
      callsForAll_.fetch_add(1, std::memory_order_release);
      callsForAll_.notify_all();
    }
    poke();
    return true;
  }


  // After the job has more pieces to take: the workers out of it look again.
  void poke() {
    calls_.fetch_add(1, std::memory_order_release);
    calls_.notify_all();  // no system call while it does not sleep
  }

  // No worker enters the job started last from now on; returns when those
  // inside it are out.
  void close() {
    uint32_t s = state_.fetch_and(~Open, std::memory_order_acq_rel) & ~Open;
    if (s == 0) return;
    const auto since = std::chrono::steady_clock::now();
    spinWhile([&] { return (s = state_.load(std::memory_order_acquire)) != 0; });
    while (s != 0) {
      state_.wait(s, std::memory_order_acquire);
      s = state_.load(std::memory_order_acquire);
    }
    // Longer than any piece takes a thread that runs.
    stalled_ |= std::chrono::steady_clock::now() - since > std::chrono::microseconds(500);
  }

  // Whether the workers would help with a job started now.
  bool helping() {
    std::lock_guard lock(m_);
    return !threads_.empty() && rest_.helping() && !sharing_.alone;
  }

  // After each frame drawn: the time its drawing took one thread, and
  // whether one thread drew it (SharingBudget: the next, much like it, is
  // drawn alone unless that took long).
  void frameWork(std::chrono::nanoseconds work, bool alone) { sharing_.frameDrawn(work, alone); }
  void setAloneBelow(std::chrono::nanoseconds work) {
    sharing_ = {};
    sharing_.budget = work;
  }

  // After the bands of a frame with helpers: the caller drew `mine` of them.
  // When it drew nearly all, the workers came too late to pay for waking
  // them (every core busy, or a frame too small to share): the next frames
  // rest as after a stall.
  void bandsDrawn(int mine, int bands) {
    stalled_ |= bands >= MinBandsToJudge && mine * 8 > bands * 7;
  }

  // After each frame drawn: whether the next ones have helpers.
  void frameDone() {
    stalled_ |= waitedForACore();
    rest_.frameDone(stalled_);
    stalled_ = false;
  }

  // Runs job(worker) on this thread, as worker 0, and on the workers that
  // join it, and returns when all are out; job returns when no piece is left.
  template <typename Job>
  void run(const Job& job) {
    if (!start([&job](int worker) { job(worker); }, true)) return job(0);
    job(0);
    close();
  }

 private:
  static constexpr uint32_t Open = 1u << 31;  // state_: the job takes workers; the rest counts those inside
  static constexpr int MinBandsToJudge = 8;
  // The caller waiting this long in a frame for the system to give it a
  // core says every core is busy: helpers would only wait as well.
  static constexpr int64_t BusyWaitNs = 250'000;

  // Whether the calling thread waited long for a core since the last frame
  // (the system's count of its time runnable but not running).
  static bool waitedForACore() {
    struct Waits {
      int fd = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
      int64_t last = -1;
      ~Waits() {
        if (fd >= 0) ::close(fd);
      }
    };
    thread_local Waits waits;
    if (waits.fd < 0) return false;
    char text[96];
    const ssize_t got = ::pread(waits.fd, text, sizeof text - 1, 0);
    if (got <= 0) return false;
    text[got] = 0;
    // Time on a core, time waiting for one, both in nanoseconds.
    long long ran = 0, waited = 0;
    if (std::sscanf(text, "%lld %lld", &ran, &waited) != 2) return false;
    const int64_t since = waits.last < 0 ? 0 : waited - waits.last;
    waits.last = waited;
    return since > BusyWaitNs;
  }

  // Spins while busy() holds, for at most about a fifth of a millisecond.
  template <typename Busy>
  static void spinWhile(const Busy& busy) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
    for (int i = 0; busy(); ++i) {
#if defined(__SSE2__)
      _mm_pause();
#endif
      if ((i & 63) == 63 && std::chrono::steady_clock::now() > until) return;
    }
  }

  // The first worker follows every call, the others the calls for all;
  // `seen` is the count of them before the worker started, so it joins the next job.
  void loop(int worker, std::atomic<uint32_t>& calls, uint32_t seen) {
    for (;;) {
      uint32_t now;
      while ((now = calls.load(std::memory_order_acquire)) == seen) calls.wait(seen, std::memory_order_acquire);
      seen = now;
      if (stopping_.load()) return;
      // In only while the job is open, in one step with the count, so that
      // close() never waits for a worker between looking and entering.
      uint32_t s = state_.load(std::memory_order_relaxed);
      while ((s & Open) && !state_.compare_exchange_weak(s, s + 1, std::memory_order_acquire)) {
      }
      if (!(s & Open)) continue;
      job_(worker);
      if (state_.fetch_sub(1, std::memory_order_release) == 1) state_.notify_all();
    }
  }

  std::mutex m_;  // threads_ and job_ against resize()
  std::vector<std::thread> threads_;
  std::function<void(int)> job_;
  std::atomic<uint32_t> calls_{0};        // start() and poke() so far
  std::atomic<uint32_t> callsForAll_{0};  // start() for all so far
  std::atomic<uint32_t> state_{0};
  std::atomic<bool> stopping_{false};
  // Only the calling thread reads these.
  HelperRest rest_;
  bool stalled_ = false;  // this frame waited long for a worker
  SharingBudget sharing_{.budget = std::chrono::microseconds(settings::RasterAloneBelowUs)};
};

BandPool& pool() {
  static BandPool p;
  static const bool started = (p.resize(settings::RasterWorkers), true);
  // The workers are joined while the application still stands.
  static const bool joinedAtEnd = (platform::atApplicationEnd([] {
                                     stopSettingUp(p);
                                     p.resize(1);
                                   }),
                                   true);
  (void)started, (void)joinedAtEnd;
  return p;
}

// The processor time of the calling thread: what a frame drawn alone took
// it, which the system setting the thread aside for other work does not lengthen.
std::chrono::nanoseconds threadCpuTime() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

int& bandRowsSetting() {
  static int rows = 32;
  return rows;
}

// The recording whose full chunks the workers set up while it records on;
// only the thread that records touches it.
Recording::Impl* settingUp = nullptr;
// Texture edits so far: chunks set up before one are set up again.
std::atomic<uint64_t> textureEdits{0};

void listByBand(Kept& k, int bands, int rows);

int bandsOf(int width, int height, int rows) { return width > 0 && height > 0 ? (height + rows - 1) / rows : 0; }

// Room for the spans of each turned quad that crosses bands of `rows` rows,
// the rows it may touch; made here, as no band may grow it.
void keepRoomForSpans(Kept& k, int rows) {
  for (const Draw& d : k.draws) {
    if (d.kind != DrawKind::Command || d.y0 / rows == (d.y1 - 1) / rows) continue;
    Command& c = k.commands[d.command];
    if (c.isRect || !turnedKind(c.kind)) continue;
    c.spansAt = static_cast<int32_t>(k.spansUsed);
    k.spansUsed += static_cast<size_t>(d.y1 - d.y0);
  }
  if (k.spans.size() < k.spansUsed) k.spans.resize(k.spansUsed);
}

void setUpChunk(Recording::Impl& rec, int c, const Target& tg, int rows) {
  CallChunk& chunk = *rec.chunks[c];
  chunk.kept.clear();
  setUp(tg, chunk, chunk.kept);
  keepRoomForSpans(chunk.kept, rows);
  listByBand(chunk.kept, bandsOf(tg.width, tg.height, rows), rows);
}

// Takes the next full chunk not yet taken; false when there is none now.
bool claimChunk(Recording::Impl::Early& e, int& c) {
  c = e.claimed.load(std::memory_order_relaxed);
  while (c < e.full.load(std::memory_order_acquire))
    if (e.claimed.compare_exchange_weak(c, c + 1, std::memory_order_acq_rel)) return true;
  return false;
}

// A worker's share while the frame is recorded: the full chunks not taken
// yet; the caller pokes the pool as more fill.
void setUpWhileRecorded(Recording::Impl& rec) {
  Recording::Impl::Early& e = rec.early;
  const Target tg{nullptr, rec.width, rec.height};
  for (int c; !e.stop.load(std::memory_order_acquire) && claimChunk(e, c);) setUpChunk(rec, c, tg, e.rows);
}

// The workers leave the recording that set them up to its replay, which sets
// up the chunks they did not take.
void stopSettingUp(BandPool& workers) {
  if (!settingUp) return;
  Recording::Impl::Early& e = settingUp->early;
  e.stop.store(true);
  workers.close();
  e.stopped = true;
  settingUp = nullptr;
}
void stopSettingUp() { stopSettingUp(pool()); }

}  // namespace

void setWorkerCount(int workers) {
  stopSettingUp();
  pool().resize(workers);
}
int workerCount() { return pool().workers(); }
void setAloneBelow(std::chrono::nanoseconds work) { pool().setAloneBelow(work); }
void setBandRows(int rows) { bandRowsSetting() = std::max(Cell, (rows + Cell - 1) / Cell * Cell); }
int bandRows() { return bandRowsSetting(); }

void beforeTextureEdit() {
  stopSettingUp();
  textureEdits.fetch_add(1);
}

namespace {

// A chunk's calls were read by the workers in the frame before, so each of
// its cache lines is theirs too: asked for all at once, the lines come
// while the caller records, instead of one wait after another.
void prefetchForWriting(const void* p, size_t bytes) {
#if defined(__x86_64__)
  // Asked of the CPU itself: clang 14 knows no "prfchw" for
  // __builtin_cpu_supports.
  static const bool supported = [] {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_PRFCHW) != 0;
  }();
  if (!supported) return;
  const char* line = static_cast<const char*>(p);
  // In assembly: the compiler sees no effect of a prefetch and drops it.
  for (size_t i = 0; i < bytes; i += 64) asm volatile("prefetchw %0" : : "m"(line[i]));
#else
  (void)p, (void)bytes;
#endif
}

}  // namespace

Recording::Impl::~Impl() {
  if (settingUp == this) stopSettingUp();
}

void Recording::Impl::nextChunk() {
  if (chunksUsed == 0) early.edits = textureEdits.load();
  if (chunksUsed == static_cast<int>(chunks.size())) {
    // Workers read the chunks' places while the caller records on.
    if (chunks.size() == chunks.capacity()) {
      if (settingUp == this) stopSettingUp();
      chunks.reserve(std::max<size_t>(64, chunks.size() * 2));
    }
    chunks.push_back(std::make_unique<CallChunk>());
  }
  CallChunk& c = *chunks[chunksUsed++];
  c.count = 0;
  c.states.clear();
  prefetchForWriting(c.items, sizeof c.items);
}

// The first full chunk of a frame sets the workers going (waking them takes
// a while, which the caller's recording then covers); later ones join them.
void Recording::Impl::chunkFull() {
  if (!early.started) {
    early.started = true;
    if (settingUp || early.edits != textureEdits.load() || width <= 0 || height <= 0) {
      early.stopped = true;
      return;
    }
    early.rows = bandRows();
    early.full.store(chunksUsed);
    early.claimed.store(0);
    early.stop.store(false);
    if (!pool().start([this](int) { setUpWhileRecorded(*this); }, false)) {
      early.stopped = true;
      return;
    }
    settingUp = this;
    return;
  }
  if (early.stopped) return;
  early.full.store(chunksUsed, std::memory_order_release);
  pool().poke();
}

const std::vector<PixelRect>* Recording::changedSinceReplayBefore() const {
  return impl->changesKnown ? &impl->changed : nullptr;
}

Recording::Recording() : impl(std::make_unique<Impl>()) { impl->chunks.reserve(64); }
Recording::~Recording() = default;
bool Recording::empty() const { return impl->chunksUsed == 0; }
void Recording::discard() {
  Impl& rec = *impl;
  if (settingUp == &rec) stopSettingUp();
  rec.chunksUsed = 0;
  rec.textures.clear();
  rec.early.started = rec.early.stopped = false;
  rec.early.claimed.store(0);
}

namespace {

// v brought inside [0, size), size > 0.
inline int64_t wrapped(int64_t v, int64_t size) {
  if (v >= 0 && v < size) return v;
  if ((size & (size - 1)) == 0) return v & (size - 1);
  v %= size;
  return v < 0 ? v + size : v;
}

// The rows [top, bottom) of an upright draw whose texels step by the kept
// steps: its columns worked out once, its rows stepped, each wrapped by a
// subtraction (a step is at most the texture's size), none divided.
void drawStepped(const Target& tg, const Recording::Impl& rec, const Steps& st, const Draw& d, int top, int bottom,
                 BandScratch& own) {
  const DeviceTexture& tex = *rec.textures[d.texture];
  const int tw = tex.width(), n = d.x1 - d.x0, groups = (n + 7) >> 3;
  const int64_t width = int64_t(tw) << FracBits, height = int64_t(tex.height()) << FracBits;
  int64_t s = wrapped(st.s, width);
  const bool growing = s + st.sStep * (n - 1) < width;
  const bool over = d.kind == DrawKind::SteppedOver || d.kind == DrawKind::SteppedOverTinted;
  const bool tint = d.kind == DrawKind::SteppedCopyTinted || d.kind == DrawKind::SteppedOverTinted;
  // Over a growing row only the pixels from the texture row's first texel
  // with alpha to its last need drawing; the others keep the buffer as it is.
  const bool trim = over && growing;
  // A wide draw (a layer over the whole frame) finds its columns as an
  // earlier band of this worker left them; the others share one set.
  SteppedColumns* kept = &own.columns;
  bool made = false;
  if (n >= BandScratch::WideRow) {
    const BandScratch::WideKey key{tw, n, trim, s, st.sStep};
    BandScratch::Wide* slot = &own.wide[0];
    for (BandScratch::Wide& w : own.wide) {
      if (w.key == key) {
        slot = &w;
        made = true;
        break;
      }
      if (w.used < slot->used) slot = &w;
    }
    slot->key = key;
    slot->used = ++own.uses;
    kept = &slot->columns;
  }
  SteppedColumns& sc = *kept;
  const int64_t frac = s & ((int64_t(1) << FracBits) - 1);
  const int first = static_cast<int>(s >> FracBits), shift = first - sc.first;
  if (made) {
    // The same columns as when they were made.
  } else if (growing && sc.reusable && sc.frac == frac && sc.step == st.sStep && sc.n == n && (sc.trimmed || !trim) &&
      sc.lastBase + shift + 7 < tw) {
    if (shift != 0) {
      for (int32_t& b : sc.base) b += shift;
      sc.colsBehind += shift;
      sc.first = first, sc.lastBase += shift;
    }
  } else {
    sc.cols.resize(static_cast<size_t>(groups) * 8);
    sc.base.resize(groups);
    sc.lanes.resize(static_cast<size_t>(groups) * 8);
    int32_t* cols = sc.cols.data();
    for (int i = 0; i < n; ++i) {
      cols[i] = static_cast<int32_t>(s >> FracBits);
      s += st.sStep;
      if (s >= width) s -= width;
    }
    for (int i = n; i < groups * 8; ++i) cols[i] = cols[n - 1];
    bool allNear = true;
    for (int g = 0; g < groups; ++g) {
      const int32_t firstOfGroup = cols[g * 8];
      bool near = firstOfGroup + 7 < tw;
      for (int i = 1; i < 8 && near; ++i) near = cols[g * 8 + i] >= firstOfGroup && cols[g * 8 + i] <= firstOfGroup + 7;
      sc.base[g] = near ? firstOfGroup : -1;
      allNear &= near;
      for (int i = 0; i < 8; ++i) sc.lanes[g * 8 + i] = cols[g * 8 + i] - (near ? firstOfGroup : 0);
    }
    if (trim) {
      const int c0 = cols[0], c1 = cols[n - 1];
      sc.firstPixel.resize(static_cast<size_t>(c1 - c0) + 2);
      for (int c = c0, i = 0; c <= c1 + 1; ++c) {
        while (i < n && cols[i] < c) ++i;
        sc.firstPixel[c - c0] = i;
      }
    }
    sc.reusable = growing && allNear, sc.trimmed = trim, sc.colsBehind = 0;
    sc.frac = frac, sc.step = st.sStep, sc.n = n, sc.first = first, sc.lastBase = sc.base[groups - 1];
  }
  if (sc.colsBehind != 0 && steppedRowsReadColumns(tint)) {
    for (int32_t& c : sc.cols) c += sc.colsBehind;
    sc.colsBehind = 0;
  }
  const int c0 = sc.cols[0] + sc.colsBehind, c1 = sc.cols[n - 1] + sc.colsBehind;
  SteppedRows r;
  r.dst = tg.pixels + static_cast<size_t>(top) * tg.width + d.x0;
  r.stride = tg.width, r.rows = bottom - top, r.n = n;
  r.tex = &tex;
  r.t = wrapped(st.t + st.tStep * (top - d.y0), height), r.tStep = st.tStep, r.height = height;
  r.trim = trim, r.c0 = c0, r.c1 = c1;
  r.color = d.color;
  steppedRows(over, tint, r, sc);
}

// A turned quad's rows in the band from its spans, made first when no band
// has made them; false when another band is making them just now, or they
// cannot be made, and its edges are to be stepped for this band alone.
bool drawnFromSpans(const Target& band, const Kept& part, const Command& c, const Draw& d) {
  std::atomic_ref<uint8_t> state(c.spansState);
  uint8_t now = state.load(std::memory_order_acquire);
  if (now == Command::SpansNone && state.compare_exchange_strong(now, Command::SpansBeingMade)) {
    Target whole = band;
    whole.bandTop = 0, whole.bandBottom = Target{}.bandBottom;
    const bool made = turnedSpans(whole, c, part.spans.data() + c.spansAt, d.y1 - d.y0, c.spansTop, c.spansBottom);
    now = made ? Command::SpansMade : Command::SpansNever;
    state.store(now, std::memory_order_release);
  }
  if (now != Command::SpansMade) return false;
  drawTurnedSpans(band, c, part.spans.data() + c.spansAt, c.spansTop, c.spansBottom);
  return true;
}

// The rows [top, bottom) of a kept draw, in the target's columns.
void drawRows(const Target& tg, const Recording::Impl& rec, const Kept& part, const Draw& whole, int top, int bottom,
              BandScratch& own) {
  Draw d = whole;
  d.x0 = static_cast<int16_t>(std::max<int>(d.x0, tg.clipLeft));
  d.x1 = static_cast<int16_t>(std::min<int>(d.x1, tg.clipRight));
  if (d.x0 >= d.x1) return;
  if (d.kind == DrawKind::Command) {
    const Command& c = part.commands[d.command];
    Target band = tg;
    band.recording = nullptr;
    band.bandTop = top;
    band.bandBottom = bottom;
    if (c.spansAt >= 0 && drawnFromSpans(band, part, c, d)) return;
    drawShape(band, c.sh, c.kind, c.p, c.n, c.isRect ? &c.rect : nullptr);
    return;
  }
  const int x0 = d.x0, n = d.x1 - d.x0;
  uint32_t* row = tg.pixels + static_cast<size_t>(top) * tg.width + x0;
  if (d.kind == DrawKind::Fill || d.kind == DrawKind::FillOver) {
    for (int y = top; y < bottom; ++y, row += tg.width)
      d.kind == DrawKind::Fill ? fillSpan(row, n, d.color) : constOver(row, n, d.color);
    return;
  }
  if (d.kind >= DrawKind::SteppedCopy) {
    // A texel's coordinate is the first pixel's stepped, exactly: the first of the columns drawn starts there.
    Steps st = part.steps[d.command];
    st.s += st.sStep * (d.x0 - whole.x0);
    return drawStepped(tg, rec, st, d, top, bottom, own);
  }
  const DeviceTexture& tex = *rec.textures[d.texture];
  const int tw = tex.width();
  const uint32_t* texRow = tex.pixels() + static_cast<size_t>(top + d.dv) * tw + x0 + d.du;
  switch (d.kind) {
    case DrawKind::Copy:
      return copyRows(row, tg.width, texRow, tw, n, bottom - top);
    case DrawKind::CopyTinted:
      return modulateRows(row, tg.width, texRow, tw, n, bottom - top, d.color);
    case DrawKind::Over:
    case DrawKind::OverTinted: {
      // Only the texels from the first with alpha to the last: the others leave the buffer as it is.
      straightRowsOver(d.kind == DrawKind::OverTinted, row, tg.width, tex, top + d.dv, x0 + d.du, n, bottom - top,
                       d.color);
      return;
    }
    default: return;
  }
}

// An opaque fill's rows [top, bottom) of the band starting at row `top`
// only in the cells where `covered` (the band's cells as the later draws
// cover them) leaves a pixel of that row seen; the rest would be replaced.
void fillSeenCells(const Target& tg, const Draw& whole, int top, int bottom, const uint64_t* covered, int cellCols) {
  Draw d = whole;
  d.x0 = static_cast<int16_t>(std::max<int>(d.x0, tg.clipLeft));
  d.x1 = static_cast<int16_t>(std::min<int>(d.x1, tg.clipRight));
  if (d.x0 >= d.x1) return;
  const int y0 = std::max<int>(d.y0, top), y1 = std::min<int>(d.y1, bottom);
  if (shortcuts().cellRows) {
    // A row of cells at a time: a cell with any pixel of its rows seen is
    // filled whole, as its covered pixels are replaced after anyway.
    for (int cy = (y0 - top) >> CellShift, from = y0; from < y1; ++cy) {
      const int to = std::min(y1, top + (cy + 1) * Cell);
      const uint64_t rows = cellBits(0, Cell, from - top - cy * Cell, to - top - cy * Cell);
      const uint64_t* cells = covered + static_cast<size_t>(cy) * cellCols;
      uint32_t* first = tg.pixels + static_cast<size_t>(from) * tg.width;
      for (int cx = d.x0 >> CellShift, last = (d.x1 - 1) >> CellShift; cx <= last;) {
        if ((cells[cx] & rows) == rows) {
          ++cx;
          continue;
        }
        const int run = cx;
        while (cx <= last && (cells[cx] & rows) != rows) ++cx;
        const int x0 = std::max<int>(d.x0, run << CellShift), x1 = std::min<int>(d.x1, cx << CellShift);
        uint32_t* row = first + x0;
        for (int y = from; y < to; ++y, row += tg.width) fillSpan(row, x1 - x0, d.color);
      }
      from = to;
    }
    return;
  }
  for (int y = y0; y < y1; ++y) {
    const int cy = (y - top) >> CellShift, shift = ((y - top) & (Cell - 1)) * 8;
    const uint64_t* cells = covered + static_cast<size_t>(cy) * cellCols;
    uint32_t* row = tg.pixels + static_cast<size_t>(y) * tg.width;
    for (int cx = d.x0 >> CellShift, last = (d.x1 - 1) >> CellShift; cx <= last;) {
      if (((cells[cx] >> shift) & 0xFF) == 0xFF) {
        ++cx;
        continue;
      }
      const int from = cx;
      while (cx <= last && ((cells[cx] >> shift) & 0xFF) != 0xFF) ++cx;
      const int x0 = std::max<int>(d.x0, from << CellShift), x1 = std::min<int>(d.x1, cx << CellShift);
      fillSpan(row + x0, x1 - x0, d.color);
    }
  }
}

// Each draw of a chunk listed under the bands it may touch, band(y) giving a row's band.
template <typename Band>
void listWith(Kept& k, int bands, const Band& band) {
  uint32_t* start = k.bandStart.data();
  const Draw* draws = k.draws.data();
  const size_t n = k.draws.size();
  for (size_t i = 0; i < n; ++i)
    for (int b = band(draws[i].y0), last = band(draws[i].y1 - 1); b <= last; ++b) ++start[b + 1];
  for (int b = 0; b < bands; ++b) start[b + 1] += start[b];
  k.bandDraws.resize(start[bands]);
  k.bandNext.assign(k.bandStart.begin(), k.bandStart.end());
  uint32_t* next = k.bandNext.data();
  uint32_t* listed = k.bandDraws.data();
  for (size_t i = 0; i < n; ++i)
    for (int b = band(draws[i].y0), last = band(draws[i].y1 - 1); b <= last; ++b)
      listed[next[b]++] = static_cast<uint32_t>(i);
}
void listByBand(Kept& k, int bands, int rows) {
  k.bandStart.assign(static_cast<size_t>(bands) + 1, 0);
  if (bands == 0) return;
  // A shift for the usual band heights: four divisions a draw cost more than the rest of its listing.
  if ((rows & (rows - 1)) == 0) {
    const int shift = __builtin_ctz(rows);
    listWith(k, bands, [shift](int y) { return y >> shift; });
  } else {
    listWith(k, bands, [rows](int y) { return y / rows; });
  }
}

// Every kept call set up for the target and bands of `rows` rows: what the
// workers did not take while the frame was recorded, or all of it again
// when what they read has changed since.
void setUpKept(Recording::Impl& rec, const Target& target, int rows) {
  Recording::Impl::Early& e = rec.early;
  if (settingUp && settingUp != &rec) stopSettingUp();
  int from = 0;
  if (settingUp == &rec) {
    // The frame is closed: the caller takes what is left beside the workers.
    e.full.store(rec.chunksUsed, std::memory_order_release);
    pool().poke();
    const Target tg{nullptr, rec.width, rec.height};
    for (int c; claimChunk(e, c);) setUpChunk(rec, c, tg, e.rows);
    pool().close();
    settingUp = nullptr;
    from = rec.chunksUsed;
  } else if (e.started) {
    from = e.claimed.load();  // stopped before the frame was closed
  }
  if (e.edits != textureEdits.load() || e.rows != rows || target.width != rec.width || target.height != rec.height)
    from = 0;

  // The textures' own tables are made here, before any worker reads them.
  for (const DeviceTexture* tex : rec.textures) tex->makeTables();
  std::atomic<int> next{from};
  if (from < rec.chunksUsed)
    pool().run([&](int) {
      for (int c; (c = next.fetch_add(1, std::memory_order_relaxed)) < rec.chunksUsed;)
        setUpChunk(rec, c, target, rows);
    });
}

// What a band's draws are, word by word, for holding against another
// frame's: every field that decides a pixel, a texture by what it holds.
// Each draw's words go to drawWords from drawAt[k] on; then each column of
// the band gets the words of the draws over it, in their order.
void sign(const Recording::Impl& rec, const BandScratch::Listed* draws, size_t n, int width, BandScratch& own) {
  std::vector<uint64_t>& out = own.drawWords;
  out.clear();
  own.drawAt.resize(n + 1);
  const auto word = [&out](auto v) {
    uint64_t w = 0;
    static_assert(sizeof v <= sizeof w);
    std::memcpy(&w, &v, sizeof v);
    out.push_back(w);
  };
  const auto stamp = [](const DeviceTexture* t) { return t ? t->stamp() : 0; };
  for (size_t k = 0; k < n; ++k) {
    own.drawAt[k] = static_cast<uint32_t>(out.size());
    const Draw& d = *draws[k].draw;
    word(uint64_t(uint16_t(d.x0)) | uint64_t(uint16_t(d.y0)) << 16 | uint64_t(uint16_t(d.x1)) << 32 |
         uint64_t(uint16_t(d.y1)) << 48);
    word(uint64_t(d.kind) | uint64_t(d.opaque) << 8 | uint64_t(d.color) << 32);
    word(uint64_t(uint32_t(d.du)) | uint64_t(uint32_t(d.dv)) << 32);
    const bool textured = d.kind != DrawKind::Fill && d.kind != DrawKind::FillOver && d.kind != DrawKind::Command;
    word(textured ? stamp(rec.textures[d.texture]) : 0);
    if (d.kind >= DrawKind::SteppedCopy && d.kind != DrawKind::Command) {
      const Steps& st = draws[k].part->steps[d.command];
      word(st.s), word(st.sStep), word(st.t), word(st.tStep);
    } else if (d.kind == DrawKind::Command) {
      const Command& c = draws[k].part->commands[d.command];
      const Shading& sh = c.sh;
      word(stamp(sh.tex));
      word(sh.sA), word(sh.sB), word(sh.sC), word(sh.tA), word(sh.tB), word(sh.tC);
      word(uint64_t(sh.flat) | uint64_t(sh.simpleOps) << 1 | uint64_t(sh.constSource) << 2 |
           uint64_t(sh.generalOnly) << 3 | uint64_t(sh.mode) << 8 | uint64_t(sh.color) << 32);
      if (!sh.flat)
        for (const Plane& pl : sh.col) word(pl.a), word(pl.b), word(pl.c);
      word(uint64_t(sh.colorOp) | uint64_t(sh.alphaOp) << 32);
      word(uint64_t(sh.srcBlend) | uint64_t(sh.destBlend) << 32);
      word(uint64_t(sh.multiplier) | uint64_t(sh.constColor) << 32);
      for (int i = 0; i < c.n; ++i) word(c.p[i].x), word(c.p[i].y);
      word(uint64_t(c.n) | uint64_t(c.kind) << 8 | uint64_t(c.isRect) << 16);
      if (c.isRect)
        word(uint64_t(uint32_t(c.rect.x0)) | uint64_t(uint32_t(c.rect.y0)) << 32),
            word(uint64_t(uint32_t(c.rect.x1)) | uint64_t(uint32_t(c.rect.y1)) << 32);
    }
  }
  own.drawAt[n] = static_cast<uint32_t>(out.size());

  constexpr int Shift = BandMemory::ColumnShift;
  const int columns = (width + BandMemory::ColumnWidth - 1) >> Shift;
  std::vector<uint32_t>& at = own.signature.at;
  at.assign(static_cast<size_t>(columns) + 1, 0);
  for (size_t k = 0; k < n; ++k) {
    const Draw& d = *draws[k].draw;
    for (int c = d.x0 >> Shift, last = (d.x1 - 1) >> Shift; c <= last; ++c) at[c + 1] += own.drawAt[k + 1] - own.drawAt[k];
  }
  for (int c = 0; c < columns; ++c) at[c + 1] += at[c];
  std::vector<uint64_t>& words = own.signature.words;
  words.resize(at[columns]);
  std::vector<uint32_t>& next = own.columnNext;
  next.assign(at.begin(), at.end() - 1);
  for (size_t k = 0; k < n; ++k) {
    const Draw& d = *draws[k].draw;
    const uint64_t* from = out.data() + own.drawAt[k];
    const uint32_t count = own.drawAt[k + 1] - own.drawAt[k];
    for (int c = d.x0 >> Shift, last = (d.x1 - 1) >> Shift; c <= last; ++c) {
      std::memcpy(words.data() + next[c], from, count * sizeof(uint64_t));
      next[c] += count;
    }
  }
}

// Which columns of the band have other draws than when it was kept: all
// when it was not. False when none has.
bool changedColumns(const BandScratch::Signature& kept, const BandScratch::Signature& now, std::vector<uint8_t>& changed) {
  const size_t columns = now.at.size() - 1;
  changed.assign(columns, 1);
  if (kept.at.size() != now.at.size()) return true;
  bool any = false;
  for (size_t c = 0; c < columns; ++c) {
    const uint32_t a0 = kept.at[c], a1 = kept.at[c + 1], b0 = now.at[c], b1 = now.at[c + 1];
    changed[c] = a1 - a0 != b1 - b0 ||
                 std::memcmp(kept.words.data() + a0, now.words.data() + b0, (a1 - a0) * sizeof(uint64_t)) != 0;
    any |= changed[c] != 0;
  }
  return any;
}

// The memory of the bands last drawn into the target's pixels, made ready
// for this frame: forgotten when the pixels may have changed since; none
// when the pixels' owner does not know what they hold.
BandMemory* bandMemory(Recording::Impl& rec, const Target& t, int rows, int bands) {
  BandMemory* found = nullptr;
  for (BandMemory& m : rec.memories)
    if (m.pixels == t.pixels) found = &m;
  if (!shortcuts().sameBands || t.contents == 0) {
    if (found) *found = BandMemory{};
    return nullptr;
  }
  if (!found) {
    found = &rec.memories[0];
    for (BandMemory& m : rec.memories)
      if (m.used < found->used) found = &m;
    found->pixels = t.pixels;
    found->contents = 0;
  }
  BandMemory& m = *found;
  if (m.contents != t.contents || m.width != t.width || m.height != t.height || m.rows != rows ||
      static_cast<int>(m.bands.size()) != bands) {
    m.contents = t.contents, m.width = t.width, m.height = t.height, m.rows = rows;
    m.bands.resize(static_cast<size_t>(bands));
    for (BandScratch::Signature& b : m.bands) b.at.clear();
    m.misses.assign(static_cast<size_t>(bands), 0);
    m.rest.assign(static_cast<size_t>(bands), 0);
  }
  m.used = ++rec.replays;
  return &m;
}

}  // namespace

void Recording::setUpOnly(const Target& target) {
  setUpKept(*impl, target, bandRows());
  discard();
}

// A draw whose every pixel a later opaque draw replaces is left out. The band
// is walked from its last draw back, keeping which pixels of each 8 x 8 cell
// are already replaced, so what is left out is never seen.
void Recording::replay(const Target& target) {
  const int rows = bandRows();
  const int bands = bandsOf(target.width, target.height, rows);
  const auto started = std::chrono::steady_clock::now();
  const auto cpuStarted = threadCpuTime();
  setUpKept(*impl, target, rows);
  const int chunks = impl->chunksUsed;
  size_t count = 0;
  for (int c = 0; c < chunks; ++c) count += impl->chunks[c]->kept.draws.size();

  const int cellCols = (target.width + Cell - 1) >> CellShift;
  const int cellRows = rows >> CellShift;
  std::atomic<int> nextBand{0};
  std::vector<BandScratch>& scratch = impl->scratch;
  const int workers = workerCount();
  if (static_cast<int>(scratch.size()) < workers) scratch.resize(workers);

  impl->changesKnown = false;
  if (bands == 0 || count == 0) return discard();
  // The memory of the replay before, when it is kept alike: its bands against this one's give what changed.
  BandMemory* const before = impl->lastMemory;
  const bool beforeKept = before && before->used == impl->replays && before->width == target.width &&
                          before->height == target.height && before->rows == rows;
  BandMemory* const memory = bandMemory(*impl, target, rows, bands);
  BandMemory* const shown = memory && beforeKept ? before : nullptr;
  impl->lastMemory = memory;
  impl->shownChanged.resize(static_cast<size_t>(bands));
  auto drawBand = [&](int bandIndex, BandScratch& own) {
    const int top = bandIndex * rows, bottom = std::min(target.height, top + rows);
    // The draws that may touch the band, in their order.
    own.listed.clear();
    for (int c = 0; c < chunks; ++c) {
      const Kept& part = impl->chunks[c]->kept;
      for (uint32_t i = part.bandStart[bandIndex]; i < part.bandStart[bandIndex + 1]; ++i)
        own.listed.push_back({&part.draws[part.bandDraws[i]], &part});
    }
    const BandScratch::Listed* draws = own.listed.data();
    const size_t n = own.listed.size();
    std::vector<uint8_t>& shownChanged = impl->shownChanged[bandIndex];
    const bool wholeFill = n > 0 && draws[0].draw->kind == DrawKind::Fill && draws[0].draw->opaque &&
                           draws[0].draw->x0 == 0 && draws[0].draw->x1 == target.width &&
                           draws[0].draw->y0 <= top && draws[0].draw->y1 >= bottom;
    shownChanged.assign(static_cast<size_t>((target.width + BandMemory::ColumnWidth - 1) >> BandMemory::ColumnShift), 1);
    // A band without draws keeps its pixels and what is known of them.
    if (n == 0) return;
    BandScratch::Signature* kept = memory ? &memory->bands[bandIndex] : nullptr;
    if (kept && memory->rest[bandIndex] > 0 && --memory->rest[bandIndex] > 0) {
      // Changed all over frame after frame (rain, say): drawn without signing for a while.
      kept->at.clear();
      kept = nullptr;
    }
    if (kept) {
      const bool compared = !kept->at.empty();
      sign(*impl, draws, n, target.width, own);
      const bool any = changedColumns(*kept, own.signature, own.changed);
      if (compared) {
        uint8_t& misses = memory->misses[bandIndex];
        if (std::find(own.changed.begin(), own.changed.end(), 0) != own.changed.end())
          misses = 0;
        else if (misses < BandMemory::MissesBeforeRest)
          ++misses;
        else
          memory->rest[bandIndex] = BandMemory::RestFrames;
      }
      if (shown == memory)
        shownChanged = own.changed;
      else if (shown && wholeFill)
        changedColumns(shown->bands[bandIndex], own.signature, shownChanged);
      if (!wholeFill) shownChanged.assign(shownChanged.size(), 1);
      if (!any) return;  // its pixels are these draws' already
    }
    own.covered.assign(static_cast<size_t>(cellCols) * cellRows, 0);
    own.hidden.assign(n, 1);
    own.fillDraw = SIZE_MAX;
    uint64_t* covered = own.covered.data();
    // Pixels past the buffer's right edge or the band's bottom count as covered.
    const int bandHeight = bottom - top;
    for (int cy = 0; cy < cellRows; ++cy) {
      const uint64_t beyond = ~cellBits(0, Cell, 0, std::clamp(bandHeight - cy * Cell, 0, Cell));
      for (int cx = 0; cx < cellCols; ++cx) covered[cy * cellCols + cx] = beyond;
      if (target.width % Cell) covered[cy * cellCols + cellCols - 1] |= ~cellBits(0, target.width % Cell, 0, Cell);
    }
    for (size_t k = n; k-- > 0;) {
      const Draw& d = *draws[k].draw;
      const int y0 = std::max<int>(d.y0, top) - top, y1 = std::min<int>(d.y1, bottom) - top;
      const int cy0 = y0 >> CellShift, cy1 = (y1 - 1) >> CellShift;
      const int cx0 = d.x0 >> CellShift, cx1 = (d.x1 - 1) >> CellShift;
      // Its pixels in cell (cx, cy): those of its first and last cell column and row, all of the others.
      const uint64_t firstCols =
          cellBits(d.x0 & (Cell - 1), cx0 == cx1 ? ((d.x1 - 1) & (Cell - 1)) + 1 : Cell, 0, Cell);
      const uint64_t lastCols = cellBits(cx0 == cx1 ? d.x0 & (Cell - 1) : 0, ((d.x1 - 1) & (Cell - 1)) + 1, 0, Cell);
      const uint64_t firstRows = cellBits(0, Cell, y0 & (Cell - 1), cy0 == cy1 ? ((y1 - 1) & (Cell - 1)) + 1 : Cell);
      const uint64_t lastRows = cellBits(0, Cell, cy0 == cy1 ? y0 & (Cell - 1) : 0, ((y1 - 1) & (Cell - 1)) + 1);
      auto rowBits = [&](int cy) {
        return (cy == cy0 ? firstRows : ~uint64_t(0)) & (cy == cy1 ? lastRows : ~uint64_t(0));
      };
      // Per row of cells, its pixels not replaced yet in its first and last
      // cell (one and the same for a draw one cell wide) and those between.
      bool seen = false;
      for (int cy = cy0; cy <= cy1 && !seen; ++cy) {
        const uint64_t* cell = covered + cy * cellCols;
        uint64_t open = (firstCols & ~cell[cx0]) | (lastCols & ~cell[cx1]);
        for (int cx = cx0 + 1; cx < cx1; ++cx) open |= ~cell[cx];
        seen = (rowBits(cy) & open) != 0;
      }
      if (!seen) continue;
      own.hidden[k] = 0;
      if (!d.opaque) continue;
      if (d.kind == DrawKind::Fill) {
        own.fillCovered.assign(own.covered.begin(), own.covered.end());
        own.fillDraw = k;
      }
      for (int cy = cy0; cy <= cy1; ++cy) {
        const uint64_t rowsOf = rowBits(cy);
        uint64_t* cell = covered + cy * cellCols;
        for (int cx = cx0 + 1; cx < cx1; ++cx) cell[cx] |= rowsOf;
        cell[cx0] |= rowsOf & firstCols;
        cell[cx1] |= rowsOf & lastCols;
      }
    }
    // The columns to draw: all of them, or the runs of those whose draws changed.
    Target part = target;
    for (int c = 0, columns = static_cast<int>(kept ? own.changed.size() : 1); c < columns;) {
      if (kept) {
        if (!own.changed[c]) {
          ++c;
          continue;
        }
        const int from = c;
        while (c < columns && own.changed[c]) ++c;
        part.clipLeft = from << BandMemory::ColumnShift;
        part.clipRight = std::min(target.width, c << BandMemory::ColumnShift);
      } else {
        c = columns;
      }
      for (size_t k = 0; k < n; ++k) {
        if (own.hidden[k]) continue;
        const Draw& d = *draws[k].draw;
        if (d.x1 <= part.clipLeft || d.x0 >= part.clipRight) continue;
        if (k == own.fillDraw) {
          fillSeenCells(part, d, top, bottom, own.fillCovered.data(), cellCols);
          continue;
        }
        drawRows(part, *impl, *draws[k].part, d, std::max<int>(d.y0, top), std::min<int>(d.y1, bottom), own);
      }
    }
    if (kept) {
      if (wholeFill)
        std::swap(*kept, own.signature);
      else
        kept->at.clear();
    }
  };

  // The columns of each band that changed since the replay before, as rectangles.
  const auto noteChanges = [&] {
    impl->changed.clear();
    impl->changesKnown = shown != nullptr;
    if (!shown) return;
    for (int b = 0; b < bands; ++b) {
      const std::vector<uint8_t>& cols = impl->shownChanged[b];
      const int top = b * rows, bottom = std::min(target.height, top + rows);
      for (int c = 0, last = static_cast<int>(cols.size()); c < last;) {
        if (!cols[c]) {
          ++c;
          continue;
        }
        const int from = c;
        while (c < last && cols[c]) ++c;
        impl->changed.push_back({from << BandMemory::ColumnShift, top,
                                 std::min(target.width, c << BandMemory::ColumnShift), bottom});
      }
    }
  };
  if (!pool().helping()) {  // top to bottom, as the caller alone draws best
    for (int b = 0; b < bands; ++b) drawBand(b, scratch[0]);
    noteChanges();
    pool().frameWork(threadCpuTime() - cpuStarted, true);
    pool().frameDone();
    return discard();
  }
  // The bands dearest in the last frame first, so that the last ones taken
  // are short and leave no worker waiting long for the others.
  std::vector<int>& order = impl->bandOrder;
  std::vector<float>& cost = impl->bandCost;
  if (static_cast<int>(order.size()) != bands) {
    order.resize(bands);
    for (int b = 0; b < bands; ++b) order[b] = b;
    cost.assign(bands, 0);
  }
  const auto setUpTook = std::chrono::steady_clock::now() - started;
  int mine = 0;  // bands the caller drew
  pool().run([&](int worker) {
    for (int i; (i = nextBand.fetch_add(1, std::memory_order_relaxed)) < bands;) {
      const auto start = std::chrono::steady_clock::now();
      drawBand(order[i], scratch[worker]);
      cost[order[i]] = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
      if (worker == 0) ++mine;  // only the caller touches it
    }
  });
  pool().bandsDrawn(mine, bands);
  noteChanges();
  float bandsTook = 0;
  for (float c : cost) bandsTook += c;
  pool().frameWork(
      setUpTook + std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<float>(bandsTook)),
      false);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return cost[a] > cost[b]; });
  pool().frameDone();
  discard();
}

}  // namespace platform::d3d::raster
