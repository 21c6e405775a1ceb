#include "platform/d3d8_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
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

int64_t toFixed(double v) { return roundHalfAway(v * FracScale); }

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
// div255 on eight 16-bit lanes: for y = x + 128 below 65536,
// (y + (y >> 8)) >> 8 equals y * 257 >> 16, the high half of one multiply.
inline __m128i div255x8(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// s over d for two pixels widened to 16 bits. The source's alpha lane holds
// the alpha itself, so the alpha channel blends the alpha as the scalar rule does.
inline __m128i over16(__m128i s, __m128i d) {
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  __m128i ia = _mm_xor_si128(a, _mm_set1_epi16(255));
  return div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}
#endif

void constOverSpan(uint32_t* dst, int n, uint32_t c) {
  int i = 0;
#if defined(__SSE2__)
  // The source's share of every channel (the alpha channel blends the alpha
  // itself) and div255's rounding term are the same for every pixel: add
  // them once. s * a + d * (255 - a) + 128 stays below 65536.
  const uint32_t a = c >> 24;
  const __m128i sourceShare =
      _mm_set_epi16(short(a * a + 128), short(channel(c, 16) * a + 128), short(channel(c, 8) * a + 128),
                    short(channel(c, 0) * a + 128), short(a * a + 128), short(channel(c, 16) * a + 128),
                    short(channel(c, 8) * a + 128), short(channel(c, 0) * a + 128));
  const __m128i inverse = _mm_set1_epi16(short(255 - a));
  const __m128i zero = _mm_setzero_si128();
  const __m128i k257 = _mm_set1_epi16(257);
  auto blendHalf = [&](__m128i d) {
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(d, inverse), sourceShare), k257);
  };
  for (; i + 4 <= n; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i out = _mm_packus_epi16(blendHalf(_mm_unpacklo_epi8(d, zero)), blendHalf(_mm_unpackhi_epi8(d, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  for (; i < n; ++i) dst[i] = overPixel(c, dst[i]);
}

#if defined(__SSE2__)
// Four texels, tinted by m (widened to 16 bits) when Tint, over four pixels of the buffer.
template <bool Tint>
inline void overFour(uint32_t* dst, __m128i px, __m128i m) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  __m128i lo = _mm_unpacklo_epi8(px, zero), hi = _mm_unpackhi_epi8(px, zero);
  if (Tint) {
    lo = div255x8(_mm_mullo_epi16(lo, m));
    hi = div255x8(_mm_mullo_epi16(hi, m));
    px = _mm_packus_epi16(lo, hi);
  }
  __m128i a = _mm_and_si128(px, alphaMask);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) return;
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), px);
    return;
  }
  __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  lo = over16(lo, _mm_unpacklo_epi8(d, zero));
  hi = over16(hi, _mm_unpackhi_epi8(d, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(lo, hi));
}
#endif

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
  const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), _mm_setzero_si128());
  for (; i + 4 <= n; i += 4, s += 4 * sStep, t += 4 * tStep) {
    uint32_t t0 = texel(s, t), t1 = texel(s + sStep, t + tStep);
    uint32_t t2 = texel(s + 2 * sStep, t + 2 * tStep), t3 = texel(s + 3 * sStep, t + 3 * tStep);
    overFour<Tint>(dst + i, _mm_set_epi32(int(t3), int(t2), int(t1), int(t0)), m);
  }
#endif
  for (; i < n; ++i, s += sStep, t += tStep) {
    uint32_t px = texel(s, t);
    dst[i] = overPixel(Tint ? modulatePixel(px, color) : px, dst[i]);
  }
}

