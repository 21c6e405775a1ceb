// What the rasterizer's parts share: the set-up (d3d8_raster.cpp) turns
// vertices into kept draws, the spans (d3d8_raster_spans.cpp) step their
// edges and pick a kernel, the kernels (d3d8_raster_kernels.cpp) write the
// pixels, and the replay (d3d8_raster_replay.cpp) draws a frame band by band.
#pragma once

#include "platform/d3d8_raster.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace platform::d3d::raster::detail {

constexpr int FracBits = 24;              // texel coordinates: 40.24 fixed point
constexpr double FracScale = 16777216.0;  // 2^24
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

inline uint32_t factor(uint32_t blend, uint32_t srcAlpha) {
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

// How a polygon's spans are drawn, decided once per polygon.
enum class SpanKind { ConstFill, ConstOver, ConstGeneric, CopyRow, RowOver, SmallTurnedOver, TurnedOver, General };
// Turned textured quads, whose rows are drawn from stepped spans.
inline bool turnedKind(SpanKind k) { return k == SpanKind::SmallTurnedOver || k == SpanKind::TurnedOver; }

SpanKind spanKind(const Shading& sh);

struct Point {
  int64_t x, y;  // 1/256 pixel
};

// Pixels of an axis-aligned rectangle inside the target, half-open.
struct Rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct RowSpan {
  int32_t lo, hi;  // the row's pixels lo to hi; none when hi < lo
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
  // A turned quad's row spans, worked out by the first band that draws it
  // for all its rows, so that the bands after it only clip them: place
  // `spansAt` of its chunk's spans is kept for them, `spansState` says
  // whether they are there (rows spansTop to spansBottom - 1).
  enum : uint8_t { SpansNone, SpansBeingMade, SpansMade, SpansNever };
  int32_t spansAt = -1;  // no place: drawShape steps its edges in each band
  mutable int32_t spansTop = 0, spansBottom = 0;
  mutable uint8_t spansState = SpansNone;  // through std::atomic_ref while bands are drawn
};

// What the frame keeps of one draw, 28 bytes. Plain rectangles and upright
// quads that show their texels unscaled are drawn from it alone; upright
// quads scaled or wrapping (Stepped...) add their texel steps; anything else
// names its full command.
enum class DrawKind : uint8_t {
  Fill,
  FillOver,
  Copy,
  CopyTinted,
  Over,
  OverTinted,
  SteppedCopy,
  SteppedCopyTinted,
  SteppedOver,
  SteppedOverTinted,
  Command
};
struct Draw {
  int16_t x0, y0, x1, y1;  // the pixels it may touch, half-open, inside the target
  DrawKind kind;
  bool opaque;       // replaces every pixel of the rectangle whatever lies beneath
  uint16_t texture;  // the frame's texture number
  int32_t du, dv;    // the texel of pixel (x, y) is (x + du, y + dv), inside the texture
  uint32_t color;    // fill colour or tint
  uint32_t command;  // Command: which one; Stepped...: its steps
};
static_assert(sizeof(Draw) <= 32);

// The texel coordinates (40.24 fixed point, not yet wrapped) of an upright
// quad's first pixel and their steps a pixel right and a row down, each step
// at most the texture's size: 32 more bytes.
struct Steps {
  int64_t s, sStep, t, tStep;
};

// The texel columns of a stepped draw's pixels, the same on every row,
// worked out once per band; 8 pixels a group, the last padded with its last column.
struct SteppedColumns {
  std::vector<int32_t> cols;
  // Per group: its first column when its eight columns lie within the eight
  // from there on inside the row (one load then serves it), else -1.
  std::vector<int32_t> base;
  // Per group, the columns less its first when it has one, else the columns themselves.
  std::vector<int32_t> lanes;
  // When the columns only grow: the first pixel showing a column at or right
  // of column first + i, for i up to last - first + 1.
  std::vector<int32_t> firstPixel;
  // Worked out for a growing row of n pixels whose coordinates start at
  // fraction `frac` of column `first` and step by `step`, every group in one
  // load (`reusable`): a later draw alike but for its first column takes
  // them moved by whole columns.
  bool reusable = false, trimmed = false;
  int64_t frac = 0, step = 0;
  int n = 0, first = 0, lastBase = 0;
  // Columns `cols` is short of when moved: only the four-pixel kernels read it.
  int colsBehind = 0;
};
struct Kept;

// What one worker of the replay keeps between the bands it draws. Apart by
// a cache line: each worker writes its own for every draw.
struct alignas(64) BandScratch {
  // The band's draws in their order, each with the set-up chunk that made it.
  struct Listed {
    const Draw* draw;
    const Kept* part;
  };
  std::vector<Listed> listed;
  std::vector<uint64_t> covered;  // per 8 x 8 cell of the band, a bit per pixel
  std::vector<uint8_t> hidden;    // per draw of the band
  // For the band's first opaque fill (the clear), the cells as later draws
  // left them: it fills only the cells where some pixel is still seen.
  std::vector<uint64_t> fillCovered;
  size_t fillDraw = SIZE_MAX;
  SteppedColumns columns;
  // Stepped draws at least WideRow pixels wide keep their columns apart, a
  // few of them, for the bands after: full-screen layers come in every band.
  static constexpr int WideRow = 256;
  struct WideKey {
    int textureWidth = 0, n = 0;
    bool trim = false;
    int64_t s = -1, sStep = 0;  // the first pixel's coordinate, wrapped
    bool operator==(const WideKey&) const = default;
  };
  struct Wide {
    WideKey key;
    uint64_t used = 0;
    SteppedColumns columns;
  };
  Wide wide[4];
  uint64_t uses = 0;
  // What the band's draws are, to hold against the last frame's
  // (BandMemory): each draw's words, then the words of the draws over each
  // of its columns of pixels, and which of those changed.
  std::vector<uint64_t> drawWords;
  std::vector<uint32_t> drawAt;
  struct Signature {
    std::vector<uint64_t> words;  // column after column
    std::vector<uint32_t> at;     // column c's words from at[c] to at[c + 1]; empty: not known
  } signature;
  std::vector<uint8_t> changed;      // per column
  std::vector<uint32_t> columnNext;  // where each column's next words go while signing
};

// The draws of each band of the last frames drawn into a few buffers, as
// their signatures, column by column of ColumnWidth pixels: the part of a
// band that has the same draws again in the same buffer, untouched since,
// holds those pixels already. Only a band whose first draw is an opaque
// fill over all of it is kept, so that what lay beneath does not count.
struct BandMemory {
  static constexpr int ColumnShift = 6, ColumnWidth = 1 << ColumnShift;
  const uint32_t* pixels = nullptr;
  uint64_t contents = 0;
  int width = 0, height = 0, rows = 0;
  uint64_t used = 0;
  std::vector<BandScratch::Signature> bands;
  // Per band: frames in a row it changed in every column, and frames it is
  // still drawn without being signed after MissesBeforeRest such (the last
  // of them signs again, for the next to compare with).
  static constexpr int MissesBeforeRest = 2, RestFrames = 30;
  std::vector<uint8_t> misses, rest;
};

// Grows without zeroing what it adds: the set-up makes room for a chunk's
// draws first and writes each into its place.
template <typename T>
struct Unzeroed : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = Unzeroed<U>;
  };
  Unzeroed() = default;
  template <typename U>
  Unzeroed(const Unzeroed<U>&) {}
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// What the set-up makes of a frame's quads, in their order.
// Apart by a cache line: workers fill neighbouring ones at once.
struct alignas(64) Kept {
  std::vector<Draw, Unzeroed<Draw>> draws;
  std::vector<Command> commands;
  std::vector<Steps> steps;
  // Room for the turned quads' spans, filled while bands are drawn; spansUsed
  // of it kept for this frame, the rest left from earlier ones.
  mutable std::vector<RowSpan> spans;
  size_t spansUsed = 0;
  // The draws of band b are draws[bandDraws[i]] for i from bandStart[b] to bandStart[b + 1].
  std::vector<uint32_t> bandStart, bandDraws, bandNext;
  void clear() {
    draws.clear();
    commands.clear();
    steps.clear();
    spansUsed = 0;
  }
};

