// The items lying on the current map.
#pragma once

#include <cstdint>

// Map item i's icon on its cell, raised and turned while it drops or vanishes.
void DrawMapItem(int32_t i);
