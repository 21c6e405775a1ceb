/*
 * Sends the local player's shot with a kind number worked out from the worn weapon and the class.
 * The weapon path needs matching ammunition and the pointer on the map; the class path behind it
 * needs neither.
 */
#include "actions/ranged_attack.h"

#include <cstdlib>
#include <string>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "net/combat_packets.h"
#include "platform/codepage.h"
#include "render/screen_texts.h"

namespace {

void shoot(int32_t kind, int32_t target) { SendRangedAttack(CurX, CurY, kind, target); }

bool pointerOnMap() {
  const MapRec* map = core::currentMap();
  return map && CurX >= 0 && CurX <= map->MaxX && CurY >= 0 && CurY <= map->MaxY;
}

}  // namespace

bool InRange(int32_t range, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Subtracting in 64 bits keeps coordinates far apart from overflowing.
  return std::abs(int64_t{x2} - x1) <= range && std::abs(int64_t{y2} - y1) <= range;
}

void RangedAttack(int32_t target) {
  if (AwaitingMap) return;
  const int32_t me = LocalPlayerIndex;
  const int32_t weaponSlot = GetPlayerWeaponSlot(me);
  int32_t weaponKind = 0;
  if (weaponSlot >= 1) {
    const int32_t item = GetPlayerInvItemNum(me, weaponSlot);
    if (item >= 1 && item <= MaxItems) weaponKind = Item[static_cast<size_t>(item)].Data3;
  }
  const int32_t klass = GetPlayerClass(me);
  int32_t kind = weaponKind == 1 ? 1 : weaponKind == 3 ? 2 : 0;
  // The class overrides the weapon: class 2 with a weapon of Data3 1 sends kind 3, not 1.
  if (klass == 2) kind = 3;
  if (klass == 5) kind = 4;
  const int32_t ammoSlot = GetPlayerEquipSlot4(me);
  struct Weapon {
    int32_t data3, ammo;
    const char* missing;
  };
  for (const Weapon& w : {Weapon{1, 3, "Nie masz wystarczającej ilości strzał."},
                          Weapon{3, 6, "Nie masz wystarczającej ilości naboi."}}) {
    // At most one row matches the weapon. An empty ammunition slot skips it without a message, and
    // the class shot below can still follow.
    if (weaponKind != w.data3 || ammoSlot < 1) continue;
    if (GetPlayerInvItemNum(me, ammoSlot) != w.ammo) {
      AddScreenMessage(platform::cp(w.missing), 12);
    } else if (pointerOnMap()) {
      shoot(kind, target);
      // Leaving here keeps classes 2 and 5 from sending a second shot.
      return;
    }
  }
  // These classes shoot without a weapon, wherever the pointer is.
  if (klass == 2) shoot(3, target);
  else if (klass == 5) shoot(4, target);
}
