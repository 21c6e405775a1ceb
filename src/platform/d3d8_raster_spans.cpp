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
  if (!sh.tex || !sh.simpleOps) return SpanKind::General;
  if (sh.mode == BlendMode::Copy && sh.multiplier == 0xFFFFFFFFu && sh.tA == 0) return SpanKind::CopyRow;
  if (sh.mode != BlendMode::Over) return SpanKind::General;
  if (sh.tA == 0) return SpanKind::RowOver;
  return sh.pow2w && sh.pow2h && sh.tw <= 256 && sh.th <= 256 ? SpanKind::SmallTurnedOver : SpanKind::TurnedOver;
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

// One side of a texture, for stepping a coordinate along a span: a power of
// two wraps by its mask; any other size is cut into runs that stay inside the
// texture, so no texel needs a division.
struct Side {
  int64_t size;  // texels << FracBits
  bool pow2;
  int64_t mask() const { return pow2 ? (size >> FracBits) - 1 : -1; }
  // The coordinate brought inside [0, size).
  int64_t inside(int64_t v) const {
    if (pow2) return v & (size - 1);
    if (v >= 0 && v < size) return v;
    v %= size;
    return v < 0 ? v + size : v;
  }
  // How many of n pixels from v on (inside) stay inside, stepping by `step`.
  int64_t run(int64_t v, int64_t step, int64_t n) const {
    if (pow2 || step == 0) return n;
    const int64_t end = v + (n - 1) * step;
    if (end >= 0 && end < size) return n;
    return std::min(n, step > 0 ? (size - v + step - 1) / step : v / -step + 1);
  }
};

inline Side columns(const Shading& sh) { return {int64_t(sh.tw) << FracBits, sh.pow2w}; }
inline Side rows(const Shading& sh) { return {int64_t(sh.th) << FracBits, sh.pow2h}; }

// draw(from, count, s, t) for the runs of n pixels along which neither
// coordinate leaves the texture, or wraps only by a mask.
template <typename Draw>
inline void runs(const Side& cs, const Side& rs, int64_t s, int64_t sStep, int64_t t, int64_t tStep, int n,
                 const Draw& draw) {
  s = cs.inside(s), t = rs.inside(t);
  for (int i = 0; i < n;) {
    const int k = static_cast<int>(rs.run(t, tStep, cs.run(s, sStep, n - i)));
    draw(i, k, s, t);
    i += k;
    s = cs.inside(s + k * sStep), t = rs.inside(t + k * tStep);
  }
}

// Rows of a quad come one after another: ask for the texels a few rows down early.
inline void prefetchRowsBelow(const Shading& sh, int64_t s, int64_t t) {
#if defined(__SSE2__)
  if (!sh.pow2h || !sh.pow2w) return;
  const char* next = reinterpret_cast<const char*>(sh.texels + (((t + 4 * sh.tB) >> FracBits) & (sh.th - 1)) * sh.tw +
                                                   ((s >> FracBits) & (sh.tw - 1)));
  _mm_prefetch(next, _MM_HINT_T0);
  _mm_prefetch(next + 64, _MM_HINT_T0);
  _mm_prefetch(next + 128, _MM_HINT_T0);
#else
  (void)sh, (void)s, (void)t;
#endif
}

constexpr int64_t TexelStep = int64_t(1) << FracBits;

// Opaque texels of one texture row into the buffer.
[[gnu::noinline]] void copyRowSpan(const Shading& sh, uint32_t* dst, int y, int x, int n) {
  const int64_t s = sh.sC + sh.sA * x + sh.sB * y, t = sh.tC + sh.tB * y;
  prefetchRowsBelow(sh, s, t);
  const Side cs = columns(sh);
  const uint32_t* texRow = sh.texels + static_cast<size_t>(rows(sh).inside(t) >> FracBits) * sh.tw;
  runs(cs, Side{0, true}, s, sh.sA, 0, 0, n, [&](int i, int k, int64_t ss, int64_t) {
    if (sh.sA == TexelStep && !cs.pow2)
      std::memcpy(dst + i, texRow + (ss >> FracBits), sizeof(uint32_t) * k);
    else
      copyTexels(dst + i, texRow, cs.mask(), sh.tw - 1, ss, sh.sA, k);
  });
}

