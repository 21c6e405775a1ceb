// The items lying on the current map and the one icon routine every window
// that shows an item draws with.
#pragma once

#include <cstdint>

// Map item i's icon on its cell, raised and turned while it drops or vanishes.
void DrawMapItem(int32_t i);
// The 32 x 32 icon of item `item` at (x, y), turned by `rotation` degrees.
// Nothing for an item number outside the item table.
void DrawItemIcon(int32_t x, int32_t y, int32_t item, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                  int32_t& rotation);
