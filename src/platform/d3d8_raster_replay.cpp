// Band replay: the draws kept for a frame, drawn band by band, each band
// leaving out the draws that later opaque ones cover.
#include "platform/d3d8_raster_internal.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "tarvolis_settings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::d3d::raster {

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
constexpr size_t SetUpChunk = 128;  // calls a worker sets up at a time

// Bands of the frame drawn side by side: a band is a run of rows that no
// draw of another band writes, so any number of them can be drawn at once.
// The workers stay for the program's life and wait between frames. A frame
// runs two jobs back to back (the set-up, then the bands), so a worker that
// finishes one, and the thread that waits for it, first spin a little:
// waking a sleeping thread costs more than a set-up chunk on a busy machine.
class BandPool {
 public:
  ~BandPool() { resize(1); }

  int workers() {
    std::lock_guard lock(m_);
    return static_cast<int>(threads_.size()) + 1;
  }

  void resize(int workers) {
    workers = std::max(1, workers);
    std::unique_lock lock(m_);
    finished_.wait(lock, [this] { return busy_.load() == 0; });  // a nudge's empty job done
    if (static_cast<int>(threads_.size()) + 1 == workers) return;
    stopping_ = true;
    wake_.notify_all();
    std::vector<std::thread> old = std::move(threads_);
    lock.unlock();
    for (std::thread& t : old) t.join();
    lock.lock();
    stopping_ = false;
    threads_.clear();
    for (int i = 1; i < workers; ++i) threads_.emplace_back([this, i, seen = generation_.load()] { loop(i, seen); });
  }

  // Wakes sleeping workers with an empty job and returns at once: the
  // caller, still recording, gives them the time a wake-up takes, and they
  // spin until the frame's jobs come. Only the thread that runs the jobs calls it.
  void nudge() {
    if (busy_.load(std::memory_order_acquire) != 0) return;  // the last nudge still under way
    std::lock_guard lock(m_);
    if (threads_.empty() || sleeping_ == 0) return;
    job_ = [](int) {};
    busy_.store(static_cast<int>(threads_.size()));
    generation_.fetch_add(1);
    wake_.notify_all();
  }

  // Runs job(worker) on every worker, this thread being worker 0, and returns when all are done.
  template <typename Job>
  void run(const Job& job) {
    // A nudge's empty job is done by every worker before the next job starts.
    spinWhile([&] { return busy_.load(std::memory_order_acquire) != 0; });
    std::unique_lock lock(m_);
    finished_.wait(lock, [this] { return busy_.load() == 0; });
    if (threads_.empty()) {
      lock.unlock();
      job(0);
      return;
    }
    job_ = [&job](int worker) { job(worker); };
    busy_.store(static_cast<int>(threads_.size()));
    generation_.fetch_add(1);
    // Workers still spinning see the new job without a wake-up call.
    if (sleeping_) wake_.notify_all();
    lock.unlock();
    job(0);
    spinWhile([&] { return busy_.load(std::memory_order_acquire) != 0; });
    lock.lock();
    finished_.wait(lock, [this] { return busy_.load() == 0; });
    job_ = nullptr;
  }

 private:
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

  // `seen` is the last frame before the worker started, so it joins the next one.
  void loop(int worker, uint64_t seen) {
    for (;;) {
      spinWhile([&] { return generation_.load(std::memory_order_acquire) == seen && !stopping_.load(); });
      {
        std::unique_lock lock(m_);
        ++sleeping_;
        wake_.wait(lock, [&] { return stopping_.load() || generation_.load() != seen; });
        --sleeping_;
        if (stopping_.load()) return;
        seen = generation_.load();
      }
      job_(worker);
      if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        std::lock_guard lock(m_);
        finished_.notify_one();
      }
    }
  }

  std::mutex m_;
  std::condition_variable wake_, finished_;
  std::vector<std::thread> threads_;
  std::function<void(int)> job_;
  std::atomic<uint64_t> generation_{0};
  std::atomic<int> busy_{0};
  std::atomic<bool> stopping_{false};
  int sleeping_ = 0;  // workers waiting on wake_, under m_
};

BandPool& pool() {
  static BandPool p;
  static const bool started = (p.resize(settings::RasterWorkers), true);
  (void)started;
  return p;
}

int& bandRowsSetting() {
  static int rows = 32;
  return rows;
}

}  // namespace

