/*
 * Takes draws of transformed vertices, keeps them in a recording, replays them into a back buffer
 * in memory and hands finished frames to an installed presenter. Draw calls check their arguments,
 * bring the shared raster states up to date and pass both to the raster. EndScene, Present and
 * reads of the back buffer flush the recording; Clear discards it. A presented frame may still
 * hold its buffer, so writing first moves to one that nobody else holds. The presenter, desktop
 * mode, client size source and cooperative level source are shared by all devices.
 */
#include "platform/d3d8.h"

#include "platform/d3d8_raster.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace platform::d3d {

namespace {

// A local static is built on first use, so a setter called during another unit's static
// initialisation still finds it.
Presenter& presenter() {
  static Presenter p;
  return p;
}

DisplayMode& desktopMode() {
  static DisplayMode m{1920, 1080, 60, FormatX8R8G8B8};
  return m;
}

ClientSizeSource& clientSizeSource() {
  static ClientSizeSource s;
  return s;
}

// A size left at 0 is the client area's in a window, the design size otherwise.
int backBufferSide(const PresentParameters& present, bool width) {
  // Each side is decided by itself: asked for 0 x 600 with a client area of 800 x 500, the buffer
  // becomes 800 x 600.
  const uint32_t asked = width ? present.backBufferWidth : present.backBufferHeight;
  if (asked) return static_cast<int>(asked);
  int w = 0, h = 0;
  // The client size counts only when both its sides lie in 1 to 8192; a minimised window reporting
  // 0 falls through to the design size.
  if (present.windowed && clientSizeSource() && clientSizeSource()(present.deviceWindow, w, h) && w > 0 && h > 0 &&
      w <= 8192 && h <= 8192)
    return width ? w : h;
  return width ? DefaultBackBufferWidth : DefaultBackBufferHeight;
}

std::function<int32_t()>& cooperativeSource() {
  static std::function<int32_t()> s;
  return s;
}

uint32_t quantise(uint32_t format, uint32_t argb) {
  if (format != FormatA4R4G4B4) return argb;
  // Keep the high nibble of each channel and widen it back (n * 17).
  uint32_t hi = argb & 0xF0F0F0F0u;
  // The high nibble is copied into the low one: 0x12345678 masks to 0x10305070 and comes out as
  // 0x11335577.
  return hi | (hi >> 4);
}

}  // namespace

