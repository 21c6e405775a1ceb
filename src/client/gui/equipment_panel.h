// The equipment panel, the left part of the bag window: one cell for each of
// the 14 worn positions, the worn item's icon or a faint placeholder.
#pragma once

#include <cstdint>

inline constexpr int EquipPositions = 14;

// The bag slot worn in position 1 to 14 by the local player (0 for nothing or
// a position outside 1 to 14).
int32_t equippedSlot(int position);
// Whether any position of the local player holds bag slot `slot`.
bool slotIsWorn(int32_t slot);
// The cell of a position relative to the bag window's corner.
struct EquipCell {
  int32_t x, y;
  int32_t placeholderX;  // its placeholder on the window sheet, at row 480
};
EquipCell equipCell(int position);

// The placeholders of the empty positions; the bag window draws them before
// its slots.
void DrawEquipmentPlaceholders(int32_t originX, int32_t originY);
// The icons of the worn items; the bag window draws them after its slots.
void DrawEquipmentPanel();
