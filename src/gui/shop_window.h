// The NPC shop window: five goods a page with icon, name and price, the page
// line, the buttons that switch the bag to selling or repairing, and the
// tooltip of the good under the pointer. Its state (ShopWindow, ShopNum,
// ShopPage) is with the other in-game windows' in gui/ingame_windows.h.
#pragma once

#include <cstdint>

#include "gui/window_table.h"

// Draws the shop window while ShopWindow is above 0.
void DrawShopWindow();
// The icon of good 5 * ShopPage + n + 1 of the open shop at (x, y); nothing
// for an empty good or one outside the tables.
void DrawShopGoodIcon(int32_t x, int32_t y, int32_t n);

namespace frmHalcyra {
// Buys good `shopItemIndex` (1 to 200) of the open shop; the server decides.
void Buy(int32_t shopItemIndex);
}  // namespace frmHalcyra

namespace gui {
// The shop's pages, close and goods (row 31 of the press cascade).
AfterPress pressShopWindow(const Press& p);
}  // namespace gui
