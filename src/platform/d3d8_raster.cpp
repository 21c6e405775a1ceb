#include "platform/d3d8_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::d3d::raster {

namespace {

constexpr double SubPixel = 256.0;        // edge snapping: 1/256 pixel
constexpr int FracBits = 24;              // texel coordinates: 40.24 fixed point
constexpr double FracScale = 16777216.0;  // 2^24
constexpr int64_t TexelBias = 1 << 15;    // 1/512 texel, so float noise on a texel edge does not step back
constexpr double GuardBand = 1048576.0;   // coordinates beyond this are dropped, never wrapped
constexpr int Chunk = 256;

inline uint32_t channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }
inline uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

inline uint32_t modulatePixel(uint32_t t, uint32_t m) {
  return pack(mul255(channel(t, 24), channel(m, 24)), mul255(channel(t, 16), channel(m, 16)),
              mul255(channel(t, 8), channel(m, 8)), mul255(channel(t, 0), channel(m, 0)));
}

inline uint32_t overPixel(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  return pack(blend255(a, channel(d, 24), a), blend255(channel(s, 16), channel(d, 16), a),
              blend255(channel(s, 8), channel(d, 8), a), blend255(channel(s, 0), channel(d, 0), a));
}

uint32_t factor(uint32_t blend, uint32_t srcAlpha) {
  switch (blend) {
    case BlendZero: return 0;
    case BlendSrcAlpha: return srcAlpha;
    case BlendInvSrcAlpha: return 255 - srcAlpha;
    default: return 255;
  }
}

inline uint32_t genericBlendPixel(uint32_t s, uint32_t d, uint32_t srcBlend, uint32_t destBlend) {
  uint32_t fs = factor(srcBlend, s >> 24), fd = factor(destBlend, s >> 24);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    uint32_t v = div255(channel(s, shift) * fs + channel(d, shift) * fd);
    out |= std::min<uint32_t>(v, 255) << shift;
  }
  return out;
}

inline int64_t floorDiv(int64_t n, int64_t d) {  // d > 0
  int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}
inline int64_t ceilDiv(int64_t n, int64_t d) { return -floorDiv(-n, d); }

inline int wrapIndex(int64_t v, int size, bool pow2) {
  if (pow2) return static_cast<int>(v & (size - 1));
  int64_t m = v % size;
  return static_cast<int>(m < 0 ? m + size : m);
}

struct Plane {
  double a = 0, b = 0, c = 0;  // value = a * x + b * y + c
};

bool planeFrom(const Vertex& v0, const Vertex& v1, const Vertex& v2, double f0, double f1, double f2, Plane& p) {
  double x1 = double(v1.x) - v0.x, y1 = double(v1.y) - v0.y;
  double x2 = double(v2.x) - v0.x, y2 = double(v2.y) - v0.y;
  double det = x1 * y2 - x2 * y1;
  if (det == 0) return false;
  p.a = ((f1 - f0) * y2 - (f2 - f0) * y1) / det;
  p.b = ((f2 - f0) * x1 - (f1 - f0) * x2) / det;
  p.c = f0 - p.a * v0.x - p.b * v0.y;
  return true;
}

int64_t toFixed(double v) { return std::llround(v * FracScale); }

enum class BlendMode { Copy, Over, Generic };

struct Shading {
  const DeviceTexture* tex = nullptr;
  const uint32_t* texels = nullptr;
  int tw = 0, th = 0;
  bool pow2w = false, pow2h = false;
  int64_t sA = 0, sB = 0, sC = 0, tA = 0, tB = 0, tC = 0;

  bool flat = true;
  uint32_t color = 0xFFFFFFFFu;  // the diffuse colour of a flat quad
  Plane col[4];                  // b, g, r, a planes of a shaded one
  uint32_t colorOp = OpModulate, alphaOp = OpSelectArg1;

  bool simpleOps = true;  // modulate / select-texture only: one multiplier per quad
  uint32_t multiplier = 0xFFFFFFFFu;
  bool constSource = false;  // no texture and one colour: every pixel the same
  uint32_t constColor = 0;

  BlendMode mode = BlendMode::Copy;
  uint32_t srcBlend = BlendOne, destBlend = BlendZero;
  bool generalOnly = false;
};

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

void fillSpan(uint32_t* dst, int n, uint32_t c) { std::fill(dst, dst + n, c); }

#if defined(__SSE2__)
inline __m128i div255x8(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// s over d for two pixels widened to 16 bits.
inline __m128i over16(__m128i s, __m128i d) {
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  // The alpha lane takes the source alpha as its colour, as the scalar rule does.
  __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  s = _mm_or_si128(_mm_andnot_si128(alphaLanes, s), _mm_and_si128(alphaLanes, a));
  __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}
#endif

void constOverSpan(uint32_t* dst, int n, uint32_t c) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(c)), zero);
  for (; i + 4 <= n; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i lo = over16(s, _mm_unpacklo_epi8(d, zero));
    __m128i hi = over16(s, _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) dst[i] = overPixel(c, dst[i]);
}

