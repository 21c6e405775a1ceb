// Set-up: vertices into kept draws. Each quad is checked, snapped to
// 1/256 pixel and given its texture and colour planes, its span kind and the
// pixels it may touch or surely replaces, once; the bands draw it later.
#include "platform/d3d8_raster_internal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::d3d::raster {

using namespace detail;

namespace {

constexpr double SubPixel = 256.0;       // edge snapping: 1/256 pixel
constexpr int64_t TexelBias = 1 << 15;   // 1/512 texel, so float noise on a texel edge does not step back
constexpr double GuardBand = 1048576.0;  // coordinates beyond this are dropped, never wrapped

bool planeFrom(const Corner& v0, const Corner& v1, const Corner& v2, double f0, double f1, double f2, Plane& p) {
  double x1 = double(v1.x) - v0.x, y1 = double(v1.y) - v0.y;
  double x2 = double(v2.x) - v0.x, y2 = double(v2.y) - v0.y;
  double det = x1 * y2 - x2 * y1;
  if (det == 0) return false;
  p.a = ((f1 - f0) * y2 - (f2 - f0) * y1) / det;
  p.b = ((f2 - f0) * x1 - (f1 - f0) * x2) / det;
  p.c = f0 - p.a * v0.x - p.b * v0.y;
  return true;
}

[[gnu::always_inline]] inline int64_t toFixed(double v) { return roundHalfAway(v * FracScale); }

// Pixels an axis-aligned rectangle covers: left and top edges in, right and bottom out.
bool rectangle(const Point* p, int n, const Target& tg, int& x0, int& y0, int& x1, int& y1) {
  if (n != 4) return false;
  int64_t minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
  }
  for (int i = 0; i < 4; ++i) {
    if (p[i].x != minX && p[i].x != maxX) return false;
    if (p[i].y != minY && p[i].y != maxY) return false;
    for (int j = 0; j < i; ++j)
      if (p[i].x == p[j].x && p[i].y == p[j].y) return false;
  }
  x0 = static_cast<int>(std::clamp<int64_t>(ceilDiv(minX, 256), 0, tg.width));
  x1 = static_cast<int>(std::clamp<int64_t>(ceilDiv(maxX, 256), 0, tg.width));
  y0 = static_cast<int>(std::clamp<int64_t>(ceilDiv(minY, 256), 0, tg.height));
  y1 = static_cast<int>(std::clamp<int64_t>(ceilDiv(maxY, 256), 0, tg.height));
  return x0 < x1 && y0 < y1;
}

// The texels from `from` on, `count` of them, on a texture `size` long that
// repeats: one or two stretches inside it. Returns how many.
int wrappedStretches(int64_t from, int64_t count, int size, bool pow2, int start[2], int length[2]) {
  if (count >= size) {
    start[0] = 0, length[0] = size;
    return 1;
  }
  start[0] = wrapIndex(from, size, pow2);
  length[0] = static_cast<int>(std::min<int64_t>(count, size - start[0]));
  if (length[0] == count) return 1;
  start[1] = 0, length[1] = static_cast<int>(count) - length[0];
  return 2;
}

// The same as showsOnlyOpaque for texels that wrap past the texture's edge.
[[gnu::noinline]] bool wrappedOnlyOpaque(const DeviceTexture& tex, int64_t c0, int64_t c1, int64_t r0, int64_t r1) {
  const int tw = tex.width(), th = tex.height();
  const bool pow2w = (tw & (tw - 1)) == 0, pow2h = (th & (th - 1)) == 0;
  int col[2], cols[2], row[2], rows[2];
  const int colParts = wrappedStretches(c0, c1 - c0 + 1, tw, pow2w, col, cols);
  const int rowParts = wrappedStretches(r0, r1 - r0 + 1, th, pow2h, row, rows);
  for (int i = 0; i < colParts; ++i)
    for (int j = 0; j < rowParts; ++j)
      if (!tex.opaqueRect(col[i], row[j], cols[i], rows[j])) return false;
  return true;
}

