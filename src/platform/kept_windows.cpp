#include "platform/kept_windows.h"

#include <QObject>

namespace platform {

namespace {

bool kept = false;

}  // namespace

void setWindowsKept(bool on) { kept = on; }
bool windowsKept() { return kept; }

QuietControls::QuietControls(QWidget& window) {
  const QList<QObject*> inside = window.findChildren<QObject*>();
  blocked_.reserve(static_cast<size_t>(inside.size()) + 1);
  blocked_.emplace_back(&window, window.blockSignals(true));
  for (QObject* o : inside) blocked_.emplace_back(o, o->blockSignals(true));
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
