// Typing: every text field of the menus and the game screen is a string that
// its window draws; the key-press event hands each typed character here, and
// Enter opens and sends the chat line. It routes keys to the menus, the
// windows and the chat commands, so it sits with the key events above them.
#pragma once

#include <cstdint>

// A character code of the main window's key press (a Windows-1250 byte, or
// 8 Backspace, 9 Tab, 13 Enter, 27 Esc).
void HandleKeyPresses(int16_t KeyAscii);