// The same for a turned quad on a texture of at most 256 x 256: a texel index
// needs only bits 24 to 31 of each coordinate, which wrap exactly in 32 bits,
// so four coordinates step side by side in one register.
template <bool Tint>
void smallTexelsOverSpan(uint32_t* dst, const uint32_t* texels, int widthShift, int64_t mw, int64_t mh, int64_t s,
                         int64_t t, int64_t sStep, int64_t tStep, uint32_t color, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), _mm_setzero_si128());
  auto lanes = [](int64_t v, int64_t step) {
    return _mm_set_epi32(int(uint32_t(v + 3 * step)), int(uint32_t(v + 2 * step)), int(uint32_t(v + step)),
                         int(uint32_t(v)));
  };
  __m128i sv = lanes(s, sStep), tv = lanes(t, tStep);
  const __m128i sStep4 = _mm_set1_epi32(int(uint32_t(4 * sStep))), tStep4 = _mm_set1_epi32(int(uint32_t(4 * tStep)));
  const __m128i mwv = _mm_set1_epi32(int(mw)), mhv = _mm_set1_epi32(int(mh));
  const __m128i shift = _mm_cvtsi32_si128(widthShift);
  alignas(16) uint32_t index[4];
  for (; i + 4 <= n; i += 4) {
    __m128i col = _mm_and_si128(_mm_srli_epi32(sv, FracBits), mwv);
    __m128i row = _mm_and_si128(_mm_srli_epi32(tv, FracBits), mhv);
    _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_or_si128(_mm_sll_epi32(row, shift), col));
    sv = _mm_add_epi32(sv, sStep4);
    tv = _mm_add_epi32(tv, tStep4);
    __m128i px =
        _mm_set_epi32(int(texels[index[3]]), int(texels[index[2]]), int(texels[index[1]]), int(texels[index[0]]));
    overFour<Tint>(dst + i, px, m);
  }
  s += i * sStep, t += i * tStep;
#endif
  for (; i < n; ++i, s += sStep, t += tStep) {
    uint32_t px = texels[(((t >> FracBits) & mh) << widthShift) + ((s >> FracBits) & mw)];
    dst[i] = overPixel(Tint ? modulatePixel(px, color) : px, dst[i]);
  }
}

// Opaque texels of one texture row straight into the buffer, scaled.
void copyTexelRow(uint32_t* dst, const uint32_t* texRow, int64_t mask, int64_t s, int64_t sStep, int n) {
  for (int i = 0; i < n; ++i, s += sStep) dst[i] = texRow[(s >> FracBits) & mask];
}

#if defined(__x86_64__) || defined(__i386__)
#define RASTER_HAS_WIDE 1
// Eight pixels at a time where the processor has AVX2; these functions are
// only called when it does, and give the same bytes as the ones above.
#define WIDE __attribute__((target("avx2")))

WIDE inline __m256i div255Wide(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// s over d for four pixels widened to 16 bits (the alpha lane blends the alpha itself).
WIDE inline __m256i overWide(__m256i s, __m256i d) {
  const __m256i alphaOfPixel = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6,
                                                7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
  __m256i a = _mm256_shuffle_epi8(s, alphaOfPixel);
  __m256i ia = _mm256_xor_si256(a, _mm256_set1_epi16(255));
  return div255Wide(_mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, ia)));
}

// The colour a texel is tinted by, widened to 16 bits per channel.
WIDE inline __m256i widenedColour(uint32_t color) {
  return _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color)), _mm256_setzero_si256());
}

// Eight texels, tinted by m when Tint, over eight pixels d.
template <bool Tint>
WIDE inline __m256i blendEight(__m256i px, __m256i d, __m256i m) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i lo = _mm256_unpacklo_epi8(px, zero), hi = _mm256_unpackhi_epi8(px, zero);
  if (Tint) {
    lo = div255Wide(_mm256_mullo_epi16(lo, m));
    hi = div255Wide(_mm256_mullo_epi16(hi, m));
  }
  lo = overWide(lo, _mm256_unpacklo_epi8(d, zero));
  hi = overWide(hi, _mm256_unpackhi_epi8(d, zero));
  return _mm256_packus_epi16(lo, hi);
}

