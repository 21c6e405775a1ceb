// Ending the process at once: nothing of the program runs afterwards. Tests
// put in a handler that only counts, so that the routine that ends the
// program returns to them instead.
//
// Ending it in order: what the program keeps for its whole life and Qt must
// not outlive (windows, timers, worker threads, network objects) goes before
// the application object does, never in the static destructors after it.
#pragma once

#include <functional>

namespace platform {

void endProcess(int code);
// An empty handler restores the real end.
void setEndProcessHandler(std::function<void(int)> handler);

// The owner of such a thing names how it is undone when it makes the thing.
void atApplicationEnd(std::function<void()> undo);
// Runs the undoings named so far, the latest first, each once, then deletes
// the objects whose deletion was left to the event loop and joins the
// threads of Qt's global pool.
void endApplication();

// Declared right after the application object in main, so that every way out
// of main ends the application before the object goes.
class ApplicationEnd {
 public:
  ApplicationEnd() = default;
  ApplicationEnd(const ApplicationEnd&) = delete;
  ApplicationEnd& operator=(const ApplicationEnd&) = delete;
  ~ApplicationEnd() { endApplication(); }
};

}  // namespace platform
