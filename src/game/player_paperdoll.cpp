/*
 * Finds the worn weapon's bag slot, then compares its item number.
 */
#include "game/player_paperdoll.h"

#include "core/modGameLogic.h"

bool IsMounted(int32_t p) {
  const int32_t slot = GetPlayerWeaponSlot(p);
  return slot > 0 && GetPlayerInvItemNum(p, slot) == 2;
}
