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
  // The main window's own native window, once it is shown. None is made for
  // a main window never shown: it would serve nothing, and a native window
  // still held when a process's exit destroys the main window late (a fuzz
  // target's) meets Qt's own state already gone.
  QWidget* owner = mainWindow();
  window.windowHandle()->setTransientParent(owner && owner != &window ? owner->windowHandle() : nullptr);
  window.show();
}

void centreOnScreen(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->geometry().center() - window.rect().center());
}

}  // namespace platform
