/*
 * Animates a small ring of dots from a strip of nine frames that is built once and shared by all
 * instances. Each widget keeps its own copy of the strip with the key colour replaced by its
 * background, and showFrame copies one frame of it into the picture that paintEvent draws.
 * PlayWait and StopWait switch a timer whose ticks move the frame on. After a change of background
 * the copy must be rebuilt before a frame is shown.
 */
#include "updater/ucWaitSpinner.h"

#include <QPainter>
#include <array>

using platform::rgb;

namespace {

struct DotPos {
  int x, y;
};

// Upper left corners, clockwise from the top.
constexpr std::array<DotPos, 8> kDots = {{{6, 0}, {10, 2}, {12, 6}, {10, 10}, {6, 12}, {2, 10}, {0, 6}, {2, 2}}};

// From the leading dot backwards.
constexpr std::array<platform::ColorRef, 8> kShades = {
    rgb(65, 76, 88),    rgb(78, 89, 101),   rgb(91, 102, 114),  rgb(103, 114, 126),
    rgb(116, 127, 139), rgb(129, 140, 152), rgb(142, 153, 165), rgb(154, 165, 177),
};

constexpr platform::ColorRef kResting = rgb(178, 178, 178);

// A 4 x 4 square without its corners.
void drawDot(QImage& strip, int x, int y, platform::ColorRef colour) {
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      if (!((i == 0 || i == 3) && (j == 0 || j == 3))) platform::setPixel(strip, x + i, y + j, colour);
}

QImage makeStrip() {
  QImage strip(9 * ucWaitSpinner::FrameSize, ucWaitSpinner::FrameSize, QImage::Format_RGB32);
  strip.fill(platform::toQRgb(ucWaitSpinner::KeyColour));
  for (int k = 0; k < 8; ++k) {
    for (int j = 0; j < 8; ++j) {
      // k - j can fall to -7, so 8 is added before the remainder. In frame 2, j = 0 puts the
      // leading shade on dot 2 at (12, 6), and j = 3 gives dot 7 at (2, 2), three shades further
      // on.
      const int dot = (k - j + 8) % 8;
      // The leading dot is a shade lighter in frames 4 to 6.
      const platform::ColorRef shade = (j == 0 && k >= 4 && k <= 6) ? kShades[1] : kShades[j];
      drawDot(strip, 16 * k + kDots[dot].x, kDots[dot].y, shade);
    }
  }
  for (const DotPos& d : kDots) drawDot(strip, 16 * ucWaitSpinner::RestingFrame + d.x, d.y, kResting);
  return strip;
}

}  // namespace

const QImage& ucWaitSpinner::frameStrip() {
  // Built on the first call and not changed afterwards; rebuildWorkingCopy recolours a copy.
  static const QImage strip = makeStrip();
  return strip;
}

ucWaitSpinner::ucWaitSpinner(QWidget* parent) : QWidget(parent) {
  setFixedSize(FrameSize, FrameSize);
  // paintEvent covers the whole widget with picture_, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  picture_ = QImage(FrameSize, FrameSize, QImage::Format_RGB32);
  connect(&tmrPlay_, &QTimer::timeout, this, &ucWaitSpinner::tmrPlay_Timer);
  tmrPlay_.setInterval(100);
  // Taken once: later changes of the system colours do not reach it.
  default_ = platform::sysColor(platform::ColorBtnFace);
  BackColor_ = default_;
  rebuildWorkingCopy();
  showFrame(RestingFrame);
}

ucWaitSpinner::~ucWaitSpinner() {
  timerEnabled_ = false;
  tmrPlay_.stop();
}

void ucWaitSpinner::PlayWait() {
  if (IsPlaying_) return;
  IsPlaying_ = true;
  // Must be set before applyInterval, which starts the timer only when this is true. With a speed
  // of 0 the timer stays still until setAnimationSpeed brings a positive one.
  timerEnabled_ = true;
  applyInterval();
}

void ucWaitSpinner::StopWait() {
  if (!IsPlaying_) return;
  IsPlaying_ = false;
  timerEnabled_ = false;
  tmrPlay_.stop();
  // The tick advances before it draws, so the next run begins with frame 1.
  frame_ = 0;
  showFrame(RestingFrame);
}

