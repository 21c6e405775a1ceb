#include "platform/d3d8_qt.h"

#include "platform/d3d8.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cstring>
#include <map>

namespace platform::d3d {

namespace {

// A child that covers its window and paints the last frame; mouse and keys
// pass through to the window underneath.
class PresentSurface : public QWidget {
 public:
  explicit PresentSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    show();
  }

  void showFrame(const PresentedFrame& f) {
    if (image_.width() != f.width || image_.height() != f.height)
      image_ = QImage(f.width, f.height, QImage::Format_RGB32);
    for (int y = 0; y < f.height; ++y)
      std::memcpy(image_.scanLine(y), f.pixels + static_cast<size_t>(y) * f.width, sizeof(uint32_t) * f.width);
    update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (image_.isNull())
      painter.fillRect(rect(), Qt::black);
    else {
      // A full-screen frame is stretched to the screen: smoothly, so that
      // one-pixel strokes of text are not dropped between screen pixels.
      painter.setRenderHint(QPainter::SmoothPixmapTransform, image_.size() != size());
      painter.drawImage(rect(), image_);
    }
  }

 private:
  QImage image_;
};

struct WindowEntry {
  QPointer<QWidget> window;
  QPointer<PresentSurface> surface;
};

std::map<uint32_t, WindowEntry>& windows() {
  static std::map<uint32_t, WindowEntry> w;
  return w;
}

}  // namespace

uint32_t windowHandle(QWidget* window) {
  if (!window) return 0;
  for (auto& [handle, entry] : windows())
    if (entry.window == window) return handle;
  uint32_t handle = static_cast<uint32_t>(windows().size()) + 1;
  windows()[handle] = {window, nullptr};
  return handle;
}

QWidget* windowFromHandle(uint32_t handle) {
  auto it = windows().find(handle);
  return it == windows().end() ? nullptr : it->second.window.data();
}

void installQtPresenter() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QSize size = screen->size();
    setDesktopMode({static_cast<uint32_t>(size.width()), static_cast<uint32_t>(size.height()),
                    static_cast<uint32_t>(screen->refreshRate()), FormatX8R8G8B8});
  }
  setClientSizeSource([](uint32_t handle, int& width, int& height) {
    QWidget* window = windowFromHandle(handle);
    if (!window) return false;
    width = window->width();
    height = window->height();
    return true;
  });
  setPresenter([](const PresentedFrame& frame) {
    auto it = windows().find(frame.window);
    if (it == windows().end() || !it->second.window) return;
    WindowEntry& entry = it->second;
    // A full-screen device takes the whole screen through the window system.
    if (!frame.windowed && !entry.window->isFullScreen()) entry.window->showFullScreen();
    if (!entry.surface) entry.surface = new PresentSurface(entry.window);
    entry.surface->showFrame(frame);
  });
}

}  // namespace platform::d3d
