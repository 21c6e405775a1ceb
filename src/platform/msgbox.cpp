#include "platform/msgbox.h"

#include <QDebug>

#include "platform/codepage.h"

namespace platform {
namespace {

MessageBoxHandler& handler() {
  static MessageBoxHandler h;
  return h;
}

MessageBoxWindows& windows() {
  static MessageBoxWindows w;
  return w;
}

int unshownAnswer(const MessageBoxRequest& r) {
  qWarning().noquote() << "message box without a window:" << toUnicode(r.caption) << "-" << toUnicode(r.text);
  switch (r.flags & 0x0F) {
    case MbOkCancel:
    case MbYesNoCancel: return MbCancel;
    case MbYesNo: return MbNo;
    default: return MbOk;
  }
}

MessageBoxRequest requestOf(const std::string& text, const std::string& caption, int flags) {
  return {text.substr(0, MessageBoxTextLimit), caption, flags};
}

}  // namespace

int messageBox(const std::string& text, const std::string& caption, int flags, QWidget* parent) {
  const MessageBoxRequest request = requestOf(text, caption, flags);
  if (handler()) return handler()(request);
  if (windows().show) return windows().show(request, parent);
  return unshownAnswer(request);
}

void messageBoxAsync(const std::string& text, const std::string& caption, int flags, std::function<void(int)> done,
                     QWidget* parent) {
  const MessageBoxRequest request = requestOf(text, caption, flags);
  if (!handler() && windows().showAsync) {
    windows().showAsync(request, std::move(done), parent);
    return;
  }
  const int result = handler() ? handler()(request) : unshownAnswer(request);
  if (done) done(result);
}

void setMessageBoxHandler(MessageBoxHandler h) { handler() = std::move(h); }

void setMessageBoxWindows(MessageBoxWindows w) { windows() = std::move(w); }

}  // namespace platform
