// Spans: the rows of a kept draw, cut by its edges (top-left rule, stepped
// in fixed point) or by its rectangle, each drawn by the kernel its kind names.
#include "platform/d3d8_raster_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::d3d::raster::detail {

SpanKind spanKind(const Shading& sh) {
  if (sh.constSource) {
    if (sh.mode == BlendMode::Copy || (sh.mode == BlendMode::Over && sh.constColor >> 24 == 255))
      return SpanKind::ConstFill;
    return sh.mode == BlendMode::Over ? SpanKind::ConstOver : SpanKind::ConstGeneric;
  }
  const bool unscaledRow = sh.tA == 0 && sh.sA == (int64_t(1) << FracBits);
  if (sh.tex && sh.mode == BlendMode::Copy && sh.simpleOps && sh.multiplier == 0xFFFFFFFFu && sh.tA == 0 && sh.pow2w &&
      !unscaledRow)
    return SpanKind::CopyRow;
  if (sh.tex && sh.pow2w && sh.pow2h && sh.simpleOps && sh.mode == BlendMode::Over && !unscaledRow) {
    if (sh.tA == 0) return SpanKind::RowOver;
    return sh.tw <= 256 && sh.th <= 256 ? SpanKind::SmallTurnedOver : SpanKind::TurnedOver;
  }
  return SpanKind::General;
}

namespace {

// Texture stage 0 on one texel and one diffuse colour.
uint32_t combinePixel(const Shading& sh, uint32_t t, uint32_t d) {
  auto pick = [&](uint32_t op, int shift) -> uint32_t {
    uint32_t tc = channel(t, shift), dc = channel(d, shift);
    switch (op) {
      case OpSelectArg1: return tc;
      case OpSelectArg2:
      case OpDisable: return dc;
      default: return mul255(tc, dc);
    }
  };
  return pack(pick(sh.alphaOp, 24), pick(sh.colorOp, 16), pick(sh.colorOp, 8), pick(sh.colorOp, 0));
}

uint32_t diffuseAt(const Shading& sh, int x, int y) {
  if (sh.flat) return sh.color;
  uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    double v = sh.col[i].a * x + sh.col[i].b * y + sh.col[i].c;
    long long c = std::llround(v);
    out |= static_cast<uint32_t>(std::clamp<long long>(c, 0, 255)) << (8 * i);
  }
  return out;
}

// Texels of n pixels from x on row y; may point straight into the texture.
const uint32_t* fetchTexels(const Shading& sh, int y, int x, int n, uint32_t* buf) {
  int64_t s = sh.sC + sh.sA * x + sh.sB * y;
  int64_t t = sh.tC + sh.tA * x + sh.tB * y;
  if (sh.tA == 0) {
    const uint32_t* row = sh.texels + static_cast<size_t>(wrapIndex(t >> FracBits, sh.th, sh.pow2h)) * sh.tw;
    if (sh.sA == (int64_t(1) << FracBits) && !sh.generalOnly) {
      int sx = wrapIndex(s >> FracBits, sh.tw, sh.pow2w);
      if (sx + n <= sh.tw) return row + sx;
    }
    if (sh.pow2w) {
      const int64_t mask = sh.tw - 1;
      for (int i = 0; i < n; ++i, s += sh.sA) buf[i] = row[(s >> FracBits) & mask];
    } else {
      for (int i = 0; i < n; ++i, s += sh.sA) buf[i] = row[wrapIndex(s >> FracBits, sh.tw, false)];
    }
    return buf;
  }
  if (sh.pow2w && sh.pow2h) {
    const int64_t mw = sh.tw - 1, mh = sh.th - 1;
    for (int i = 0; i < n; ++i, s += sh.sA, t += sh.tA)
      buf[i] = sh.texels[((t >> FracBits) & mh) * sh.tw + ((s >> FracBits) & mw)];
  } else {
    for (int i = 0; i < n; ++i, s += sh.sA, t += sh.tA)
      buf[i] = sh.texels[static_cast<size_t>(wrapIndex(t >> FracBits, sh.th, false)) * sh.tw +
                         wrapIndex(s >> FracBits, sh.tw, false)];
  }
  return buf;
}

// Pixels whose texel is fully transparent keep the buffer as it is, so only
// the pixels from the first texel with alpha to the last need drawing:
// [from, to) of the n pixels from coordinate s on, along texture row `row`.
// Spans that run backwards or wrap are drawn whole.
bool visiblePart(const Shading& sh, int row, int64_t s, int n, int& from, int& to) {
  from = 0, to = n;
  if (sh.sA <= 0 || sh.generalOnly) return true;
  int64_t c0 = s >> FracBits, c1 = (s + (n - 1) * sh.sA) >> FracBits;
  if (c0 < 0 || c1 >= sh.tw) return true;
  int v0 = static_cast<int>(c0), v1 = static_cast<int>(c1);
  if (!sh.tex->visibleColumns(row, v0, v1)) return false;
  // Pixel i shows column (s + i * sA) >> FracBits.
  from = static_cast<int>(std::max<int64_t>(0, ceilDiv((int64_t(v0) << FracBits) - s, sh.sA)));
  to = static_cast<int>(std::min<int64_t>(n, floorDiv((int64_t(v1 + 1) << FracBits) - 1 - s, sh.sA) + 1));
  return from < to;
}

