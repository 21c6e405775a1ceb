/*
 * Draws a progress bar in one of ten looks. setValue and the other setters that redraw call
 * DrawProgressBar, which clears the client box, draws the style that Scrolling_ picks, adds the
 * caption and copies buffer_ to surface_; paintEvent redraws the same way and puts surface_ on the
 * widget. Drawing goes to dc_, which is buffer_ or, when there is none, surface_ itself. The
 * drawing steps share clientBox_, fillBox_ and captionBox_, so their order matters.
 */
#include "updater/XP_ProgressBar.h"

#include <QFont>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/text.h"

using platform::GdiRect;
using platform::roundHalfEven;

namespace {

constexpr XP_ProgressBar::ColorRef kBlack = 0x000000;
constexpr XP_ProgressBar::ColorRef kWhite = 0xFFFFFF;
constexpr XP_ProgressBar::ColorRef kSilver = 0xC0C0C0;

int nearest(double v) { return platform::clampInt32(v); }

}  // namespace

XP_ProgressBar::XP_ProgressBar(QSize size, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(size);
  // Qt holds back the resize event of a hidden widget, so the surface gets its size here, before
  // the first drawing.
  syncSurface();
  // Initialize.
  Font_ = std::make_shared<QFont>();
  surface_.fill(Qt::white);
  sethdc();
  hWnd_ = this;
  Max_ = 100;
  Min_ = 0;
  p_ = 0;
  Orientation_ = 0;
  Scrolling_ = 0;
  colour_ = ResolveColor(SystemHighlight);
  DrawProgressBar();
}

XP_ProgressBar::~XP_ProgressBar() { ReleaseBuffer(); }

// ---- properties ----

void XP_ProgressBar::setBrushStyle(int32_t value) {
  BrushStyle_ = value;
  emit PropertyChanged("BrushStyle");
}

void XP_ProgressBar::setColor(ColorRef value) {
  // Kept in resolved form: a system colour is looked up once, and a later change of the system's
  // colours is not followed.
  colour_ = ResolveColor(value);
  DrawProgressBar();
}

// Shared with the caller, not copied.
void XP_ProgressBar::setFont(std::shared_ptr<QFont> value) { Font_ = std::move(value); }

// Picks the drawing target and ignores its argument. A 0 by 0 control gets no buffer, so the bar
// is drawn straight onto surface_ until a resize calls this again. Once a buffer has been made,
// DrawProgressBar copies it over at the end of a redraw.
void XP_ProgressBar::sethdc(QImage*) {
  if (QImage* buffer = EnsureBuffer(width(), height())) {
    dc_ = buffer;
    bufferInUse_ = true;
  } else {
    dc_ = &surface_;
  }
}

void XP_ProgressBar::setImage(std::shared_ptr<QImage> value) {
  Image_ = std::move(value);
  emit PropertyChanged("Image");
  DrawProgressBar();
}

void XP_ProgressBar::setMin(int32_t value) {
  Min_ = value;
  emit PropertyChanged("Min");
}

void XP_ProgressBar::setMax(int32_t value) {
  Max_ = value;
  emit PropertyChanged("Max");
}

void XP_ProgressBar::setOrientation(int32_t value) {
  Orientation_ = value;
  emit PropertyChanged("Orientation");
  DrawProgressBar();
}

void XP_ProgressBar::setScrolling(int32_t value) {
  Scrolling_ = value;
  emit PropertyChanged("Scrolling");
  DrawProgressBar();
}

void XP_ProgressBar::setShowText(bool value) {
  ShowText_ = value;
  emit PropertyChanged("ShowText");
  DrawProgressBar();
}

// The range is mapped onto 0..100 from Min to Max; with Min at 0 that is the
// plain value × 100 / Max. An empty range (Max = Min) holds nothing: 0 per cent,
// read back as Min.
int32_t XP_ProgressBar::Value() const {
  // Taken in double, because Max_ - Min_ can exceed the range of a 32-bit integer.
  const double span = static_cast<double>(Max_) - Min_;
  if (span == 0) return Min_;
  return nearest(Min_ + static_cast<double>(p_) * span / 100.0);
}