// What the set-up reads of a vertex.
struct Corner {
  float x, y, u, v;
  uint32_t diffuse;
};
inline Corner corner(const Vertex& v) { return {v.x, v.y, v.u, v.v, v.diffuse}; }
// The corners of n vertices: a quad's four are kept for every call, so x, y
// and u, v go together in one move each where the processor has it. The
// vertices are read as bytes: they come from the caller's own records.
template <int N>
[[gnu::always_inline]] inline void corners(const Vertex* v, Corner* out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(v);
#if defined(__SSE2__)
  static_assert(offsetof(Vertex, y) == 4 && offsetof(Vertex, diffuse) == 16 && offsetof(Vertex, u) == 24 &&
                offsetof(Corner, u) == 8 && offsetof(Corner, diffuse) == 16);
#pragma GCC unroll 4
  for (int i = 0; i < N; ++i) {
    const unsigned char* at = bytes + i * sizeof(Vertex);
    const __m128 xy = _mm_loadu_ps(reinterpret_cast<const float*>(at));
    const __m128 uv = _mm_loadu_ps(reinterpret_cast<const float*>(at + offsetof(Vertex, diffuse)));
    _mm_storeu_ps(&out[i].x, _mm_shuffle_ps(xy, uv, _MM_SHUFFLE(3, 2, 1, 0)));
    std::memcpy(&out[i].diffuse, at + offsetof(Vertex, diffuse), sizeof(uint32_t));
  }
#else
  for (int i = 0; i < N; ++i) {
    Vertex one;
    std::memcpy(&one, bytes + i * sizeof(Vertex), sizeof one);
    out[i] = corner(one);
  }
#endif
}

