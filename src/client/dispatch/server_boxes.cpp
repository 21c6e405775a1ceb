/*
 * Keeps the message boxes opened by packets in a queue and shows one at a time. Both show
 * functions queue a box and call showNext(), which opens the front one if none is open. Closing it
 * runs closed(), which frees the place, calls the box's routine and calls showNext() again.
 */
#include "dispatch/server_boxes.h"

#include "dispatch/modHandleData.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "tarvolis_settings.h"

namespace dispatch {

ServerBoxState serverBoxes;

namespace {

// Numbers the boxes shown. It outlives a clear: a box shown before it may
// still be closed afterwards, and must not pass for the box open then.
unsigned boxesShown = 0;

ServerBoxRec boxOf(const std::string& text, const std::string& caption, int flags, std::function<void(int)> done,
                   bool last) {
  return {text.substr(0, platform::MessageBoxTextLimit), caption, flags, std::move(done), last};
}

void logDropped(const ServerBoxRec& box, const char* why) {
  qCWarning(lcDispatch).noquote() << "message box dropped," << why << "-" << platform::toUnicode(box.caption) << "-"
                                  << platform::toUnicode(box.text.substr(0, 80));
}

void closed(unsigned number, bool last, int answer, const std::function<void(int)>& done);

void showNext() {
  ServerBoxState& s = serverBoxes;
  if (s.boxOpen || s.waiting.empty()) return;
  // The box leaves the queue and the state is set before the platform call, since an answer given
  // inside that call runs closed(), which reads both.
  ServerBoxRec box = std::move(s.waiting.front());
  s.waiting.pop_front();
  s.boxOpen = true;
  const unsigned number = s.openBox = ++boxesShown;
  // A test double answers at once, inside this call; the next box then follows from closed().
  platform::messageBoxAsync(
      box.text, box.caption, box.flags,
      [number, last = box.last, done = std::move(box.done)](int answer) { closed(number, last, answer, done); });
}

void closed(unsigned number, bool last, int answer, const std::function<void(int)>& done) {
  ServerBoxState& s = serverBoxes;
  // If box 3 is open when the state is cleared and box 4 is then shown, closing box 3 finds number
  // 4 and must not free its place. Box 3's routine still runs.
  if (s.boxOpen && s.openBox == number) {
    s.boxOpen = false;
    if (last) s.lastBoxWaiting = false;
  }
  // The place is already free here, so a routine may itself call showServerBox().
  if (done) done(answer);
  showNext();
}

}  // namespace

void showServerBox(const std::string& text, const std::string& caption, int flags, std::function<void(int)> done) {
  ServerBoxRec box = boxOf(text, caption, flags, std::move(done), false);
  // The open box does not count: with a limit of 5, one can be open and five waiting.
  if (serverBoxes.waiting.size() >= static_cast<size_t>(settings::ServerBoxQueue)) {
    logDropped(box, "too many waiting");
    return;
  }
  serverBoxes.waiting.push_back(std::move(box));
  showNext();
}

void showLastServerBox(const std::string& text, const std::string& caption, int flags, std::function<void(int)> done) {
  ServerBoxRec box = boxOf(text, caption, flags, std::move(done), true);
  ServerBoxState& s = serverBoxes;
  if (s.lastBoxWaiting) {
    logDropped(box, "the program ends with an earlier one");
    return;
  }
  // Set before showNext(), because an immediate answer clears it again through closed().
  s.lastBoxWaiting = true;
  // With a limit of 0 the queue may be empty; nothing is dropped then and the box is still queued.
  if (!s.waiting.empty() && s.waiting.size() >= static_cast<size_t>(settings::ServerBoxQueue)) {
    logDropped(s.waiting.back(), "too many waiting");
    s.waiting.pop_back();
  }
  s.waiting.push_front(std::move(box));
  showNext();
}

// Also resets lastBoxWaiting, so a new last box is accepted afterwards.
void clearServerBoxes() { serverBoxes = {}; }

}  // namespace dispatch
