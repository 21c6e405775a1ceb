// Our own 3D device, in place of the one the renderer was written against: a software
// rasterizer for quads of transformed vertices into a 32-bit back buffer.
// No widget code here; d3d8_qt.h shows the back buffer in a window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace platform::d3d {

// Pixels on a cache line's boundary, so that every row of a 1024-wide buffer
// starts one and a wide load or store never straddles two lines.
template <typename T>
struct LineAligned {
  using value_type = T;
  static constexpr std::align_val_t Line{64};
  LineAligned() = default;
  template <typename U>
  LineAligned(const LineAligned<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), Line)); }
  void deallocate(T* p, size_t) { ::operator delete(p, Line); }
  template <typename U>
  bool operator==(const LineAligned<U>&) const {
    return true;
  }
};

namespace raster {
class Recording;
struct States;
}  // namespace raster

// A number never given out before: what a texture or a buffer holds is
// known by one, renewed whenever it changes.
uint64_t nextContentStamp();

// Results.
constexpr int32_t D3D_OK = 0;
constexpr int32_t D3DERR_DEVICELOST = static_cast<int32_t>(0x88760868u);
constexpr int32_t D3DERR_DEVICENOTRESET = static_cast<int32_t>(0x88760869u);
constexpr int32_t D3DERR_INVALIDCALL = static_cast<int32_t>(0x8876086Cu);

// Pixel formats by their numbers.
constexpr uint32_t FormatA8R8G8B8 = 21;
constexpr uint32_t FormatX8R8G8B8 = 22;
constexpr uint32_t FormatA4R4G4B4 = 26;

// The one vertex layout we draw: x, y, z, rhw, diffuse, specular, u, v.
constexpr uint32_t FvfTransformedTextured = 0x1C4;
constexpr int VertexStride = 32;

constexpr uint32_t PrimitiveTriangleStrip = 5;

// Render states by number, with the values we understand.
enum RenderState : uint32_t {
  RsFillMode = 8,
  RsZEnable = 7,
  RsZWriteEnable = 14,
  RsSrcBlend = 19,
  RsDestBlend = 20,
  RsCullMode = 22,
  RsAlphaBlendEnable = 27,
  RsLighting = 137,
  RsPointSpriteEnable = 156,
  RsPointScaleEnable = 157,
};
enum Blend : uint32_t { BlendZero = 1, BlendOne = 2, BlendSrcAlpha = 5, BlendInvSrcAlpha = 6 };
enum Cull : uint32_t { CullNone = 1, CullClockwise = 2, CullCounterClockwise = 3 };

// Texture-stage states of stage 0 and their values.
enum StageState : uint32_t { TssColorOp = 1, TssAlphaOp = 4, TssMagFilter = 16, TssMinFilter = 17 };
enum StageOp : uint32_t { OpDisable = 1, OpSelectArg1 = 2, OpSelectArg2 = 3, OpModulate = 4 };

// The thirteen 32-bit present parameters, in their order.
struct PresentParameters {
  uint32_t backBufferWidth = 0;
  uint32_t backBufferHeight = 0;
  uint32_t backBufferFormat = 0;
  uint32_t backBufferCount = 0;
  uint32_t multiSampleType = 0;
  uint32_t swapEffect = 0;
  uint32_t deviceWindow = 0;
  uint32_t windowed = 0;
  uint32_t enableAutoDepthStencil = 0;
  uint32_t autoDepthStencilFormat = 0;
  uint32_t flags = 0;
  uint32_t fullScreenRefreshRate = 0;
  uint32_t fullScreenPresentationInterval = 0;
  bool operator==(const PresentParameters&) const = default;
};

struct DisplayMode {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t refreshRate = 0;
  uint32_t format = 0;
};

// The back buffer a windowed device gets when the present parameters leave
// its size at 0 and its window's client area is not known: the design size.
constexpr int DefaultBackBufferWidth = 1024;
constexpr int DefaultBackBufferHeight = 768;

