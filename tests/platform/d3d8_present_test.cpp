// What Present hands the window: the device's own buffer, kept by whoever
// holds it while the device draws on into another; and the window painting
// each new frame once from it.
#include "platform/d3d8.h"
#include "platform/d3d8_qt.h"
#include "platform/d3d8_raster.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>

#include <vector>

using namespace platform::d3d;

namespace {

constexpr uint32_t Red = 0xFFFF0000u;
constexpr uint32_t Blue = 0xFF0000FFu;
constexpr uint32_t Green = 0xFF00FF00u;
constexpr uint32_t White = 0xFFFFFFFFu;

DevicePtr smallDevice(uint32_t format, uint32_t window = 0, int w = 4, int h = 4) {
  PresentParameters p;
  p.backBufferWidth = static_cast<uint32_t>(w);
  p.backBufferHeight = static_cast<uint32_t>(h);
  p.backBufferFormat = format;
  p.windowed = 1;
  p.deviceWindow = window;
  DevicePtr d = Direct3D().CreateDevice(0, 1, window, 64, p);
  d->SetVertexShader(FvfTransformedTextured);
  d->SetRenderState(RsCullMode, CullNone);
  return d;
}

void quad(Device& d, float x0, float y0, float x1, float y1, uint32_t color) {
  const raster::Vertex v[4] = {{x0, y0, 0, 1, color, 0, 0, 0},
                               {x1, y0, 0, 1, color, 0, 1, 0},
                               {x0, y1, 0, 1, color, 0, 0, 1},
                               {x1, y1, 0, 1, color, 0, 1, 1}};
  d.DrawPrimitiveUP(PrimitiveTriangleStrip, 2, v, sizeof(raster::Vertex));
}

class Presented : public ::testing::Test {
 protected:
  void SetUp() override {
    setPresenter([this](const PresentedFrame& f) { frames.push_back(f); });
  }
  void TearDown() override { setPresenter({}); }
  std::vector<PresentedFrame> frames;
};

TEST_F(Presented, AHeldFrameKeepsItsPixelsWhileTheDeviceDrawsTheNextIntoTheOtherBuffer) {
  for (uint32_t format : {FormatX8R8G8B8, FormatA4R4G4B4}) {
    SCOPED_TRACE(format);
    frames.clear();
    DevicePtr d = smallDevice(format);
    d->Clear(Red);
    d->Present();
    d->Clear(Blue);
    d->Present();
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_TRUE(frames[0].hold);
    EXPECT_NE(frames[0].pixels, frames[1].pixels);
    EXPECT_EQ(frames[0].pixels[15], Red);
    EXPECT_EQ(frames[1].pixels[0], Blue);
    // The back buffer still reads as the frame presented.
    EXPECT_EQ(d->pixel(3, 3), Blue);

    // Once the first is let go, the third frame is drawn into its buffer: two take turns.
    const uint32_t* first = frames[0].pixels;
    frames.erase(frames.begin());
    d->Clear(Green);
    d->Present();
    EXPECT_EQ(frames.back().pixels, first);
    EXPECT_EQ(frames.back().pixels[5], Green);
    EXPECT_EQ(frames[0].pixels[5], Blue);
  }
}

TEST_F(Presented, ADrawWithoutAClearLandsOnThePresentedPictureNotOnTheHeldOne) {
  DevicePtr d = smallDevice(FormatX8R8G8B8);
  d->Clear(Red);
  d->Present();
  quad(*d, 0, 0, 2, 2, White);
  d->Present();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].pixels[0], Red);
  EXPECT_EQ(frames[1].pixels[0], White);
  EXPECT_EQ(frames[1].pixels[1 * 4 + 1], White);
  EXPECT_EQ(frames[1].pixels[2 * 4 + 2], Red);
  EXPECT_EQ(frames[1].pixels[15], Red);
}

