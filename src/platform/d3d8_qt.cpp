#include "platform/d3d8_qt.h"

#include "platform/d3d8.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <map>
#include <memory>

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

  // The frame's own buffer is kept and painted straight into the window: the
  // one copy a frame costs. A frame with nothing new is not painted again.
  void showFrame(const PresentedFrame& f) {
    if (f.hold && hold_.lock() == f.hold && f.serial == serial_ && !image_.isNull()) return;
    const QImage previous = image_;
    const auto* bytes = reinterpret_cast<const uchar*>(f.pixels);
    const qsizetype stride = static_cast<qsizetype>(sizeof(uint32_t)) * f.width;
    if (f.hold) {
      // The image keeps the buffer as long as it lives, wherever Qt passes it.
      image_ = QImage(bytes, f.width, f.height, stride, QImage::Format_RGB32, &releaseHold,
                      new std::shared_ptr<const void>(f.hold));
    } else {
      // Pixels that last only for the call.
      image_ = QImage(bytes, f.width, f.height, stride, QImage::Format_RGB32).copy();
    }
    // Only the parts new since the frame shown, when the device knows them.
    const bool partly = f.changed && f.changedSince == serial_ && !previous.isNull() &&
                        previous.size() == image_.size() && image_.size() == size();
    hold_ = f.hold;
    serial_ = f.serial;
    if (!partly) return update();
    for (const auto& r : *f.changed) update(QRect(QPoint(r.x0, r.y0), QPoint(r.x1 - 1, r.y1 - 1)));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    if (image_.isNull())
      painter.fillRect(rect(), Qt::black);
    else if (image_.size() == size()) {
      // Only what is asked for: a frame's new parts.
      for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), image_, r);
    } else {
      // A full-screen frame is stretched to the screen: smoothly, so that
      // one-pixel strokes of text are not dropped between screen pixels.
      painter.setRenderHint(QPainter::SmoothPixmapTransform, image_.size() != size());
      painter.drawImage(rect(), image_);
    }
  }

 private:
  static void releaseHold(void* hold) { delete static_cast<std::shared_ptr<const void>*>(hold); }

  QImage image_;
  // What image_ shows, to know a frame already shown; held again only inside image_.
  std::weak_ptr<const void> hold_;
  uint64_t serial_ = 0;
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
