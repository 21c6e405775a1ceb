// Span kernels: the pixel loops, four pixels at a time with SSE2, eight with
// AVX2 and sixteen with AVX-512 where the processor has them; every form
// gives the same bytes.
#include "platform/d3d8_raster_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
// GCC 12 takes the header's deliberately undefined AVX-512 registers for
// uninitialised ones where its functions are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif

namespace platform::d3d::raster {

namespace detail {

namespace {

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

// Whether n pixels from coordinates (s, t) on read one copy of the texture:
// no column or row wraps between the first and the last.
inline bool inOneCopy(int64_t s, int64_t t, int64_t sStep, int64_t tStep, int n, int64_t mw, int64_t mh) {
  const int64_t sEnd = s + (n - 1) * sStep, tEnd = t + (n - 1) * tStep;
  return ((((s >> FracBits) ^ (sEnd >> FracBits)) & ~mw) | (((t >> FracBits) ^ (tEnd >> FracBits)) & ~mh)) == 0;
}

// The same for a turned quad on a texture of at most 256 x 256: a texel index
// needs only bits 24 to 31 of each coordinate, which wrap exactly in 32 bits,
// so four coordinates step side by side in one register.
template <bool Tint>
void smallTexelRowsOverSpan(const SmallTurnedRows& r) {
  const uint32_t* texels = r.texels;
  const int64_t sStep = r.sStep, tStep = r.tStep, mw = r.mw, mh = r.mh;
  const int widthShift = r.widthShift;
#if defined(__SSE2__)
  const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(r.color)), _mm_setzero_si128());
  auto lanes = [](int64_t step) {
    return _mm_set_epi32(int(uint32_t(3 * step)), int(uint32_t(2 * step)), int(uint32_t(step)), 0);
  };
  const __m128i sLanes = lanes(sStep), tLanes = lanes(tStep);
  const __m128i sStep4 = _mm_set1_epi32(int(uint32_t(4 * sStep))), tStep4 = _mm_set1_epi32(int(uint32_t(4 * tStep)));
  const __m128i mwv = _mm_set1_epi32(int(mw)), mhv = _mm_set1_epi32(int(mh));
  const __m128i shift = _mm_cvtsi32_si128(widthShift);
  alignas(16) uint32_t index[4];
#endif
  uint32_t* row = r.row;
  int64_t sRow = r.s, tRow = r.t;
  for (int k = 0; k < r.count; ++k, row += r.stride, sRow += r.sRowStep, tRow += r.tRowStep) {
    const int lo = r.spans[k].lo, n = r.spans[k].hi - lo + 1;
    uint32_t* dst = row + lo;
    int64_t s = sRow + sStep * lo, t = tRow + tStep * lo;
    int i = 0;
#if defined(__SSE2__)
    __m128i sv = _mm_add_epi32(_mm_set1_epi32(int(uint32_t(s))), sLanes);
    __m128i tv = _mm_add_epi32(_mm_set1_epi32(int(uint32_t(t))), tLanes);
    for (; i + 4 <= n; i += 4) {
      __m128i col = _mm_and_si128(_mm_srli_epi32(sv, FracBits), mwv);
      __m128i rowIndex = _mm_and_si128(_mm_srli_epi32(tv, FracBits), mhv);
      _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_or_si128(_mm_sll_epi32(rowIndex, shift), col));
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
      dst[i] = overPixel(Tint ? modulatePixel(px, r.color) : px, dst[i]);
    }
  }
}

// Opaque texels of one texture row straight into the buffer, scaled.
void copyTexelRow(uint32_t* dst, const uint32_t* texRow, int64_t mask, int64_t s, int64_t sStep, int n) {
  for (int i = 0; i < n; ++i, s += sStep) dst[i] = texRow[(s >> FracBits) & mask];
}

// The rows of a stepped draw, each wrapped by a subtraction.
template <typename Row>
[[gnu::always_inline]] inline void eachSteppedRow(const SteppedRows& r, const SteppedColumns& sc, bool over,
                                                  const Row& drawRow) {
  const int groups = (r.n + 7) >> 3;
  const DeviceTexture& tex = *r.tex;
  const uint32_t* texels = tex.pixels();
  const size_t tw = static_cast<size_t>(tex.width());
  // Read once: for the compiler the buffer's stores could change them.
  const int rows = r.rows, stride = r.stride, c0 = r.c0, c1 = r.c1;
  const int64_t tStep = r.tStep, height = r.height;
  const bool trim = over && r.trim;
  const int32_t* firstPixel = sc.firstPixel.data();
  const DeviceTexture::VisibleRows visible = tex.visibleRows();
  int64_t t = r.t;
  uint32_t* row = r.dst;
  for (int y = 0; y < rows; ++y, row += stride) {
    const int texRow = static_cast<int>(t >> FracBits);
    t += tStep;
    if (t >= height) t -= height;
    int g0 = 0, g1 = groups - 1;
    if (trim) {
      // Inside the texture: t is wrapped, c0..c1 are columns the draw reads.
      int from = c0, to = c1;
      if (!visible.columns(texRow, from, to)) continue;
      g0 = firstPixel[from - c0] >> 3;
      g1 = (firstPixel[to + 1 - c0] - 1) >> 3;
    }
    drawRow(row, texels + static_cast<size_t>(texRow) * tw, g0, g1);
  }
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

// How a turned quad's colour tints its texels: not at all, only the alpha
// (red, green and blue of 255 leave a channel as it is: div255(c * 255) is c),
// or every channel.
enum TintKind { Untinted, AlphaTint, FullTint };

// Eight texels, tinted as Tint says, over eight pixels d, with red and blue,
// alpha and green side by side in 16-bit lanes, so that one shuffle spreads
// the alpha over all four channels (unpacking and packing took seven). rb and ag
// hold the colour's multipliers in the same places.
template <int Tint>
WIDE inline __m256i blendPairsWide(__m256i px, __m256i d, __m256i rbTint, __m256i agTint) {
  const __m256i low = _mm256_set1_epi32(0x00FF00FF);
  const __m256i alphaBoth = _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15, 2, 3, 2, 3, 6, 7,
                                             6, 7, 10, 11, 10, 11, 14, 15, 14, 15);
  __m256i rb = _mm256_and_si256(px, low), ag = _mm256_srli_epi16(px, 8);
  if (Tint == FullTint) rb = div255Wide(_mm256_mullo_epi16(rb, rbTint));
  if (Tint != Untinted) ag = div255Wide(_mm256_mullo_epi16(ag, agTint));
  const __m256i a = _mm256_shuffle_epi8(ag, alphaBoth);
  const __m256i ia = _mm256_xor_si256(a, _mm256_set1_epi16(255));
  rb = div255Wide(_mm256_add_epi16(_mm256_mullo_epi16(rb, a), _mm256_mullo_epi16(_mm256_and_si256(d, low), ia)));
  ag = div255Wide(_mm256_add_epi16(_mm256_mullo_epi16(ag, a), _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), ia)));
  return _mm256_or_si256(rb, _mm256_slli_epi16(ag, 8));
}

// Eight texels, tinted by m when Tint, over eight pixels d.
template <bool Tint>
WIDE inline __m256i blendEight(__m256i px, __m256i d, __m256i m) {
  if (!Tint) return blendPairsWide<Untinted>(px, d, m, m);
  const __m256i zero = _mm256_setzero_si256();
  __m256i lo = _mm256_unpacklo_epi8(px, zero), hi = _mm256_unpackhi_epi8(px, zero);
  lo = div255Wide(_mm256_mullo_epi16(lo, m));
  hi = div255Wide(_mm256_mullo_epi16(hi, m));
  lo = overWide(lo, _mm256_unpacklo_epi8(d, zero));
  hi = overWide(hi, _mm256_unpackhi_epi8(d, zero));
  return _mm256_packus_epi16(lo, hi);
}