TEST_F(Presented, AFrameWithNothingDrawnSinceTheLastIsTheSameFrame) {
  DevicePtr d = smallDevice(FormatX8R8G8B8);
  d->Clear(Red);
  d->Present();
  (void)static_cast<const Device&>(*d).backBuffer();  // reading draws nothing
  d->Present();
  quad(*d, 0, 0, 1, 1, White);
  d->Present();
  d->Clear(Red);  // the same picture, drawn again
  d->Present();
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[1].serial, frames[0].serial);
  EXPECT_EQ(frames[1].hold, frames[0].hold);
  EXPECT_NE(frames[2].serial, frames[1].serial);
  EXPECT_NE(frames[3].serial, frames[2].serial);
}

// Counts the paints a widget gets.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Delivers events long enough for a requested repaint to happen.
void deliver() {
  for (int i = 0; i < 5; ++i) QTest::qWait(20);
}

// The window shown, the presenter put in, and a device of the window's size drawing for it.
DevicePtr deviceFor(QWidget& window, int w, int h) {
  window.resize(w, h);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return nullptr;
  installQtPresenter();
  return smallDevice(FormatX8R8G8B8, windowHandle(&window), w, h);
}

TEST(QtPresenter, PaintsEachNewFrameOnceFromTheDeviceAndAFrameWithNothingNewNotAgain) {
  QWidget window;
  DevicePtr d = deviceFor(window, 32, 24);
  ASSERT_TRUE(d);
  d->Clear(Red);
  d->Present();
  auto* surface = window.findChild<QWidget*>();
  ASSERT_TRUE(surface);
  PaintCount count(surface);
  deliver();
  EXPECT_EQ(count.paints, 1);
  EXPECT_EQ(window.grab().toImage().pixel(5, 5), qRgb(255, 0, 0));

  count.paints = 0;
  d->Present();
  deliver();
  EXPECT_EQ(count.paints, 0);

  // The device draws on; the window keeps the frame it was given.
  d->Clear(Blue);
  quad(*d, 0, 0, 8, 8, Green);
  EXPECT_EQ(window.grab().toImage().pixel(5, 5), qRgb(255, 0, 0));
  count.paints = 0;
  d->Present();
  deliver();
  EXPECT_EQ(count.paints, 1);
  const QImage shown = window.grab().toImage();
  EXPECT_EQ(shown.pixel(5, 5), qRgb(0, 255, 0));
  EXPECT_EQ(shown.pixel(20, 20), qRgb(0, 0, 255));

  setPresenter({});
  setClientSizeSource({});
}

// The parts a paint was asked for, all paints together.
struct PaintRegions : QObject {
  explicit PaintRegions(QWidget* w) { w->installEventFilter(this); }
  QRegion painted;
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(e)->region();
      ++paints;
    }
    return false;
  }
};

TEST(QtPresenter, RepaintsOnlyThePartsOfAFrameThatChangedAndNothingOfAFrameAlike) {
  QWidget window;
  DevicePtr d = deviceFor(window, 200, 40);
  ASSERT_TRUE(d);
  const auto scene = [&](bool far) {
    d->Clear(Red);
    quad(*d, 0, 0, 8, 8, Green);
    if (far) quad(*d, 150, 10, 158, 18, Blue);
    d->Present();
    deliver();
  };
  scene(false);
  auto* surface = window.findChild<QWidget*>();
  ASSERT_TRUE(surface);
  PaintRegions watch(surface);
  scene(false);
  EXPECT_EQ(watch.paints, 0) << "a frame like the one shown";
  scene(true);
  EXPECT_TRUE(watch.painted.contains(QPoint(154, 14)));
  EXPECT_FALSE(watch.painted.contains(QPoint(4, 4)));
  EXPECT_EQ(window.grab().toImage().pixel(154, 14), qRgb(0, 0, 255));
  watch.painted = {};
  scene(false);  // the quad gone again, in the buffer that held the first frame
  EXPECT_TRUE(watch.painted.contains(QPoint(154, 14)));
  EXPECT_FALSE(watch.painted.contains(QPoint(4, 4)));
  EXPECT_EQ(window.grab().toImage().pixel(154, 14), qRgb(255, 0, 0));
  setPresenter({});
  setClientSizeSource({});
}

}  // namespace
