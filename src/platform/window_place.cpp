#include "platform/window_place.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
QPointer<QWidget> mainWindowPointer;
}  // namespace

void setMainWindow(QWidget* window) { mainWindowPointer = window; }

QWidget* mainWindow() { return mainWindowPointer.data(); }

void showOwned(QWidget& window) {
  window.winId();  // the native window that carries the owner
  QWidget* owner = mainWindow();
  if (owner && owner != &window) {
    owner->winId();
    window.windowHandle()->setTransientParent(owner->windowHandle());
  }
  window.show();
}

void centreOnScreen(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->geometry().center() - window.rect().center());
}

}  // namespace platform