void ucWaitSpinner::setAnimationSpeed(int32_t value) {
  AnimationSpeed_ = value;
  emit PropertyChanged("AnimationSpeed");
  applyInterval();
}

// A timer with no positive interval does not tick, as the old timers did.
void ucWaitSpinner::applyInterval() {
  if (AnimationSpeed_ <= 0) {
    tmrPlay_.stop();
    return;
  }
  tmrPlay_.setInterval(AnimationSpeed_);
  // A running timer has already taken the new interval from setInterval and is not started again.
  if (timerEnabled_ && !tmrPlay_.isActive()) tmrPlay_.start();
}

void ucWaitSpinner::setBackColor(int64_t value) {
  BackColor_ = value < 0 ? default_ : static_cast<ColorRef>(value);
  emit PropertyChanged("BackColor");
  rebuildWorkingCopy();
  showFrame(RestingFrame);
}

void ucWaitSpinner::setIsPlaying(bool value) {
  IsPlaying_ = value;
  emit PropertyChanged("IsPlaying");
}

void ucWaitSpinner::UserControl_InitProperties() {
  AnimationSpeed_ = 100;
  IsPlaying_ = false;
  BackColor_ = default_;
}

// Sets the fields without a signal or a redraw; a new background reaches the picture when
// UserControl_Show rebuilds the copy. A number that does not convert leaves its field as it was.
void ucWaitSpinner::UserControl_ReadProperties(const platform::PropertyBag& bag) {
  bool ok = false;
  const int speed = bag.ReadProperty("AnimationSpeed", 100).toInt(&ok);
  if (ok) AnimationSpeed_ = speed;
  const qlonglong back = bag.ReadProperty("BackColor", static_cast<qlonglong>(default_)).toLongLong(&ok);
  if (ok) BackColor_ = back < 0 ? default_ : static_cast<ColorRef>(back);
  const QVariant playing = bag.ReadProperty("IsPlaying", false);
  if (playing.canConvert<bool>()) IsPlaying_ = playing.toBool();
}

void ucWaitSpinner::UserControl_WriteProperties(platform::PropertyBag& bag) const {
  bag.WriteProperty("AnimationSpeed", AnimationSpeed_, 100);
  bag.WriteProperty("BackColor", static_cast<qlonglong>(BackColor_), static_cast<qlonglong>(default_));
  bag.WriteProperty("IsPlaying", IsPlaying_, false);
}

void ucWaitSpinner::UserControl_Resize() {
  if (size() != QSize(FrameSize, FrameSize)) resize(FrameSize, FrameSize);
}

void ucWaitSpinner::UserControl_Show() {
  rebuildWorkingCopy();
  showFrame(RestingFrame);
}

void ucWaitSpinner::tmrPlay_Timer() {
  // Runs from 0 to 7 and round again; frame 8, the resting one, is outside the cycle.
  frame_ = frame_ == 7 ? 0 : frame_ + 1;
  showFrame(frame_);
}

void ucWaitSpinner::rebuildWorkingCopy() {
  // Starts from the shared strip again because the last copy has lost its key pixels.
  working_ = frameStrip().copy();
  const QRgb key = platform::toQRgb(KeyColour), back = platform::toQRgb(BackColor_);
  for (int y = 0; y < working_.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(working_.scanLine(y));
    for (int x = 0; x < working_.width(); ++x)
      if (row[x] == key) row[x] = back;
  }
}

void ucWaitSpinner::showFrame(int frame) {
  picture_.fill(platform::toQRgb(BackColor_));
  // Frame 3, for example, is read from x = 48.
  platform::blit(picture_, 0, 0, working_, FrameSize * frame, 0, FrameSize, FrameSize);
  update();
}

void ucWaitSpinner::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, picture_); }

void ucWaitSpinner::resizeEvent(QResizeEvent*) { UserControl_Resize(); }

void ucWaitSpinner::showEvent(QShowEvent*) { UserControl_Show(); }