// The same straight over eight pixels of the buffer, passing by groups that
// are all clear or (untinted) all opaque.
template <bool Tint>
WIDE inline void overEight(uint32_t* dst, __m256i px, __m256i m) {
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  if (_mm256_testz_si256(px, alphaMask)) return;     // all fully transparent, tinted or not
  if (!Tint && _mm256_testc_si256(px, alphaMask)) {  // every alpha bit set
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
// numbers are brought together in pixel order, wrapped by the mask and kept
// at most `last` (lanes past a span's end may lie beyond the texture).
struct WideColumns {
  __m256i first, second, step, mask, last;
};
WIDE inline WideColumns wideColumns(int64_t s, int64_t sStep, int64_t mw, int last) {
  __m256i first = _mm256_set_epi64x(s + 3 * sStep, s + 2 * sStep, s + sStep, s);
  return {first, _mm256_add_epi64(first, _mm256_set1_epi64x(4 * sStep)), _mm256_set1_epi64x(8 * sStep),
          _mm256_set1_epi32(static_cast<int>(mw)), _mm256_set1_epi32(last)};
}
WIDE inline __m256i nextColumns(WideColumns& c) {
  __m256 a = _mm256_castsi256_ps(_mm256_srli_epi64(c.first, FracBits));
  __m256 b = _mm256_castsi256_ps(_mm256_srli_epi64(c.second, FracBits));
  __m256i cols = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
                                          _MM_SHUFFLE(3, 1, 2, 0));
  c.first = _mm256_add_epi64(c.first, c.step);
  c.second = _mm256_add_epi64(c.second, c.step);
  return _mm256_min_epu32(_mm256_and_si256(cols, c.mask), c.last);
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
WIDE void rowTexelsOverWide(uint32_t* dst, const uint32_t* texRow, int64_t mw, int last, int64_t s, int64_t sStep,
                            uint32_t color, int n) {
  const __m256i m = widenedColour(color);
  WideColumns cols = wideColumns(s, sStep, mw, last);
  int i = 0;
  for (; i + 8 <= n; i += 8) overEight<Tint>(dst + i, rowTexels(texRow, nextColumns(cols), last), m);
  // Columns past the end are kept inside the texture row, so they may be read.
  if (i < n) overFewer<Tint>(dst + i, rowTexels(texRow, nextColumns(cols), last), m, n - i);
}

WIDE void copyTexelRowWide(uint32_t* dst, const uint32_t* texRow, int64_t mask, int last, int64_t s, int64_t sStep,
                           int n) {
  WideColumns cols = wideColumns(s, sStep, mask, last);
  int i = 0;
  for (; i + 8 <= n; i += 8)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), rowTexels(texRow, nextColumns(cols), last));
  if (i < n)
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), firstLanes(n - i),
                           rowTexels(texRow, nextColumns(cols), last));
}

// A turned quad on any texture: both coordinates step in 64-bit lanes, so a
// texel index is exact however large the texture.
template <bool Tint>
WIDE void turnedTexelsOverWide(uint32_t* dst, const uint32_t* texels, int tw, int64_t mw, int64_t mh, int lastColumn,
                               int lastRow, int64_t s, int64_t t, int64_t sStep, int64_t tStep, uint32_t color, int n) {
  const __m256i m = widenedColour(color);
  WideColumns cols = wideColumns(s, sStep, mw, lastColumn), rows = wideColumns(t, tStep, mh, lastRow);
  const __m256i width = _mm256_set1_epi32(tw);
  for (int i = 0; i < n; i += 8) {
    __m256i col = nextColumns(cols), row = nextColumns(rows);
    __m256i px = gather(texels, _mm256_add_epi32(_mm256_mullo_epi32(row, width), col));
    if (i + 8 <= n)
      overEight<Tint>(dst + i, px, m);
    else
      overFewer<Tint>(dst + i, px, m, n - i);
  }
}

// Texels side by side over as many pixels of the buffer, tinted when Tint: an unscaled row.
template <bool Tint>
[[gnu::always_inline]] WIDE inline void texelsStraightRow(uint32_t* dst, const uint32_t* src, uint32_t color, int n) {
  const __m256i m = widenedColour(color);
  int i = 0;
  for (; i + 8 <= n; i += 8) overEight<Tint>(dst + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), m);
  if (i < n)
    overFewer<Tint>(dst + i, _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), firstLanes(n - i)), m, n - i);
}

template <bool Tint>
WIDE void texelsStraightOverWide(uint32_t* dst, const uint32_t* src, uint32_t color, int n) {
  texelsStraightRow<Tint>(dst, src, color, n);
}

// Rows of an unscaled draw over the buffer, each from its first texel with alpha to its last.
template <typename Row>
[[gnu::always_inline]] inline void eachStraightRow(uint32_t* dst, int stride, const DeviceTexture& tex, int texRow,
                                                   int c0, int n, int rows, const Row& drawRow) {
  const int tw = tex.width();
  const uint32_t* src = tex.pixels() + static_cast<size_t>(texRow) * tw;
  const DeviceTexture::VisibleRows visible = tex.visibleRows();
  // Unscaled draws lie inside their texture.
  for (int y = 0; y < rows; ++y, dst += stride, src += tw) {
    int from = c0, to = c0 + n - 1;
    if (!visible.columns(texRow + y, from, to)) continue;
    drawRow(dst + (from - c0), src + from, to - from + 1);
  }
}

template <bool Tint>
WIDE void straightRowsOverWide(uint32_t* dst, int stride, const DeviceTexture& tex, int texRow, int c0, int n, int rows,
                               uint32_t color) {
  eachStraightRow(dst, stride, tex, texRow, c0, n, rows,
                  [&](uint32_t* out, const uint32_t* src, int k) WIDE { texelsStraightRow<Tint>(out, src, color, k); });
}

// A stepped draw's row: eight texels a group, by one load moved into place
// where the group's columns lie close together, else gathered. Tint is a
// TintKind: tinted groups over the buffer blend with red and blue, alpha and
// green side by side, as a turned quad's do. Near: every group is one load
// (no base is -1).
template <bool Over, int Tint, bool Near>
[[gnu::always_inline]] WIDE inline void steppedTexelsWide(uint32_t* dst, const uint32_t* texRow, const int32_t* lanes,
                                                          const int32_t* base, int n, int g0, int g1, __m256i m,
                                                          __m256i rbTint, __m256i agTint) {
  constexpr bool Tinted = Tint != Untinted;
  auto fetch = [&](int g) WIDE {
    const __m256i lane = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes + g * 8));
    const int first = base[g];
    return Near || first >= 0
               ? _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(texRow + first)), lane)
               : gather(texRow, lane);
  };
  auto tinted = [&](__m256i px) WIDE {
    if (!Tinted) return px;
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(div255Wide(_mm256_mullo_epi16(_mm256_unpacklo_epi8(px, zero), m)),
                               div255Wide(_mm256_mullo_epi16(_mm256_unpackhi_epi8(px, zero), m)));
  };
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  // Eight pixels over the buffer: a clear group leaves it as it is.
  auto over = [&](uint32_t* out, __m256i px) WIDE {
    if (!Tinted) return overEight<false>(out, px, m);
    if (_mm256_testz_si256(px, alphaMask)) return;
    __m256i* at = reinterpret_cast<__m256i*>(out);
    _mm256_storeu_si256(at, blendPairsWide<Tint>(px, _mm256_loadu_si256(at), rbTint, agTint));
  };
  const int full = std::min(g1 + 1, n >> 3);
  int g = g0;
  for (; g < full; ++g) {
    uint32_t* out = dst + g * 8;
    if (Over)
      over(out, fetch(g));
    else
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), tinted(fetch(g)));
  }
  if (g > g1) return;
  // The last group, short of eight pixels.
  uint32_t* out = dst + g * 8;
  const int count = n - g * 8;
  if (Over && !Tinted) {
    overFewer<false>(out, fetch(g), m, count);
  } else if (Over) {
    const __m256i px = fetch(g), inRow = firstLanes(count);
    int* at = reinterpret_cast<int*>(out);
    if (!_mm256_testz_si256(_mm256_and_si256(px, inRow), alphaMask))
      _mm256_maskstore_epi32(at, inRow, blendPairsWide<Tint>(px, _mm256_maskload_epi32(at, inRow), rbTint, agTint));
  } else {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out), firstLanes(count), tinted(fetch(g)));
  }
}

template <bool Over, int Tint, bool Near>
WIDE void steppedRowsWideOf(const SteppedRows& r, const SteppedColumns& sc) {
  const int32_t *lanes = sc.lanes.data(), *base = sc.base.data();
  const __m256i m = widenedColour(r.color);
  const __m256i rbTint = _mm256_set1_epi32(static_cast<int>(r.color & 0x00FF00FFu)),
                agTint = _mm256_set1_epi32(static_cast<int>((r.color >> 8) & 0x00FF00FFu));
  const int n = r.n;
  eachSteppedRow(r, sc, Over, [&](uint32_t* dst, const uint32_t* texRow, int g0, int g1) WIDE {
    steppedTexelsWide<Over, Tint, Near>(dst, texRow, lanes, base, n, g0, g1, m, rbTint, agTint);
  });
}