// One call as the caller made it, set up later on the workers: a quad strip,
// a triangle or a draw made already (the clear).
struct Item {
  enum What : uint8_t { Quad, Triangle, Ready } what;
  uint16_t states;  // which of its chunk's states
  int32_t texture;  // the frame's number of the states' texture
  union {
    Corner v[4];
    Draw ready;
  };
};

// Calls kept and set up together; a chunk's place never moves while the
// frame is recorded, so workers set up full ones while the caller records on.
constexpr int CallsPerChunk = 128;
struct CallChunk {
  Item items[CallsPerChunk];
  int count = 0;
  std::vector<States> states;  // its calls' states, each unlike the one before
  Kept kept;                   // what their set-up made
};

// The set-up of a chunk's calls, their draws added to `out`.
void setUp(const Target& tg, const CallChunk& chunk, Kept& out);

// Draws the rows of the polygon that lie in the target's band; `rect` is its
// rectangle when it is one, else null.
void drawShape(const Target& tg, const Shading& sh, SpanKind kind, const Point* points, int n, const Rect* rect);
// A turned quad's spans in the whole target, put in `spans` (room for
// `room` rows), and the rows top to bottom - 1 they are of; false when it is
// not drawn from spans.
bool turnedSpans(const Target& tg, const Command& c, RowSpan* spans, int room, int& top, int& bottom);
// The rows of those spans (spans[0] is of row top) that lie in the target's band.
void drawTurnedSpans(const Target& tg, const Command& c, const RowSpan* spans, int top, int bottom);

// Span kernels (d3d8_raster_kernels.cpp): each goes to its sixteen-pixel
// form when that is on, else to its eight-pixel form when that is on.
bool wideSupported();
bool& wideOn();
bool sixteenSupported();
bool& sixteenOn();  // only ever with wideOn
void fillSpan(uint32_t* dst, int n, uint32_t c);
// `rows` rows of n texels copied as they are, each stride (srcStride) below the one before.
void copyRows(uint32_t* dst, int stride, const uint32_t* src, int srcStride, int n, int rows);
// The same tinted by `color` (modulated, as modulateSpan does).
void modulateRows(uint32_t* dst, int stride, const uint32_t* src, int srcStride, int n, int rows, uint32_t color);
// Shortcuts that the benchmark holds against the code before them, frame
// by frame in one run, and the tests against it too: on unless they turn
// them off; the bytes are the same either way.
struct Shortcuts {
  bool copyRows = true;      // narrow unscaled rows copied inline, not by a library call for each row
  bool modulateRows = true;  // tinted ones eight pixels at a time
  bool cellRows = true;      // an opaque fill's seen cells found a row of cells at a time, not a row of pixels
  bool sameBands = true;     // a band drawn as in the last frame in the same pixels is left as it is
};
Shortcuts& shortcuts();
void constOver(uint32_t* dst, int n, uint32_t c);
// Texel columns are (s >> FracBits) & mask, coordinates stepping by sStep a
// pixel; `last` is the row's last column, which no read goes past.
// Opaque texels of one texture row straight into the buffer, scaled.
void copyTexels(uint32_t* dst, const uint32_t* texRow, int64_t mask, int last, int64_t s, int64_t sStep, int n);
// Texels of one texture row over the buffer, tinted by `color` when `tint`.
void rowTexelsOver(bool tint, uint32_t* dst, const uint32_t* texRow, int64_t mw, int last, int64_t s, int64_t sStep,
                   uint32_t color, int n);
// The rows of an unscaled draw over the buffer from texture row texRow on,
// columns c0 to c0 + n - 1, each from its first texel with alpha to its last.
void straightRowsOver(bool tint, uint32_t* dst, int stride, const DeviceTexture& tex, int texRow, int c0, int n,
                      int rows, uint32_t color);