void XP_ProgressBar::setValue(int32_t value) {
  const double span = static_cast<double>(Max_) - Min_;
  // With Min 20 and Max 70, a value of 45 gives (45 - 20) * 100 / 50 = 50 per cent, and Value
  // turns that back into 45. DrawProgressBar cuts a percentage above 100, but one below 0 is kept.
  p_ = span == 0 ? 0 : nearest((static_cast<double>(value) - Min_) * 100.0 / span);
  DrawProgressBar();
}

// ---- host events ----

void XP_ProgressBar::UserControl_ReadProperties(const platform::PropertyBag& bag) {
  const QVariant font = bag.ReadProperty("Font");
  if (font.canConvert<QFont>()) Font_ = std::make_shared<QFont>(font.value<QFont>());
  BrushStyle_ = bag.ReadProperty("BrushStyle", 4).toInt();
  setColor(static_cast<ColorRef>(bag.ReadProperty("Color", static_cast<qlonglong>(SystemHighlight)).toLongLong()));
  const QVariant image = bag.ReadProperty("Image");
  Image_ = image.canConvert<QImage>() ? std::make_shared<QImage>(image.value<QImage>()) : nullptr;
  setMax(bag.ReadProperty("Max", 100).toInt());
  setMin(bag.ReadProperty("Min", 0).toInt());
  setOrientation(bag.ReadProperty("Orientation", 0).toInt());
  setScrolling(bag.ReadProperty("Scrolling", 0).toInt());
  setShowText(bag.ReadProperty("ShowText", false).toBool());
  // Comes last, because setValue needs the Min and Max read above to work out the percentage.
  setValue(bag.ReadProperty("Value", 0).toInt());
}

void XP_ProgressBar::UserControl_WriteProperties(platform::PropertyBag& bag) const {
  if (Font_) bag.WriteProperty("Font", *Font_);
  bag.WriteProperty("BrushStyle", BrushStyle_, 4);
  bag.WriteProperty("Color", static_cast<qlonglong>(colour_), static_cast<qlonglong>(SystemHighlight));
  if (Image_) bag.WriteProperty("Image", *Image_);
  bag.WriteProperty("Max", Max_, 100);
  bag.WriteProperty("Min", Min_, 0);
  bag.WriteProperty("Orientation", Orientation_, 0);
  bag.WriteProperty("Scrolling", Scrolling_, 0);
  bag.WriteProperty("ShowText", ShowText_, false);
  bag.WriteProperty("Value", p_, 0);
}

// Replacing the buffer leaves dc_ pointing at surface_, so the target has to be chosen again after
// a change of size.
void XP_ProgressBar::UserControl_Resize() { sethdc(); }

void XP_ProgressBar::UserControl_Paint() { DrawProgressBar(); }

void XP_ProgressBar::paintEvent(QPaintEvent*) {
  // Keeps DrawProgressBar from calling update() while painting; otherwise a paint event would
  // queue the next one and the bar would repaint without end.
  inPaint_ = true;
  UserControl_Paint();
  inPaint_ = false;
  QPainter(this).drawImage(0, 0, surface_);
}

void XP_ProgressBar::resizeEvent(QResizeEvent*) {
  syncSurface();
  UserControl_Resize();
}

void XP_ProgressBar::syncSurface() {
  if (surface_.size() == size()) return;
  QImage grown(size(), QImage::Format_RGB32);
  grown.fill(Qt::white);
  if (!surface_.isNull()) platform::blit(grown, 0, 0, surface_, 0, 0, surface_.width(), surface_.height());
  surface_ = std::move(grown);
}

// ---- colours and boxes ----

XP_ProgressBar::ColorRef XP_ProgressBar::ResolveColor(ColorRef value) {
  if ((value & 0x80000000u) == 0) return value;
  return platform::sysColor(static_cast<int>(value & 0x7FFFFFFFu));
}