template <bool Over, int Tint>
WIDE void steppedRowsWide(const SteppedRows& r, const SteppedColumns& sc) {
  const int groups = (r.n + 7) >> 3;
  if (std::all_of(sc.base.data(), sc.base.data() + groups, [](int32_t b) { return b >= 0; }))
    return steppedRowsWideOf<Over, Tint, true>(r, sc);
  steppedRowsWideOf<Over, Tint, false>(r, sc);
}

// b where a lane's sign bit is set, else a.
WIDE inline __m256i pickBySign(__m256i a, __m256i b, __m256i sign) {
  return _mm256_castps_si256(
      _mm256_blendv_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _mm256_castsi256_ps(sign)));
}

// The texels of a magnified group of eight pixels from a window of Below + 1
// texture rows of eight texels from `at` on: `idx` holds each pixel's row in
// the window times 8 plus its column; a row is picked by a bit of it moved
// to the sign.
template <int Below>
WIDE inline __m256i windowTexelsWide(const uint32_t* at, size_t tw, __m256i idx) {
  auto rowAt = [&](int k) WIDE {
    return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + k * tw)), idx);
  };
  __m256i px = pickBySign(rowAt(0), rowAt(1), _mm256_slli_epi32(idx, 28));
  if constexpr (Below == 2) px = pickBySign(px, rowAt(2), _mm256_slli_epi32(idx, 27));
  return px;
}

// As smallTexelRowsOverSpan: eight 32-bit coordinates side by side. Below is
// 1 or 2 where the run is magnified and a group's texels lie in that many
// rows below its first: a row whose texels all lie in one copy of the
// texture then takes every group's texels from one window, found without a check.
template <int Tint, int Below>
WIDE void smallTexelRowsWide(const SmallTurnedRows& r) {
  constexpr bool Tinted = Tint != Untinted;
  const uint32_t* texels = r.texels;
  const int64_t sStep = r.sStep, tStep = r.tStep, mw = r.mw, mh = r.mh;
  const int widthShift = r.widthShift;
  const __m256i m = widenedColour(r.color);
  const __m256i rbTint = _mm256_set1_epi32(static_cast<int>(r.color & 0x00FF00FFu)),
                agTint = _mm256_set1_epi32(static_cast<int>((r.color >> 8) & 0x00FF00FFu));
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i sLanes = _mm256_mullo_epi32(_mm256_set1_epi32(int(uint32_t(sStep))), lane);
  const __m256i tLanes = _mm256_mullo_epi32(_mm256_set1_epi32(int(uint32_t(tStep))), lane);
  const __m256i sStep8 = _mm256_set1_epi32(int(uint32_t(8 * sStep))),
                tStep8 = _mm256_set1_epi32(int(uint32_t(8 * tStep)));
  const __m256i mwv = _mm256_set1_epi32(int(mw)), mhv = _mm256_set1_epi32(int(mh));
  const __m256i rowsBy8 = _mm256_set1_epi32(int(mh << 3));
  const __m128i shift = _mm_cvtsi32_si128(widthShift);
  // Magnified, a group's eight texels lie in at most three neighbouring rows
  // (two when a row's step is small) and eight neighbouring columns: a load
  // per row moved into place and picked by row serve it, cheaper than a
  // gather. The group's smallest column and row lie at its first or its last
  // pixel, by the steps' signs.
  const int64_t texel = int64_t(1) << FracBits;
  const bool near = mw >= 7 && std::abs(sStep) * 7 < 7 * texel && std::abs(tStep) * 7 < 2 * texel;
  const bool threeRows = std::abs(tStep) * 7 >= texel;
  const int64_t sLow = sStep < 0 ? 7 * sStep : 0, tLow = tStep < 0 ? 7 * tStep : 0;
  const int lastLoad = static_cast<int>(mw) - 7, lastRow = static_cast<int>(mh);
  // A window's top row, kept so that its rows lie inside the texture.
  const int lastTop = lastRow - Below;
  const size_t tw = size_t(1) << widthShift;
  const __m256i one = _mm256_set1_epi32(1), seven = _mm256_set1_epi32(7);
  const __m256i rowsBelow = _mm256_set1_epi32(threeRows ? 2 : 1);
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  uint32_t* row = r.row;
  int64_t sRow = r.s, tRow = r.t;
  for (int k = 0; k < r.count; ++k, row += r.stride, sRow += r.sRowStep, tRow += r.tRowStep) {
    const int lo = r.spans[k].lo, n = r.spans[k].hi - lo + 1;
    uint32_t* dst = row + lo;
    int64_t s = sRow + sStep * lo, t = tRow + tStep * lo;
    if (Below > 0 && n > 0 && inOneCopy(s, t, sStep, tStep, n, mw, mh)) {
      // The coordinates from this copy of the texture on, so that a lane's
      // column and row need no wrapping.
      s -= ((s >> FracBits) & ~mw) << FracBits;
      t -= ((t >> FracBits) & ~mh) << FracBits;
      __m256i sv = _mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(s))), sLanes);
      __m256i tv = _mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(t))), tLanes);
      // The window from the smallest column and row of the first `count`
      // lanes. The lanes come by value: a vector captured by reference stays in memory.
      auto group = [&](__m256i sv, __m256i tv, int count) WIDE {
        const int64_t sOff = (sStep < 0 ? count - 1 : 0) * sStep, tOff = (tStep < 0 ? count - 1 : 0) * tStep;
        const int c0 = std::min(static_cast<int>((s + sOff) >> FracBits), lastLoad);
        const int r0 = std::min(static_cast<int>((t + tOff) >> FracBits), lastTop);
        const __m256i at = _mm256_add_epi32(_mm256_srli_epi32(sv, FracBits),
                                            _mm256_and_si256(_mm256_srli_epi32(tv, FracBits - 3), rowsBy8));
        return windowTexelsWide<Below>(texels + (static_cast<size_t>(r0) << widthShift) + c0, tw,
                                       _mm256_sub_epi32(at, _mm256_set1_epi32(r0 * 8 + c0)));
      };
      int i = 0;
      // Every whole group blended, clear or not: clear and opaque groups come
      // in long stretches whose ends a test would mispredict, dearer than the blend.
      for (; i + 8 <= n; i += 8, s += 8 * sStep, t += 8 * tStep) {
        __m256i* out = reinterpret_cast<__m256i*>(dst + i);
        _mm256_storeu_si256(out, blendPairsWide<Tint>(group(sv, tv, 8), _mm256_loadu_si256(out), rbTint, agTint));
        sv = _mm256_add_epi32(sv, sStep8);
        tv = _mm256_add_epi32(tv, tStep8);
      }
      if (i < n) {
        const __m256i px = group(sv, tv, n - i), lanes = firstLanes(n - i);
        int* out = reinterpret_cast<int*>(dst + i);
        if (!_mm256_testz_si256(_mm256_and_si256(px, lanes), alphaMask))
          _mm256_maskstore_epi32(out, lanes,
                                 blendPairsWide<Tint>(px, _mm256_maskload_epi32(out, lanes), rbTint, agTint));
      }
      continue;
    }
    __m256i sv = _mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(s))), sLanes);
    __m256i tv = _mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(t))), tLanes);
    for (int i = 0; i < n; i += 8, s += 8 * sStep, t += 8 * tStep) {
      const __m256i col = _mm256_and_si256(_mm256_srli_epi32(sv, FracBits), mwv);
      const __m256i rowIndex = _mm256_and_si256(_mm256_srli_epi32(tv, FracBits), mhv);
      sv = _mm256_add_epi32(sv, sStep8);
      tv = _mm256_add_epi32(tv, tStep8);
      __m256i px;
      bool loaded = false;
      if (near) {
        const int c0 = std::min(static_cast<int>(((s + sLow) >> FracBits) & mw), lastLoad);
        const int r0 = static_cast<int>(((t + tLow) >> FracBits) & mh);
        const __m256i dc = _mm256_sub_epi32(col, _mm256_set1_epi32(c0)),
                      dr = _mm256_sub_epi32(rowIndex, _mm256_set1_epi32(r0));
        // Wrapping inside the group makes an offset negative, so too large unsigned.
        if (_mm256_testc_si256(seven, _mm256_max_epu32(dc, seven)) &&
            _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_max_epu32(dr, rowsBelow), rowsBelow)) == -1) {
          // Rows past the last are never picked; the last one is read instead.
          const uint32_t* at = texels + (static_cast<size_t>(r0) << widthShift) + c0;
          const uint32_t* below = r0 < lastRow ? at + tw : at;
          px = _mm256_blendv_epi8(
              _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), dc),
              _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(below)), dc),
              _mm256_cmpeq_epi32(dr, one));
          if (threeRows) {
            const uint32_t* third = r0 + 1 < lastRow ? below + tw : below;
            px = _mm256_blendv_epi8(
                px, _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(third)), dc),
                _mm256_cmpeq_epi32(dr, rowsBelow));
          }
          loaded = true;
        }
      }
      if (!loaded) px = gather(texels, _mm256_or_si256(_mm256_sll_epi32(rowIndex, shift), col));
      if (i + 8 <= n)
        overEight<Tinted>(dst + i, px, m);
      else
        overFewer<Tinted>(dst + i, px, m, n - i);
    }
  }
}

