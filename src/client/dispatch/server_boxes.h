// The message boxes that packets open. None of them waits for the player: the
// event loop and the packets go on while one is shown. One is shown at a time;
// while it is open, later ones wait in a short queue, and beyond it they are
// dropped and logged, so a server cannot open windows without end.
#pragma once

#include <deque>
#include <functional>
#include <string>

namespace dispatch {

struct ServerBoxRec {
  std::string text;  // cut to the platform's box limit when it is taken in
  std::string caption;
  int flags = 0;
  std::function<void(int)> done;  // gets the answer once the box is closed
  bool last = false;              // the program ends after it
  // An answer's routine cannot be compared: two boxes are equal when they
  // say the same and both have one or neither.
  bool operator==(const ServerBoxRec& o) const {
    return text == o.text && caption == o.caption && flags == o.flags && !done == !o.done && last == o.last;
  }
};

struct ServerBoxState {
  bool boxOpen = false;
  unsigned openBox = 0;  // the number of the box shown, which its closing must match
  std::deque<ServerBoxRec> waiting;
  bool lastBoxWaiting = false;  // a box after which the program ends waits or is open
  bool operator==(const ServerBoxState&) const = default;
};
extern ServerBoxState serverBoxes;

// Shows the box now, or after the boxes before it; `done` gets the answer.
// A dropped box gets none: its packet is answered as if it had not come.
void showServerBox(const std::string& text, const std::string& caption, int flags, std::function<void(int)> done = {});
// A box after which the program ends ("alertmsg"): it goes before every box
// that waits, making room by dropping the last of them, so it is always seen.
// While one waits or is open, later ones are dropped: the program ends with it.
void showLastServerBox(const std::string& text, const std::string& caption, int flags,
                       std::function<void(int)> done = {});
// Forgets the waiting boxes; a box still open no longer counts as open.
void clearServerBoxes();

}  // namespace dispatch
