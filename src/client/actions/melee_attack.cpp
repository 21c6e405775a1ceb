/*
 * Runs the local player's attack step and finds whom a swing hits. CheckAttack derives the melee
 * interval from weapon speed, worn bonuses, slow and haste, tries a swing on Ctrl, then a shot on
 * the held mouse buttons, which the automatic attack sets itself. MeleeAttack searches the tiles
 * ahead for an NPC and then for a player. Both kinds of attack share ActionState and ActionTick in
 * the player record, so a swing that sets them holds back a shot in the same frame. Each ends by
 * breaking off a running cast.
 */
#include "actions/melee_attack.h"

#include <array>
#include <string>

#include "actions/action_timers.h"
#include "actions/key_actions.h"
#include "actions/ranged_attack.h"
#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/mouse_hold.h"
#include "net/combat_packets.h"
#include "platform/clock.h"
#include "platform/saturate.h"

namespace {

// The equipment positions in the order the bonus sum reads them.
constexpr std::array<int32_t (*)(int32_t), 14> BonusPositions{
    &GetPlayerEquipSlot5,  &GetPlayerWeaponSlot,  &GetPlayerEquipSlot1,  &GetPlayerEquipSlot3, &GetPlayerEquipSlot4,
    &GetPlayerEquipSlot6,  &GetPlayerEquipSlot8,  &GetPlayerEquipSlot9,  &GetPlayerEquipSlot10,
    &GetPlayerEquipSlot11, &GetPlayerEquipSlot12, &GetPlayerEquipSlot13, &GetPlayerEquipSlot14, &GetPlayerEquipSlot7,
};

// Gives the amount above the band's base: 537 gives 37, and 600 gives 100 because the upper end
// belongs to the band. 200 and 1301 lie outside and give 0.
int32_t decodeBand(int32_t v) {
  for (int32_t base = 200; base <= 1200; base += 100)
    if (v > base && v <= base + 100) return v - base;
  return 0;
}

using Tile = std::array<int32_t, 2>;

// The three tiles in front for the direction, in the order they are tried.
std::array<Tile, 3> frontTiles(uint8_t dir, int32_t px, int32_t py, int32_t r, bool players) {
  switch (dir) {
    case 2:
      // The first hit wins, so order matters: facing this way, players are sought at py + 1 before
      // py - 1, NPCs the other way round.
      if (players) return {{{px - r, py}, {px - r, py + 1}, {px - r, py - 1}}};
      return {{{px - r, py}, {px - r, py - 1}, {px - r, py + 1}}};
    case 3: return {{{px + r, py}, {px + r, py - 1}, {px + r, py + 1}}};
    case 0: return {{{px, py - r}, {px + 1, py - r}, {px - 1, py - r}}};
    default: return {{{px, py + r}, {px - 1, py + r}, {px + 1, py + r}}};
  }
}

// Returns the lowest matching map NPC slot; slots start at 1, so 0 can mean none.
int32_t npcOn(const Tile& t) {
  for (int n = 1; n <= MaxMapNpcs; ++n) {
    const MapNpcRec& npc = MapNpc[static_cast<size_t>(n)];
    // Empty slots keep stale places; they hold no NPC to hit.
    if (npc.Num == 0) continue;
    if (npc.X == t[0] && npc.Y == t[1]) return n;
  }
  return 0;
}

int32_t playerOn(const Tile& t) {
  const int32_t map = GetPlayerMap(LocalPlayerIndex);
  for (int p = 1; p <= MaxPlayers; ++p) {
    // The local player's own slot is not skipped; the last fallback in MeleeAttack depends on
    // that.
    if (!core::playerSlot(p) || GetPlayerMap(p) != map) continue;
    if (GetPlayerX(p) == t[0] && GetPlayerY(p) == t[1]) return p;
  }
  return 0;
}

}  // namespace

int32_t DecodeBonus3(int32_t index, int32_t slot) { return decodeBand(GetPlayerInvItemBonus3(index, slot)); }
int32_t DecodeBonus2(int32_t index, int32_t slot) { return decodeBand(GetPlayerInvItemBonus2(index, slot)); }

// Both bounds are exclusive: with 500 and 600, the values 501 to 599 add 1 to 99, while 600 adds
// nothing.
int32_t SumEquipmentBonus(int32_t index, int32_t low, int32_t high) {
  int32_t sum = 0;
  for (auto position : BonusPositions) {
    const int32_t s = position(index);
    const int32_t v = GetPlayerInvItemBonus3(index, s);
    // The bonus is read before the slot is tested, so the getter is also called for positions that
    // give slot 0.
    if (s > 0 && low < v && v < high) sum += DecodeBonus3(index, s);
  }
  for (auto position : BonusPositions) {
    const int32_t s = position(index);
    const int32_t v = GetPlayerInvItemBonus2(index, s);
    if (s > 0 && low < v && v < high) sum += DecodeBonus2(index, s);
  }
  return sum;
}

namespace actions {
void toggleAutoAttack() { AutoAttack = !AutoAttack; }
}  // namespace actions