template <int Tint>
WIDE void smallTexelRowsOverWide(const SmallTurnedRows& r) {
  const int64_t texel = int64_t(1) << FracBits;
  const int64_t sStep = std::abs(r.sStep), tStep = std::abs(r.tStep);
  // A window needs its rows inside the texture.
  const int below = tStep * 7 >= texel ? 2 : 1;
  if (r.mw >= 7 && sStep < texel && tStep * 7 < 2 * texel && r.mh >= below)
    return below == 2 ? smallTexelRowsWide<Tint, 2>(r) : smallTexelRowsWide<Tint, 1>(r);
  smallTexelRowsWide<Tint, 0>(r);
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

// Rows of texels tinted by `color` into the buffer, with no call for each row.
WIDE void modulateRowsWide(uint32_t* dst, int stride, const uint32_t* src, int srcStride, int n, int rows,
                           uint32_t color) {
  const __m256i m = widenedColour(color), zero = _mm256_setzero_si256();
  auto tinted = [&](__m256i px) WIDE {
    return _mm256_packus_epi16(div255Wide(_mm256_mullo_epi16(_mm256_unpacklo_epi8(px, zero), m)),
                               div255Wide(_mm256_mullo_epi16(_mm256_unpackhi_epi8(px, zero), m)));
  };
  const int whole = n & ~7;
  const __m256i tail = firstLanes(n - whole);
  for (int y = 0; y < rows; ++y, dst += stride, src += srcStride) {
    for (int i = 0; i < whole; i += 8)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                          tinted(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i))));
    if (whole < n)
      _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + whole), tail,
                             tinted(_mm256_maskload_epi32(reinterpret_cast<const int*>(src + whole), tail)));
  }
}

// Rows of texels copied as they are, with no call for each row.
WIDE void copyRowsWide(uint32_t* dst, int stride, const uint32_t* src, int srcStride, int n, int rows) {
  const int whole = n & ~7;
  const __m256i tail = firstLanes(n - whole);
  for (int y = 0; y < rows; ++y, dst += stride, src += srcStride) {
    for (int i = 0; i < whole; i += 8)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)));
    if (whole < n)
      _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + whole), tail,
                             _mm256_maskload_epi32(reinterpret_cast<const int*>(src + whole), tail));
  }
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

// Sixteen pixels at a time where the processor has AVX-512 (F, BW, VL): the
// arithmetic of the eight-pixel forms on 32 lanes of 16 bits, and masks for
// a span's short end. Only called when the processor has it.
#define WIDE16 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

WIDE16 inline __m512i div255x32(__m512i x) {
  return _mm512_mulhi_epu16(_mm512_add_epi16(x, _mm512_set1_epi16(128)), _mm512_set1_epi16(257));
}

// s over d for eight pixels widened to 16 bits (the alpha lane blends the alpha itself).
WIDE16 inline __m512i over32(__m512i s, __m512i d) {
  const __m512i alphaOfPixel = _mm512_set4_epi32(0x0F0E0F0E, 0x0F0E0F0E, 0x07060706, 0x07060706);
  const __m512i a = _mm512_shuffle_epi8(s, alphaOfPixel);
  const __m512i ia = _mm512_xor_si512(a, _mm512_set1_epi16(255));
  return div255x32(_mm512_add_epi16(_mm512_mullo_epi16(s, a), _mm512_mullo_epi16(d, ia)));
}

WIDE16 inline __m512i widenedColour16(uint32_t color) {
  return _mm512_unpacklo_epi8(_mm512_set1_epi32(static_cast<int>(color)), _mm512_setzero_si512());
}

WIDE16 inline __m512i tintedSixteen(__m512i px, __m512i m) {
  const __m512i zero = _mm512_setzero_si512();
  return _mm512_packus_epi16(div255x32(_mm512_mullo_epi16(_mm512_unpacklo_epi8(px, zero), m)),
                             div255x32(_mm512_mullo_epi16(_mm512_unpackhi_epi8(px, zero), m)));
}

// Sixteen texels, tinted by m when Tint, over sixteen pixels d.
template <bool Tint>
WIDE16 inline __m512i blendSixteen(__m512i px, __m512i d, __m512i m) {
  const __m512i zero = _mm512_setzero_si512();
  __m512i lo = _mm512_unpacklo_epi8(px, zero), hi = _mm512_unpackhi_epi8(px, zero);
  if (Tint) {
    lo = div255x32(_mm512_mullo_epi16(lo, m));
    hi = div255x32(_mm512_mullo_epi16(hi, m));
  }
  lo = over32(lo, _mm512_unpacklo_epi8(d, zero));
  hi = over32(hi, _mm512_unpackhi_epi8(d, zero));
  return _mm512_packus_epi16(lo, hi);
}

// The same straight over sixteen pixels of the buffer, passing by groups
// that are all clear or (untinted) all opaque.
template <bool Tint>
WIDE16 inline void overSixteen(uint32_t* dst, __m512i px, __m512i m) {
  const __m512i alphaMask = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
  if (!_mm512_test_epi32_mask(px, alphaMask)) return;  // all fully transparent, tinted or not
  if (!Tint && _mm512_cmpeq_epi32_mask(_mm512_and_si512(px, alphaMask), alphaMask) == 0xFFFF) {
    _mm512_storeu_si512(dst, px);
    return;
  }
  _mm512_storeu_si512(dst, blendSixteen<Tint>(px, _mm512_loadu_si512(dst), m));
}

// Lanes below `count` (0 to 16): masked loads and stores touch nothing past a span's end.
WIDE16 inline __mmask16 lanesBelow(int count) { return static_cast<__mmask16>((1u << count) - 1); }

template <bool Tint>
WIDE16 inline void overFewer16(uint32_t* dst, __m512i px, __m512i m, int count) {
  const __mmask16 lanes = lanesBelow(count);
  _mm512_mask_storeu_epi32(dst, lanes, blendSixteen<Tint>(px, _mm512_maskz_loadu_epi32(lanes, dst), m));
}

template <bool Tint>
WIDE16 inline void overSome16(uint32_t* dst, __m512i px, __m512i m, int count) {
  if (count >= 16)
    overSixteen<Tint>(dst, px, m);
  else
    overFewer16<Tint>(dst, px, m, count);
}

WIDE16 inline __m512i gather16(const uint32_t* texels, __m512i index) {
  return _mm512_i32gather_epi32(index, reinterpret_cast<const int*>(texels), 4);
}

// As WideColumns, for sixteen pixels.
struct Columns16 {
  __m512i first, second, step, mask, last;
};
WIDE16 inline Columns16 columns16(int64_t s, int64_t sStep, int64_t mw, int last) {
  const __m512i first = _mm512_set_epi64(s + 7 * sStep, s + 6 * sStep, s + 5 * sStep, s + 4 * sStep, s + 3 * sStep,
                                         s + 2 * sStep, s + sStep, s);
  return {first, _mm512_add_epi64(first, _mm512_set1_epi64(8 * sStep)), _mm512_set1_epi64(16 * sStep),
          _mm512_set1_epi32(static_cast<int>(mw)), _mm512_set1_epi32(last)};
}
WIDE16 inline __m512i nextColumns16(Columns16& c) {
  const __m512i lowHalves = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  const __m512i cols =
      _mm512_permutex2var_epi32(_mm512_srli_epi64(c.first, FracBits), lowHalves, _mm512_srli_epi64(c.second, FracBits));
  c.first = _mm512_add_epi64(c.first, c.step);
  c.second = _mm512_add_epi64(c.second, c.step);
  return _mm512_min_epu32(_mm512_and_si512(cols, c.mask), c.last);
}