uint64_t nextContentStamp() {
  static std::atomic<uint64_t> next{0};
  // The first stamp is 1, so 0 can mean "none yet", as replayStamp_ starts. Relaxed order is
  // enough because the numbers only have to differ.
  return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

void setPresenter(Presenter p) { presenter() = std::move(p); }
void setDesktopMode(const DisplayMode& mode) { desktopMode() = mode; }
void setClientSizeSource(ClientSizeSource source) { clientSizeSource() = std::move(source); }
void setCooperativeLevelSource(std::function<int32_t()> source) { cooperativeSource() = std::move(source); }

DeviceTexture::DeviceTexture(int width, int height, uint32_t format, const uint32_t* argb)
    : width_(width), height_(height), format_(format), pixels_(static_cast<size_t>(width) * height, 0u) {
  if (argb)
    for (int y = 0; y < height_; ++y) writeRow(y, argb + static_cast<size_t>(y) * width_);
}

// The vector's size is not checked here; CreateTexture refuses a wrong one before it gets this
// far.
DeviceTexture::DeviceTexture(int width, int height, uint32_t format, std::vector<uint32_t>&& argb)
    : width_(width), height_(height), format_(format), pixels_(std::move(argb)) {
  if (format_ == FormatA4R4G4B4)
    for (uint32_t& p : pixels_) p = quantise(format_, p);
}

void DeviceTexture::setRow(int y, const uint32_t* argb) {
  if (y < 0 || y >= height_) return;
  // Draws kept for the frame may be being set up from its tables.
  raster::beforeTextureEdit();
  writeRow(y, argb);
  // Whoever remembered the texture by its old stamp can now tell that the texels differ.
  stamp_ = nextContentStamp();
}

void DeviceTexture::writeRow(int y, const uint32_t* argb) {
  uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
  for (int x = 0; x < width_; ++x) row[x] = quantise(format_, argb[x]);
  // An empty table means "not made", so the next query builds it again from the new texels.
  opaqueBits_.clear();
  visibleBits_.clear();
}

void DeviceTexture::makeOpaqueBits() const {
  // Rounded up to whole words per row: a width of 100 takes 2 words, and column 70 is bit 6 of
  // word 1. Padding bits past the width stay 0.
  const size_t words = (static_cast<size_t>(width_) + 63) / 64;
  opaqueBits_.assign(words * height_, 0);
  for (int row = 0; row < height_; ++row) {
    const uint32_t* px = pixels_.data() + static_cast<size_t>(row) * width_;
    uint64_t* bits = opaqueBits_.data() + row * words;
    for (int i = 0; i < width_; ++i)
      if (px[i] >> 24 == 255) bits[i >> 6] |= uint64_t(1) << (i & 63);
  }
}

// Laid out like the opaque table, but any alpha above 0 sets the bit: a texel of alpha 128 is
// visible here and not opaque there.
void DeviceTexture::makeVisibleBits() const {
  const size_t words = (static_cast<size_t>(width_) + 63) / 64;
  visibleBits_.assign(words * height_, 0);
  for (int row = 0; row < height_; ++row) {
    const uint32_t* px = pixels_.data() + static_cast<size_t>(row) * width_;
    uint64_t* bits = visibleBits_.data() + row * words;
    for (int i = 0; i < width_; ++i)
      if (px[i] >> 24 != 0) bits[i >> 6] |= uint64_t(1) << (i & 63);
  }
}

// The members are initialised in the order they are declared, so width_ and height_ must stay
// declared before back_, whose size is computed from them.
Device::Device(uint32_t behaviourFlags, const PresentParameters& present)
    : behaviour_(behaviourFlags),
      present_(present),
      width_(backBufferSide(present, true)),
      height_(backBufferSide(present, false)),
      back_(std::make_shared<Buffer>(static_cast<size_t>(width_) * height_, 0u)),
      recording_(std::make_unique<raster::Recording>()),
      states_(std::make_unique<raster::States>()) {
  // The documented defaults of the states we model.
  rs_[RsZEnable] = 1;
  rs_[RsZWriteEnable] = 1;
  rs_[RsFillMode] = 3;
  rs_[RsSrcBlend] = BlendOne;
  rs_[RsDestBlend] = BlendZero;
  rs_[RsCullMode] = CullCounterClockwise;
  rs_[RsAlphaBlendEnable] = 0;
  rs_[RsLighting] = 1;
  tss_[TssColorOp] = OpModulate;
  tss_[TssAlphaOp] = OpSelectArg1;
  tss_[TssMagFilter] = 1;
  tss_[TssMinFilter] = 1;
}

// The workers may still be setting up kept draws that read the textures.
Device::~Device() { recording_->discard(); }

namespace {
// A buffer of n pixels that no one else holds: `mine` when free, else the
// spare when free, else a new one; the one given up becomes the spare.
template <typename B>
void takeUnheld(std::shared_ptr<B>& mine, std::shared_ptr<B>& spare, size_t n, bool keep) {
  // A count of 1 means only the device holds the buffer, so it can be written in place.
  if (mine && mine.use_count() == 1) return;
  // A spare that is still held is not waited for: a new buffer is made, and the old spare lives on
  // with its holder once it is replaced below.
  std::shared_ptr<B> next = spare && spare.use_count() == 1 ? std::move(spare) : std::make_shared<B>(n);
  if (keep && mine) {
    std::copy(mine->begin(), mine->end(), next->begin());
    // The copy replaced what this buffer held, so its former stamp no longer describes it.
    next->stamp = nextContentStamp();
  }
  spare = std::move(mine);
  mine = std::move(next);
}
}  // namespace

uint32_t* Device::writable(bool keep) const {
  takeUnheld(back_, spare_, static_cast<size_t>(width_) * height_, keep);
  // Raised even when the buffer stays the same one, so that the next presented frame has a new
  // number.
  ++serial_;
  return back_->data();
}

void Device::flush() const {
  // Returning before writable() leaves serial_ alone, so presenting twice with no draw between
  // gives the same number.
  if (recording_->empty()) return;
  // The pixels are kept because a replay need not draw every band again.
  uint32_t* pixels = writable(true);
  raster::Target target{pixels, width_, height_};
  target.contents = back_->stamp;
  recording_->replay(target);
  ++replays_;
  // Present compares this with the buffer's stamp to learn whether anything else has written there
  // since.
  replayStamp_ = back_->stamp;
  // Released only after the replay, since the raster states point to their texture without owning
  // it.
  keptTextures_.clear();
  textureKept_ = false;
}

int32_t Device::TestCooperativeLevel() const {
  const auto& source = cooperativeSource();
  return source ? source() : D3D_OK;
}

int32_t Device::Clear(uint32_t color) {
  // Whatever was kept would be covered anyway; the bands clear themselves
  // where later draws leave something of the clear to see.
  recording_->discard();
  // The discarded draws were the reason for holding these textures; a bound one is listed again by
  // the next draw.
  keptTextures_.clear();
  textureKept_ = false;
  // Every pixel is cleared: a buffer the window still holds is left to it and not copied.
  raster::clearTarget(raster::Target{writable(false), width_, height_, recording_.get()}, color);
  return D3D_OK;
}

int32_t Device::BeginScene() { return D3D_OK; }
int32_t Device::EndScene() {
  // The scene's draws reach the pixels here, so a Present straight after finds nothing left to
  // replay.
  flush();
  return D3D_OK;
}

int32_t Device::Present() {
  int32_t level = TestCooperativeLevel();
  // A lost device returns before the flush: the kept draws and the record of the last presented
  // frame stay as they were.
  if (level != D3D_OK) return level;
  flush();
  PresentedFrame frame;
  frame.window = present_.deviceWindow;
  frame.windowed = present_.windowed != 0;
  frame.width = width_;
  frame.height = height_;
  frame.format = present_.backBufferFormat;
  frame.pixels = back_->data();
  frame.hold = back_;
  frame.serial = serial_;
  // One replay since the frame shown before, both untouched after: the
  // window repaints only what that replay changed.
  const bool clean = back_->stamp == replayStamp_;
  const auto* changed = recording_->changedSinceReplayBefore();
  // The list describes one replay only. If the last Present saw replay 7, it serves for replay 8;
  // at replay 9 it would miss what 8 changed, so the frame goes out without one.
  if (changed && clean && presentedClean_ && replays_ == presentedReplays_ + 1 && frame.format != FormatA4R4G4B4) {
    frame.changed = changed;
    frame.changedSince = presentedSerial_;
  }
  // Noted even when no presenter is installed, ready for the next Present's comparison.
  presentedClean_ = clean;
  presentedReplays_ = replays_;
  presentedSerial_ = serial_;
  if (frame.format == FormatA4R4G4B4) {
    // The scratch buffer changes places with its own spare because the window may still hold the
    // last one. Nothing is copied over, as the loop below writes every pixel.
    takeUnheld(presentScratch_, presentSpare_, back_->size(), false);
    const Buffer& back = *back_;
    Buffer& scratch = *presentScratch_;
    for (size_t i = 0; i < back.size(); ++i) scratch[i] = quantise(FormatA4R4G4B4, back[i]);
    frame.pixels = scratch.data();
    frame.hold = presentScratch_;
  }
  if (presenter()) presenter()(frame);
  return D3D_OK;
}

int32_t Device::SetVertexShader(uint32_t fvf) {
  // Any layout is accepted here; the draw calls refuse all but the one they can read.
  fvf_ = fvf;
  return D3D_OK;
}

int32_t Device::SetRenderState(uint32_t state, uint32_t value) {
  if (state >= rs_.size()) return D3DERR_INVALIDCALL;
  rs_[state] = value;
  // Set even when the value is the same; the cost is one more refill of the states at the next
  // draw.
  statesChanged_ = true;
  return D3D_OK;
}

int32_t Device::SetTextureStageState(uint32_t stage, uint32_t state, uint32_t value) {
  // Only stage 0 is modelled, with state numbers 0 to 31.
  if (stage != 0 || state >= tss_.size()) return D3DERR_INVALIDCALL;
  tss_[state] = value;
  statesChanged_ = true;
  return D3D_OK;
}

int32_t Device::SetTexture(uint32_t stage, TexturePtr texture) {
  if (stage != 0) return D3DERR_INVALIDCALL;
  // A newly bound texture has to be listed by the next draw. Binding A, B, then A again lists A
  // twice, which merely holds it twice until the flush.
  if (texture != texture_) textureKept_ = false;
  texture_ = std::move(texture);
  statesChanged_ = true;
  return D3D_OK;
}

uint32_t Device::renderState(uint32_t state) const { return state < rs_.size() ? rs_[state] : 0; }
uint32_t Device::textureStageState(uint32_t state) const { return state < tss_.size() ? tss_[state] : 0; }

TexturePtr Device::CreateTexture(int width, int height, uint32_t format, const uint32_t* argb) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
  if (format != FormatA8R8G8B8 && format != FormatA4R4G4B4 && format != FormatX8R8G8B8) return nullptr;
  return std::make_shared<DeviceTexture>(width, height, format, argb);
}