// n texels side by side over n pixels, tinted when `tint`: an unscaled row.
void texelsStraightOver(bool tint, uint32_t* dst, const uint32_t* src, uint32_t color, int n);
// Texels of a turned quad on a texture of at most 256 x 256 over the buffer.
void smallTexelsOver(bool tint, uint32_t* dst, const uint32_t* texels, int widthShift, int64_t mw, int64_t mh,
                     int64_t s, int64_t t, int64_t sStep, int64_t tStep, uint32_t color, int n);
// The same for a run of rows of one such quad in one call, so that the
// kernel's constants are set up once for the run, not on every short row.
struct SmallTurnedRows {
  uint32_t* row;  // the first row's pixel 0
  int stride, count;
  const RowSpan* spans;        // one per row
  int64_t s, t;                // the texel coordinates of the first row's pixel 0
  int64_t sStep, tStep;        // a pixel right
  int64_t sRowStep, tRowStep;  // a row down
  const uint32_t* texels;
  int widthShift;
  int64_t mw, mh;
  uint32_t color;
};
void smallTexelRowsOver(bool tint, const SmallTurnedRows& r);
// The same on any texture: rows and columns wrapped by the masks, kept at most th - 1 and tw - 1.
void turnedTexelsOver(bool tint, uint32_t* dst, const uint32_t* texels, int tw, int th, int64_t mw, int64_t mh,
                      int64_t s, int64_t t, int64_t sStep, int64_t tStep, uint32_t color, int n);

// The rows of a stepped draw in a band: the texture row of each stepped
// from t (wrapped, 40.24) by tStep, wrapped at `height` (the texture's rows
// << FracBits); over a growing row (`trim`) only the pixels from the texture
// row's first texel with alpha to its last, of columns c0 to c1.
struct SteppedRows {
  uint32_t* dst;  // the first row's first pixel
  int stride, rows, n;
  const DeviceTexture* tex;
  int64_t t, tStep, height;
  bool trim;
  int c0, c1;
  uint32_t color;
};
// Copied or drawn over, tinted by the colour when `tint`, from the texels at the columns `sc` gives.
void steppedRows(bool over, bool tint, const SteppedRows& r, const SteppedColumns& sc);
// Whether the kernel steppedRows picks reads `cols` (the eight-pixel kernels read only lanes and bases).
bool steppedRowsReadColumns(bool tint);

// Whether the next frame's bands are shared with the helper threads, from
// what drawing the frames before took one thread. Sharing costs more
// processor time than one thread drawing alone (waking the helpers; bands
// side by side take longer summed), so it pays only for a frame one thread
// draws slowly: a frame drawn alone in less than `budget` has the next drawn
// alone too. One long frame among short ones (a burst of change) does not
// end that, two in a row do. A shared frame's summed bands can keep frames
// shared that one thread draws in less, so every ProbeEvery-th shared frame
// in a row is followed by one drawn alone and timed as it is.
struct SharingBudget {
  static constexpr int ProbeEvery = 16;
  std::chrono::nanoseconds budget{0};  // 0: every frame shared (tests)
  bool alone = false;                  // the next frame is drawn alone
  int sharedInARow = 0, longInARow = 0;

  // After each frame drawn: what its drawing took one thread, and whether one thread drew it.
  void frameDrawn(std::chrono::nanoseconds work, bool drawnAlone) {
    if (budget.count() <= 0) {
      alone = false;
      return;
    }
    const bool shortFrame = work < budget;
    if (drawnAlone) {
      sharedInARow = 0;
      longInARow = shortFrame ? 0 : longInARow + 1;
      alone = longInARow < 2;
      return;
    }
    const bool probe = !shortFrame && ++sharedInARow >= ProbeEvery;
    alone = shortFrame || probe;
    // A probe that comes out long goes back to sharing at once.
    if (alone) sharedInARow = 0, longInARow = probe ? 1 : 0;
  }
};

// Whether the workers help with the next frame. A frame that waited long for
// a worker inside a piece of it (the system gave that worker's core to other
// work) has the caller draw alone for a while, four times as long each time
// that comes again soon after; as long calm again quarters it. While every
// core is busy the frame so soon costs about what the caller alone takes.
struct HelperRest {
  static constexpr int FirstRest = 16, LongestRest = 4096;  // frames
  int rest = FirstRest;  // frames drawn alone after the next stall
  int left = 0;          // frames still to be drawn alone
  int calm = 0;          // frames with helpers since the last stall or shortening

  bool helping() const { return left == 0; }
  // After each frame; stalled: it waited long for a worker.
  void frameDone(bool stalled) {
    if (left > 0) {
      --left;
    } else if (stalled) {
      left = rest;
      rest = std::min(rest * 4, LongestRest);
      calm = 0;
    } else if (++calm >= rest && rest > FirstRest) {
      rest /= 4;
      calm = 0;
    }
  }
};

}  // namespace platform::d3d::raster::detail