// The same straight over eight pixels of the buffer, passing by groups that
// are all clear or (untinted) all opaque.
template <bool Tint>
WIDE inline void overEight(uint32_t* dst, __m256i px, __m256i m) {
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  if (_mm256_testz_si256(px, alphaMask)) return;  // all fully transparent, tinted or not
  if (!Tint && _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(px, alphaMask), alphaMask)) == -1) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), px);
    return;
  }
  __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), blendEight<Tint>(px, d, m));
}

// Lanes below `count` (0 to 8), for the last pixels of a span: masked loads
// and stores touch nothing past its end.
WIDE inline __m256i firstLanes(int count) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

template <bool Tint>
WIDE inline void overFewer(uint32_t* dst, __m256i px, __m256i m, int count) {
  const __m256i lanes = firstLanes(count);
  int* out = reinterpret_cast<int*>(dst);
  _mm256_maskstore_epi32(out, lanes, blendEight<Tint>(px, _mm256_maskload_epi32(out, lanes), m));
}

// Texel columns of eight pixels along one texture row: the coordinates step
// in 64-bit lanes (exact for any texture), then the low halves of the column
// numbers are brought together in pixel order.
struct WideColumns {
  __m256i first, second, step, mask;
};
WIDE inline WideColumns wideColumns(int64_t s, int64_t sStep, int64_t mw) {
  __m256i first = _mm256_set_epi64x(s + 3 * sStep, s + 2 * sStep, s + sStep, s);
  return {first, _mm256_add_epi64(first, _mm256_set1_epi64x(4 * sStep)), _mm256_set1_epi64x(8 * sStep),
          _mm256_set1_epi32(static_cast<int>(mw))};
}
WIDE inline __m256i nextColumns(WideColumns& c) {
  __m256 a = _mm256_castsi256_ps(_mm256_srli_epi64(c.first, FracBits));
  __m256 b = _mm256_castsi256_ps(_mm256_srli_epi64(c.second, FracBits));
  __m256i cols = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
                                          _MM_SHUFFLE(3, 1, 2, 0));
  c.first = _mm256_add_epi64(c.first, c.step);
  c.second = _mm256_add_epi64(c.second, c.step);
  return _mm256_and_si256(cols, c.mask);
}

WIDE inline __m256i gather(const uint32_t* texels, __m256i index) {
  return _mm256_i32gather_epi32(reinterpret_cast<const int*>(texels), index, 4);
}

// Eight texels of one row at the given columns. A quad drawn at or above its
// texel size (scaled by at most one texel a pixel) reads its eight texels from
// the eight columns from the first on: one load, moved into place, instead of a gather.
WIDE inline __m256i rowTexels(const uint32_t* texRow, __m256i cols, int lastColumn) {
  const int first = _mm256_cvtsi256_si32(cols);
  const __m256i offset = _mm256_sub_epi32(cols, _mm256_set1_epi32(first));
  const __m256i seven = _mm256_set1_epi32(7);
  if (first <= lastColumn - 7 && _mm256_testc_si256(seven, _mm256_max_epu32(offset, seven)))
    return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(texRow + first)), offset);
  return gather(texRow, cols);
}

template <bool Tint>
WIDE void rowTexelsOverWide(uint32_t* dst, const uint32_t* texRow, int64_t mw, int64_t s, int64_t sStep, uint32_t color,
                            int n) {
  const __m256i m = widenedColour(color);
  WideColumns cols = wideColumns(s, sStep, mw);
  int i = 0;
  for (; i + 8 <= n; i += 8) overEight<Tint>(dst + i, rowTexels(texRow, nextColumns(cols), int(mw)), m);
  // Columns past the end are masked into the texture row, so they may be read.
  if (i < n) overFewer<Tint>(dst + i, rowTexels(texRow, nextColumns(cols), int(mw)), m, n - i);
}

WIDE void copyTexelRowWide(uint32_t* dst, const uint32_t* texRow, int64_t mask, int64_t s, int64_t sStep, int n) {
  WideColumns cols = wideColumns(s, sStep, mask);
  int i = 0;
  for (; i + 8 <= n; i += 8)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), rowTexels(texRow, nextColumns(cols), int(mask)));
  if (i < n)
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), firstLanes(n - i),
                           rowTexels(texRow, nextColumns(cols), int(mask)));
}