// Whether every texel of columns c0..c1 and rows r0..r1 (growing, wrapped
// on the texture) is fully opaque: at once when they lie inside the
// texture, as most do.
[[gnu::always_inline]] inline bool showsOnlyOpaque(const DeviceTexture& tex, int64_t c0, int64_t c1, int64_t r0,
                                                   int64_t r1) {
  if (c0 >= 0 && c1 < tex.width() && r0 >= 0 && r1 < tex.height())
    return tex.opaqueInside(static_cast<int>(c0), static_cast<int>(r0), static_cast<int>(c1 - c0 + 1),
                            static_cast<int>(r1 - r0 + 1));
  return wrappedOnlyOpaque(tex, c0, c1, r0, r1);
}

// Whether every pixel of the rectangle comes out fully opaque whatever lies beneath.
bool replacesBeneath(const Shading& sh, int x0, int y0, int x1, int y1) {
  if (sh.generalOnly || sh.mode == BlendMode::Generic) return false;
  if (sh.mode == BlendMode::Copy) return true;
  if (sh.constSource) return sh.constColor >> 24 == 255;
  if (!sh.tex || !sh.simpleOps || sh.multiplier >> 24 != 255 || sh.tA != 0 || sh.sB != 0) return false;
  // The texel columns and rows it shows lie between those of its first and
  // last pixels (all of them when a pixel steps a texel or less): if all of
  // those are opaque, so is every pixel.
  int64_t sFirst = (sh.sC + sh.sA * x0) >> FracBits, sLast = (sh.sC + sh.sA * (x1 - 1)) >> FracBits;
  int64_t tFirst = (sh.tC + sh.tB * y0) >> FracBits, tLast = (sh.tC + sh.tB * (y1 - 1)) >> FracBits;
  return showsOnlyOpaque(*sh.tex, std::min(sFirst, sLast), std::max(sFirst, sLast), std::min(tFirst, tLast),
                         std::max(tFirst, tLast));
}

void drawPolygon(const Target& tg, const Shading& sh, const Point* points, int n) {
  Rect r;
  const bool isRect = rectangle(points, n, tg, r.x0, r.y0, r.x1, r.y1);
  drawShape(tg, sh, spanKind(sh), points, n, isRect ? &r : nullptr);
}

// Where the set-up puts what it makes: kept for the bands, or drawn at once when `kept` is null.
struct Sink {
  const Target& tg;
  Kept* kept;
  int texture;  // the frame's number of the bound texture
  Draw* at;     // the next draw's place, made before the chunk's set-up
};

void fillPolygon(Sink& out, const Shading& sh, const Point* points, int n) {
  const Target& tg = out.tg;
  if (!out.kept) {
    drawPolygon(tg, sh, points, n);
    return;
  }
  Kept& rec = *out.kept;
  Command c{sh, {}, n, SpanKind::General, false, {}};
  int64_t minY = points[0].y, maxY = points[0].y, minX = points[0].x, maxX = points[0].x;
  for (int i = 0; i < n; ++i) {
    c.p[i] = points[i];
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
    minX = std::min(minX, points[i].x);
    maxX = std::max(maxX, points[i].x);
  }
  // The pixels it may touch, a little generous, inside the target.
  Draw d{};
  d.kind = DrawKind::Command;
  d.x0 = static_cast<int16_t>(std::clamp<int64_t>(floorDiv(minX, 256), 0, tg.width));
  d.x1 = static_cast<int16_t>(std::clamp<int64_t>(floorDiv(maxX, 256) + 2, 0, tg.width));
  d.y0 = static_cast<int16_t>(std::clamp<int64_t>(floorDiv(minY, 256), 0, tg.height));
  d.y1 = static_cast<int16_t>(std::clamp<int64_t>(floorDiv(maxY, 256) + 2, 0, tg.height));
  Rect& r = c.rect;
  c.isRect = rectangle(points, n, tg, r.x0, r.y0, r.x1, r.y1);
  if (c.isRect) {
    d.x0 = static_cast<int16_t>(r.x0), d.x1 = static_cast<int16_t>(r.x1);
    d.y0 = static_cast<int16_t>(r.y0), d.y1 = static_cast<int16_t>(r.y1);
    if (replacesBeneath(sh, r.x0, r.y0, r.x1, r.y1)) {
      d.opaque = true;
      // Every texel it shows is opaque: over is then a plain copy.
      if (c.sh.mode == BlendMode::Over) c.sh.mode = BlendMode::Copy;
    }
  }
  if (d.x0 >= d.x1 || d.y0 >= d.y1) return;
  c.kind = spanKind(c.sh);
  d.command = static_cast<uint32_t>(rec.commands.size());
  rec.commands.push_back(c);
  *out.at++ = d;
}