// Texels of one texture row over the buffer, from the first texel with alpha to the last.
[[gnu::noinline]] void rowOverSpan(const Shading& sh, uint32_t* dst, int y, int x, int n) {
  const int64_t s = sh.sC + sh.sA * x + sh.sB * y, t = sh.tC + sh.tB * y;
  const int64_t mw = sh.tw - 1, mh = sh.th - 1;
  const int texRowIndex = static_cast<int>((t >> FracBits) & mh);
  const uint32_t* texRow = sh.texels + texRowIndex * sh.tw;
#if defined(__SSE2__)
  // Rows of a quad come one after another: ask for the texels a few rows down early.
  const char* next =
      reinterpret_cast<const char*>(sh.texels + (((t + 4 * sh.tB) >> FracBits) & mh) * sh.tw + ((s >> FracBits) & mw));
  _mm_prefetch(next, _MM_HINT_T0);
  _mm_prefetch(next + 64, _MM_HINT_T0);
  _mm_prefetch(next + 128, _MM_HINT_T0);
#endif
  int from, to;
  if (!visiblePart(sh, texRowIndex, s, n, from, to)) return;
  rowTexelsOver(sh.multiplier != 0xFFFFFFFFu, dst + from, texRow, mw, s + from * sh.sA, sh.sA, sh.multiplier,
                to - from);
}

// Texels of a turned quad over the buffer.
[[gnu::noinline]] void turnedOverSpan(const Shading& sh, bool small, uint32_t* dst, int y, int x, int n) {
  const int64_t s = sh.sC + sh.sA * x + sh.sB * y, t = sh.tC + sh.tA * x + sh.tB * y;
  const int64_t mw = sh.tw - 1, mh = sh.th - 1;
  const bool tint = sh.multiplier != 0xFFFFFFFFu;
  if (small)
    smallTexelsOver(tint, dst, sh.texels, __builtin_ctz(static_cast<unsigned>(sh.tw)), mw, mh, s, t, sh.sA, sh.tA,
                    sh.multiplier, n);
  else
    turnedTexelsOver(tint, dst, sh.texels, sh.tw, mw, mh, s, t, sh.sA, sh.tA, sh.multiplier, n);
}

// Everything else, a chunk at a time through a buffer of source pixels.
[[gnu::noinline]] void generalSpan(const Shading& sh, uint32_t* row, int y, int x0, int x1) {
  uint32_t buf[Chunk];
  for (int x = x0; x < x1;) {
    int n = std::min(Chunk, x1 - x);
    uint32_t* dst = row + x;
    const uint32_t* src;
    if (sh.tex) {
      src = fetchTexels(sh, y, x, n, buf);
      if (!sh.simpleOps) {
        for (int i = 0; i < n; ++i) buf[i] = combinePixel(sh, src[i], diffuseAt(sh, x + i, y));
        src = buf;
      } else if (sh.multiplier != 0xFFFFFFFFu) {
        modulateSpan(buf, src, n, sh.multiplier);
        src = buf;
      }
    } else {
      for (int i = 0; i < n; ++i) buf[i] = combinePixel(sh, 0xFFFFFFFFu, diffuseAt(sh, x + i, y));
      src = buf;
    }
    switch (sh.mode) {
      case BlendMode::Copy: std::memcpy(dst, src, sizeof(uint32_t) * n); break;
      case BlendMode::Over: blendOverSpan(dst, src, n); break;
      case BlendMode::Generic:
        for (int i = 0; i < n; ++i) dst[i] = genericBlendPixel(src[i], dst[i], sh.srcBlend, sh.destBlend);
        break;
    }
    x += n;
  }
}