// Maps a channel from 0..255 onto floor..255 in whole numbers: with a floor of 100, 0 becomes 100,
// 51 becomes 100 + 51 * 155 / 255 = 131, and 255 stays 255. The base must be resolved already, or
// the index of a system colour would be read as channels.
XP_ProgressBar::ColorRef XP_ProgressBar::LightenColor(ColorRef base, int floor) {
  const int64_t b = static_cast<int32_t>(base);
  int64_t ch[3] = {b & 255, (b / 256) % 256, (b / 65536) % 256};
  for (auto& c : ch) c = std::min<int64_t>(floor + (c * (255 - floor)) / 255, 255);
  return static_cast<ColorRef>(ch[0] + 256 * ch[1] + 65536 * ch[2]);
}

// weight is the share of the first colour: 255 gives the first, 0 the second, and 200 against
// black turns a channel of 255 into 200.
XP_ProgressBar::ColorRef XP_ProgressBar::BlendColors(ColorRef first, ColorRef second, int weight) {
  first = ResolveColor(first);
  second = ResolveColor(second);
  const auto mix = [weight](int a, int b) {
    return std::clamp(nearest(a * static_cast<double>(weight) / 255.0 + b * (255.0 - weight) / 255.0), 0, 255);
  };
  return platform::rgb(mix(platform::redOf(first), platform::redOf(second)),
                       mix(platform::greenOf(first), platform::greenOf(second)),
                       mix(platform::blueOf(first), platform::blueOf(second)));
}

void XP_ProgressBar::FillBox(const Rect& box, ColorRef fillColour) {
  if (dc_) platform::fillRect(*dc_, box, ResolveColor(fillColour));
}

void XP_ProgressBar::FrameBox(const Rect& box, ColorRef frameColour) {
  if (dc_) platform::frameRect(*dc_, box, frameColour);
}

// ---- drawing primitives ----

void XP_ProgressBar::DrawLine(int x1, int y1, int x2, int y2, QImage* dc, ColorRef colour) {
  if (dc) platform::drawLine(*dc, x1, y1, x2, y2, ResolveColor(colour));
}

// The meaning of a and b depends on the direction. Horizontal: a is the number of steps to the
// right and b the y where the lines end. Otherwise a is the x where the lines end and b the number
// of steps down. Both ends are drawn, so n steps give n + 1 lines: from 0 to 100 in 4 steps a
// channel takes 0, 25, 50, 75, 100. A negative n draws nothing.
void XP_ProgressBar::DrawGradient(ColorRef& startColour, ColorRef& endColour, int x, int y, int a, int b, QImage* dc,
                                  bool horizontal) {
  startColour = ResolveColor(startColour);
  endColour = ResolveColor(endColour);
  const int n = horizontal ? a : b;
  const auto channels = [](ColorRef c) {
    return std::array<int, 3>{static_cast<int>(c & 255), static_cast<int>((c / 256) & 255),
                              static_cast<int>((c & 0xFF0000) / 65536)};
  };
  const auto from = channels(startColour), to = channels(endColour);
  float s[3], d[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    s[k] = static_cast<float>(from[k]);
    // A zero-length gradient cannot divide; it keeps the start colour.
    if (n != 0) d[k] = static_cast<float>((to[k] - static_cast<double>(s[k])) / n);
  }
  for (int i = 0; i <= n; ++i) {
    int c[3];
    for (int k = 0; k < 3; ++k)
      c[k] = std::clamp(nearest(static_cast<double>(s[k]) + i * static_cast<double>(d[k])), 0, 255);
    const ColorRef line = platform::rgb(c[0], c[1], c[2]);
    if (horizontal)
      DrawLine(x + i, y, x + i, b, dc, line);
    else
      DrawLine(x, y + i, a, y + i, dc, line);
  }
}

void XP_ProgressBar::pDraw(QImage* dc, int sourceX, int sourceY, int width, int height, int destX, int destY) {
  if (!dc || buffer_.isNull()) return;
  if (width <= 0) width = bufferWidth_;
  if (height <= 0) height = bufferHeight_;
  platform::blit(*dc, destX, destY, buffer_, sourceX, sourceY, width, height);
}

// ---- back buffer ----

