// The bag window: the local player's 24 or 48 bag slots as icons, four by six
// on one of two pages, with the equipment panel on the left and the caption
// of the stall button under it. It draws and stores the slot rectangles in
// InvRow (gui/bank_window.h); the pointer's handlers hit-test them.
#pragma once

#include <cstdint>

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
extern BagWindowState bagWindow;
}  // namespace gui

inline bool& InvWindow = gui::bagWindow.InvWindow;
inline uint8_t& BagPage = gui::bagWindow.BagPage;
inline int32_t& BagFirstSlot = gui::bagWindow.BagFirstSlot;
inline int32_t& BagSlotEnd = gui::bagWindow.BagSlotEnd;
inline int32_t& HoverBagRow = gui::bagWindow.HoverBagRow;

// The window's corner on the screen, from the in-game windows' origin.
int32_t bagOriginX();
int32_t bagOriginY();

void ClearBagWindow();
// Draws the window while InvWindow is set (it closes while the bank window
// is open), refreshes the shown page's rectangles in InvRow and draws the
// tooltip of a hovered slot.
void DrawBagWindow();
