// Our own form of a window's system menu. The window manager's own menu
// cannot be extended from here, so the entries go into the window's context
// menu, and a chosen entry reaches the window as a system-command event
// carrying its command number, as the system menu's commands did.
#pragma once

#include <QEvent>
#include <QString>

class QWidget;

namespace platform {

class SystemCommandEvent : public QEvent {
 public:
  explicit SystemCommandEvent(int command) : QEvent(eventType()), command_(command) {}
  static QEvent::Type eventType();
  int command() const { return command_; }

 private:
  int command_;
};

// Inserts an entry (or a separator) before the entry at the position, counted
// from 0; a position past the end or below 0 appends. False when no window.
bool insertWindowMenuEntry(QWidget* window, int position, const QString& text, bool separator, int command);

}  // namespace platform
