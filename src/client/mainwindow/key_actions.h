// Key-down and key-up as game actions that are not text: the quit question,
// picking up, the attack key, the held arrow-key flags and Shift. They sit with
// the key events, since they open the input box and close the chat line and
// windows of the gui above the actions; the flags they set are the actions'.
#pragma once

#include <cstdint>

#include "actions/key_actions.h"  // the held-key flags set here

// `down` true for key-down, false for key-up; the shift state is not read.
void HandleKeyUpDown(bool down, int16_t keyCode, int16_t shift);
// Asks the server for the item under the player, at most every 250 ms and not
// while the chat line holds text.
void RequestPickUp();