QImage* XP_ProgressBar::EnsureBuffer(int w, int h) {
  if (buffer_.isNull()) {
    if (w > 0 && h > 0) CreateBuffer(w, h);
  } else if (w > bufferWidth_ || h > bufferHeight_) {
    // A buffer larger than the control is kept, but growth on one side remakes both: 100 by 20
    // asked for 120 by 10 becomes 120 by 10.
    CreateBuffer(w, h);
  }
  return buffer_.isNull() ? nullptr : &buffer_;
}

void XP_ProgressBar::CreateBuffer(int w, int h) {
  // The old buffer goes first, so a failed creation leaves none, and sethdc then falls back on
  // surface_.
  ReleaseBuffer();
  QImage made(w, h, QImage::Format_RGB32);
  if (made.isNull()) return;
  buffer_ = std::move(made);
  buffer_.fill(Qt::black);
  bufferWidth_ = w;
  bufferHeight_ = h;
}

void XP_ProgressBar::ReleaseBuffer() {
  if (dc_ == &buffer_) dc_ = &surface_;
  buffer_ = QImage();
  bufferWidth_ = bufferHeight_ = 0;
}

// ---- the redraw ----

void XP_ProgressBar::DrawProgressBar() {
  syncSurface();
  if (p_ > 100) p_ = 100;
  const QWidget* window = hWnd_ ? hWnd_ : this;
  clientBox_ = {0, 0, window->width(), window->height()};
  FillBox(clientBox_, Scrolling_ == 6 ? kBlack : kWhite);
  switch (Scrolling_) {
    case 0:
      ComputeXpFill();
      DrawXpBody();
      // The gaps span the full height, so the frame has to be drawn after them.
      DrawBlockGaps();
      DrawXpFrame();
      break;
    case 2:
      ComputeXpFill();
      DrawXpBody();
      DrawXpFrame();
      break;
    case 3: DrawFlatStyle(); break;
    case 4: DrawEtchedStyle(); break;
    case 5: DrawShadedStyle(); break;
    case 6: DrawDarkStyle(); break;
    case 7: DrawHatchedStyle(); break;
    case 8: DrawPictureStyle(); break;
    case 9: DrawGlossyStyle(); break;
    default:  // 1 and every value outside 0 to 9
      ComputeXpFill();
      DrawXpBody();
      DrawXpFrame();
      break;
  }
  DrawCaption();
  if (bufferInUse_) pDraw(&surface_, 0, 0, width(), height(), 0, 0);
  if (!inPaint_) update();
}

// ---- styles 0, 1, 2 ----

void XP_ProgressBar::ComputeXpFill() {
  // Style 0 repeats every 8 pixels, a block of 6 and a gap of 2; the other styles that come here
  // have a pitch of 2.
  blockWidth_ = Scrolling_ == 0 ? 6 : 0;
  gapWidth_ = 2;
  const int pitch = blockWidth_ + gapWidth_;
  clientBox_.left += 3;  // DrawXpFrame moves it back
  fillBox_ = clientBox_;
  const int W = clientBox_.right, H = clientBox_.bottom;
  fillFraction_ = p_ / 98.0;
  if (fillFraction_ < 0) fillFraction_ = 0;
  if (Orientation_ == 0) {
    // The end is cut back to a whole number of pitches. With W 199, style 0 and 49 per cent the
    // fraction is 0.5, the end 3 + 98 = 101, and 98 % 8 = 2 takes it to 99: twelve blocks.
    fillBox_.right = nearest(3 + (W - 3) * fillFraction_);
    fillBox_.right -= (fillBox_.right - 3) % pitch;
    if (fillBox_.right < 3) fillBox_.right = 3;
  } else {
    // A standing bar fills upwards from H, so the empty share sets the top. With H 100, style 0
    // and 49 per cent the top is 50; (50 - 100) % 8 is -2 in C++, which moves it down to 52, or
    // six blocks.
    fillFraction_ = 1 - fillFraction_;
    fillBox_.top = nearest(H * fillFraction_);
    fillBox_.top -= (fillBox_.top - H) % pitch;
    if (fillBox_.top > H) fillBox_.top = H;
  }
}