// Texels of one texture row over the buffer, from the first texel with alpha to the last.
[[gnu::noinline]] void rowOverSpan(const Shading& sh, uint32_t* dst, int y, int x, int n) {
  const int64_t s = sh.sC + sh.sA * x + sh.sB * y, t = sh.tC + sh.tB * y;
  prefetchRowsBelow(sh, s, t);
  const Side cs = columns(sh);
  const int texRowIndex = static_cast<int>(rows(sh).inside(t) >> FracBits);
  const uint32_t* texRow = sh.texels + static_cast<size_t>(texRowIndex) * sh.tw;
  const bool tint = sh.multiplier != 0xFFFFFFFFu;
  // An unscaled row is cut where it wraps even on a power-of-two texture, so its texels lie side by side.
  const Side cut = sh.sA == TexelStep ? Side{cs.size, false} : cs;
  runs(cut, Side{0, true}, s, sh.sA, 0, 0, n, [&](int i, int k, int64_t ss, int64_t) {
    int from, to;
    if (!visiblePart(sh, texRowIndex, ss, k, from, to)) return;
    if (sh.sA == TexelStep)
      texelsStraightOver(tint, dst + i + from, texRow + (ss >> FracBits) + from, sh.multiplier, to - from);
    else
      rowTexelsOver(tint, dst + i + from, texRow, cs.mask(), sh.tw - 1, ss + from * sh.sA, sh.sA, sh.multiplier,
                    to - from);
  });
}

// Texels of a turned quad over the buffer.
[[gnu::noinline]] void turnedOverSpan(const Shading& sh, bool small, uint32_t* dst, int y, int x, int n) {
  const int64_t s = sh.sC + sh.sA * x + sh.sB * y, t = sh.tC + sh.tA * x + sh.tB * y;
  const bool tint = sh.multiplier != 0xFFFFFFFFu;
  if (small)
    return smallTexelsOver(tint, dst, sh.texels, __builtin_ctz(static_cast<unsigned>(sh.tw)), sh.tw - 1, sh.th - 1, s,
                           t, sh.sA, sh.tA, sh.multiplier, n);
  const Side cs = columns(sh), rs = rows(sh);
  runs(cs, rs, s, sh.sA, t, sh.tA, n, [&](int i, int k, int64_t ss, int64_t tt) {
    turnedTexelsOver(tint, dst + i, sh.texels, sh.tw, sh.th, cs.mask(), rs.mask(), ss, tt, sh.sA, sh.tA, sh.multiplier,
                     k);
  });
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
    case SpanKind::CopyRow: copyRowSpan(sh, dst, y, x0, n); return;
    case SpanKind::RowOver: rowOverSpan(sh, dst, y, x0, n); return;
    case SpanKind::SmallTurnedOver: turnedOverSpan(sh, true, dst, y, x0, n); return;
    case SpanKind::TurnedOver: turnedOverSpan(sh, false, dst, y, x0, n); return;
    case SpanKind::General: generalSpan(sh, row, y, x0, x1); return;
  }
}

// Each edge bounds a span from one side; its bound moves by a fixed
// fraction per row, so it is stepped as a quotient and remainder instead of
// divided anew on every row.
struct Bound {
  // The bound q, the remainder less den (below zero), the divisor, the
  // quotient's step plus one and the remainder's step.
  int64_t q, r, den, qd, rd;
  // floor(num / den) for den > 0, then num += step per row.
  void init(int64_t num, int64_t d, int64_t step) {
    den = d;
    q = floorDiv(num, den);
    r = num - q * den - den;
    // An edge steeper than a pixel a row, as most are, needs no second division.
    const int64_t whole =
        step >= 0 ? (step < den ? 0 : floorDiv(step, den)) : (-step <= den ? -1 : floorDiv(step, den));
    qd = whole + 1;
    rd = step - whole * den;
  }
  // Without a branch: the remainder's sign tells whether it reached den.
  [[gnu::always_inline]] void next() {
    r += rd;
    const int64_t noCarry = r >> 63;
    q += qd + noCarry;
    r -= den & ~noCarry;
  }
};

