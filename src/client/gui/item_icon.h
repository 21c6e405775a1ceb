// The one routine that draws an item's icon, for the items on the map and
// for every window that shows items. It sits with the windows, the lowest of
// its callers; the world drawing reaches it from above.
#pragma once

#include <cstdint>

// The 32 x 32 icon of item `item` at (x, y), turned by `rotation` degrees.
// Nothing for an item number outside the item table.
void DrawItemIcon(int32_t x, int32_t y, int32_t item, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                  int32_t& rotation);