// One texture level 0, kept as 0xAARRGGBB. A 16-bit texture keeps only four
// bits per channel (each widened back as n * 17), so it looks like one.
class DeviceTexture {
 public:
  // `argb` holds width * height pixels, row after row; null gives transparent black.
  DeviceTexture(int width, int height, uint32_t format, const uint32_t* argb);
  // Takes over `argb` (width * height pixels) and quantises it in place: no second copy of a large sheet.
  DeviceTexture(int width, int height, uint32_t format, std::vector<uint32_t>&& argb);

  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t format() const { return format_; }
  const uint32_t* pixels() const { return pixels_.data(); }
  uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  // Writes one row, quantised to the texture's format.
  void setRow(int y, const uint32_t* argb);
  // What its texels are now: another number after every row written.
  uint64_t stamp() const { return stamp_; }
  // Whether the w x h pixels from (x, y) on (inside the texture) are all
  // fully opaque. Inline: the set-up asks for every quad it keeps.
  bool opaqueRect(int x, int y, int w, int h) const {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_) return false;
    return opaqueInside(x, y, w, h);
  }
  // The same for a rectangle the caller has found inside the texture, not empty.
  bool opaqueInside(int x, int y, int w, int h) const {
    if (opaqueBits_.empty()) makeOpaqueBits();
    const size_t words = (static_cast<size_t>(width_) + 63) >> 6;
    const uint64_t* row = opaqueBits_.data() + static_cast<size_t>(y) * words;
    const int x1 = x + w - 1, w0 = x >> 6, w1 = x1 >> 6;
    const uint64_t first = ~uint64_t(0) << (x & 63), last = ~uint64_t(0) >> (63 - (x1 & 63));
    if (w0 == w1) {  // a sprite's or a tile's rows mostly lie in one word
      const uint64_t mask = first & last;
      for (int r = 0; r < h; ++r, row += words)
        if ((row[w0] & mask) != mask) return false;
      return true;
    }
    for (int r = 0; r < h; ++r, row += words) {
      if ((row[w0] & first) != first || (row[w1] & last) != last) return false;
      for (int i = w0 + 1; i < w1; ++i)
        if (row[i] != ~uint64_t(0)) return false;
    }
    return true;
  }
  // Makes the tables visibleColumns and opaqueRect read, so that several threads may then read them at once.
  void makeTables() const {
    if (visibleBits_.empty()) makeVisibleBits();
    if (opaqueBits_.empty()) makeOpaqueBits();
  }
  // Narrows columns x0..x1 of row y (inside the row) to the first and last
  // whose alpha is not 0; false when every one of them is fully transparent.
  bool visibleColumns(int y, int& x0, int& x1) const {
    if (y < 0 || y >= height_ || x0 < 0 || x1 < x0 || x1 >= width_) return false;
    return visibleColumnsOf(visibleRow(y), x0, x1);
  }
  // The same look-up for a caller that asks for many rows and columns it
  // knows to lie inside the texture: no checks, the table's place read once.
  struct VisibleRows {
    const uint64_t* bits;
    size_t words;
    bool columns(int y, int& x0, int& x1) const {
      return visibleColumnsOf(bits + static_cast<size_t>(y) * words, x0, x1);
    }
  };
  VisibleRows visibleRows() const {
    if (visibleBits_.empty()) makeVisibleBits();
    return {visibleBits_.data(), (static_cast<size_t>(width_) + 63) >> 6};
  }

 private:
  int width_;
  int height_;
  uint32_t format_;
  std::vector<uint32_t> pixels_;
  uint64_t stamp_ = nextContentStamp();
  // Per row, one bit per column that is fully opaque; made on first use. A
  // bit a texel, not a count: the sheets are large and the tables stay beside them.
  mutable std::vector<uint64_t> opaqueBits_;
  // Per row, one bit per column that is not fully transparent; made on first use.
  mutable std::vector<uint64_t> visibleBits_;
  const uint64_t* visibleRow(int y) const {
    const VisibleRows rows = visibleRows();
    return rows.bits + static_cast<size_t>(y) * rows.words;
  }
  void writeRow(int y, const uint32_t* argb);
  void makeVisibleBits() const;
  void makeOpaqueBits() const;
  // Inline: the rasterizer asks for every row of a sprite it draws.
  static bool visibleColumnsOf(const uint64_t* bits, int& x0, int& x1) {
    int w = x0 >> 6;
    if (w == x1 >> 6) {  // a sprite's or a tile's row mostly lies in one word
      const uint64_t b = bits[w] & (~uint64_t(0) << (x0 & 63)) & (~uint64_t(0) >> (63 - (x1 & 63)));
      if (!b) return false;
      x0 = w * 64 + __builtin_ctzll(b);
      x1 = w * 64 + 63 - __builtin_clzll(b);
      return true;
    }
    uint64_t b = bits[w] & (~uint64_t(0) << (x0 & 63));
    while (!b && w < x1 >> 6) b = bits[++w];
    if (!b) return false;
    const int first = w * 64 + __builtin_ctzll(b);
    if (first > x1) return false;
    w = x1 >> 6;
    b = bits[w] & (~uint64_t(0) >> (63 - (x1 & 63)));
    while (!b) b = bits[--w];  // stops at the word of `first` at the latest
    x1 = w * 64 + 63 - __builtin_clzll(b);
    x0 = first;
    return true;
  }
};
using TexturePtr = std::shared_ptr<DeviceTexture>;

