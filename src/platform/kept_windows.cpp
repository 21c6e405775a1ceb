#include "platform/kept_windows.h"

#include <QFrame>
#include <QGroupBox>
#include <QObject>
#include <QStackedWidget>
#include <QTabWidget>

namespace platform {

namespace {

bool kept = false;

}  // namespace

void setWindowsKept(bool on) { kept = on; }
bool windowsKept() { return kept; }

namespace {

// A widget that only holds controls: the window's frames, panels and pages.
bool holdsControls(const QWidget& w) {
  const QMetaObject* kind = w.metaObject();
  return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
         qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QTabWidget*>(&w) ||
         qobject_cast<const QStackedWidget*>(&w);
}

void blockControls(QWidget& holder, std::vector<std::pair<QPointer<QObject>, bool>>& blocked) {
  for (QObject* child : holder.children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow()) continue;
    // Qt's own parts of a control (a tab widget's bar and page stack) are named "qt_...".
    const bool part = w->objectName().startsWith(QLatin1String("qt_"));
    if (!part) blocked.emplace_back(w, w->blockSignals(true));
    if (holdsControls(*w)) blockControls(*w, blocked);
  }
}

}  // namespace

QuietControls::QuietControls(QWidget& window) {
  blocked_.emplace_back(&window, window.blockSignals(true));
  blockControls(window, blocked_);
}

QuietControls::~QuietControls() {
  for (auto& [object, was] : blocked_)
    if (object) object->blockSignals(was);
}

void hideAsMade(QWidget& window) {
  window.hide();
  // A hidden window still remembers the control that last had the focus and
  // would give it back when shown; a new one starts with none.
  if (QWidget* last = window.focusWidget()) last->clearFocus();
}

}  // namespace platform