// Sixteen texels of one row at the given columns: from the sixteen or the
// thirty-two columns from the first on when they lie there, else gathered.
WIDE16 inline __m512i rowTexels16(const uint32_t* texRow, __m512i cols, int lastColumn) {
  const int first = _mm_cvtsi128_si32(_mm512_castsi512_si128(cols));
  const __m512i offset = _mm512_sub_epi32(cols, _mm512_set1_epi32(first));
  if (first <= lastColumn - 15 && _mm512_cmple_epu32_mask(offset, _mm512_set1_epi32(15)) == 0xFFFF)
    return _mm512_permutexvar_epi32(offset, _mm512_loadu_si512(texRow + first));
  if (first <= lastColumn - 31 && _mm512_cmple_epu32_mask(offset, _mm512_set1_epi32(31)) == 0xFFFF)
    return _mm512_permutex2var_epi32(_mm512_loadu_si512(texRow + first), offset,
                                     _mm512_loadu_si512(texRow + first + 16));
  return gather16(texRow, cols);
}

template <bool Tint>
WIDE16 void rowTexelsOver16(uint32_t* dst, const uint32_t* texRow, int64_t mw, int last, int64_t s, int64_t sStep,
                            uint32_t color, int n) {
  const __m512i m = widenedColour16(color);
  Columns16 cols = columns16(s, sStep, mw, last);
  // Columns past the end are kept inside the texture row, so they may be read.
  for (int i = 0; i < n; i += 16) overSome16<Tint>(dst + i, rowTexels16(texRow, nextColumns16(cols), last), m, n - i);
}

WIDE16 void copyTexelRow16(uint32_t* dst, const uint32_t* texRow, int64_t mask, int last, int64_t s, int64_t sStep,
                           int n) {
  Columns16 cols = columns16(s, sStep, mask, last);
  int i = 0;
  for (; i + 16 <= n; i += 16) _mm512_storeu_si512(dst + i, rowTexels16(texRow, nextColumns16(cols), last));
  if (i < n) _mm512_mask_storeu_epi32(dst + i, lanesBelow(n - i), rowTexels16(texRow, nextColumns16(cols), last));
}

template <bool Tint>
WIDE16 void turnedTexelsOver16(uint32_t* dst, const uint32_t* texels, int tw, int64_t mw, int64_t mh, int lastColumn,
                               int lastRow, int64_t s, int64_t t, int64_t sStep, int64_t tStep, uint32_t color, int n) {
  const __m512i m = widenedColour16(color);
  Columns16 cols = columns16(s, sStep, mw, lastColumn), rows = columns16(t, tStep, mh, lastRow);
  const __m512i width = _mm512_set1_epi32(tw);
  for (int i = 0; i < n; i += 16) {
    const __m512i col = nextColumns16(cols), row = nextColumns16(rows);
    overSome16<Tint>(dst + i, gather16(texels, _mm512_add_epi32(_mm512_mullo_epi32(row, width), col)), m, n - i);
  }
}

template <bool Tint>
[[gnu::always_inline]] WIDE16 inline void texelsStraightRow16(uint32_t* dst, const uint32_t* src, uint32_t color,
                                                              int n) {
  const __m512i m = widenedColour16(color);
  int i = 0;
  for (; i + 16 <= n; i += 16) overSixteen<Tint>(dst + i, _mm512_loadu_si512(src + i), m);
  if (i < n) overFewer16<Tint>(dst + i, _mm512_maskz_loadu_epi32(lanesBelow(n - i), src + i), m, n - i);
}

template <bool Tint>
WIDE16 void texelsStraightOver16(uint32_t* dst, const uint32_t* src, uint32_t color, int n) {
  texelsStraightRow16<Tint>(dst, src, color, n);
}

template <bool Tint>
WIDE16 void straightRowsOver16(uint32_t* dst, int stride, const DeviceTexture& tex, int texRow, int c0, int n, int rows,
                               uint32_t color) {
  eachStraightRow(dst, stride, tex, texRow, c0, n, rows, [&](uint32_t* out, const uint32_t* src, int k) WIDE16 {
    texelsStraightRow16<Tint>(out, src, color, k);
  });
}

// A stepped draw's columns for sixteen pixels from the first of each group of
// eight on: where they lie within 32 columns of the texture row, one pair of
// loads from `base` moved into place by `pick`, else `base` is -1 and `pick`
// holds the columns to gather. Worked out per draw and band, used on every row.
struct SteppedWindows {
  std::vector<int32_t> base, pick;
  // Made for a growing row of n columns from fraction `frac` of column
  // `first` by `step`, every window a pair of loads from its first column
  // (`movable`): a draw alike but for its first column takes them moved.
  bool movable = false;
  int64_t frac = 0, step = 0;
  int n = 0, first = 0;
};
WIDE16 void makeSteppedWindows(SteppedWindows& w, const SteppedColumns& sc, int n, int tw) {
  const int groups = (n + 7) >> 3, padded = groups * 8;
  // The columns of a row that only grows follow from its first column, its
  // fraction and its step (the columns' own `reusable`).
  if (sc.reusable && w.movable && w.frac == sc.frac && w.step == sc.step && w.n == n &&
      w.base[groups - 1] + (sc.first - w.first) <= tw - 32) {
    if (const int shift = sc.first - w.first) {
      for (int32_t& b : w.base) b += shift;
      w.first = sc.first;
    }
    return;
  }
  w.base.resize(groups);
  w.pick.resize(static_cast<size_t>(groups) * 16);
  const int32_t* cols = sc.cols.data();
  // The lanes past the padded row repeat its last column.
  const __m512i last = _mm512_set1_epi32(cols[padded - 1]);
  bool movable = sc.reusable;
  for (int g = 0; g < groups; ++g) {
    const __m512i c = _mm512_mask_loadu_epi32(last, lanesBelow(std::min(16, padded - g * 8)), cols + g * 8);
    // Kept where a pair of loads stays inside the row (tw >= 32).
    const int least = sc.reusable ? cols[g * 8] : static_cast<int>(_mm512_reduce_min_epu32(c));
    const int low = std::min(least, tw - 32);
    const __m512i offset = _mm512_sub_epi32(c, _mm512_set1_epi32(low));
    const bool near = low >= 0 && _mm512_cmple_epu32_mask(offset, _mm512_set1_epi32(31)) == 0xFFFF;
    movable &= near && low == least;
    w.base[g] = near ? low : -1;
    _mm512_storeu_si512(w.pick.data() + g * 16, near ? offset : c);
  }
  w.movable = movable;
  w.frac = sc.frac, w.step = sc.step, w.n = n, w.first = sc.first;
}

template <bool Over, bool Tint>
WIDE16 void steppedRows16(const SteppedRows& r, const SteppedColumns& sc) {
  thread_local SteppedWindows windows;
  makeSteppedWindows(windows, sc, r.n, r.tex->width());
  const int32_t *base = windows.base.data(), *pick = windows.pick.data();
  const __m512i m = widenedColour16(r.color);
  const int n = r.n;
  eachSteppedRow(r, sc, Over, [&](uint32_t* dst, const uint32_t* texRow, int g0, int g1) WIDE16 {
    // Pixels past group g1 show no texel with alpha: they may be drawn or not.
    const int end = std::min(n, g1 * 8 + 8);
    for (int x = g0 * 8; x < end; x += 16) {
      const int g = x >> 3, first = base[g];
      const __m512i lanes = _mm512_loadu_si512(pick + g * 16);
      const __m512i px = first >= 0 ? _mm512_permutex2var_epi32(_mm512_loadu_si512(texRow + first), lanes,
                                                                _mm512_loadu_si512(texRow + first + 16))
                                    : gather16(texRow, lanes);
      if (Over)
        overSome16<Tint>(dst + x, px, m, end - x);
      else if (end - x >= 16)
        _mm512_storeu_si512(dst + x, Tint ? tintedSixteen(px, m) : px);
      else
        _mm512_mask_storeu_epi32(dst + x, lanesBelow(end - x), Tint ? tintedSixteen(px, m) : px);
    }
  });
}

// The colour's multipliers for red and blue, and for alpha and green, each
// pair in the 16-bit halves of a pixel's lane.
struct PairMultipliers {
  __m512i rb, ag;
};
WIDE16 inline PairMultipliers pairMultipliers(uint32_t color) {
  return {_mm512_set1_epi32(static_cast<int>(color & 0x00FF00FFu)),
          _mm512_set1_epi32(static_cast<int>((color >> 8) & 0x00FF00FFu))};
}