void CancelCast() {
  if (OwnCastStart <= 0) return;
  if (PlayerRec* me = core::playerSlot(LocalPlayerIndex)) {
    me->CastTime = 0;
    me->CastElapsed = 0;
    me->CastText.assign(1, '0');  // a broken-off cast leaves the label "0"
    me->CastBarTime = 0;
    me->CastBarFade = 0;
  }
  // With this and both cast fields at 0, the next MoveReady call clears CastRoots, so the cast no
  // longer holds the player.
  OwnCastStart = 0;
}

void MeleeAttack() {
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me) return;
  // Distance to the row of tiles tried: 3 while moving, 1 when standing. Tiles in between are not
  // searched.
  const int32_t r = me->Moving ? 3 : 1;
  const int32_t px = GetPlayerX(LocalPlayerIndex), py = GetPlayerY(LocalPlayerIndex);
  const uint8_t dir = GetPlayerDir(LocalPlayerIndex);
  int32_t npc = 0, player = 0;
  for (const Tile& t : frontTiles(dir, px, py, r, false))
    if (!npc) npc = npcOn(t);
  if (!npc) npc = npcOn({px, py});
  // Players are sought only when no NPC was found, so at most one of the two numbers sent is
  // nonzero.
  if (!npc) {
    for (const Tile& t : frontTiles(dir, px, py, r, true))
      if (!player) player = playerOn(t);
    // Always found: the own tile holds the local player itself, whose slot
    // then goes out and the server decides.
    if (!player) player = playerOn({px, py});
  }
  const int32_t npcNum = npc ? MapNpc[static_cast<size_t>(npc)].Num : 0;
  // The range test comes before the Npc lookup to keep the index valid. A swing at such an NPC
  // leaves ActionState and ActionTick alone, so it starts no wait.
  const bool scripted = npc && npcNum >= 1 && npcNum <= MaxNpcs && Npc[static_cast<size_t>(npcNum)].Behavior == 5;
  const int32_t now = platform::signedTickCount();
  if (!scripted) {
    me->ActionState = 1;
    me->ActionTick = now;
  }
  // While aggression runs only the current target is attacked.
  if (now < Effect27End && MyTarget != npc && MyTarget != player) return;
  SendMeleeAttack(dir, npc, player);
}

void CheckAttack() {
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me) return;
  const int32_t weaponSlot = GetPlayerWeaponSlot(LocalPlayerIndex);
  int64_t interval = 1000;
  if (weaponSlot >= 1) {
    const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, weaponSlot);
    // An item number out of range gives 0, which the lower limit below raises to 100.
    interval = item >= 1 && item <= MaxItems ? Item[static_cast<size_t>(item)].AttackSpeed : 0;
  }
  // A weapon speed of 900 with one worn value of 530 gives 870; slowed it becomes 1740, and hasted
  // as well 1640. The limit of 100 applies before slow and haste, so haste alone can bring it to
  // 0.
  interval -= SumEquipmentBonus(LocalPlayerIndex, 500, 600);
  if (interval <= 100) interval = 100;
  if (me->Slowed > 0) interval *= 2;
  if (me->Hasted != 0) interval -= 100;

  // Summed in 64 bits because a shot can leave ActionTick at the 32-bit limit.
  if (ControlDown && platform::signedTickCount() > int64_t{me->ActionTick} + interval) {
    if (me->StallSign) return;
    if (me->ActionState == 0 && AttackReady(LocalPlayerIndex)) {
      MeleeAttack();
      // The cast is broken off even if MeleeAttack returned without sending.
      CancelCast();
    }
  }
  if (!MenuRunning && GetPlayerClass(LocalPlayerIndex) != 0 && GetPlayerClass(LocalPlayerIndex) != 3 && AutoAttack) {
    // The automatic attack works by marking both buttons as held, which lets it pass the test
    // below; nothing in this function releases them.
    RightMouseHeld = true;
    MouseHeld = true;
  }
  if (!(MouseHeld && RightMouseHeld)) return;
  const int32_t now = platform::signedTickCount();
  // A shot stores the tick when the next one is due, while a swing stores its own tick. A swing
  // after a shot therefore waits for that due tick plus the melee interval.
  if (me->ActionTick >= now || me->StallSign || me->ActionState != 0 || !AttackReady(LocalPlayerIndex)) return;
  // An item's attack speed far off the tick holds the next attack until the limit.
  me->ActionTick = platform::saturateInt32(int64_t{now} + GetAttackInterval(LocalPlayerIndex));
  const int32_t x = GetPlayerX(LocalPlayerIndex), y = GetPlayerY(LocalPlayerIndex);
  // A positive target is a map NPC slot, a negative one a player slot with its sign turned. A
  // target more than 12 tiles away on either axis is dropped.
  if (MyTarget > 0 && MyTarget <= MaxMapNpcs) {
    const MapNpcRec& n = MapNpc[static_cast<size_t>(MyTarget)];
    if ((n.X == 0 && n.Y == 0) || !InRange(12, x, y, n.X, n.Y)) MyTarget = 0;
  } else if (MyTarget < 0) {
    if (!core::playerSlot(-MyTarget) || !InRange(12, x, y, GetPlayerX(-MyTarget), GetPlayerY(-MyTarget)))
      MyTarget = 0;
  }
  // Also called with 0 when the target was just dropped; the wait has already been set by then.
  RangedAttack(MyTarget);
  CancelCast();
}
