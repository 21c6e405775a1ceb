// Ending the process at once: nothing of the program runs afterwards. Tests
// put in a handler that only counts, so that the routine that ends the
// program returns to them instead.
#pragma once

#include <functional>

namespace platform {

void endProcess(int code);
// An empty handler restores the real end.
void setEndProcessHandler(std::function<void(int)> handler);

}  // namespace platform