// As smallTexelsOverSpan: eight 32-bit coordinates side by side.
template <bool Tint>
WIDE void smallTexelsOverWide(uint32_t* dst, const uint32_t* texels, int widthShift, int64_t mw, int64_t mh, int64_t s,
                              int64_t t, int64_t sStep, int64_t tStep, uint32_t color, int n) {
  const __m256i m = widenedColour(color);
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  auto lanes = [&](int64_t v, int64_t step) WIDE {
    return _mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(v))),
                            _mm256_mullo_epi32(_mm256_set1_epi32(int(uint32_t(step))), lane));
  };
  __m256i sv = lanes(s, sStep), tv = lanes(t, tStep);
  const __m256i sStep8 = _mm256_set1_epi32(int(uint32_t(8 * sStep))),
                tStep8 = _mm256_set1_epi32(int(uint32_t(8 * tStep)));
  const __m256i mwv = _mm256_set1_epi32(int(mw)), mhv = _mm256_set1_epi32(int(mh));
  const __m128i shift = _mm_cvtsi32_si128(widthShift);
  int i = 0;
  for (; i < n; i += 8) {
    __m256i col = _mm256_and_si256(_mm256_srli_epi32(sv, FracBits), mwv);
    __m256i row = _mm256_and_si256(_mm256_srli_epi32(tv, FracBits), mhv);
    __m256i px = gather(texels, _mm256_or_si256(_mm256_sll_epi32(row, shift), col));
    if (i + 8 <= n)
      overEight<Tint>(dst + i, px, m);
    else
      overFewer<Tint>(dst + i, px, m, n - i);
    sv = _mm256_add_epi32(sv, sStep8);
    tv = _mm256_add_epi32(tv, tStep8);
  }
}

WIDE void blendOverWide(uint32_t* dst, const uint32_t* src, int n) {
  const __m256i none = _mm256_setzero_si256();
  int i = 0;
  for (; i + 8 <= n; i += 8)
    overEight<false>(dst + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), none);
  if (i < n)
    overFewer<false>(dst + i, _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), firstLanes(n - i)), none,
                     n - i);
}

// As constOverSpan: the source's share and the rounding term added once.
WIDE void constOverWide(uint32_t* dst, int n, uint32_t c) {
  const uint32_t a = c >> 24;
  const __m256i sourceShare =
      _mm256_add_epi16(_mm256_mullo_epi16(widenedColour(c), _mm256_set1_epi16(short(a))), _mm256_set1_epi16(128));
  const __m256i inverse = _mm256_set1_epi16(short(255 - a)), k257 = _mm256_set1_epi16(257);
  const __m256i zero = _mm256_setzero_si256();
  auto blend = [&](__m256i d) WIDE {
    __m256i lo = _mm256_mulhi_epu16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), inverse), sourceShare), k257);
    __m256i hi = _mm256_mulhi_epu16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), inverse), sourceShare), k257);
    return _mm256_packus_epi16(lo, hi);
  };
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i* out = reinterpret_cast<__m256i*>(dst + i);
    _mm256_storeu_si256(out, blend(_mm256_loadu_si256(out)));
  }
  if (i < n) {
    int* out = reinterpret_cast<int*>(dst + i);
    const __m256i lanes = firstLanes(n - i);
    _mm256_maskstore_epi32(out, lanes, blend(_mm256_maskload_epi32(out, lanes)));
  }
}
#endif