// Sixteen texels, tinted as Tint says, over sixteen pixels d: the arithmetic
// of blendSixteen with red and blue, alpha and green side by side in 16-bit
// lanes, so that one shuffle spreads the alpha over all four channels.
template <int Tint>
WIDE16 inline __m512i blendPairs16(__m512i px, __m512i d, const PairMultipliers& m) {
  const __m512i low = _mm512_set1_epi32(0x00FF00FF);
  const __m512i alphaBoth = _mm512_set4_epi32(0x0F0E0F0E, 0x0B0A0B0A, 0x07060706, 0x03020302);
  __m512i rb = _mm512_and_si512(px, low), ag = _mm512_srli_epi16(px, 8);
  if (Tint == FullTint) rb = div255x32(_mm512_mullo_epi16(rb, m.rb));
  if (Tint != Untinted) ag = div255x32(_mm512_mullo_epi16(ag, m.ag));
  const __m512i a = _mm512_shuffle_epi8(ag, alphaBoth);
  const __m512i ia = _mm512_xor_si512(a, _mm512_set1_epi16(255));
  rb = div255x32(_mm512_add_epi16(_mm512_mullo_epi16(rb, a), _mm512_mullo_epi16(_mm512_and_si512(d, low), ia)));
  ag = div255x32(_mm512_add_epi16(_mm512_mullo_epi16(ag, a), _mm512_mullo_epi16(_mm512_srli_epi16(d, 8), ia)));
  return _mm512_or_si512(rb, _mm512_slli_epi16(ag, 8));
}

// The same over the lanes of sixteen pixels of the buffer that `lanes`
// picks, passing by those that are all clear.
template <int Tint>
WIDE16 inline void overLanes16(uint32_t* dst, __m512i px, const PairMultipliers& m, __mmask16 lanes) {
  if (!_mm512_mask_test_epi32_mask(lanes, px, _mm512_set1_epi32(static_cast<int>(0xFF000000u)))) return;
  _mm512_mask_storeu_epi32(dst, lanes, blendPairs16<Tint>(px, _mm512_maskz_loadu_epi32(lanes, dst), m));
}

// The texels of a magnified group of sixteen pixels from a window of Below + 1
// texture rows of sixteen texels from `at` on: `idx` holds each pixel's row
// in the window times 16 plus its column. Two rows are moved into place at once.
template <int Below>
WIDE16 inline __m512i windowTexels16(const uint32_t* at, size_t tw, __m512i idx) {
  auto rowAt = [&](int k) WIDE16 { return _mm512_loadu_si512(at + k * tw); };
  __m512i px = _mm512_permutex2var_epi32(rowAt(0), idx, rowAt(1));
  if constexpr (Below == 2)
    px = _mm512_mask_permutexvar_epi32(px, _mm512_test_epi32_mask(idx, _mm512_set1_epi32(32)), idx, rowAt(2));
  if constexpr (Below >= 3)
    px = _mm512_mask_blend_epi32(_mm512_test_epi32_mask(idx, _mm512_set1_epi32(32)), px,
                                 _mm512_permutex2var_epi32(rowAt(2), idx, rowAt(3)));
  if constexpr (Below == 4)
    px = _mm512_mask_permutexvar_epi32(px, _mm512_test_epi32_mask(idx, _mm512_set1_epi32(64)), idx, rowAt(4));
  return px;
}

// As smallTexelRowsOverWide, sixteen 32-bit coordinates side by side. Below
// is 1 to 4 where the run is magnified and a group's texels lie in that many
// rows below its first: a row whose texels all lie in one copy of the
// texture then takes every group's texels from one window, found without a check.
template <int Tint, int Below>
WIDE16 void smallTexelRows16(const SmallTurnedRows& r) {
  constexpr bool Tinted = Tint != Untinted;
  const uint32_t* texels = r.texels;
  const int64_t sStep = r.sStep, tStep = r.tStep, mw = r.mw, mh = r.mh;
  const int widthShift = r.widthShift;
  const __m512i m = widenedColour16(r.color);
  const PairMultipliers pairs = pairMultipliers(r.color);
  const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m512i sLanes = _mm512_mullo_epi32(_mm512_set1_epi32(int(uint32_t(sStep))), lane);
  const __m512i tLanes = _mm512_mullo_epi32(_mm512_set1_epi32(int(uint32_t(tStep))), lane);
  const __m512i sStep16 = _mm512_set1_epi32(int(uint32_t(16 * sStep))),
                tStep16 = _mm512_set1_epi32(int(uint32_t(16 * tStep)));
  const __m512i mwv = _mm512_set1_epi32(int(mw)), mhv = _mm512_set1_epi32(int(mh));
  const __m512i rowsBy16 = _mm512_set1_epi32(int(mh << 4));
  const __m128i shift = _mm_cvtsi32_si128(widthShift);
  // Magnified, a group's sixteen texels lie in sixteen neighbouring columns
  // and, its coordinates spanning 15 steps, at most `below` rows below the
  // smallest one (at most four): a load per row, two rows moved into place
  // at once and picked by row, cheaper than a gather. The group's smallest
  // column and row lie at its first or its last pixel, by the steps' signs.
  const int64_t texel = int64_t(1) << FracBits;
  const int below = std::abs(tStep) < texel ? static_cast<int>((std::abs(tStep) * 15) >> FracBits) + 1 : 16;
  const bool near = mw >= 15 && std::abs(sStep) < texel && below <= 4;
  const int64_t sLow = sStep < 0 ? 15 * sStep : 0, tLow = tStep < 0 ? 15 * tStep : 0;
  const int lastLoad = static_cast<int>(mw) - 15, lastRow = static_cast<int>(mh);
  // A window's top row, kept so that its rows lie inside the texture.
  const int lastTop = lastRow - Below;
  const size_t tw = size_t(1) << widthShift;
  const __m512i one = _mm512_set1_epi32(1), two = _mm512_set1_epi32(2), four = _mm512_set1_epi32(4);
  const __m512i fifteen = _mm512_set1_epi32(15), rowsBelow = _mm512_set1_epi32(below);
  uint32_t* row = r.row;
  int64_t sRow = r.s, tRow = r.t;
  for (int k = 0; k < r.count; ++k, row += r.stride, sRow += r.sRowStep, tRow += r.tRowStep) {
    const int lo = r.spans[k].lo, n = r.spans[k].hi - lo + 1;
    uint32_t* dst = row + lo;
    int64_t s = sRow + sStep * lo, t = tRow + tStep * lo;
    __m512i sv = _mm512_add_epi32(_mm512_set1_epi32(int(uint32_t(s))), sLanes);
    __m512i tv = _mm512_add_epi32(_mm512_set1_epi32(int(uint32_t(t))), tLanes);
    if (Below > 0 && n > 0 && inOneCopy(s, t, sStep, tStep, n, mw, mh)) {
      // Groups on whole cache lines: the first one from the line the row's
      // first pixel lies in, its lanes before that pixel left alone. The
      // coordinates from this copy of the texture on, so that a lane's column
      // and row need no wrapping.
      const int skip = static_cast<int>((reinterpret_cast<uintptr_t>(dst) >> 2) & 15), end = skip + n;
      uint32_t* out = dst - skip;
      s -= skip * sStep + (((s >> FracBits) & ~mw) << FracBits);
      t -= skip * tStep + (((t >> FracBits) & ~mh) << FracBits);
      sv = _mm512_add_epi32(_mm512_set1_epi32(int(uint32_t(s))), sLanes);
      tv = _mm512_add_epi32(_mm512_set1_epi32(int(uint32_t(t))), tLanes);
      // The window from the smallest column and row of lanes a to b. The
      // lanes come by value: a vector captured by reference stays in memory.
      auto group = [&](__m512i sLane, __m512i tLane, int a, int b) WIDE16 {
        const int64_t sOff = (sStep < 0 ? b : a) * sStep, tOff = (tStep < 0 ? b : a) * tStep;
        const int c0 = std::min(static_cast<int>((s + sOff) >> FracBits), lastLoad);
        const int r0 = std::min(static_cast<int>((t + tOff) >> FracBits), lastTop);
        const __m512i at = _mm512_add_epi32(_mm512_srli_epi32(sLane, FracBits),
                                            _mm512_and_si512(_mm512_srli_epi32(tLane, FracBits - 4), rowsBy16));
        return windowTexels16<Below>(texels + (static_cast<size_t>(r0) << widthShift) + c0, tw,
                                     _mm512_sub_epi32(at, _mm512_set1_epi32(r0 * 16 + c0)));
      };
      int i = 0;
      if (skip > 0 || end < 16) {
        const int b = std::min(end, 16) - 1;
        overLanes16<Tint>(out, group(sv, tv, skip, b), pairs,
                          static_cast<__mmask16>(lanesBelow(b + 1) & ~lanesBelow(skip)));
        out += 16, s += 16 * sStep, t += 16 * tStep, i = 16;
        sv = _mm512_add_epi32(sv, sStep16), tv = _mm512_add_epi32(tv, tStep16);
      }
      // Every whole group blended, clear or not: clear and opaque groups come
      // in long stretches whose ends a test would mispredict, dearer than the blend.
      for (; i + 16 <= end; i += 16) {
        _mm512_storeu_si512(out, blendPairs16<Tint>(group(sv, tv, 0, 15), _mm512_loadu_si512(out), pairs));
        out += 16, s += 16 * sStep, t += 16 * tStep;
        sv = _mm512_add_epi32(sv, sStep16), tv = _mm512_add_epi32(tv, tStep16);
      }
      if (i < end) overLanes16<Tint>(out, group(sv, tv, 0, end - i - 1), pairs, lanesBelow(end - i));
      continue;
    }
    for (int i = 0; i < n; i += 16, s += 16 * sStep, t += 16 * tStep) {
      const __m512i col = _mm512_and_si512(_mm512_srli_epi32(sv, FracBits), mwv);
      const __m512i rowIndex = _mm512_and_si512(_mm512_srli_epi32(tv, FracBits), mhv);
      sv = _mm512_add_epi32(sv, sStep16);
      tv = _mm512_add_epi32(tv, tStep16);
      __m512i px;
      bool loaded = false;
      if (near) {
        const int c0 = std::min(static_cast<int>(((s + sLow) >> FracBits) & mw), lastLoad);
        const int r0 = static_cast<int>(((t + tLow) >> FracBits) & mh);
        const __m512i dc = _mm512_sub_epi32(col, _mm512_set1_epi32(c0)),
                      dr = _mm512_sub_epi32(rowIndex, _mm512_set1_epi32(r0));
        // Wrapping inside the group makes an offset negative, so too large unsigned.
        if ((_mm512_cmple_epu32_mask(dc, fifteen) & _mm512_cmple_epu32_mask(dr, rowsBelow)) == 0xFFFF) {
          // Rows past the last are never picked; the last one is read instead.
          auto rowAt = [&](int k) WIDE16 {
            return _mm512_loadu_si512(texels + (static_cast<size_t>(std::min(r0 + k, lastRow)) << widthShift) + c0);
          };
          const __m512i pick = _mm512_or_si512(dc, _mm512_slli_epi32(_mm512_and_si512(dr, one), 4));
          px = _mm512_permutex2var_epi32(rowAt(0), pick, rowAt(1));
          if (below >= 2)
            px = _mm512_mask_blend_epi32(_mm512_test_epi32_mask(dr, two), px,
                                         _mm512_permutex2var_epi32(rowAt(2), pick, rowAt(3)));
          if (below >= 4)
            px = _mm512_mask_blend_epi32(_mm512_cmpeq_epi32_mask(dr, four), px, _mm512_permutexvar_epi32(dc, rowAt(4)));
          loaded = true;
        }
      }
      if (!loaded) {
        const __m512i index = _mm512_or_si512(_mm512_sll_epi32(rowIndex, shift), col);
        // A gather costs by its lanes: a short row's end gathers only eight.
        px =
            n - i > 8 ? gather16(texels, index) : _mm512_zextsi256_si512(gather(texels, _mm512_castsi512_si256(index)));
      }
      overSome16<Tinted>(dst + i, px, m, n - i);
    }
  }
}

