#include "platform/process_exit.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
std::function<void(int)> handler;
}

void endProcess(int code) {
  if (handler) {
    handler(code);
    return;
  }
  // No pending event, timer or destructor may run after the exit.
  std::fflush(nullptr);
  std::_Exit(code);
}

void setEndProcessHandler(std::function<void(int)> h) { handler = std::move(h); }

}  // namespace platform
