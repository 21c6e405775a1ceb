/*
 * Adds entries to a widget's context menu and turns a chosen entry into an event sent to that
 * widget.
 */
#include "platform/window_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace platform {

QEvent::Type SystemCommandEvent::eventType() {
  // Registered once, so every event shares one type number.
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool insertWindowMenuEntry(QWidget* window, int position, const QString& text, bool separator, int command) {
  if (!window) return false;
  window->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* action = new QAction(text, window);
  action->setSeparator(separator);
  const auto existing = window->actions();
  // A null `before` makes insertAction append.
  QAction* before = position >= 0 && position < existing.size() ? existing[position] : nullptr;
  window->insertAction(before, action);
  // sendEvent delivers before it returns, so the event can live on the stack.
  QObject::connect(action, &QAction::triggered, window, [window, command] {
    SystemCommandEvent event(command);
    QCoreApplication::sendEvent(window, &event);
  });
  return true;
}

}  // namespace platform
