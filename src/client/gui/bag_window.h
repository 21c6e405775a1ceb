// The bag window: the local player's 24 or 48 bag slots as icons, four by six
// on one of two pages, with the equipment panel on the left and the caption
// of the stall button under it. It draws and stores the slot rectangles in
// InvRow (gui/bank_window.h), which its pointer tests hit-test; the drag of a
// bag item or skill starts and ends on it.
#pragma once

#include <cstdint>
#include <string>

#include "gui/bank_window.h"
#include "gui/window_table.h"

struct BagWindowState {
  bool InvWindow = false;  // the bag window is shown
  // 0 the first page (slots 1 to 24), 1 the second (25 to 48); set by the
  // page tabs, back to 0 whenever the bag holds 24 slots.
  uint8_t BagPage = 0;
  // The shown page's display indices: BagFirstSlot to BagSlotEnd - 1 (0 or 24, 24 or 48);
  // also called BagRowFirst and BagRowEnd. The drawing sets them from the page each frame.
  int32_t BagFirstSlot = 0;
  int32_t BagSlotEnd = 24;
  // The bag slot under the pointer (its row + 1), 0 none.
  int32_t HoverBagRow = 0;
  bool operator==(const BagWindowState&) const = default;
};

namespace gui {
// Read-only: only bag_window.cpp writes it.
const BagWindowState& bagWindow();
// The window opens or closes (the HUD's bag button, the shop's and the
// trade's openings); walking closes it unless the own stall is shown.
void openBagWindow();
void closeBagWindow();
void closeBagOnWalk();
// No bag row is under the pointer (each move starts so; a sale or repair done).
void clearBagHover();
// The display name of the item in a bag slot (1 to 48), whatever it holds.
std::string bagSlotName(int32_t slot);
}  // namespace gui

inline const bool& InvWindow = gui::bagWindow().InvWindow;
inline const uint8_t& BagPage = gui::bagWindow().BagPage;
inline const int32_t& BagFirstSlot = gui::bagWindow().BagFirstSlot;
inline const int32_t& BagSlotEnd = gui::bagWindow().BagSlotEnd;
inline const int32_t& HoverBagRow = gui::bagWindow().HoverBagRow;

// The window's corner on the screen, from the in-game windows' origin.
int32_t bagOriginX();
int32_t bagOriginY();

void ClearBagWindow();
// Draws the window while InvWindow is set (it closes while the bank window
// is open), refreshes the shown page's rectangles in InvRow and draws the
// tooltip of a hovered slot.
void DrawBagWindow();

// The bag's right press: drops the item in SelectedInvSlot, one piece at
// once, or asks how many for stackable items and currency. Bound items stay.
void DropSelectedItem();
namespace gui {
// Each frame before the bag is drawn: the rows of the page not shown lose
// their hover, so no hidden item shows a tooltip.
void clearHiddenBagHover();
// A press on a row of the shown page: while the own stall is filled, the left
// button offers the slot for it; the right button drops the slot. A press on
// an empty slot ends the cascade. Part of row 3 of the press cascade.
AfterPress pressBagRows(const Press& press);
// Row 3 of the press cascade: the bag's rows, then the HUD's chat arrows and
// its bag and guild buttons.
AfterPress pressBagRowsAndHud(const Press& press);
// A press on a filled row of the shown page starts dragging its slot; one on
// an empty slot ends the cascade. The last block of row 12.
AfterPress pressBagToDrag(const Press& press);
// The page tabs (row 6) and the stall button under the window (row 17).
AfterPress pressBagPages(const Press& press);
AfterPress pressBagStallButton(const Press& press);
// The row under the pointer (move step 6).
void moveOverBag(const Press& at);
// A drop on the bag (release step 8): the dragged slot on itself is used or
// offered in the trade, on the equipment area put on, on another slot swapped.
AfterPress releaseOnBag(const Press& at);
// "Zaakceptuj" on the amount DropSelectedItem asked for: a whole amount the
// slot (the box's parameter) holds is dropped and the box closes; anything
// else leaves it waiting.
void acceptDropAmount(const std::string& typed);
}  // namespace gui