// Inline in the row loops; the kinds' own work lies in functions of their own.
[[gnu::always_inline]] inline void shadeSpan(const Shading& sh, SpanKind kind, uint32_t* row, int y, int x0, int x1) {
  uint32_t* dst = row + x0;
  const int n = x1 - x0;
  switch (kind) {
    case SpanKind::ConstFill: fillSpan(dst, n, sh.constColor); return;
    case SpanKind::ConstOver: constOver(dst, n, sh.constColor); return;
    case SpanKind::ConstGeneric:
      for (int i = 0; i < n; ++i) dst[i] = genericBlendPixel(sh.constColor, dst[i], sh.srcBlend, sh.destBlend);
      return;
    case SpanKind::CopyRow: {
      int64_t s = sh.sC + sh.sA * x0, t = sh.tC + sh.tB * y;
#if defined(__SSE2__)
      {  // as rowOverSpan: the texels a few rows down, early
        const char* next =
            reinterpret_cast<const char*>(sh.texels + wrapIndex((t + 4 * sh.tB) >> FracBits, sh.th, sh.pow2h) * sh.tw +
                                          ((s >> FracBits) & (sh.tw - 1)));
        _mm_prefetch(next, _MM_HINT_T0);
        _mm_prefetch(next + 64, _MM_HINT_T0);
        _mm_prefetch(next + 128, _MM_HINT_T0);
      }
#endif
      copyTexels(dst, sh.texels + wrapIndex(t >> FracBits, sh.th, sh.pow2h) * sh.tw, sh.tw - 1, s, sh.sA, n);
      return;
    }
    case SpanKind::RowOver: rowOverSpan(sh, dst, y, x0, n); return;
    case SpanKind::SmallTurnedOver: turnedOverSpan(sh, true, dst, y, x0, n); return;
    case SpanKind::TurnedOver: turnedOverSpan(sh, false, dst, y, x0, n); return;
    case SpanKind::General: generalSpan(sh, row, y, x0, x1); return;
  }
}

}  // namespace

void drawShape(const Target& tg, const Shading& sh, SpanKind kind, const Point* points, int n, const Rect* rect) {
  if (rect) {
    // No edges to step: every row covers the same pixels.
    for (int y = std::max(rect->y0, tg.bandTop); y < std::min(rect->y1, tg.bandBottom); ++y)
      shadeSpan(sh, kind, tg.pixels + static_cast<size_t>(y) * tg.width, y, rect->x0, rect->x1);
    return;
  }
  Point p[4];
  std::copy(points, points + n, p);
  int64_t area2 = 0;
  for (int i = 0; i < n; ++i) {
    const Point &a = p[i], &b = p[(i + 1) % n];
    area2 += a.x * b.y - b.x * a.y;
  }
  if (area2 == 0) return;
  if (area2 < 0) std::reverse(p, p + n);

  // Each edge bounds the span from one side; its bound moves by a fixed
  // fraction per row, so it is stepped as a quotient and remainder instead
  // of divided anew on every row.
  struct Bound {
    int64_t q = 0, r = 0, den = 1, qd = 0, rd = 0;
    // floor(num / den) for den > 0, then num += step per row.
    void init(int64_t num, int64_t d, int64_t step) {
      den = d;
      q = floorDiv(num, den);
      r = num - q * den;
      qd = floorDiv(step, den);
      rd = step - qd * den;
    }
    void next() {
      q += qd;
      r += rd;
      if (r >= den) r -= den, ++q;
    }
  };
  Bound lower[4], upper[4];
  int lowers = 0, uppers = 0;

  int64_t minY = p[0].y, maxY = p[0].y;
  for (int i = 0; i < n; ++i) {
    minY = std::min(minY, p[i].y);
    maxY = std::max(maxY, p[i].y);
  }
  int64_t yStart = std::max<int64_t>(std::max(0, tg.bandTop), ceilDiv(minY, 256));
  int64_t yEnd = std::min<int64_t>(std::min(tg.height, tg.bandBottom) - 1, floorDiv(maxY, 256));

  for (int i = 0; i < n; ++i) {
    const Point &from = p[i], &to = p[(i + 1) % n];
    int64_t dx = to.x - from.x, dy = to.y - from.y;
    // Inside is E > 0; points on a top or left edge count as inside.
    int64_t bias = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : 1;
    if (dy == 0) {
      // A convex outline has its flat edges at the top and bottom: only a
      // bottom edge lying on a row of centres takes that row away.
      if (bias == 1 && floorDiv(from.y, 256) * 256 == from.y) yEnd = std::min(yEnd, from.y / 256 - 1);
      continue;
    }
    // E(px, py) = a * px + b(py), b growing by dx * 256 per row; the pixel is in when E >= bias.
    int64_t a = -dy * 256;
    int64_t b = dx * (yStart * 256 - from.y) + dy * from.x;
    int64_t step = dx * 256;
    if (a > 0)
      lower[lowers++].init(bias - b + a - 1, a, -step);  // px >= ceil((bias - b) / a)
    else
      upper[uppers++].init(b - bias, -a, step);  // px <= floor((b - bias) / -a)
  }

  for (int64_t py = yStart; py <= yEnd; ++py) {
    int64_t lo = 0, hi = tg.width - 1;
    for (int i = 0; i < lowers; ++i) {
      lo = std::max(lo, lower[i].q);
      lower[i].next();
    }
    for (int i = 0; i < uppers; ++i) {
      hi = std::min(hi, upper[i].q);
      upper[i].next();
    }
    if (lo <= hi)
      shadeSpan(sh, kind, tg.pixels + static_cast<size_t>(py) * tg.width, static_cast<int>(py), static_cast<int>(lo),
                static_cast<int>(hi) + 1);
  }
}

}  // namespace platform::d3d::raster::detail