void XP_ProgressBar::DrawXpBody() {
  const int W = clientBox_.right, H = clientBox_.bottom;
  if (Orientation_ == 0) {
    // Ends up to 14 become 12, so the solid styles show a short piece even at 0 per cent.
    if (fillBox_.right <= 14) fillBox_.right = 12;
    const int r = fillBox_.right + 4 > W ? fillBox_.right - 4 : fillBox_.right;
    const Rect body{4, 8, r, H - 8};
    if (Scrolling_ == 2) {
      // Three stripes of ten columns stand 12 pixels apart, the later ones darker. The pull to the
      // left shrinks from 45 pixels at 0 per cent to none at 100, so with the end at 12 they begin
      // at -33, -21 and -9 and slide in from the left.
      for (int i = 0; i < 3; ++i) {
        const int left = nearest(fillBox_.right + i * (gapWidth_ + 10) - 45.0 * (100 - p_) / 100.0);
        ColorRef a = LightenColor(colour_, 220 - 40 * i), b = LightenColor(colour_, 200 - 40 * i);
        DrawGradient(a, b, left, 3, 9, H - 2, dc_, true);
      }
    } else {
      // A pale band running into the full colour, a solid middle and the same band reversed. With
      // H 17 the upper band covers rows 3 to 9 and the lower one starts at row 7.
      ColorRef pale = LightenColor(colour_, 150), c = colour_;
      DrawGradient(pale, c, 4, 3, r, 6, dc_, false);
      FillBox(body, colour_);
      // Drawn last: on a low bar it covers the upper band where they meet.
      DrawGradient(c, pale, 4, H - 10, r, 6, dc_, false);
    }
  } else {
    const Rect body{9, fillBox_.top, W - 8, H};
    if (Scrolling_ == 2) {
      for (int i = 0; i < 3; ++i) {
        const int top = fillBox_.top + i * (gapWidth_ + 10);
        ColorRef a = LightenColor(colour_, 220 - 40 * i), b = LightenColor(colour_, 200 - 40 * i);
        DrawGradient(a, b, W - 2, top, 2, 9, dc_, false);
      }
    } else {
      ColorRef pale = LightenColor(colour_, 150), c = colour_;
      DrawGradient(pale, c, 4, fillBox_.top, 4, H, dc_, true);
      FillBox(body, colour_);
      DrawGradient(c, pale, W - 8, fillBox_.top, 4, H, dc_, true);
    }
  }
}

void XP_ProgressBar::DrawBlockGaps() {
  const int W = clientBox_.right, H = clientBox_.bottom;
  const int pitch = blockWidth_ + gapWidth_;
  if (Orientation_ == 0) {
    // Cuts the solid body into blocks by painting white over it; with a pitch of 8 the strips
    // start at x 10, 18, 26 and so on.
    for (int x = 3 + blockWidth_; x <= fillBox_.right; x += pitch) {
      gapBox_ = {x + 1, 0, x + 1 + gapWidth_, H};
      FillBox(gapBox_, kWhite);
    }
  } else {
    for (int y = H; y >= fillBox_.top + blockWidth_; y -= pitch) {
      gapBox_ = {3, y - 2, W, y - 2 + gapWidth_};
      FillBox(gapBox_, kWhite);
    }
  }
}