// The spans of `count` rows of a turned quad, its bounds stepped down as
// many rows: one side at a time, as two bounds fit the registers and four do
// not. Clamped to just outside the target, an empty row stays empty.
void stepSpans(Bound* lower, Bound* upper, int64_t right, RowSpan* spans, int count) {
  Bound l0 = lower[0], l1 = lower[1], u0 = upper[0], u1 = upper[1];
  for (int k = 0; k < count; ++k) {
    spans[k].lo = static_cast<int32_t>(std::clamp<int64_t>(std::max(l0.q, l1.q), 0, right + 1));
    l0.next(), l1.next();
  }
  for (int k = 0; k < count; ++k) {
    spans[k].hi = static_cast<int32_t>(std::clamp<int64_t>(std::min(u0.q, u1.q), -1, right));
    u0.next(), u1.next();
  }
  lower[0] = l0, lower[1] = l1, upper[0] = u0, upper[1] = u1;
}

// The rows of a turned quad from its spans, the texture coordinates of each
// row's first pixel stepped from the row above: on a small texture the
// kernel draws a run of rows in one call, else it is called for each row.
// next(spans, count) gives the spans of the next `count` rows.
template <bool Small, typename Next>
void turnedRows(const Target& tg, const Shading& sh, int64_t yStart, int64_t yEnd, const Next& next) {
  constexpr int Run = 64;
  const int64_t sA = sh.sA, tA = sh.tA, sB = sh.sB, tB = sh.tB;
  const bool tint = sh.multiplier != 0xFFFFFFFFu;
  const uint32_t color = sh.multiplier;
  const uint32_t* texels = sh.texels;
  const Side cs = columns(sh), rs = rows(sh);
  SmallTurnedRows run{nullptr,   tg.width,  0,    nullptr, 0,      0,
                      sA,        tA,        sB,   tB,      texels, __builtin_ctz(static_cast<unsigned>(sh.tw)),
                      sh.tw - 1, sh.th - 1, color};
  uint32_t* row = tg.pixels + static_cast<size_t>(yStart) * tg.width;
  int64_t sRow = sh.sC + sB * yStart, tRow = sh.tC + tB * yStart;
  // Clipped to the target's columns in a copy: the spans may be kept for other bands.
  const bool clipped = tg.clipLeft > 0 || tg.clipRight < tg.width;
  RowSpan inside[Run];
  for (int64_t y = yStart; y <= yEnd; y += Run) {
    const int count = static_cast<int>(std::min<int64_t>(Run, yEnd - y + 1));
    const RowSpan* spans = next(count);
    if (clipped) {
      for (int k = 0; k < count; ++k)
        inside[k] = {std::max(spans[k].lo, tg.clipLeft), std::min(spans[k].hi, tg.clipRight - 1)};
      spans = inside;
    }
    if (Small) {
      run.row = row, run.count = count, run.s = sRow, run.t = tRow, run.spans = spans;
      smallTexelRowsOver(tint, run);
      row += static_cast<size_t>(count) * tg.width, sRow += count * sB, tRow += count * tB;
      continue;
    }
    for (int k = 0; k < count; ++k, row += tg.width, sRow += sB, tRow += tB) {
      const int lo = spans[k].lo, n = spans[k].hi - lo + 1;
      if (n <= 0) continue;
      uint32_t* dst = row + lo;
      runs(cs, rs, sRow + sA * lo, sA, tRow + tA * lo, tA, n, [&](int i, int k, int64_t ss, int64_t tt) {
        turnedTexelsOver(tint, dst + i, texels, sh.tw, sh.th, cs.mask(), rs.mask(), ss, tt, sA, tA, color, k);
      });
    }
  }
}

template <typename Next>
void turnedRows(const Target& tg, const Shading& sh, SpanKind kind, int64_t yStart, int64_t yEnd, const Next& next) {
  if (kind == SpanKind::SmallTurnedOver)
    turnedRows<true>(tg, sh, yStart, yEnd, next);
  else
    turnedRows<false>(tg, sh, yStart, yEnd, next);
}

// A polygon's edges from its first row in the target's band on: at most four
// bounds a side, and the rows yStart to yEnd it covers there.
struct Outline {
  Bound lower[4], upper[4];
  int lowers = 0, uppers = 0;
  int64_t yStart, yEnd;
  bool turnedForm(SpanKind kind) const { return turnedKind(kind) && lowers <= 2 && uppers <= 2; }
  // A bound that never binds stands in for a missing edge.
  void padToTwo(int width) {
    while (lowers < 2) lower[lowers++] = Bound{0, -1, 1, 1, 0};
    while (uppers < 2) upper[uppers++] = Bound{width - 1, -1, 1, 1, 0};
  }
};