TexturePtr Device::CreateTexture(int width, int height, uint32_t format, std::vector<uint32_t>&& argb) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
  if (format != FormatA8R8G8B8 && format != FormatA4R4G4B4 && format != FormatX8R8G8B8) return nullptr;
  // The raster indexes pixels by width and height, so a shorter vector would be read past its end.
  if (argb.size() != static_cast<size_t>(width) * height) return nullptr;
  return std::make_shared<DeviceTexture>(width, height, format, std::move(argb));
}

// The states are made again only after one of them has been set: runs of
// draws share them.
const raster::States& Device::drawStates() {
  // This comes before the early return below: a flush empties the list while the states stay
  // unchanged, and the next draw must still list the bound texture.
  if (texture_ && !textureKept_) {
    keptTextures_.push_back(texture_);
    textureKept_ = true;
  }
  raster::States& states = *states_;
  if (!statesChanged_) return states;
  statesChanged_ = false;
  // A bare pointer; keptTextures_ keeps the texture alive if the caller binds another before the
  // replay.
  states.texture = texture_.get();
  states.colorOp = tss_[TssColorOp];
  states.alphaOp = tss_[TssAlphaOp];
  states.blendEnabled = rs_[RsAlphaBlendEnable] != 0;
  states.srcBlend = rs_[RsSrcBlend];
  states.destBlend = rs_[RsDestBlend];
  states.cullMode = rs_[RsCullMode];
  states.generalOnly = generalOnly_;
  return states;
}