void XP_ProgressBar::DrawXpFrame() {
  // Takes back the 3 pixels added by ComputeXpFill. A style that does not call that method must
  // add them itself before coming here.
  clientBox_.left -= 3;
  const int W = clientBox_.right, H = clientBox_.bottom;
  DrawLine(2, 1, W - 2, 1, dc_, 0xBEBEBE);
  DrawLine(2, H - 2, W - 2, H - 2, dc_, 0xEFEFEF);
  DrawLine(1, 2, 1, H - 2, dc_, 0xBEBEBE);
  DrawLine(2, 2, 2, H - 2, dc_, 0xEFEFEF);
  DrawLine(2, 2, W - 2, 2, dc_, 0xEFEFEF);
  DrawLine(W - 2, 2, W - 2, H - 2, dc_, 0xEFEFEF);
  FrameBox(clientBox_, 0x686868);
  struct Dot {
    int x, y;
    ColorRef c;
  };
  // The rounded corners, pixel by pixel, in drawing order.
  const Dot corners[] = {
      {0, 0, 0xFFFFFF},         {0, 1, 0xA6ABAC},         {0, 2, 0x7D7E7F},         {1, 0, 0xA7ABAC},
      {1, 1, 0x777777},         {2, 0, 0x7D7E7F},         {2, 2, 0xBEBEBE},         {0, H - 1, 0xFFFFFF},
      {1, H - 1, 0xA6ABAC},     {2, H - 1, 0x7D7E7F},     {0, H - 3, 0x7D7E7F},     {0, H - 2, 0xA7ABAC},
      {1, H - 2, 0x777777},     {W - 1, 0, 0xFFFFFF},     {W - 1, 1, 0xBEBEBE},     {W - 1, 2, 0x7D7E7F},
      {W - 2, 2, 0xBEBEBE},     {W - 2, 1, 0x686868},     {W - 1, H - 1, 0xFFFFFF}, {W - 1, H - 2, 0xBEBEBE},
      {W - 1, H - 3, 0x7D7E7F}, {W - 2, H - 2, 0x777777}, {W - 2, H - 1, 0xBEBEBE}, {W - 3, H - 1, 0x7D7E7F},
  };
  if (!dc_) return;
  for (const Dot& d : corners) platform::setPixel(*dc_, d.x, d.y, ResolveColor(d.c));
}

// ---- styles 3 to 9 (always horizontal) ----

void XP_ProgressBar::DrawFlatStyle() {
  const int W = clientBox_.right, H = clientBox_.bottom;
  FrameBox(clientBox_, LightenColor(colour_, 100));
  fillBox_ = {1, 1, nearest(W * p_ / 100.0), H - 1};
  FillBox(fillBox_, LightenColor(colour_, 180));
}

void XP_ProgressBar::DrawEtchedStyle() {
  const int W = clientBox_.right, H = clientBox_.bottom;
  if (dc_) platform::drawEdge(*dc_, clientBox_, platform::EdgeEtched);
  // A number of steps, not a coordinate: W 204 at 50 per cent gives 100, so the gradient fills
  // columns 2 to 102.
  const int n = nearest((W - 4) * p_ / 100.0);
  ColorRef a = LightenColor(colour_, 140), b = LightenColor(colour_, 200);
  DrawGradient(a, b, 2, 2, n, H - 3, dc_, true);
}

void XP_ProgressBar::DrawShadedStyle() {
  const int W = clientBox_.right, H = clientBox_.bottom;
  FrameBox(clientBox_, LightenColor(colour_, 10));
  // The divisor 101 makes a full bar stop short of the right edge: W 202 at 100 per cent ends at
  // 200.
  fillBox_.right = nearest(W * p_ / 101.0);
  ColorRef c = colour_, track = LightenColor(colour_, 100), pale = LightenColor(colour_, 250);
  DrawGradient(c, track, 2, 2, W - 2, H - 5, dc_, false);
  DrawGradient(pale, c, 3, 3, fillBox_.right, H - 6, dc_, false);
  DrawLine(fillBox_.right, 2, fillBox_.right, H - 2, dc_, LightenColor(colour_, 25));
}

void XP_ProgressBar::DrawDarkStyle() {
  const int W = clientBox_.right, H = clientBox_.bottom;
  FrameBox(clientBox_, BlendColors(colour_, kBlack, 200));
  // DrawGradient writes its colours back, so the constant black has to go in as a copy.
  ColorRef endColour = LightenColor(BlendColors(colour_, kBlack, 100), 10), start = kBlack;
  const int n = nearest((W - 5) * p_ / 100.0);
  DrawGradient(start, endColour, 2, 2, n, H - 2, dc_, true);
}

// An unknown BrushStyle makes no brush, and the fill stays undrawn.
void XP_ProgressBar::DrawHatchedStyle() {
  const int W = clientBox_.right, H = clientBox_.bottom;
  if (!dc_) return;
  platform::drawEdge(*dc_, clientBox_, platform::EdgeBump);
  fillBox_ = {2, 2, nearest(W * p_ / 101.0), H - 2};
  platform::fillHatch(*dc_, fillBox_, BrushStyle_, ResolveColor(colour_), LightenColor(colour_, 140));
}

