// What the tests read and set of the in-game windows beyond their headers.
#pragma once

#include <string>

#include "gui/input_box.h"

namespace guitest {

// Whether "Zaakceptuj" on the open input box runs `accept`, the named routine
// of the window that opened it.
inline bool inputBoxAccepts(void (*accept)(const std::string&)) {
  using Routine = void (*)(const std::string&);
  const Routine* held = InputBoxAccept.target<Routine>();
  return held && *held == accept;
}

}  // namespace guitest