namespace {
raster::Vertex vertexAt(const unsigned char* bytes, size_t i, uint32_t stride) {
  raster::Vertex v;
  // Copied bytewise because caller memory need not be aligned for a Vertex. With a stride of 40,
  // vertex 2 starts at byte 80 and the extra bytes of each are skipped.
  std::memcpy(&v, bytes + i * stride, sizeof v);
  return v;
}
}  // namespace

int32_t Device::DrawPrimitiveUP(uint32_t type, uint32_t primitiveCount, const void* vertices, uint32_t stride) {
  if (type != PrimitiveTriangleStrip || !vertices || stride < static_cast<uint32_t>(VertexStride) ||
      fvf_ != FvfTransformedTextured)
    return D3DERR_INVALIDCALL;
  // A lost device draws nothing, as the loops expect.
  if (TestCooperativeLevel() != D3D_OK) return D3D_OK;

  // The raster gets the recording along with the current pixels; flush() finds an unheld buffer
  // when the kept draws are replayed.
  const raster::Target target{back_->data(), width_, height_, recording_.get()};
  const raster::States& states = drawStates();
  const auto* bytes = static_cast<const unsigned char*>(vertices);
  // Two triangles of a strip are one quad of four vertices, which has its own path in the raster.
  if (primitiveCount == 2) {
    // The raster reads packed vertices as bytes, so the caller's own serve.
    if (stride == sizeof(raster::Vertex)) {
      raster::drawQuadStrip(target, states, static_cast<const raster::Vertex*>(vertices));
      return D3D_OK;
    }
    raster::Vertex q[4];
    for (int i = 0; i < 4; ++i) q[i] = vertexAt(bytes, i, stride);
    raster::drawQuadStrip(target, states, q);
    return D3D_OK;
  }
  // Triangle i uses vertices i to i + 2, so the caller must supply primitiveCount + 2 of them: 3
  // triangles read vertices 0 to 4.
  for (uint32_t i = 0; i < primitiveCount; ++i) {
    raster::Vertex a = vertexAt(bytes, i, stride), b = vertexAt(bytes, i + 1, stride),
                   c = vertexAt(bytes, i + 2, stride);
    raster::drawTriangle(target, states, a, b, c);
  }
  return D3D_OK;
}