bool wideSupported() {
#if defined(RASTER_HAS_WIDE)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}
bool& wideOn() {
  static bool on = wideSupported();
  return on;
}

// Each kernel goes to its eight-pixel form when that is on.
template <bool Tint>
void rowTexelsOver(uint32_t* dst, const uint32_t* texRow, int64_t mw, int64_t s, int64_t sStep, uint32_t color, int n) {
#if defined(RASTER_HAS_WIDE)
  if (wideOn()) return rowTexelsOverWide<Tint>(dst, texRow, mw, s, sStep, color, n);
#endif
  texelsOverSpan<true, Tint>(dst, texRow, 0, mw, 0, s, 0, sStep, 0, color, n);
}

template <bool Tint>
void smallTexelsOver(uint32_t* dst, const uint32_t* texels, int widthShift, int64_t mw, int64_t mh, int64_t s,
                     int64_t t, int64_t sStep, int64_t tStep, uint32_t color, int n) {
#if defined(RASTER_HAS_WIDE)
  if (wideOn()) return smallTexelsOverWide<Tint>(dst, texels, widthShift, mw, mh, s, t, sStep, tStep, color, n);
#endif
  smallTexelsOverSpan<Tint>(dst, texels, widthShift, mw, mh, s, t, sStep, tStep, color, n);
}

void copyTexels(uint32_t* dst, const uint32_t* texRow, int64_t mask, int64_t s, int64_t sStep, int n) {
#if defined(RASTER_HAS_WIDE)
  if (wideOn()) return copyTexelRowWide(dst, texRow, mask, s, sStep, n);
#endif
  copyTexelRow(dst, texRow, mask, s, sStep, n);
}

void constOver(uint32_t* dst, int n, uint32_t c) {
#if defined(RASTER_HAS_WIDE)
  if (wideOn()) return constOverWide(dst, n, c);
#endif
  constOverSpan(dst, n, c);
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

// How a polygon's spans are drawn, decided once per polygon.
enum class SpanKind { ConstFill, ConstOver, ConstGeneric, CopyRow, RowOver, SmallTurnedOver, TurnedOver, General };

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
  if (sh.multiplier != 0xFFFFFFFFu)
    rowTexelsOver<true>(dst + from, texRow, mw, s + from * sh.sA, sh.sA, sh.multiplier, to - from);
  else
    rowTexelsOver<false>(dst + from, texRow, mw, s + from * sh.sA, sh.sA, sh.multiplier, to - from);
}

// Texels of a turned quad over the buffer.
[[gnu::noinline]] void turnedOverSpan(const Shading& sh, bool small, uint32_t* dst, int y, int x, int n) {
  const int64_t s = sh.sC + sh.sA * x + sh.sB * y, t = sh.tC + sh.tA * x + sh.tB * y;
  const int64_t mw = sh.tw - 1, mh = sh.th - 1;
  const bool tint = sh.multiplier != 0xFFFFFFFFu;
  if (small) {
    int widthShift = __builtin_ctz(static_cast<unsigned>(sh.tw));
    if (tint)
      smallTexelsOver<true>(dst, sh.texels, widthShift, mw, mh, s, t, sh.sA, sh.tA, sh.multiplier, n);
    else
      smallTexelsOver<false>(dst, sh.texels, widthShift, mw, mh, s, t, sh.sA, sh.tA, sh.multiplier, n);
  } else if (tint) {
    texelsOverSpan<false, true>(dst, sh.texels, sh.tw, mw, mh, s, t, sh.sA, sh.tA, sh.multiplier, n);
  } else {
    texelsOverSpan<false, false>(dst, sh.texels, sh.tw, mw, mh, s, t, sh.sA, sh.tA, sh.multiplier, n);
  }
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

struct Point {
  int64_t x, y;  // 1/256 pixel
};

// Pixels of an axis-aligned rectangle inside the target, half-open.
struct Rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A convex polygon of 3 or 4 snapped points, either winding, with how its
// spans are drawn and, for a rectangle, its pixels: worked out once, drawn in every band.
struct Command {
  Shading sh;
  Point p[4];
  int n;
  SpanKind kind;
  bool isRect;
  Rect rect;
};

// Pixels a kept draw may touch (inclusive, a little generous), and those it
// surely replaces whatever lies beneath (half-open, empty for most draws).
struct Extent {
  int64_t top, bottom, left, right;
  int opaqueLeft = 0, opaqueTop = 0, opaqueRight = 0, opaqueBottom = 0;
};

void drawPolygon(const Target& tg, const Shading& sh, const Point* points, int n);
// The same for a polygon already known to be the rectangle `rect` or (null) not one.
void drawShape(const Target& tg, const Shading& sh, SpanKind kind, const Point* points, int n, const Rect* rect);
bool rectangle(const Point* p, int n, const Target& tg, int& x0, int& y0, int& x1, int& y1);

void fillPolygon(const Target& tg, const Shading& sh, const Point* points, int n);

}  // namespace

struct Recording::Impl {
  std::vector<Command> commands;
  std::vector<Extent> extents;
  std::vector<uint8_t> hidden, covered;  // per draw of a band; per 8 x 8 cell of a band
};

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

namespace {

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
  int col[2], cols[2], row[2], rows[2];
  int colParts = wrappedStretches(std::min(sFirst, sLast), std::max(sFirst, sLast) - std::min(sFirst, sLast) + 1, sh.tw,
                                  sh.pow2w, col, cols);
  int rowParts = wrappedStretches(std::min(tFirst, tLast), std::max(tFirst, tLast) - std::min(tFirst, tLast) + 1, sh.th,
                                  sh.pow2h, row, rows);
  for (int i = 0; i < colParts; ++i)
    for (int j = 0; j < rowParts; ++j)
      if (!sh.tex->opaqueRect(col[i], row[j], cols[i], rows[j])) return false;
  return true;
}

void fillPolygon(const Target& tg, const Shading& sh, const Point* points, int n) {
  if (!tg.recording) {
    drawPolygon(tg, sh, points, n);
    return;
  }
  Command c{sh, {}, n, SpanKind::General, false, {}};
  int64_t minY = points[0].y, maxY = points[0].y, minX = points[0].x, maxX = points[0].x;
  for (int i = 0; i < n; ++i) {
    c.p[i] = points[i];
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
    minX = std::min(minX, points[i].x);
    maxX = std::max(maxX, points[i].x);
  }
  Extent e{floorDiv(minY, 256), floorDiv(maxY, 256) + 1, std::max<int64_t>(0, floorDiv(minX, 256)),
           std::min<int64_t>(tg.width - 1, floorDiv(maxX, 256) + 1)};
  Rect& r = c.rect;
  c.isRect = rectangle(points, n, tg, r.x0, r.y0, r.x1, r.y1);
  if (c.isRect && replacesBeneath(sh, r.x0, r.y0, r.x1, r.y1)) {
    e.opaqueLeft = r.x0, e.opaqueTop = r.y0, e.opaqueRight = r.x1, e.opaqueBottom = r.y1;
    // Every texel it shows is opaque: over is then a plain copy.
    if (c.sh.mode == BlendMode::Over) c.sh.mode = BlendMode::Copy;
  }
  c.kind = spanKind(c.sh);
  tg.recording->impl->commands.push_back(c);
  tg.recording->impl->extents.push_back(e);
}

void drawPolygon(const Target& tg, const Shading& sh, const Point* points, int n) {
  Rect r;
  const bool isRect = rectangle(points, n, tg, r.x0, r.y0, r.x1, r.y1);
  drawShape(tg, sh, spanKind(sh), points, n, isRect ? &r : nullptr);
}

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

bool usable(const Vertex& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) < GuardBand && std::fabs(v.y) < GuardBand &&
         std::isfinite(v.u) && std::isfinite(v.v);
}

Point snap(const Vertex& v) { return {roundHalfAway(v.x * SubPixel), roundHalfAway(v.y * SubPixel)}; }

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
#if defined(RASTER_HAS_WIDE)
  if (wideOn()) return blendOverWide(dst, src, n);
#endif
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

bool wideKernelsSupported() { return wideSupported(); }
void setWideKernels(bool on) { wideOn() = on && wideSupported(); }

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