bool usable(const Corner& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) < GuardBand && std::fabs(v.y) < GuardBand &&
         std::isfinite(v.u) && std::isfinite(v.v);
}

Point snap(const Corner& v) { return {roundHalfAway(v.x * SubPixel), roundHalfAway(v.y * SubPixel)}; }

// Signed doubled area in screen space (y down): positive is clockwise on screen.
double windingArea(const Corner& a, const Corner& b, const Corner& c) {
  return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y);
}

bool culled(const States& st, double area2) {
  if (st.cullMode == CullCounterClockwise) return area2 < 0;
  if (st.cullMode == CullClockwise) return area2 > 0;
  return false;
}

// Everything but the coordinate and colour planes.
bool prepare(const States& st, Shading& sh) {
  sh.tex = st.texture;
  if (sh.tex) {
    sh.texels = sh.tex->pixels();
    sh.tw = sh.tex->width();
    sh.th = sh.tex->height();
    sh.pow2w = (sh.tw & (sh.tw - 1)) == 0;
    sh.pow2h = (sh.th & (sh.th - 1)) == 0;
  }
  sh.colorOp = st.colorOp;
  sh.alphaOp = st.alphaOp;
  sh.generalOnly = st.generalOnly;
  sh.srcBlend = st.srcBlend;
  sh.destBlend = st.destBlend;
  if (!st.blendEnabled || (st.srcBlend == BlendOne && st.destBlend == BlendZero))
    sh.mode = BlendMode::Copy;
  else if (st.srcBlend == BlendSrcAlpha && st.destBlend == BlendInvSrcAlpha)
    sh.mode = BlendMode::Over;
  else
    sh.mode = BlendMode::Generic;
  if (st.generalOnly && sh.mode == BlendMode::Over) sh.mode = BlendMode::Generic;
  return true;
}

// Flat colour: one multiplier for the stage, or one colour for the whole quad.
bool finishFlat(Shading& sh) {
  auto simple = [](uint32_t op) { return op == OpModulate || op == OpSelectArg1; };
  sh.simpleOps = sh.flat && simple(sh.colorOp) && simple(sh.alphaOp) && !sh.generalOnly;
  if (!sh.simpleOps) return true;
  uint32_t rgb = sh.colorOp == OpModulate ? (sh.color & 0x00FFFFFFu) : 0x00FFFFFFu;
  uint32_t a = sh.alphaOp == OpModulate ? (sh.color & 0xFF000000u) : 0xFF000000u;
  sh.multiplier = rgb | a;
  if (!sh.tex) {
    sh.constSource = true;
    sh.constColor = sh.multiplier;
    // Nothing to draw: every pixel is fully transparent.
    if (sh.mode == BlendMode::Over && sh.constColor >> 24 == 0) return false;
  } else if (sh.mode == BlendMode::Over && (sh.multiplier >> 24) == 0) {
    return false;
  }
  return true;
}

