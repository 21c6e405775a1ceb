// Band replay: the draws kept for a frame, drawn band by band, each band
// leaving out the draws that later opaque ones cover.
#include "platform/d3d8_raster_internal.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "tarvolis_settings.h"

namespace platform::d3d::raster {

using namespace detail;

namespace {

constexpr int CellShift = 3, Cell = 1 << CellShift;

// Bands of the frame drawn side by side: a band is a run of rows that no
// draw of another band writes, so any number of them can be drawn at once.
// The workers stay for the program's life and wait between frames.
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
    if (static_cast<int>(threads_.size()) + 1 == workers) return;
    stopping_ = true;
    wake_.notify_all();
    std::vector<std::thread> old = std::move(threads_);
    lock.unlock();
    for (std::thread& t : old) t.join();
    lock.lock();
    stopping_ = false;
    threads_.clear();
    for (int i = 1; i < workers; ++i) threads_.emplace_back([this, i, seen = generation_] { loop(i, seen); });
  }

  // Runs job(worker) on every worker, this thread being worker 0, and returns when all are done.
  template <typename Job>
  void run(const Job& job) {
    std::unique_lock lock(m_);
    if (threads_.empty()) {
      lock.unlock();
      job(0);
      return;
    }
    job_ = [&job](int worker) { job(worker); };
    busy_ = static_cast<int>(threads_.size());
    ++generation_;
    wake_.notify_all();
    lock.unlock();
    job(0);
    lock.lock();
    finished_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
  }

 private:
  // `seen` is the last frame before the worker started, so it joins the next one.
  void loop(int worker, uint64_t seen) {
    std::unique_lock lock(m_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      lock.unlock();
      job_(worker);
      lock.lock();
      if (--busy_ == 0) finished_.notify_one();
    }
  }

  std::mutex m_;
  std::condition_variable wake_, finished_;
  std::vector<std::thread> threads_;
  std::function<void(int)> job_;
  uint64_t generation_ = 0;
  int busy_ = 0;
  bool stopping_ = false;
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

void setWorkerCount(int workers) { pool().resize(workers); }
int workerCount() { return pool().workers(); }
void setBandRows(int rows) { bandRowsSetting() = std::max(Cell, (rows + Cell - 1) / Cell * Cell); }
int bandRows() { return bandRowsSetting(); }

Recording::Recording() : impl(std::make_unique<Impl>()) {}
Recording::~Recording() = default;
bool Recording::empty() const { return impl->commands.empty(); }

// A draw whose every pixel a later opaque draw replaces is left out. The band
// is walked from its last draw back, keeping which 8 x 8 cells are already
// replaced; only whole cells count, so what is left out is never seen.
void Recording::replay(const Target& target) {
  const int rows = bandRows();
  const int bands = target.width > 0 && target.height > 0 ? (target.height + rows - 1) / rows : 0;
  const size_t count = impl->commands.size();

  // Each draw listed under the bands it may touch; the textures' own tables
  // are made here, before any worker reads them.
  std::vector<uint32_t>& start = impl->bandStart;
  std::vector<uint32_t>& listed = impl->bandDraws;
  start.assign(static_cast<size_t>(bands) + 1, 0);
  auto bandsOf = [&](const Extent& e, int& first, int& last) {
    if (e.right < e.left || e.bottom < 0 || e.top >= target.height) return false;
    first = static_cast<int>(std::max<int64_t>(e.top, 0)) / rows;
    last = static_cast<int>(std::min<int64_t>(e.bottom, target.height - 1)) / rows;
    return true;
  };
  int first = 0, last = 0;
  for (size_t i = 0; i < count && bands; ++i) {
    if (const DeviceTexture* tex = impl->commands[i].sh.tex) tex->makeTables();
    if (!bandsOf(impl->extents[i], first, last)) continue;
    for (int b = first; b <= last; ++b) ++start[b + 1];
  }
  for (int b = 0; b < bands; ++b) start[b + 1] += start[b];
  listed.resize(start[bands > 0 ? bands : 0]);
  {
    std::vector<uint32_t> next(start.begin(), start.end() - (bands > 0 ? 1 : 0));
    for (size_t i = 0; i < count && bands; ++i) {
      if (!bandsOf(impl->extents[i], first, last)) continue;
      for (int b = first; b <= last; ++b) listed[next[b]++] = static_cast<uint32_t>(i);
    }
  }

  const int cellCols = (target.width + Cell - 1) >> CellShift;
  const int cellRows = rows >> CellShift;
  std::atomic<int> nextBand{0};
  std::vector<BandScratch>& scratch = impl->scratch;
  const int workers = workerCount();
  if (static_cast<int>(scratch.size()) < workers) scratch.resize(workers);

  auto drawBand = [&](int bandIndex, BandScratch& own) {
    const int top = bandIndex * rows, bottom = std::min(target.height, top + rows);
    Target band = target;
    band.recording = nullptr;
    band.bandTop = top;
    band.bandBottom = top + rows;
    const uint32_t* draws = listed.data() + start[bandIndex];
    const size_t n = start[bandIndex + 1] - start[bandIndex];
    own.covered.assign(static_cast<size_t>(cellCols) * cellRows, 0);
    own.hidden.assign(n, 1);
    uint8_t* covered = own.covered.data();
    for (size_t k = n; k-- > 0;) {
      const Extent& e = impl->extents[draws[k]];
      int cy0 = (static_cast<int>(std::max<int64_t>(e.top, top)) - top) >> CellShift;
      int cy1 = (static_cast<int>(std::min<int64_t>(e.bottom, bottom - 1)) - top) >> CellShift;
      int cx0 = static_cast<int>(e.left) >> CellShift, cx1 = static_cast<int>(e.right) >> CellShift;
      bool seen = false;
      for (int cy = cy0; cy <= cy1 && !seen; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx)
          if (!covered[cy * cellCols + cx]) {
            seen = true;
            break;
          }
      if (!seen) continue;
      own.hidden[k] = 0;
      // The cells lying wholly inside what it replaces; the buffer's edges count as cell edges.
      int ox0 = e.opaqueLeft, ox1 = e.opaqueRight >= target.width ? cellCols * Cell : e.opaqueRight;
      int oy0 = std::max(e.opaqueTop, top) - top;
      int oy1 = (e.opaqueBottom >= bottom ? rows : std::min(e.opaqueBottom, bottom) - top);
      if (ox1 <= ox0 || oy1 <= oy0) continue;
      for (int cy = (oy0 + Cell - 1) >> CellShift; cy < oy1 >> CellShift; ++cy)
        for (int cx = (ox0 + Cell - 1) >> CellShift; cx < ox1 >> CellShift; ++cx) covered[cy * cellCols + cx] = 1;
    }
    for (size_t k = 0; k < n; ++k) {
      if (own.hidden[k]) continue;
      const Command& c = impl->commands[draws[k]];
      drawShape(band, c.sh, c.kind, c.p, c.n, c.isRect ? &c.rect : nullptr);
    }
  };
  if (bands > 0 && count > 0)
    pool().run([&](int worker) {
      for (int b; (b = nextBand.fetch_add(1, std::memory_order_relaxed)) < bands;) drawBand(b, scratch[worker]);
    });
  impl->commands.clear();
  impl->extents.clear();
}

}  // namespace platform::d3d::raster
