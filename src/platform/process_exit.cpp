#include "platform/process_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {
std::function<void(int)> handler;

std::vector<std::function<void()>>& undoings() {
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

void endProcess(int code) {
  if (handler) {
    handler(code);
    return;
  }
  // The one place where the program ends without unwinding, by design: the
  // game's way out ends it here, at once, so no pending event, timer or
  // destructor runs after the exit (the windows, the worker threads and Qt's
  // own objects go with the process).
  std::fflush(nullptr);
  std::_Exit(code);
}

void setEndProcessHandler(std::function<void(int)> h) { handler = std::move(h); }

void atApplicationEnd(std::function<void()> undo) { undoings().push_back(std::move(undo)); }

void endApplication() {
  auto& list = undoings();
  // An undoing may name another (a window that makes its timer as it goes).
  while (!list.empty()) {
    std::function<void()> undo = std::move(list.back());
    list.pop_back();
    undo();
  }
  if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Qt's own pool (pictures scaled and converted in pieces) ends its threads too.
  QThreadPool::globalInstance()->waitForDone();
}

}  // namespace platform