// Texels straight over the buffer, tinted by the quad's one colour: tiles,
// sprites, particles and lights, without a round trip through a buffer.
// One texture row when the rows of the quad run along the texture's rows.
template <bool OneRow, bool Tint>
void texelsOverSpan(uint32_t* dst, const uint32_t* texels, int tw, int64_t mw, int64_t mh, int64_t s, int64_t t,
                    int64_t sStep, int64_t tStep, uint32_t color, int n) {
  auto texel = [&](int64_t ss, int64_t tt) {
    if (OneRow) return texels[(ss >> FracBits) & mw];
    return texels[((tt >> FracBits) & mh) * tw + ((ss >> FracBits) & mw)];
  };
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
  for (; i + 4 <= n; i += 4, s += 4 * sStep, t += 4 * tStep) {
    uint32_t t0 = texel(s, t), t1 = texel(s + sStep, t + tStep);
    uint32_t t2 = texel(s + 2 * sStep, t + 2 * tStep), t3 = texel(s + 3 * sStep, t + 3 * tStep);
    __m128i px = _mm_set_epi32(int(t3), int(t2), int(t1), int(t0));
    __m128i lo = _mm_unpacklo_epi8(px, zero), hi = _mm_unpackhi_epi8(px, zero);
    if (Tint) {
      lo = div255x8(_mm_mullo_epi16(lo, m));
      hi = div255x8(_mm_mullo_epi16(hi, m));
      px = _mm_packus_epi16(lo, hi);
    }
    __m128i a = _mm_and_si128(px, alphaMask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), px);
      continue;
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    lo = over16(lo, _mm_unpacklo_epi8(d, zero));
    hi = over16(hi, _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i, s += sStep, t += tStep) {
    uint32_t px = texel(s, t);
    dst[i] = overPixel(Tint ? modulatePixel(px, color) : px, dst[i]);
  }
}

void shadeSpan(const Shading& sh, uint32_t* row, int y, int x0, int x1) {
  uint32_t buf[Chunk];
  for (int x = x0; x < x1;) {
    int n = std::min(Chunk, x1 - x);
    uint32_t* dst = row + x;
    if (sh.constSource) {
      if (sh.mode == BlendMode::Copy || (sh.mode == BlendMode::Over && sh.constColor >> 24 == 255))
        fillSpan(dst, n, sh.constColor);
      else if (sh.mode == BlendMode::Over)
        constOverSpan(dst, n, sh.constColor);
      else
        for (int i = 0; i < n; ++i) dst[i] = genericBlendPixel(sh.constColor, dst[i], sh.srcBlend, sh.destBlend);
      x += n;
      continue;
    }
    const uint32_t* src;
    if (sh.tex && sh.pow2w && sh.pow2h && sh.simpleOps && sh.mode == BlendMode::Over &&
        !(sh.tA == 0 && sh.sA == (int64_t(1) << FracBits))) {
      int64_t s = sh.sC + sh.sA * x + sh.sB * y, t = sh.tC + sh.tA * x + sh.tB * y;
      const int64_t mw = sh.tw - 1, mh = sh.th - 1;
      const bool tint = sh.multiplier != 0xFFFFFFFFu;
      if (sh.tA == 0) {
        const uint32_t* texRow = sh.texels + ((t >> FracBits) & mh) * sh.tw;
#if defined(__SSE2__)
        // Rows of a quad come one after another: ask for the texels a few rows down early.
        const char* next = reinterpret_cast<const char*>(sh.texels + (((t + 4 * sh.tB) >> FracBits) & mh) * sh.tw +
                                                         ((s >> FracBits) & mw));
        _mm_prefetch(next, _MM_HINT_T0);
        _mm_prefetch(next + 64, _MM_HINT_T0);
        _mm_prefetch(next + 128, _MM_HINT_T0);
#endif
        if (tint)
          texelsOverSpan<true, true>(dst, texRow, sh.tw, mw, mh, s, t, sh.sA, 0, sh.multiplier, n);
        else
          texelsOverSpan<true, false>(dst, texRow, sh.tw, mw, mh, s, t, sh.sA, 0, sh.multiplier, n);
      } else if (tint) {
        texelsOverSpan<false, true>(dst, sh.texels, sh.tw, mw, mh, s, t, sh.sA, sh.tA, sh.multiplier, n);
      } else {
        texelsOverSpan<false, false>(dst, sh.texels, sh.tw, mw, mh, s, t, sh.sA, sh.tA, sh.multiplier, n);
      }
      x += n;
      continue;
    }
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

struct Point {
  int64_t x, y;  // 1/256 pixel
};

// A convex polygon of 3 or 4 snapped points, either winding.
struct Command {
  Shading sh;
  Point p[4];
  int n;
};

void drawPolygon(const Target& tg, const Shading& sh, const Point* points, int n);

void fillPolygon(const Target& tg, const Shading& sh, const Point* points, int n);

}  // namespace

struct Recording::Impl {
  std::vector<Command> commands;
  std::vector<std::pair<int64_t, int64_t>> rows;  // first and last row of each, for the band test
};

Recording::Recording() : impl(std::make_unique<Impl>()) {}
Recording::~Recording() = default;
bool Recording::empty() const { return impl->commands.empty(); }

void Recording::replay(const Target& target) {
  constexpr int BandRows = 64;
  Target band = target;
  band.recording = nullptr;
  for (int top = 0; top < target.height; top += BandRows) {
    band.bandTop = top;
    band.bandBottom = top + BandRows;
    for (size_t i = 0; i < impl->commands.size(); ++i) {
      if (impl->rows[i].second < top || impl->rows[i].first >= top + BandRows) continue;
      const Command& c = impl->commands[i];
      drawPolygon(band, c.sh, c.p, c.n);
    }
  }
  impl->commands.clear();
  impl->rows.clear();
}

namespace {

void fillPolygon(const Target& tg, const Shading& sh, const Point* points, int n) {
  if (!tg.recording) {
    drawPolygon(tg, sh, points, n);
    return;
  }
  Command c{sh, {}, n};
  int64_t minY = points[0].y, maxY = points[0].y;
  for (int i = 0; i < n; ++i) {
    c.p[i] = points[i];
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
  }
  tg.recording->impl->commands.push_back(c);
  tg.recording->impl->rows.emplace_back(floorDiv(minY, 256), floorDiv(maxY, 256) + 1);
}

void drawPolygon(const Target& tg, const Shading& sh, const Point* points, int n) {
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
      shadeSpan(sh, tg.pixels + static_cast<size_t>(py) * tg.width, static_cast<int>(py), static_cast<int>(lo),
                static_cast<int>(hi) + 1);
  }
}

bool usable(const Vertex& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) < GuardBand && std::fabs(v.y) < GuardBand &&
         std::isfinite(v.u) && std::isfinite(v.v);
}