bool texturePlanes(const Shading& sh0, const Corner& a, const Corner& b, const Corner& c, Shading& sh) {
  if (!sh.tex) return true;
  Plane s, t;
  if (!planeFrom(a, b, c, double(a.u) * sh.tw, double(b.u) * sh.tw, double(c.u) * sh.tw, s)) return false;
  if (!planeFrom(a, b, c, double(a.v) * sh.th, double(b.v) * sh.th, double(c.v) * sh.th, t)) return false;
  sh.sA = toFixed(s.a);
  sh.sB = toFixed(s.b);
  sh.sC = toFixed(s.c) + TexelBias;
  sh.tA = toFixed(t.a);
  sh.tB = toFixed(t.b);
  sh.tC = toFixed(t.c) + TexelBias;
  return true;
}

bool colourPlanes(const Corner& a, const Corner& b, const Corner& c, Shading& sh) {
  sh.flat = a.diffuse == b.diffuse && a.diffuse == c.diffuse;
  sh.color = a.diffuse;
  if (sh.flat) return true;
  for (int i = 0; i < 4; ++i)
    if (!planeFrom(a, b, c, channel(a.diffuse, 8 * i), channel(b.diffuse, 8 * i), channel(c.diffuse, 8 * i), sh.col[i]))
      return false;
  return true;
}

void drawTriangleWith(Sink& out, const States& st, const Corner& a, const Corner& b, const Corner& c, bool odd) {
  if (!usable(a) || !usable(b) || !usable(c)) return;
  double area = windingArea(a, b, c);
  if (culled(st, odd ? -area : area)) return;
  Shading sh;
  prepare(st, sh);
  if (!texturePlanes(sh, a, b, c, sh) || !colourPlanes(a, b, c, sh) || !finishFlat(sh)) return;
  Point p[3] = {snap(a), snap(b), snap(c)};
  fillPolygon(out, sh, p, 3);
}

// The first pixel centre at or right of (below) an edge at f, snapped.
[[gnu::always_inline]] inline int16_t firstPixel(float f, int size) {
  // f * 256 is exact and has at most 24 significant bits, so adding the half is exact too.
  const double v = double(f) * SubPixel;
  const int64_t snapped = static_cast<int64_t>(v + (v >= 0 ? 0.5 : -0.5));
  return static_cast<int16_t>(std::clamp<int64_t>(-((-snapped) >> 8), 0, size));
}

// What an upright quad's set-up needs of its states, worked out once for
// every run of calls under the same states.
struct UprightStates {
  bool tried = false;    // upright quads may be kept as Draws
  bool dropped = false;  // clockwise on the screen: culled
  bool usable = false;   // blend and stage ops a Draw can give
  bool blend = false;
  uint32_t keep = 0;  // the colour's bits the multiplier keeps; the others are 1
  const DeviceTexture* tex = nullptr;
  int tw = 0, th = 0;
  int64_t sMax = 0, tMax = 0;  // steps of a texture's size a pixel
  // The slopes of the last quad textured, by its size on the screen and on
  // the texture: runs of tiles and glyphs share them.
  struct Slopes {
    double x1 = NAN, y2 = 0, sSpan = 0, tSpan = 0;  // NaN matches nothing; read two at a time
    double s = 0, t = 0;
    int64_t sA = 0, tB = 0;
  } last;
};

UprightStates uprightStates(const States& st) {
  UprightStates u;
  u.tried = !st.generalOnly;
  u.dropped = st.cullMode == CullClockwise;
  u.blend = st.blendEnabled && !(st.srcBlend == BlendOne && st.destBlend == BlendZero);
  auto simple = [](uint32_t op) { return op == OpModulate || op == OpSelectArg1; };
  u.usable = (!u.blend || (st.srcBlend == BlendSrcAlpha && st.destBlend == BlendInvSrcAlpha)) && simple(st.colorOp) &&
             simple(st.alphaOp);
  u.keep = (st.colorOp == OpModulate ? 0x00FFFFFFu : 0) | (st.alphaOp == OpModulate ? 0xFF000000u : 0);
  u.tex = st.texture;
  if (u.tex) {
    u.tw = u.tex->width(), u.th = u.tex->height();
    u.sMax = int64_t(u.tw) << FracBits, u.tMax = int64_t(u.th) << FracBits;
  }
  return u;
}

