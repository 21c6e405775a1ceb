/*
 * Gives each request to the first taker. A handler's answer reaches the callback before
 * queryBoxAsync returns, while a window takes over the callback and may answer later. With neither
 * set, the box is logged and answered with nothing. The handler is asked first even when a window
 * is set.
 */
#include "platform/query_box.h"

#include <QDebug>

#include "platform/codepage.h"

namespace platform {
namespace {

QueryBoxHandler& handler() {
  static QueryBoxHandler h;
  return h;
}

std::function<void(const QueryBoxRequest&, QueryBoxAnswer)>& window() {
  static std::function<void(const QueryBoxRequest&, QueryBoxAnswer)> w;
  return w;
}

}  // namespace

void queryBoxAsync(const QueryBoxRequest& request, QueryBoxAnswer done) {
  if (handler()) {
    const std::optional<std::string> answer = handler()(request);
    if (done) done(answer);
    return;
  }
  if (window()) {
    window()(request, std::move(done));
    return;
  }
  qWarning().noquote() << "query box without a window:" << toUnicode(request.message);
  if (done) done(std::nullopt);
}

void setQueryBoxHandler(QueryBoxHandler h) { handler() = std::move(h); }

void setQueryBoxWindow(std::function<void(const QueryBoxRequest&, QueryBoxAnswer)> show) { window() = std::move(show); }

}  // namespace platform
