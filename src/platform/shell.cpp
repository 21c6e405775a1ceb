/*
 * Passes a target to the installed handler and returns its verdict, or without one converts the
 * text to Unicode and opens it as a URL through QDesktopServices.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/codepage.h"

namespace platform {

namespace {
std::function<bool(const std::string&)>& handler() {
  static std::function<bool(const std::string&)> h;
  return h;
}
}  // namespace

bool shellOpen(const std::string& target, QWidget*) {
  if (handler()) return handler()(target);
  return QDesktopServices::openUrl(QUrl(toUnicode(target)));
}

void setShellOpenHandler(std::function<bool(const std::string&)> handler_) { handler() = std::move(handler_); }

}  // namespace platform