namespace platform::d3d::raster {

struct Recording::Impl {
  ~Impl();
  // Kept from frame to frame; only chunks[0, chunksUsed) hold this frame's calls.
  std::vector<std::unique_ptr<detail::CallChunk>> chunks;
  int chunksUsed = 0;
  // The textures the frame's draws read; a draw holds its number here.
  std::vector<const DeviceTexture*> textures;
  int width = 0, height = 0;  // the target the calls were kept for

  // Chunks set up by the workers while the frame is still recorded.
  struct Early {
    // These four only the recording thread reads.
    bool started = false;  // the frame's first chunk has filled
    bool stopped = false;  // ended before the frame did, or never began: the rest waits for the replay
    uint64_t edits = 0;    // texture edits when the frame began
    int rows = 0;          // the band height its chunks are listed for
    // On a cache line of their own: workers wait on them while the caller
    // records, and the caller's own fields stay in its cache.
    alignas(64) std::atomic<int> full{0};  // chunks whose calls are all kept
    std::atomic<int> claimed{0};           // chunks a worker has taken
    std::atomic<bool> stop{false};
  } early;

  // The number `textures` gives tex, added when new.
  int textureNumber(const DeviceTexture* tex) {
    if (!textures.empty() && textures.back() == tex) return static_cast<int>(textures.size()) - 1;
    for (size_t i = textures.size(); i-- > 0 && textures.size() - i <= 8;)
      if (textures[i] == tex) return static_cast<int>(i);
    // Its tables are read by workers setting up chunks while the caller records on.
    tex->makeTables();
    textures.push_back(tex);
    return static_cast<int>(textures.size()) - 1;
  }
  // The next call's place, under the target's size and these states;
  // inline, as every call the caller makes goes through it.
  [[gnu::always_inline]] detail::Item& add(const Target& tg, const States& st) {
    if (chunksUsed == 0) width = tg.width, height = tg.height;
    if (chunksUsed == 0 || chunks[chunksUsed - 1]->count == detail::CallsPerChunk) nextChunk();
    detail::CallChunk& c = *chunks[chunksUsed - 1];
    detail::Item& it = c.items[c.count];
    if (c.count == 0 || !sameStates(c.states.back(), st)) {
      c.states.push_back(st);
      it.texture = st.texture ? textureNumber(st.texture) : 0;
    } else {
      // Under the same states as the call before: the same texture.
      it.texture = c.items[c.count - 1].texture;
    }
    it.states = static_cast<uint16_t>(c.states.size() - 1);
    ++c.count;
    return it;
  }
  // After the call add() gave a place to is written: a full chunk goes to the workers.
  void added() {
    if (chunks[chunksUsed - 1]->count == detail::CallsPerChunk) chunkFull();
  }
  template <int N>
  [[gnu::always_inline]] void record(detail::Item::What what, const Target& tg, const States& st, const Vertex* v) {
    detail::Item& it = add(tg, st);
    it.what = what;
    detail::corners<N>(v, it.v);
    added();
  }
  // Every field compared at once, without a branch for each: most calls share their states.
  static bool sameStates(const States& a, const States& b) {
    const uint64_t differ = (reinterpret_cast<uintptr_t>(a.texture) ^ reinterpret_cast<uintptr_t>(b.texture)) |
                            (a.colorOp ^ b.colorOp) | (a.alphaOp ^ b.alphaOp) | (a.srcBlend ^ b.srcBlend) |
                            (a.destBlend ^ b.destBlend) | (a.cullMode ^ b.cullMode) |
                            uint32_t(a.blendEnabled ^ b.blendEnabled) | uint32_t(a.generalOnly ^ b.generalOnly);
    return differ == 0;
  }
  void nextChunk();
  void chunkFull();
  std::vector<detail::BandScratch> scratch;  // one per worker
  // The double-buffered window alternates between two buffers; a third for a screenshot or the like.
  detail::BandMemory memories[3];
  uint64_t replays = 0;
  // What the last replay changed since the one before (changedSinceReplayBefore).
  detail::BandMemory* lastMemory = nullptr;
  std::vector<std::vector<uint8_t>> shownChanged;  // per band, per column
  std::vector<PixelRect> changed;
  bool changesKnown = false;
  // The order the workers take the bands in, and what each took last frame in seconds.
  std::vector<int> bandOrder;
  std::vector<float> bandCost;
};

}  // namespace platform::d3d::raster