// An upright quad whose texture runs along the screen's axes, kept as a Draw
// alone when it shows its texels unscaled and inside the texture, or no
// texture at all; false sends it the general way. Its numbers are worked out
// as the general way works them out, reduced only where the reduction is
// exact, so it covers and samples the same pixels and texels.
[[gnu::always_inline]] inline bool keepUpright(Sink& out, UprightStates& u, const Corner* v) {
  const Target& tg = out.tg;
  const Corner &a = v[0], &b = v[1], &c = v[2], &d = v[3];
#if defined(__SSE2__)
  // The corners' x, y, u, v four at a time; d is (b.x, c.y, b.u, c.v) here.
  const __m128 av = _mm_loadu_ps(&a.x), bv = _mm_loadu_ps(&b.x), cv = _mm_loadu_ps(&c.x), dv = _mm_loadu_ps(&d.x);
  {
    // x and u alike down the left and right edges, y and v along the top and bottom.
    const __m128 down = _mm_and_ps(_mm_cmpeq_ps(av, cv), _mm_cmpeq_ps(bv, dv));
    const __m128 along = _mm_and_ps(_mm_cmpeq_ps(av, bv), _mm_cmpeq_ps(cv, dv));
    if ((_mm_movemask_ps(down) & 0b0101) != 0b0101 || (_mm_movemask_ps(along) & 0b1010) != 0b1010) return false;
    // Growing right and down, inside the guard band (with a < d on both
    // axes, |a| and |d| below it is the same as -guard < a and d < guard),
    // the texture coordinates finite. NaN fails every test.
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128 limit = _mm_setr_ps(float(GuardBand), float(GuardBand), INFINITY, INFINITY);
    const __m128 inside =
        _mm_and_ps(_mm_cmplt_ps(_mm_and_ps(av, magnitude), limit), _mm_cmplt_ps(_mm_and_ps(dv, magnitude), limit));
    if ((_mm_movemask_ps(_mm_cmpgt_ps(dv, av)) & 0b0011) != 0b0011 || _mm_movemask_ps(inside) != 0b1111) return false;
  }
#else
  if (a.y != b.y || c.y != d.y || a.x != c.x || b.x != d.x || a.u != c.u || b.u != d.u || a.v != b.v || c.v != d.v)
    return false;
  if (!(b.x > a.x && c.y > a.y) || b.x >= GuardBand || c.y >= GuardBand || a.x <= -GuardBand || a.y <= -GuardBand)
    return false;
  if (!std::isfinite(a.u) || !std::isfinite(b.u) || !std::isfinite(a.v) || !std::isfinite(c.v)) return false;
#endif
  const uint32_t color = a.diffuse;
  if (b.diffuse != color || c.diffuse != color || d.diffuse != color) return false;
  if (u.dropped) return true;
  if (!u.usable) return false;
  const uint32_t multiplier = (color & u.keep) | ~u.keep;
  const bool blend = u.blend;
  if (blend && multiplier >> 24 == 0) return true;  // every pixel fully transparent

  Draw k{};
#if defined(__SSE2__)
  {
    // firstPixel of a.x, a.y, b.x and c.y side by side: inside the guard
    // band the snapped edges fit 32 bits.
    const __m128d sub = _mm_set1_pd(SubPixel), sign = _mm_set1_pd(-0.0), half = _mm_set1_pd(0.5);
    const __m128d lo = _mm_mul_pd(_mm_cvtps_pd(av), sub), hi = _mm_mul_pd(_mm_cvtps_pd(dv), sub);
    // v + 0.5 with the sign of v: -0 goes to -0.5, which truncates to 0 as +0.5 does.
    const __m128d loHalf = _mm_or_pd(_mm_and_pd(lo, sign), half), hiHalf = _mm_or_pd(_mm_and_pd(hi, sign), half);
    const __m128i snapped =
        _mm_unpacklo_epi64(_mm_cvttpd_epi32(_mm_add_pd(lo, loHalf)), _mm_cvttpd_epi32(_mm_add_pd(hi, hiHalf)));
    const __m128i zero = _mm_setzero_si128();
    __m128i edge = _mm_sub_epi32(zero, _mm_srai_epi32(_mm_sub_epi32(zero, snapped), 8));
    const __m128i size = _mm_setr_epi32(tg.width, tg.height, tg.width, tg.height);
    edge = _mm_and_si128(edge, _mm_cmpgt_epi32(edge, zero));
    const __m128i over = _mm_cmpgt_epi32(edge, size);
    edge = _mm_or_si128(_mm_andnot_si128(over, edge), _mm_and_si128(over, size));
    static_assert(offsetof(Draw, y0) == 2 && offsetof(Draw, x1) == 4 && offsetof(Draw, y1) == 6);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&k.x0), _mm_packs_epi32(edge, edge));
  }
