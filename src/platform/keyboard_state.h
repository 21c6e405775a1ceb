// Which keys are physically held, by virtual-key code, for code that asks the
// keyboard directly instead of waiting for key events. The main window keeps
// it from its key presses and releases and empties it when it loses focus.
#pragma once

#include <cstdint>

namespace platform {

bool keyIsDown(int32_t virtualKey);
void setKeyDown(int32_t virtualKey, bool down);
void releaseAllKeys();

// Whether the program's window is the active one, the window the keys go to.
bool hasInputFocus();
void setInputFocus(bool active);

}  // namespace platform