void detail::nudgeWorkers() { pool().nudge(); }
void setWorkerCount(int workers) { pool().resize(workers); }
int workerCount() { return pool().workers(); }
void setBandRows(int rows) { bandRowsSetting() = std::max(Cell, (rows + Cell - 1) / Cell * Cell); }
int bandRows() { return bandRowsSetting(); }

Recording::Recording() : impl(std::make_unique<Impl>()) {}
Recording::~Recording() = default;
bool Recording::empty() const { return impl->items.empty(); }
void Recording::discard() {
  impl->items.clear();
  impl->chunksUsed = 0;
  impl->textures.clear();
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
void drawStepped(const Target& tg, const Recording::Impl& rec, const Kept& part, const Draw& d, int top, int bottom,
                 SteppedColumns& sc) {
  const Steps& st = part.steps[d.command];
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
  const int64_t frac = s & ((int64_t(1) << FracBits) - 1);
  const int first = static_cast<int>(s >> FracBits), shift = first - sc.first;
  if (growing && sc.reusable && sc.frac == frac && sc.step == st.sStep && sc.n == n && (sc.trimmed || !trim) &&
      sc.lastBase + shift + 7 < tw) {
    if (shift != 0) {
      for (int32_t& c : sc.cols) c += shift;
      for (int32_t& b : sc.base) b += shift;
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
    sc.reusable = growing && allNear, sc.trimmed = trim;
    sc.frac = frac, sc.step = st.sStep, sc.n = n, sc.first = first, sc.lastBase = sc.base[groups - 1];
  }
  const int c0 = sc.cols[0], c1 = sc.cols[n - 1];
  SteppedRows r;
  r.dst = tg.pixels + static_cast<size_t>(top) * tg.width + d.x0;
  r.stride = tg.width, r.rows = bottom - top, r.n = n;
  r.tex = &tex;
  r.t = wrapped(st.t + st.tStep * (top - d.y0), height), r.tStep = st.tStep, r.height = height;
  r.trim = trim, r.c0 = c0, r.c1 = c1;
  r.color = d.color;
  steppedRows(over, tint, r, sc);
}

// The rows [top, bottom) of a kept draw.
void drawRows(const Target& tg, const Recording::Impl& rec, const Kept& part, const Draw& d, int top, int bottom,
              BandScratch& own) {
  if (d.kind == DrawKind::Command) {
    const Command& c = part.commands[d.command];
    Target band = tg;
    band.recording = nullptr;
    band.bandTop = top;
    band.bandBottom = bottom;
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
  if (d.kind >= DrawKind::SteppedCopy) return drawStepped(tg, rec, part, d, top, bottom, own.columns);
  const DeviceTexture& tex = *rec.textures[d.texture];
  const int tw = tex.width();
  const uint32_t* texRow = tex.pixels() + static_cast<size_t>(top + d.dv) * tw + x0 + d.du;
  switch (d.kind) {
    case DrawKind::Copy:
      for (int y = top; y < bottom; ++y, row += tg.width, texRow += tw) std::memcpy(row, texRow, sizeof(uint32_t) * n);
      return;
    case DrawKind::CopyTinted:
      for (int y = top; y < bottom; ++y, row += tg.width, texRow += tw) modulateSpan(row, texRow, n, d.color);
      return;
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

// The textures' tables made, then the kept calls set up into impl.kept.
// Each draw of a chunk listed under the bands of `rows` rows it may touch.
void listByBand(Kept& k, int bands, int rows) {
  k.bandStart.assign(static_cast<size_t>(bands) + 1, 0);
  if (bands == 0) return;
  for (const Draw& d : k.draws)
    for (int b = d.y0 / rows, last = (d.y1 - 1) / rows; b <= last; ++b) ++k.bandStart[b + 1];
  for (int b = 0; b < bands; ++b) k.bandStart[b + 1] += k.bandStart[b];
  k.bandDraws.resize(k.bandStart[bands]);
  k.bandNext.assign(k.bandStart.begin(), k.bandStart.end());
  for (size_t i = 0; i < k.draws.size(); ++i)
    for (int b = k.draws[i].y0 / rows, last = (k.draws[i].y1 - 1) / rows; b <= last; ++b)
      k.bandDraws[k.bandNext[b]++] = static_cast<uint32_t>(i);
}

void setUpKept(Recording::Impl& impl, const Target& target, int bands, int rows) {
  // The textures' own tables are made here, before any worker reads them.
  for (const DeviceTexture* tex : impl.textures) tex->makeTables();

  // The calls set up a chunk at a time on the workers.
  const std::vector<Item>& items = impl.items;
  const int chunks = static_cast<int>((items.size() + SetUpChunk - 1) / SetUpChunk);
  if (static_cast<int>(impl.chunks.size()) < chunks) impl.chunks.resize(chunks);
  std::atomic<int> nextChunk{0};
  pool().run([&](int) {
    for (int c; (c = nextChunk.fetch_add(1, std::memory_order_relaxed)) < chunks;) {
      Kept& out = impl.chunks[c];
      out.clear();
      for (size_t i = size_t(c) * SetUpChunk, end = std::min(items.size(), i + SetUpChunk); i < end; ++i)
        setUp(target, items[i], out);
      listByBand(out, bands, rows);
    }
  });
  impl.chunksUsed = chunks;
}

}  // namespace

void Recording::setUpOnly(const Target& target) {
  const int rows = bandRows();
  setUpKept(*impl, target, (target.height + rows - 1) / rows, rows);
  discard();
}

// A draw whose every pixel a later opaque draw replaces is left out. The band
// is walked from its last draw back, keeping which pixels of each 8 x 8 cell
// are already replaced, so what is left out is never seen.
void Recording::replay(const Target& target) {
  const int rows = bandRows();
  const int bands = target.width > 0 && target.height > 0 ? (target.height + rows - 1) / rows : 0;
  setUpKept(*impl, target, bands, rows);
  const int chunks = impl->chunksUsed;
  size_t count = 0;
  for (int c = 0; c < chunks; ++c) count += impl->chunks[c].draws.size();

  const int cellCols = (target.width + Cell - 1) >> CellShift;
  const int cellRows = rows >> CellShift;
  std::atomic<int> nextBand{0};
  std::vector<BandScratch>& scratch = impl->scratch;
  const int workers = workerCount();
  if (static_cast<int>(scratch.size()) < workers) scratch.resize(workers);

  auto drawBand = [&](int bandIndex, BandScratch& own) {
    const int top = bandIndex * rows, bottom = std::min(target.height, top + rows);
    // The draws that may touch the band, in their order.
    own.listed.clear();
    for (int c = 0; c < chunks; ++c) {
      const Kept& part = impl->chunks[c];
      for (uint32_t i = part.bandStart[bandIndex]; i < part.bandStart[bandIndex + 1]; ++i)
        own.listed.push_back({&part.draws[part.bandDraws[i]], &part});
    }
    const BandScratch::Listed* draws = own.listed.data();
    const size_t n = own.listed.size();
    own.covered.assign(static_cast<size_t>(cellCols) * cellRows, 0);
    own.hidden.assign(n, 1);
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
      auto colBits = [&](int cx) {
        return (cx == cx0 ? firstCols : ~uint64_t(0)) & (cx == cx1 ? lastCols : ~uint64_t(0));
      };
      bool seen = false;
      for (int cy = cy0; cy <= cy1 && !seen; ++cy) {
        const uint64_t rowsOf = rowBits(cy);
        const uint64_t* cell = covered + cy * cellCols;
        for (int cx = cx0; cx <= cx1; ++cx)
          if (rowsOf & colBits(cx) & ~cell[cx]) {
            seen = true;
            break;
          }
      }
      if (!seen) continue;
      own.hidden[k] = 0;
      if (!d.opaque) continue;
      for (int cy = cy0; cy <= cy1; ++cy) {
        const uint64_t rowsOf = rowBits(cy);
        uint64_t* cell = covered + cy * cellCols;
        for (int cx = cx0; cx <= cx1; ++cx) cell[cx] |= rowsOf & colBits(cx);
      }
    }
    for (size_t k = 0; k < n; ++k) {
      if (own.hidden[k]) continue;
      const Draw& d = *draws[k].draw;
      drawRows(target, *impl, *draws[k].part, d, std::max<int>(d.y0, top), std::min<int>(d.y1, bottom), own);
    }
  };
  if (bands > 0 && count > 0)
    pool().run([&](int worker) {
      for (int b; (b = nextBand.fetch_add(1, std::memory_order_relaxed)) < bands;) drawBand(b, scratch[worker]);
    });
  discard();
}

}  // namespace platform::d3d::raster