#else
  k.x0 = firstPixel(a.x, tg.width);
  k.x1 = firstPixel(b.x, tg.width);
  k.y0 = firstPixel(a.y, tg.height);
  k.y1 = firstPixel(c.y, tg.height);
#endif
  if (k.x0 >= k.x1 || k.y0 >= k.y1) return true;
  k.color = multiplier;
  if (!u.tex) {
    k.opaque = !blend || multiplier >> 24 == 255;
    k.kind = k.opaque ? DrawKind::Fill : DrawKind::FillOver;
    *out.at++ = k;
    return true;
  }
  // The planes of the general way with their zero terms left out: s = sA * x + sC, t = tB * y + tC.
  const int tw = u.tw, th = u.th;
  UprightStates::Slopes& sl = u.last;
#if defined(__SSE2__)
  // x1, y2, sSpan and tSpan two at a time, each worked out as below (d is
  // (b.x, c.y, b.u, c.v)), and held against the last quad's in one test.
  const __m128d size = _mm_setr_pd(tw, th);
  const __m128d lowA = _mm_cvtps_pd(av), lowD = _mm_cvtps_pd(dv);
  const __m128d highA = _mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(av, av)), size);
  const __m128d highD = _mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(dv, dv)), size);
  const __m128d extent = _mm_sub_pd(lowD, lowA), span = _mm_sub_pd(highD, highA);
  const double s0 = _mm_cvtsd_f64(highA), t0 = _mm_cvtsd_f64(_mm_unpackhi_pd(highA, highA));
  const bool alike = _mm_movemask_pd(_mm_and_pd(_mm_cmpeq_pd(extent, _mm_loadu_pd(&sl.x1)),
                                                _mm_cmpeq_pd(span, _mm_loadu_pd(&sl.sSpan)))) == 0b11;
  if (!alike) {
    _mm_storeu_pd(&sl.x1, extent);
    _mm_storeu_pd(&sl.sSpan, span);
    const double x1 = sl.x1, y2 = sl.y2, det = x1 * y2;
    sl.s = (sl.sSpan * y2) / det, sl.t = (sl.tSpan * x1) / det;
    sl.sA = toFixed(sl.s), sl.tB = toFixed(sl.t);
  }
#else
  const double x1 = double(b.x) - a.x, y2 = double(c.y) - a.y;
  const double s0 = double(a.u) * tw, sSpan = double(b.u) * tw - s0;
  const double t0 = double(a.v) * th, tSpan = double(c.v) * th - t0;
  if (!(x1 == sl.x1 && y2 == sl.y2 && sSpan == sl.sSpan && tSpan == sl.tSpan)) {
    const double det = x1 * y2;
    sl.s = (sSpan * y2) / det, sl.t = (tSpan * x1) / det;
    sl.sA = toFixed(sl.s), sl.tB = toFixed(sl.t);
    sl.x1 = x1, sl.y2 = y2, sl.sSpan = sSpan, sl.tSpan = tSpan;
  }