// Any picture tiles; an empty one draws no fill.
void XP_ProgressBar::DrawPictureStyle() {
  const int W = clientBox_.right, H = clientBox_.bottom;
  if (!dc_) return;
  platform::drawEdge(*dc_, clientBox_, platform::BdrSunkenOuter);
  if (!Image_) return;
  const int w = nearest(W * p_ / 101.0);
  fillBox_.right = w;
  platform::fillPattern(*dc_, {2, 2, 2 + w, 2 + (H - 4)}, *Image_);
}

void XP_ProgressBar::DrawGlossyStyle() {
  const int W = clientBox_.right, H = clientBox_.bottom;
  fillBox_.right = nearest((W - 4) * p_ / 100.0);
  // Upper half from row 2, lower half from row h. With H 17, h is 7: the upper gradient covers
  // rows 2 to 9 and the lower one rows 7 to 14, overwriting the three they share. Silver at both
  // ends makes the lower background flat.
  const int h = nearest((H - 3) / 2.0);
  ColorRef white = kWhite, silver = kSilver, silver2 = kSilver;
  DrawGradient(white, silver, 2, 2, W - 3, h, dc_, false);
  DrawGradient(silver, silver2, 2, h, W - 3, h, dc_, false);
  ColorRef pale = LightenColor(colour_, 150), dark = BlendColors(colour_, kBlack, 180);
  DrawGradient(pale, dark, 2, 2, fillBox_.right, h, dc_, false);
  ColorRef darker = BlendColors(colour_, kBlack, 190), c = colour_;
  DrawGradient(darker, c, 2, h, fillBox_.right, h, dc_, false);
  clientBox_.left += 3;
  DrawXpFrame();
}

// ---- caption ----

// With no font given the caption uses the default face and size.
QFont XP_ProgressBar::captionFont() const { return Font_ ? *Font_ : QFont(); }

void XP_ProgressBar::DrawCaption() {
  const std::string text =
      Scrolling_ == 2 ? std::string("Searching..") : platform::str(static_cast<long long>(p_)) + " %";
  if (!ShowText_ || !dc_) return;
  const bool twoTone = Scrolling_ == 6 || Scrolling_ == 9;
  const ColorRef textColour = Scrolling_ == 6 ? ResolveColor(kSilver) : kBlack;
  MeasureCaption(text);
  const double fillEnd = clientBox_.right * p_ / 100.0;
  // The first pass is left out when the fill has passed the whole caption, as the highlight then
  // covers it. With W 200 and a caption from 80 to 120, 70 per cent draws the highlight alone and
  // 50 per cent draws both passes.
  if (!twoTone || captionBox_.right >= fillEnd) platform::drawText(*dc_, captionBox_, captionFont(), text, textColour);
  if (twoTone) DrawCaptionHighlight(text);
}

void XP_ProgressBar::MeasureCaption(const std::string& text) {
  const QSize size = platform::measureText(captionFont(), text);
  const int W = clientBox_.right, H = clientBox_.bottom;
  captionBox_.left = nearest(W / 2.0 - size.width() / 2.0);
  captionBox_.top = nearest(H / 2.0 - size.height() / 2.0);
  captionBox_.right = captionBox_.left + size.width();
  captionBox_.bottom = captionBox_.top + size.height();
}

// Over the fill the caption shows in the highlight colour, clipped at the
// fill's end so the rest keeps the first pass's colour.
void XP_ProgressBar::DrawCaptionHighlight(const std::string& text) {
  const int W = clientBox_.right;
  const double fillEnd = W * p_ / 100.0;
  if (fillEnd < captionBox_.left) return;
  const ColorRef highlight = Scrolling_ == 6 ? LightenColor(colour_, 80) : ResolveColor(kWhite);
  const int boxWidth = captionBox_.right - captionBox_.left;
  captionBox_.left = nearest(W / 2.0 - boxWidth / 2.0);
  // From here on captionBox_ ends at the fill, so it no longer holds the full caption until
  // MeasureCaption runs again.
  captionBox_.right = nearest(fillEnd);
  platform::drawText(*dc_, captionBox_, captionFont(), text, highlight);
}