// What reaches the window at Present.
// Pixels x0 to x1 - 1 of rows y0 to y1 - 1.
struct PixelRect {
  int x0, y0, x1, y1;
};

struct PresentedFrame {
  uint32_t window = 0;
  bool windowed = true;
  int width = 0;
  int height = 0;
  uint32_t format = 0;
  const uint32_t* pixels = nullptr;  // 0xAARRGGBB (already reduced for a 16-bit buffer)
  // Keeps `pixels` for whoever holds it after Present returns: the device
  // draws on into another buffer meanwhile, so the window needs no copy.
  std::shared_ptr<const void> hold;
  // The same number as the frame presented before: the same pixels, nothing new to show.
  uint64_t serial = 0;
  // When set, the frame differs from the one presented with number
  // `changedSince` only inside these rectangles (none: nothing differs).
  const std::vector<PixelRect>* changed = nullptr;
  uint64_t changedSince = 0;
};
using Presenter = std::function<void(const PresentedFrame&)>;

// Where Present sends frames (the window adapter installs one; none drops them).
void setPresenter(Presenter presenter);
// What the adapter reports as the desktop's mode; tests can change it.
void setDesktopMode(const DisplayMode& mode);
// The client-area size of a device window, which a windowed device takes for
// a back-buffer size left at 0 (the window adapter installs it); false when
// the window is not known.
using ClientSizeSource = std::function<bool(uint32_t window, int& width, int& height)>;
void setClientSizeSource(ClientSizeSource source);
// Our device is never lost; tests make TestCooperativeLevel report what this
// returns instead (an empty function restores D3D_OK).
void setCooperativeLevelSource(std::function<int32_t()> source);

class Device {
 public:
  Device(uint32_t behaviourFlags, const PresentParameters& present);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  int32_t TestCooperativeLevel() const;
  // Clears the whole target to `color`; rectangles, depth and stencil are not kept.
  int32_t Clear(uint32_t color);
  int32_t BeginScene();
  int32_t EndScene();
  int32_t Present();

  int32_t SetVertexShader(uint32_t fvf);
  int32_t SetRenderState(uint32_t state, uint32_t value);
  int32_t SetTextureStageState(uint32_t stage, uint32_t state, uint32_t value);
  int32_t SetTexture(uint32_t stage, TexturePtr texture);
  // Draws `primitiveCount` triangles of a strip from vertices in caller memory.
  int32_t DrawPrimitiveUP(uint32_t type, uint32_t primitiveCount, const void* vertices, uint32_t stride);
  // A run of quads with the same states, each four vertices in strip order:
  // what as many DrawPrimitiveUP calls of two triangles draw, set up once.
  int32_t DrawQuads(uint32_t quads, const void* vertices, uint32_t stride);

  TexturePtr CreateTexture(int width, int height, uint32_t format, const uint32_t* argb);
  // The same from pixels the texture keeps; null when `argb` does not hold width * height of them.
  TexturePtr CreateTexture(int width, int height, uint32_t format, std::vector<uint32_t>&& argb);

