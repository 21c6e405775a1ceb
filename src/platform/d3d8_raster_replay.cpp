// Band replay: the draws kept for a frame, drawn band by band, each band
// leaving out the draws that later opaque ones cover.
#include "platform/d3d8_raster_internal.h"

#include <algorithm>

namespace platform::d3d::raster {

using namespace detail;

Recording::Recording() : impl(std::make_unique<Impl>()) {}
Recording::~Recording() = default;
bool Recording::empty() const { return impl->commands.empty(); }

// A draw whose every pixel a later opaque draw replaces is left out. The band
// is walked from its last draw back, keeping which 8 x 8 cells are already
// replaced; only whole cells count, so what is left out is never seen.
void Recording::replay(const Target& target) {
  constexpr int BandRows = 64, CellShift = 3, Cell = 1 << CellShift;
  const int cellCols = (target.width + Cell - 1) >> CellShift;
  constexpr int cellRows = BandRows >> CellShift;
  Target band = target;
  band.recording = nullptr;
  const size_t count = impl->commands.size();
  impl->hidden.assign(count, 0);
  for (int top = 0; top < target.height; top += BandRows) {
    const int bottom = std::min(target.height, top + BandRows);
    band.bandTop = top;
    band.bandBottom = top + BandRows;
    impl->covered.assign(static_cast<size_t>(cellCols) * cellRows, 0);
    uint8_t* covered = impl->covered.data();
    for (size_t i = count; i-- > 0;) {
      const Extent& e = impl->extents[i];
      impl->hidden[i] = 1;
      if (e.bottom < top || e.top >= bottom || e.right < e.left) continue;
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
      impl->hidden[i] = 0;
      // The cells lying wholly inside what it replaces; the buffer's edges count as cell edges.
      int ox0 = e.opaqueLeft, ox1 = e.opaqueRight >= target.width ? cellCols * Cell : e.opaqueRight;
      int oy0 = std::max(e.opaqueTop, top) - top;
      int oy1 = (e.opaqueBottom >= bottom ? BandRows : std::min(e.opaqueBottom, bottom) - top);
      if (ox1 <= ox0 || oy1 <= oy0) continue;
      for (int cy = (oy0 + Cell - 1) >> CellShift; cy < oy1 >> CellShift; ++cy)
        for (int cx = (ox0 + Cell - 1) >> CellShift; cx < ox1 >> CellShift; ++cx) covered[cy * cellCols + cx] = 1;
    }
    for (size_t i = 0; i < count; ++i) {
      if (impl->hidden[i]) continue;
      const Command& c = impl->commands[i];
      drawShape(band, c.sh, c.kind, c.p, c.n, c.isRect ? &c.rect : nullptr);
    }
  }
  impl->commands.clear();
  impl->extents.clear();
}

}  // namespace platform::d3d::raster
