// Typing: every text field of the menus and the game screen is a string that
// its window draws; the key-press event hands each typed character here, and
// Enter opens and sends the chat line. It routes keys to the menus, the
// windows and the chat commands, so it sits with the key events above them.
#pragma once

#include <cstdint>
#include <span>

// A character code of the main window's key press (a Windows-1250 byte, or
// 8 Backspace, 9 Tab, 13 Enter, 27 Esc).
void HandleKeyPresses(int16_t KeyAscii);

namespace textEntry {

// A window that takes typed characters or Backspace: what it is and its
// routine, which decides by itself whether its field has the focus.
struct TypingStep {
  const char* name;
  void (*type)(char);
};
struct BackspaceStep {
  const char* name;
  void (*backspace)();
};

// Outside the menus a typed character reaches these in order; several
// fields can take the same character. In the menus only the menu fields do.
std::span<const TypingStep> typingOrder();
// Backspace reaches these in order, in the menus and the game alike.
std::span<const BackspaceStep> backspaceOrder();

}  // namespace textEntry