int32_t Device::DrawQuads(uint32_t quads, const void* vertices, uint32_t stride) {
  if (!vertices || stride < static_cast<uint32_t>(VertexStride) || fvf_ != FvfTransformedTextured)
    return D3DERR_INVALIDCALL;
  if (TestCooperativeLevel() != D3D_OK) return D3D_OK;
  const raster::Target target{back_->data(), width_, height_, recording_.get()};
  // Fetched once for the whole run, since nothing in the loop can change a state.
  const raster::States& states = drawStates();
  const auto* bytes = static_cast<const unsigned char*>(vertices);
  for (uint32_t i = 0; i < quads; ++i) {
    raster::Vertex q[4];
    // Quads share no vertices: quad 3 reads 12 to 15. Widening i first keeps the index from
    // wrapping in 32 bits on a very long run.
    for (int k = 0; k < 4; ++k) q[k] = vertexAt(bytes, size_t(i) * 4 + k, stride);
    raster::drawQuadStrip(target, states, q);
  }
  return D3D_OK;
}

DisplayMode Direct3D::GetAdapterDisplayMode(uint32_t adapter) const {
  // Any other adapter gets a mode of all zeros.
  return adapter == 0 ? desktopMode() : DisplayMode{};
}

DevicePtr Direct3D::CreateDevice(uint32_t adapter, uint32_t deviceType, uint32_t focusWindow, uint32_t behaviourFlags,
                                 const PresentParameters& present) const {
  if (adapter != 0 || deviceType != 1) return nullptr;
  uint32_t f = present.backBufferFormat;
  if (f != FormatA8R8G8B8 && f != FormatX8R8G8B8 && f != FormatA4R4G4B4) return nullptr;
  // A side of 0 passes, because the device picks that size itself when it is built.
  if (present.backBufferWidth > 8192 || present.backBufferHeight > 8192) return nullptr;
  // Without a device window the focus window shows the frames.
  PresentParameters kept = present;
  if (!kept.deviceWindow) kept.deviceWindow = focusWindow;
  return std::make_shared<Device>(behaviourFlags, kept);
}

}  // namespace platform::d3d