template <int Tint>
WIDE16 void smallTexelRowsOver16(const SmallTurnedRows& r) {
  const int64_t texel = int64_t(1) << FracBits;
  const int64_t sStep = std::abs(r.sStep), tStep = std::abs(r.tStep);
  const int below = tStep < texel ? static_cast<int>((tStep * 15) >> FracBits) + 1 : 16;
  // A window needs its rows inside the texture.
  const bool windows = r.mw >= 15 && sStep < texel && below <= 4 && r.mh >= below;
  switch (windows ? below : 0) {
    case 1: return smallTexelRows16<Tint, 1>(r);
    case 2: return smallTexelRows16<Tint, 2>(r);
    case 3: return smallTexelRows16<Tint, 3>(r);
    case 4: return smallTexelRows16<Tint, 4>(r);
    default: return smallTexelRows16<Tint, 0>(r);
  }
}

WIDE16 void modulate16(uint32_t* dst, const uint32_t* src, int n, uint32_t color) {
  const __m512i m = widenedColour16(color);
  int i = 0;
  for (; i + 16 <= n; i += 16) _mm512_storeu_si512(dst + i, tintedSixteen(_mm512_loadu_si512(src + i), m));
  if (i < n) {
    const __mmask16 lanes = lanesBelow(n - i);
    _mm512_mask_storeu_epi32(dst + i, lanes, tintedSixteen(_mm512_maskz_loadu_epi32(lanes, src + i), m));
  }
}

// As constOverSpan: the source's share and the rounding term added once.
WIDE16 void constOver16(uint32_t* dst, int n, uint32_t c) {
  const uint32_t a = c >> 24;
  const __m512i sourceShare =
      _mm512_add_epi16(_mm512_mullo_epi16(widenedColour16(c), _mm512_set1_epi16(short(a))), _mm512_set1_epi16(128));
  const __m512i inverse = _mm512_set1_epi16(short(255 - a)), k257 = _mm512_set1_epi16(257);
  const __m512i zero = _mm512_setzero_si512();
  auto blend = [&](__m512i d) WIDE16 {
    const __m512i lo = _mm512_mulhi_epu16(
        _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(d, zero), inverse), sourceShare), k257);
    const __m512i hi = _mm512_mulhi_epu16(
        _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(d, zero), inverse), sourceShare), k257);
    return _mm512_packus_epi16(lo, hi);
  };
  int i = 0;
  for (; i + 16 <= n; i += 16) _mm512_storeu_si512(dst + i, blend(_mm512_loadu_si512(dst + i)));
  if (i < n) {
    const __mmask16 lanes = lanesBelow(n - i);
    _mm512_mask_storeu_epi32(dst + i, lanes, blend(_mm512_maskz_loadu_epi32(lanes, dst + i)));
  }
}
#endif

}  // namespace

bool wideSupported() {
#if defined(RASTER_HAS_WIDE)
  __builtin_cpu_init();  // may run before the constructors that would have done it
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}
bool sixteenSupported() {
#if defined(RASTER_HAS_WIDE)
  __builtin_cpu_init();
  return wideSupported() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl");
#else
  return false;
#endif
}

namespace {
// Set before main, so that the kernels read them without a guard.
bool wideKernels = wideSupported();
bool sixteenKernels = sixteenSupported();
}  // namespace

bool& wideOn() { return wideKernels; }
bool& sixteenOn() { return sixteenKernels; }

// Each kernel goes to its sixteen-pixel form when that is on, else to its eight-pixel form when that is on.
void fillSpan(uint32_t* dst, int n, uint32_t c) {
  int i = 0;
#if defined(__SSE2__)
  // The compiler leaves std::fill a pixel at a time here; the clear fills the whole frame with it.
  const __m128i v = _mm_set1_epi32(static_cast<int>(c));
  for (; i + 8 <= n; i += 8) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), v);
  }
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
#endif
  for (; i < n; ++i) dst[i] = c;
}

void rowTexelsOver(bool tint, uint32_t* dst, const uint32_t* texRow, int64_t mw, int last, int64_t s, int64_t sStep,
                   uint32_t color, int n) {
#if defined(RASTER_HAS_WIDE)
  if (sixteenOn()) {
    if (tint) return rowTexelsOver16<true>(dst, texRow, mw, last, s, sStep, color, n);
    return rowTexelsOver16<false>(dst, texRow, mw, last, s, sStep, color, n);
  }
  if (wideOn()) {
    if (tint) return rowTexelsOverWide<true>(dst, texRow, mw, last, s, sStep, color, n);
    return rowTexelsOverWide<false>(dst, texRow, mw, last, s, sStep, color, n);
  }
#endif
  if (tint) return texelsOverSpan<true, true>(dst, texRow, 0, mw, 0, s, 0, sStep, 0, color, n);
  texelsOverSpan<true, false>(dst, texRow, 0, mw, 0, s, 0, sStep, 0, color, n);
}

