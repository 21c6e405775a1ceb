/*
 * Keeps one held bit per key code and a focus flag, both set by callers. Codes outside 0 to 255
 * read as up and are ignored when set; changing the focus leaves the held keys alone.
 */
#include "platform/keyboard_state.h"

#include <bitset>

namespace platform {

namespace {
std::bitset<256> held;
bool focused = false;
}  // namespace

bool keyIsDown(int32_t virtualKey) { return virtualKey >= 0 && virtualKey < 256 && held.test(virtualKey); }

void setKeyDown(int32_t virtualKey, bool down) {
  if (virtualKey >= 0 && virtualKey < 256) held.set(static_cast<size_t>(virtualKey), down);
}

void releaseAllKeys() { held.reset(); }

bool hasInputFocus() { return focused; }
void setInputFocus(bool active) { focused = active; }

}  // namespace platform