// False when the polygon has no area or covers no row of the band.
bool outline(const Target& tg, const Point* points, int n, Outline& o) {
  Point p[4];
  std::copy(points, points + n, p);
  int64_t area2 = 0;
  for (int i = 0; i < n; ++i) {
    const Point &a = p[i], &b = p[i + 1 < n ? i + 1 : 0];
    area2 += a.x * b.y - b.x * a.y;
  }
  if (area2 == 0) return false;
  if (area2 < 0) std::reverse(p, p + n);

  int64_t minY = p[0].y, maxY = p[0].y;
  for (int i = 0; i < n; ++i) {
    minY = std::min(minY, p[i].y);
    maxY = std::max(maxY, p[i].y);
  }
  int64_t yStart = std::max<int64_t>(std::max(0, tg.bandTop), ceilDiv(minY, 256));
  int64_t yEnd = std::min<int64_t>(std::min(tg.height, tg.bandBottom) - 1, floorDiv(maxY, 256));

  for (int i = 0; i < n; ++i) {
    const Point &from = p[i], &to = p[i + 1 < n ? i + 1 : 0];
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
      o.lower[o.lowers++].init(bias - b + a - 1, a, -step);  // px >= ceil((bias - b) / a)
    else
      o.upper[o.uppers++].init(b - bias, -a, step);  // px <= floor((b - bias) / -a)
  }
  o.yStart = yStart, o.yEnd = yEnd;
  return yStart <= yEnd;
}

}  // namespace

void drawShape(const Target& tg, const Shading& sh, SpanKind kind, const Point* points, int n, const Rect* rect) {
  if (rect) {
    // No edges to step: every row covers the same pixels.
    const int x0 = std::max(rect->x0, tg.clipLeft), x1 = std::min(rect->x1, tg.clipRight);
    if (x0 >= x1) return;
    for (int y = std::max(rect->y0, tg.bandTop); y < std::min(rect->y1, tg.bandBottom); ++y)
      shadeSpan(sh, kind, tg.pixels + static_cast<size_t>(y) * tg.width, y, x0, x1);
    return;
  }
  Outline o;
  if (!outline(tg, points, n, o)) return;
  if (o.turnedForm(kind)) {
    o.padToTwo(tg.width);
    RowSpan spans[64];
    turnedRows(tg, sh, kind, o.yStart, o.yEnd, [&](int count) {
      stepSpans(o.lower, o.upper, tg.width - 1, spans, count);
      return spans;
    });
    return;
  }
  Bound *lower = o.lower, *upper = o.upper;
  const int lowers = o.lowers, uppers = o.uppers;
  const int64_t yStart = o.yStart, yEnd = o.yEnd;
  for (int64_t py = yStart; py <= yEnd; ++py) {
    int64_t lo = std::max(0, tg.clipLeft), hi = std::min(tg.width, tg.clipRight) - 1;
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

bool turnedSpans(const Target& tg, const Command& c, RowSpan* spans, int room, int& top, int& bottom) {
  Outline o;
  if (c.isRect || !outline(tg, c.p, c.n, o) || !o.turnedForm(c.kind) || o.yEnd - o.yStart + 1 > room) return false;
  o.padToTwo(tg.width);
  stepSpans(o.lower, o.upper, tg.width - 1, spans, static_cast<int>(o.yEnd - o.yStart + 1));
  top = static_cast<int>(o.yStart), bottom = static_cast<int>(o.yEnd) + 1;
  return true;
}

void drawTurnedSpans(const Target& tg, const Command& c, const RowSpan* spans, int top, int bottom) {
  const int from = std::max(top, tg.bandTop), to = std::min(bottom, tg.bandBottom);
  if (from >= to) return;
  const RowSpan* next = spans + (from - top);
  turnedRows(tg, c.sh, c.kind, from, to - 1, [&](int count) {
    const RowSpan* run = next;
    next += count;
    return run;
  });
}

}  // namespace platform::d3d::raster::detail