#endif
  const int64_t sA = sl.sA, sC = toFixed(s0 - sl.s * a.x) + TexelBias;
  const int64_t tB = sl.tB, tC = toFixed(t0 - sl.t * a.y) + TexelBias;
  // Coordinates that grow, by at most the texture's size a pixel.
  if (sA <= 0 || tB <= 0 || sA > u.sMax || tB > u.tMax) return false;
  k.texture = static_cast<uint16_t>(out.texture);
  const int64_t colFirst = (sC + sA * k.x0) >> FracBits, colLast = (sC + sA * (k.x1 - 1)) >> FracBits;
  const int64_t rowFirst = (tC + tB * k.y0) >> FracBits, rowLast = (tC + tB * (k.y1 - 1)) >> FracBits;
  const bool white = multiplier == 0xFFFFFFFFu;
  const bool inside = colFirst >= 0 && colLast < tw && rowFirst >= 0 && rowLast < th;
  k.opaque = !blend || (multiplier >> 24 == 255 &&
                        (inside ? u.tex->opaqueInside(static_cast<int>(colFirst), static_cast<int>(rowFirst),
                                                      static_cast<int>(colLast - colFirst + 1),
                                                      static_cast<int>(rowLast - rowFirst + 1))
                                : wrappedOnlyOpaque(*u.tex, colFirst, colLast, rowFirst, rowLast)));
  // Unscaled and inside the texture: a first and last texel exactly as far
  // apart as the pixels, so each pixel steps one texel.
  if (inside && colLast - colFirst == k.x1 - 1 - k.x0 && rowLast - rowFirst == k.y1 - 1 - k.y0) {
    k.du = static_cast<int32_t>(colFirst - k.x0);
    k.dv = static_cast<int32_t>(rowFirst - k.y0);
    if (k.opaque)
      k.kind = white ? DrawKind::Copy : DrawKind::CopyTinted;
    else
      k.kind = white ? DrawKind::Over : DrawKind::OverTinted;
    *out.at++ = k;
    return true;
  }
  // Scaled or wrapping: the steps go along.
  if (k.opaque)
    k.kind = white ? DrawKind::SteppedCopy : DrawKind::SteppedCopyTinted;
  else
    k.kind = white ? DrawKind::SteppedOver : DrawKind::SteppedOverTinted;
  std::vector<Steps>& steps = out.kept->steps;
  k.command = static_cast<uint32_t>(steps.size());
  steps.push_back({sC + sA * k.x0, sA, tC + tB * k.y0, tB});
  *out.at++ = k;
  return true;
}

// Both triangles of a strip, or one polygon when they make a parallelogram.
[[gnu::noinline]] void setUpQuad(Sink& out, const States& st, const Corner* v) {
  for (int i = 0; i < 4; ++i)
    if (!usable(v[i])) return;
  // A turned rectangle's corners come out of float arithmetic a few units in
  // the last place off a parallelogram; that much is still one.
  auto sums = [&](auto field) {
    const double a = field(v[0]), b = field(v[1]), c = field(v[2]), d = field(v[3]);
    return std::fabs((a + d) - (b + c)) <= (std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d)) * 0x1p-21;
  };
  bool parallelogram = sums([](const Corner& p) { return p.x; }) && sums([](const Corner& p) { return p.y; }) &&
                       sums([](const Corner& p) { return p.u; }) && sums([](const Corner& p) { return p.v; }) &&
                       v[0].diffuse == v[1].diffuse && v[0].diffuse == v[2].diffuse && v[0].diffuse == v[3].diffuse;
  if (!parallelogram) {
    drawTriangleWith(out, st, v[0], v[1], v[2], false);
    drawTriangleWith(out, st, v[1], v[2], v[3], true);
    return;
  }
  // Both triangles of a parallelogram lie in one plane: shade them as one polygon.
  if (culled(st, windingArea(v[0], v[1], v[2]))) return;
  Shading sh;
  prepare(st, sh);
  if (!texturePlanes(sh, v[0], v[1], v[2], sh) || !colourPlanes(v[0], v[1], v[2], sh) || !finishFlat(sh)) return;
  if (st.generalOnly) {
    Point a[3] = {snap(v[0]), snap(v[1]), snap(v[2])};
    Point b[3] = {snap(v[1]), snap(v[2]), snap(v[3])};
    fillPolygon(out, sh, a, 3);
    fillPolygon(out, sh, b, 3);
    return;
  }
  Point p[4] = {snap(v[0]), snap(v[1]), snap(v[3]), snap(v[2])};
  fillPolygon(out, sh, p, 4);
}

}  // namespace