  uint32_t renderState(uint32_t state) const;
  uint32_t textureStageState(uint32_t state) const;
  uint32_t vertexShader() const { return fvf_; }
  const TexturePtr& texture() const { return texture_; }
  uint32_t behaviourFlags() const { return behaviour_; }
  const PresentParameters& presentParameters() const { return present_; }

  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t backBufferFormat() const { return present_.backBufferFormat; }
  // Reading the buffer first draws what the scene has kept.
  const uint32_t* backBuffer() const {
    flush();
    return back_->data();
  }
  // The caller may write what it is given: the frame after draws every band.
  uint32_t* backBuffer() {
    flush();
    uint32_t* pixels = writable(true);
    back_->stamp = nextContentStamp();
    return pixels;
  }
  uint32_t pixel(int x, int y) const { return backBuffer()[static_cast<size_t>(y) * width_ + x]; }

  // Tests: draw every quad through the triangle path, to hold the fast paths against it.
  void setGeneralPathOnly(bool on) {
    generalOnly_ = on;
    statesChanged_ = true;
  }

 private:
  uint32_t behaviour_;
  PresentParameters present_;
  int width_;
  int height_;
  // With what it holds as the rasterizer left it: the stamp stays while
  // only frames are drawn into it and is renewed when anything else may
  // have written it, so that a frame's bands like the last one's drawn
  // there need not be drawn again.
  struct Buffer : std::vector<uint32_t, LineAligned<uint32_t>> {
    using vector::vector;
    uint64_t stamp = nextContentStamp();
  };
  // The buffer drawn into. A presented one may be held by the window; the
  // next write then goes into `spare_` (or a new buffer) instead.
  mutable std::shared_ptr<Buffer> back_;
  mutable std::shared_ptr<Buffer> spare_;
  mutable uint64_t serial_ = 1;  // raised by every write into the back buffer
  // What the last replay left and the last Present showed, to tell the
  // window which parts of a frame are new.
  mutable uint64_t replays_ = 0, replayStamp_ = 0;
  uint64_t presentedReplays_ = 0, presentedSerial_ = 0;
  bool presentedClean_ = false;  // the last Present showed the last replay's pixels untouched
  std::shared_ptr<Buffer> presentScratch_;
  std::shared_ptr<Buffer> presentSpare_;
  // The back buffer ready for writing, with its pixels kept when `keep`.
  uint32_t* writable(bool keep) const;
  std::array<uint32_t, 256> rs_{};
  std::array<uint32_t, 32> tss_{};
  uint32_t fvf_ = 0;
  TexturePtr texture_;
  bool generalOnly_ = false;
  // Draws since the last flush, and the textures they sample.
  void flush() const;
  const raster::States& drawStates();
  std::unique_ptr<raster::Recording> recording_;
  mutable std::vector<TexturePtr> keptTextures_;
  mutable bool textureKept_ = false;        // the bound texture is in keptTextures_
  std::unique_ptr<raster::States> states_;  // as drawStates last made them
  bool statesChanged_ = true;
};
using DevicePtr = std::shared_ptr<Device>;

class Direct3D {
 public:
  DisplayMode GetAdapterDisplayMode(uint32_t adapter) const;
  // Adapter 0, device type 1 only; null for anything else or a format we cannot keep.
  DevicePtr CreateDevice(uint32_t adapter, uint32_t deviceType, uint32_t focusWindow, uint32_t behaviourFlags,
                         const PresentParameters& present) const;
};

// The root object that makes the Direct3D object.
class DirectX8 {
 public:
  std::shared_ptr<Direct3D> Direct3DCreate() const { return std::make_shared<Direct3D>(); }
};

// The utility object (texture loading, fonts) lives in d3dx.h.
class D3DX8;

// Colour arithmetic shared by the rasterizer and its tests: x / 255 rounded
// half up, exact for every product of two bytes.
constexpr uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }
constexpr uint32_t mul255(uint32_t a, uint32_t b) { return div255(a * b); }
// Source over destination, one channel: (s * a + d * (255 - a)) / 255 rounded.
constexpr uint32_t blend255(uint32_t s, uint32_t d, uint32_t a) { return div255(s * a + d * (255 - a)); }

}  // namespace platform::d3d
