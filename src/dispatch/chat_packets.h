// The server's chat and messages, and the 16-colour table they are shown in.
#pragma once

#include <cstdint>

// Colour 0 to 15 of the messages' table as packed ARGB (alpha 255); any other
// index gives 0, transparent black.
int32_t ColorIndexToARGB(int32_t index);
