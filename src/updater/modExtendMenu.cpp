/*
 * Adds an entry to a window's menu and opens the web site when it is chosen. AddSystemMenuItem
 * inserts the entry under MenuCommandId, while HookSystemMenu installs the event filter that hands
 * the window's events to SystemMenuWndProc, so the entry has an effect here only with both in
 * place. PrevWndProc holds the single hook.
 */
#include "updater/modExtendMenu.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/codepage.h"
#include "platform/shell.h"
#include "platform/window_menu.h"
#include "tarvolis_settings.h"

namespace {

class SystemMenuHook : public QObject {
 public:
  explicit SystemMenuHook(QWidget* window) : window_(window) {}
  QWidget* window() const { return window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) SystemMenuWndProc(window_, event);
    return false;
  }

 private:
  // Turns null when the window is destroyed, so UnhookSystemMenu can still delete the hook without
  // touching a dead window.
  QPointer<QWidget> window_;
};

// The installed hook, or none.
SystemMenuHook* PrevWndProc = nullptr;

}  // namespace

bool AddSystemMenuItem(const std::string& text, QWidget* window, int position, int kind) {
  try {
    if (!window) return true;
    platform::insertWindowMenuEntry(window, position, platform::toUnicode(text), kind == 0, MenuCommandId);
    return true;
  } catch (...) {
    return false;
  }
}

void HookSystemMenu(QWidget* window) {
  if (!window) return;
  // Releases any earlier hook first, even one on another window.
  UnhookSystemMenu(window);
  PrevWndProc = new SystemMenuHook(window);
  window->installEventFilter(PrevWndProc);
}

void UnhookSystemMenu(QWidget* window) {
  if (!PrevWndProc) return;
  if (QWidget* hooked = PrevWndProc->window()) hooked->removeEventFilter(PrevWndProc);
  delete PrevWndProc;
  PrevWndProc = nullptr;
}

bool IsSystemMenuHooked() { return PrevWndProc != nullptr; }

bool SystemMenuWndProc(QWidget* window, QEvent* event) {
  // The type test must precede the cast, which is valid only for a SystemCommandEvent.
  if (event && event->type() == platform::SystemCommandEvent::eventType() &&
      static_cast<platform::SystemCommandEvent*>(event)->command() == MenuCommandId) {
    // The window goes on working when the browser cannot be started.
    platform::shellOpen(settings::WebSite, window);
  }
  return false;
}