Point snap(const Vertex& v) { return {std::llround(v.x * SubPixel), std::llround(v.y * SubPixel)}; }

// Signed doubled area in screen space (y down): positive is clockwise on screen.
double windingArea(const Vertex& a, const Vertex& b, const Vertex& c) {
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

bool texturePlanes(const Shading& sh0, const Vertex& a, const Vertex& b, const Vertex& c, Shading& sh) {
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

bool colourPlanes(const Vertex& a, const Vertex& b, const Vertex& c, Shading& sh) {
  sh.flat = a.diffuse == b.diffuse && a.diffuse == c.diffuse;
  sh.color = a.diffuse;
  if (sh.flat) return true;
  for (int i = 0; i < 4; ++i)
    if (!planeFrom(a, b, c, channel(a.diffuse, 8 * i), channel(b.diffuse, 8 * i), channel(c.diffuse, 8 * i), sh.col[i]))
      return false;
  return true;
}

void drawTriangleWith(const Target& tg, const States& st, const Vertex& a, const Vertex& b, const Vertex& c, bool odd) {
  if (!usable(a) || !usable(b) || !usable(c)) return;
  double area = windingArea(a, b, c);
  if (culled(st, odd ? -area : area)) return;
  Shading sh;
  prepare(st, sh);
  if (!texturePlanes(sh, a, b, c, sh) || !colourPlanes(a, b, c, sh) || !finishFlat(sh)) return;
  Point p[3] = {snap(a), snap(b), snap(c)};
  fillPolygon(tg, sh, p, 3);
}

}  // namespace

void blendOverSpan(uint32_t* dst, const uint32_t* src, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i a = _mm_and_si128(s, alphaMask);
    int transparent = _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero));
    if (transparent == 0xFFFF) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i lo = over16(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = over16(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) dst[i] = overPixel(src[i], dst[i]);
}

void modulateSpan(uint32_t* dst, const uint32_t* src, int n, uint32_t color) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i lo = div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), m));
    __m128i hi = div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), m));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) dst[i] = modulatePixel(src[i], color);
}

void drawTriangle(const Target& tg, const States& st, const Vertex& a, const Vertex& b, const Vertex& c) {
  drawTriangleWith(tg, st, a, b, c, false);
}

void drawQuadStrip(const Target& tg, const States& st, const Vertex* v) {
  for (int i = 0; i < 4; ++i)
    if (!usable(v[i])) return;
  auto sums = [&](auto field) { return double(field(v[0])) + field(v[3]) == double(field(v[1])) + field(v[2]); };
  bool parallelogram = sums([](const Vertex& p) { return p.x; }) && sums([](const Vertex& p) { return p.y; }) &&
                       sums([](const Vertex& p) { return p.u; }) && sums([](const Vertex& p) { return p.v; }) &&
                       v[0].diffuse == v[1].diffuse && v[0].diffuse == v[2].diffuse && v[0].diffuse == v[3].diffuse;
  if (!parallelogram) {
    drawTriangleWith(tg, st, v[0], v[1], v[2], false);
    drawTriangleWith(tg, st, v[1], v[2], v[3], true);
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
    fillPolygon(tg, sh, a, 3);
    fillPolygon(tg, sh, b, 3);
    return;
  }
  Point p[4] = {snap(v[0]), snap(v[1]), snap(v[3]), snap(v[2])};
  fillPolygon(tg, sh, p, 4);
}

}  // namespace platform::d3d::raster
