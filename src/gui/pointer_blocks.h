// What the pointer does on the bag, the commerce windows and the crafting
// grid: the presses, the hover tests of the moves and the drops of the
// release. Their drawing reads the flags these set.
#pragma once

#include "gui/window_table.h"

namespace gui {

// Each frame before the bag is drawn: the rows of the page not shown lose
// their hover, so no hidden item shows a tooltip.
void clearHiddenBagHover();

// Presses, by their place in the press cascade.
AfterPress pressCraftButtons(const Press& press);    // 1
AfterPress pressBagRowsAndHud(const Press& press);   // 3
AfterPress pressBagPages(const Press& press);        // 6
AfterPress pressInSellMode(const Press& press);      // 7
AfterPress pressInRepairMode(const Press& press);    // 8
AfterPress pressBagStallButton(const Press& press);  // 17

// Moves, by their step.
void moveOverBag(const Press& at);             // 6
void moveOverPremiumOptions(const Press& at);  // 8
void moveOverStall(const Press& at);           // 11
void moveOverTradeRows(const Press& at);       // 18
void moveOverSellList(const Press& at);        // 22
void moveOverBankRows(const Press& at);        // 23
void moveOverShopEntries(const Press& at);     // 25

// Releases, by their step.
AfterPress dropOnCraftGrid(const Press& at);  // 7
AfterPress releaseOnBag(const Press& at);     // 8

}  // namespace gui
