/*
 * Compares the item in the worn weapon slot with item 2; drawing a body does nothing.
 */
#include "game/paperdoll.h"

#include "core/modGameLogic.h"

void DrawPlayerBody(int32_t, int32_t&, int32_t&, int32_t&, int32_t&, uint8_t&, int16_t&, bool&, bool&) {}

bool IsMounted(int32_t p) {
  const int32_t slot = GetPlayerWeaponSlot(p);
  return slot > 0 && GetPlayerInvItemNum(p, slot) == 2;
}
