// Windows kept from one use to the next instead of made again. The packets
// fuzz target opens the same few windows input after input, and making them
// costs more than what most inputs do; while windows are kept, a window's
// reset hides it and puts its controls back as they were made, and its next
// use takes the same object again. The programs and the tests make every
// window anew, as the windows' own rules say.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Off at start. Turning it off drops nothing at once: a window kept
// meanwhile goes at its owner's next reset.
void setWindowsKept(bool kept);
bool windowsKept();

// Blocks the signals of a window and of its controls while it lives, so that
// putting the controls back runs none of their handlers. A control's own parts
// (a list's model and scroll bars, a text box's editing, a tab bar) keep
// telling the control what changed.
class QuietControls {
 public:
  explicit QuietControls(QWidget& window);
  ~QuietControls();
  QuietControls(const QuietControls&) = delete;
  QuietControls& operator=(const QuietControls&) = delete;

 private:
  std::vector<std::pair<QPointer<QObject>, bool>> blocked_;
};

// Hidden, with no control holding the focus: what a window made again has.
void hideAsMade(QWidget& window);

// A window made on first use, read like the std::unique_ptr it replaces.
// Its reset drops the window, or, while windows are kept, hides it, has
// `putBack` return its controls to how the constructor left them (their
// signals blocked) and keeps it for the next make(). A window without a
// `putBack` is never kept.
template <class W>
class KeptWindow {
 public:
  explicit KeptWindow(void (*putBack)(W&) = nullptr) : putBack_(putBack) {}

  W* get() const { return inUse_.get(); }
  W& operator*() const { return *inUse_; }
  W* operator->() const { return inUse_.get(); }
  explicit operator bool() const { return inUse_ != nullptr; }
  bool operator==(std::nullptr_t) const { return inUse_ == nullptr; }

  // The window in use; when there is none, the kept one or a new one.
  W& make() {
    if (!inUse_) inUse_ = kept_ ? std::move(kept_) : std::make_unique<W>();
    return *inUse_;
  }
  void reset() {
    if (!putBack_ || !windowsKept()) {
      inUse_.reset();
      kept_.reset();
      return;
    }
    if (!inUse_) return;
    hideAsMade(*inUse_);
    {
      const QuietControls quiet(*inUse_);
      putBack_(*inUse_);
    }
    kept_ = std::move(inUse_);
  }
  // Hands the window in use over, as std::unique_ptr::release does.
  W* release() { return inUse_.release(); }

 private:
  void (*putBack_)(W&);
  std::unique_ptr<W> inUse_;
  std::unique_ptr<W> kept_;
};

}  // namespace platform