// The calls are kept as they came and set up when the frame is drawn, on the workers.
void detail::setUp(const Target& tg, const CallChunk& chunk, Kept& out) {
  // Room for every draw the chunk can make, two a call at most, so that
  // each is written in its place rather than pushed.
  const size_t before = out.draws.size();
  out.draws.resize(before + 2 * static_cast<size_t>(chunk.count));
  Sink sink{tg, &out, 0, out.draws.data() + before};
  UprightStates upright;
  int uprightFor = -1;
  for (int i = 0; i < chunk.count; ++i) {
    const Item& item = chunk.items[i];
    sink.texture = item.texture;
    switch (item.what) {
      case Item::Quad:
        if (item.states != uprightFor) {
          upright = uprightStates(chunk.states[item.states]), uprightFor = item.states;
          // Calls under the same states share their texture's number; a Draw holds 16 bits of it.
          upright.tried = upright.tried && item.texture <= 0xFFFF;
        }
        // Upright quads here, the rest apart: the general set-up's frame is
        // dear for the many quads that never need it.
        if (!upright.tried || !keepUpright(sink, upright, item.v)) setUpQuad(sink, chunk.states[item.states], item.v);
        break;
      case Item::Triangle:
        drawTriangleWith(sink, chunk.states[item.states], item.v[0], item.v[1], item.v[2], false);
        break;
      case Item::Ready: *sink.at++ = item.ready; break;
    }
  }
  out.draws.resize(static_cast<size_t>(sink.at - out.draws.data()));
}

void clearTarget(const Target& tg, uint32_t color) {
  if (tg.width <= 0 || tg.height <= 0) return;
  if (!tg.recording) {
    std::fill(tg.pixels, tg.pixels + static_cast<size_t>(tg.width) * tg.height, color);
    return;
  }
  Recording::Impl& rec = *tg.recording->impl;
  Item& it = rec.add(tg, States{});
  it.what = Item::Ready;
  it.ready = Draw{};
  it.ready.x1 = static_cast<int16_t>(tg.width);
  it.ready.y1 = static_cast<int16_t>(tg.height);
  it.ready.kind = DrawKind::Fill;
  it.ready.opaque = true;
  it.ready.color = color;
  rec.added();
}

void drawTriangle(const Target& tg, const States& st, const Vertex& a, const Vertex& b, const Vertex& c) {
  if (tg.recording) {
    const Vertex v[3] = {a, b, c};
    tg.recording->impl->record<3>(Item::Triangle, tg, st, v);
    return;
  }
  Sink direct{tg, nullptr, 0, nullptr};
  drawTriangleWith(direct, st, corner(a), corner(b), corner(c), false);
}

void drawQuadStrip(const Target& tg, const States& st, const Vertex* v) {
  if (tg.recording) {
    tg.recording->impl->record<4>(Item::Quad, tg, st, v);
    return;
  }
  Corner c[4];
  corners<4>(v, c);
  Sink direct{tg, nullptr, 0, nullptr};
  setUpQuad(direct, st, c);
}

}  // namespace platform::d3d::raster
