// Key-down and key-up as game actions: the quit question, picking up, the
// attack key and the held-key flags the game loop reads.
#pragma once

#include <cstdint>

// `down` true for key-down, false for key-up. Not built yet: changes nothing.
void HandleKeyUpDown(bool down, int16_t keyCode, int16_t shift);
