#include "game/paperdoll.h"

void DrawPlayerBody(int32_t, int32_t&, int32_t&, int32_t&, int32_t&, uint8_t&, int16_t&, bool&, bool&) {}