void smallTexelRowsOver(bool tint, const SmallTurnedRows& r) {
#if defined(RASTER_HAS_WIDE)
  if (sixteenOn()) {
    if (!tint) return smallTexelRowsOver16<Untinted>(r);
    if ((r.color & 0xFFFFFFu) == 0xFFFFFFu) return smallTexelRowsOver16<AlphaTint>(r);
    return smallTexelRowsOver16<FullTint>(r);
  }
  if (wideOn()) {
    if (!tint) return smallTexelRowsOverWide<Untinted>(r);
    if ((r.color & 0xFFFFFFu) == 0xFFFFFFu) return smallTexelRowsOverWide<AlphaTint>(r);
    return smallTexelRowsOverWide<FullTint>(r);
  }
#endif
  tint ? smallTexelRowsOverSpan<true>(r) : smallTexelRowsOverSpan<false>(r);
}

void smallTexelsOver(bool tint, uint32_t* dst, const uint32_t* texels, int widthShift, int64_t mw, int64_t mh,
                     int64_t s, int64_t t, int64_t sStep, int64_t tStep, uint32_t color, int n) {
  const RowSpan span{0, n - 1};
  smallTexelRowsOver(tint, {dst, 0, 1, &span, s, t, sStep, tStep, 0, 0, texels, widthShift, mw, mh, color});
}

void turnedTexelsOver(bool tint, uint32_t* dst, const uint32_t* texels, int tw, int th, int64_t mw, int64_t mh,
                      int64_t s, int64_t t, int64_t sStep, int64_t tStep, uint32_t color, int n) {
#if defined(RASTER_HAS_WIDE)
  if (sixteenOn()) {
    if (tint) return turnedTexelsOver16<true>(dst, texels, tw, mw, mh, tw - 1, th - 1, s, t, sStep, tStep, color, n);
    return turnedTexelsOver16<false>(dst, texels, tw, mw, mh, tw - 1, th - 1, s, t, sStep, tStep, color, n);
  }
  if (wideOn()) {
    if (tint) return turnedTexelsOverWide<true>(dst, texels, tw, mw, mh, tw - 1, th - 1, s, t, sStep, tStep, color, n);
    return turnedTexelsOverWide<false>(dst, texels, tw, mw, mh, tw - 1, th - 1, s, t, sStep, tStep, color, n);
  }
#endif
  if (tint) return texelsOverSpan<false, true>(dst, texels, tw, mw, mh, s, t, sStep, tStep, color, n);
  texelsOverSpan<false, false>(dst, texels, tw, mw, mh, s, t, sStep, tStep, color, n);
}

void copyTexels(uint32_t* dst, const uint32_t* texRow, int64_t mask, int last, int64_t s, int64_t sStep, int n) {
#if defined(RASTER_HAS_WIDE)
  if (sixteenOn()) return copyTexelRow16(dst, texRow, mask, last, s, sStep, n);
  if (wideOn()) return copyTexelRowWide(dst, texRow, mask, last, s, sStep, n);
#endif
  copyTexelRow(dst, texRow, mask, s, sStep, n);
}

void texelsStraightOver(bool tint, uint32_t* dst, const uint32_t* src, uint32_t color, int n) {
#if defined(RASTER_HAS_WIDE)
  if (sixteenOn() && tint) return texelsStraightOver16<true>(dst, src, color, n);
  if (wideOn()) {
    if (tint) return texelsStraightOverWide<true>(dst, src, color, n);
    return texelsStraightOverWide<false>(dst, src, color, n);
  }
#endif
  if (!tint) return blendOverSpan(dst, src, n);
  texelsOverSpan<true, true>(dst, src, 0, -1, 0, 0, 0, int64_t(1) << FracBits, 0, color, n);
}

bool steppedRowsReadColumns(bool tint) {
#if defined(RASTER_HAS_WIDE)
  if (wideOn()) return sixteenOn() && tint;
#endif
  return true;
}

void steppedRows(bool over, bool tint, const SteppedRows& r, const SteppedColumns& sc) {
#if defined(RASTER_HAS_WIDE)
  // Untinted, eight pixels a group draw the game's tiles and sprites faster:
  // more of their groups are all clear or all opaque.
  if (sixteenOn() && tint) return over ? steppedRows16<true, true>(r, sc) : steppedRows16<false, true>(r, sc);
  if (wideOn()) {
    if (over) {
      if (!tint) return steppedRowsWide<true, Untinted>(r, sc);
      // Full-screen layers are mostly white but for their alpha.
      if ((r.color & 0xFFFFFFu) == 0xFFFFFFu) return steppedRowsWide<true, AlphaTint>(r, sc);
      return steppedRowsWide<true, FullTint>(r, sc);
    }
    if (tint) return steppedRowsWide<false, FullTint>(r, sc);
    return steppedRowsWide<false, Untinted>(r, sc);
  }
#endif
  // The texels a chunk at a time into a buffer, then the span kernels.
  const int32_t* cols = sc.cols.data();
  eachSteppedRow(r, sc, over, [&](uint32_t* dst, const uint32_t* texRow, int g0, int g1) {
    uint32_t buf[Chunk];
    for (int x = g0 * 8, end = std::min(r.n, g1 * 8 + 8); x < end;) {
      const int k = std::min(Chunk, end - x);
      for (int i = 0; i < k; ++i) buf[i] = texRow[cols[x + i]];
      if (tint) modulateSpan(buf, buf, k, r.color);
      if (over)
        blendOverSpan(dst + x, buf, k);
      else
        std::memcpy(dst + x, buf, sizeof(uint32_t) * k);
      x += k;
    }
  });
}

void straightRowsOver(bool tint, uint32_t* dst, int stride, const DeviceTexture& tex, int texRow, int c0, int n,
                      int rows, uint32_t color) {
#if defined(RASTER_HAS_WIDE)
  // As for stepped rows: untinted, eight pixels a group.
  if (sixteenOn() && tint) return straightRowsOver16<true>(dst, stride, tex, texRow, c0, n, rows, color);
  if (wideOn()) {
    if (tint) return straightRowsOverWide<true>(dst, stride, tex, texRow, c0, n, rows, color);
    return straightRowsOverWide<false>(dst, stride, tex, texRow, c0, n, rows, color);
  }
#endif
  eachStraightRow(dst, stride, tex, texRow, c0, n, rows,
                  [&](uint32_t* out, const uint32_t* src, int k) { texelsStraightOver(tint, out, src, color, k); });
}

void copyRows(uint32_t* dst, int stride, const uint32_t* src, int srcStride, int n, int rows) {
#if defined(RASTER_HAS_WIDE)
  // Tiles are 32 pixels wide: the library's copy, called for each such row, cost more than the copy.
  if (wideOn() && n <= 64 && shortcuts().copyRows) return copyRowsWide(dst, stride, src, srcStride, n, rows);
#endif
  for (int y = 0; y < rows; ++y, dst += stride, src += srcStride) std::memcpy(dst, src, sizeof(uint32_t) * n);
}

void modulateRows(uint32_t* dst, int stride, const uint32_t* src, int srcStride, int n, int rows, uint32_t color) {
#if defined(RASTER_HAS_WIDE)
  if (wideOn() && !sixteenOn() && shortcuts().modulateRows)
    return modulateRowsWide(dst, stride, src, srcStride, n, rows, color);
#endif
  for (int y = 0; y < rows; ++y, dst += stride, src += srcStride) modulateSpan(dst, src, n, color);
}

void constOver(uint32_t* dst, int n, uint32_t c) {
#if defined(RASTER_HAS_WIDE)
  if (sixteenOn()) return constOver16(dst, n, c);
  if (wideOn()) return constOverWide(dst, n, c);
#endif
  constOverSpan(dst, n, c);
}

}  // namespace detail

using namespace detail;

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
#if defined(RASTER_HAS_WIDE)
  if (sixteenOn()) return modulate16(dst, src, n, color);
#endif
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

std::vector<KernelForm> kernelFormsSupported() {
  std::vector<KernelForm> forms{KernelForm::Four};
  if (wideSupported()) forms.push_back(KernelForm::Eight);
  if (sixteenSupported()) forms.push_back(KernelForm::Sixteen);
  return forms;
}
KernelForm kernelForm() {
  if (sixteenOn()) return KernelForm::Sixteen;
  return wideOn() ? KernelForm::Eight : KernelForm::Four;
}
void setKernelForm(KernelForm form) {
  const KernelForm widest = kernelFormsSupported().back();
  if (form > widest) form = widest;
  wideOn() = form >= KernelForm::Eight;
  sixteenOn() = form == KernelForm::Sixteen;
}

}  // namespace platform::d3d::raster
