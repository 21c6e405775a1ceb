/*
 * Applies the server's numbers about players: statistics, vitals, experience, level, points and
 * status codes. Most handlers read all their fields, check the reader and the player record, and
 * only then write, so a malformed packet changes nothing. onStats is the exception: it takes each
 * field on its own and keeps whichever ones are readable. Values go to the player record and, for
 * the local player, also to the texts and flags the windows show.
 */
#include "core/ui_flags.h"
#include "dispatch/stats_packets.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "game/game_loop.h"
#include "gui/hud.h"
#include "gui/ingame_windows.h"
#include "gui/stats_display.h"

namespace dispatch {
namespace {

// Looked up afresh on each call; handlers test the result for null before they write through it.
PlayerRec* self() { return core::playerSlot(LocalPlayerIndex); }

// One field of "11" read on its own: a field that fails leaves the others.
std::optional<int32_t> lone(const PacketReader& f, size_t n) {
  // Reading through a copy keeps a failure out of the caller's reader, so one bad field doesn't
  // spoil the next. A failure the caller already had is copied too and makes the result empty.
  PacketReader r = f;
  const int32_t v = r.int32(n);
  if (!r.ok()) return std::nullopt;
  return v;
}

// The equipment positions whose items count toward the statistics texts, in
// the order they are added; position 14 does not count.
constexpr std::array<int32_t PlayerRec::*, 13> CountedPositions{
    &PlayerRec::WeaponSlot,  &PlayerRec::EquipSlot1,  &PlayerRec::EquipSlot4,  &PlayerRec::EquipSlot3,
    &PlayerRec::EquipSlot5,  &PlayerRec::EquipSlot6,  &PlayerRec::EquipSlot7,  &PlayerRec::EquipSlot8,
    &PlayerRec::EquipSlot9,  &PlayerRec::EquipSlot10, &PlayerRec::EquipSlot11, &PlayerRec::EquipSlot12,
    &PlayerRec::EquipSlot13,
};

// The total already includes the bonus, so the bonus is split off for display: total 25 with bonus
// 5 gives "20 (+5)". A zero or negative bonus shows the total alone. The subtraction is done in 64
// bits because a very low total minus a bonus could overflow 32.
std::string withBonus(int32_t total, int32_t bonus) {
  if (bonus < 1) return std::to_string(total);
  return std::to_string(static_cast<int64_t>(total) - bonus) + " (+" + std::to_string(bonus) + ")";
}

// The maximum first, so that the setter clamps the value to it.
void setVital(PacketReader& f, size_t n, int32_t PlayerRec::*max, void (*set)(int32_t, int32_t)) {
  // Both fields are read before either is stored, so a bad current value can't leave a new maximum
  // behind.
  const int32_t m = f.int32(n);
  const int32_t v = f.int32(n + 1);
  PlayerRec* me = self();
  if (!f.ok() || !f.require(me != nullptr)) return;
  me->*max = m;
  set(LocalPlayerIndex, v);
}

// Returns the record for the player number in field n and passes the number back through p. A null
// result always comes with a failed reader, whether the number was out of range or the slot has no
// record.
PlayerRec* slotOf(PacketReader& f, size_t n, int32_t& p) {
  p = f.int32In(n, 0, MaxPlayers);
  if (!f.ok()) return nullptr;
  PlayerRec* rec = core::playerSlot(p);
  f.require(rec != nullptr);
  return rec;
}

}  // namespace

void onStats(PacketReader& f) {
  PlayerRec* me = self();
  // With no local player the packet is dropped without marking the reader failed, unlike in the
  // other handlers.
  if (!me) return;
  int32_t str = 0, def = 0, magic = 0, speed = 0;
  for (int32_t PlayerRec::*position : CountedPositions) {
    const int32_t slot = me->*position;
    // The position holds a bag slot number, not an item number, so it is resolved in two steps.
    // Both numbers are range-checked because the item number indexes the table directly.
    if (slot < 1 || slot > MaxInventory) continue;
    const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, slot);
    if (item < 1 || item > MaxItems) continue;
    const ItemRec& it = Item[static_cast<size_t>(item)];
    // A position whose bonuses would take a sum past 32 bits adds nothing.
    const int64_t sums[] = {int64_t{str} + it.AddStr, int64_t{def} + it.AddDef, int64_t{magic} + it.AddMagi,
                            int64_t{speed} + it.AddSpeed};
    // It is all or nothing for an item: if only the strength sum would overflow, its defence,
    // magic and speed are left out as well. This keeps the narrowing casts below lossless.
    if (!std::ranges::all_of(sums, [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; })) continue;
    str = static_cast<int32_t>(sums[0]);
    def = static_cast<int32_t>(sums[1]);
    magic = static_cast<int32_t>(sums[2]);
    speed = static_cast<int32_t>(sums[3]);
  }
  // Fields 3 and 4 are crossed relative to the order here: speed is field 3 and magic is field 4.
  if (auto v = lone(f, 1)) StrengthText = withBonus(*v, str);
  if (auto v = lone(f, 2)) DefenceText = withBonus(*v, def);
  if (auto v = lone(f, 4)) MagicText = withBonus(*v, magic);
  if (auto v = lone(f, 3)) SpeedText = withBonus(*v, speed);
  if (auto v = lone(f, 7)) SetPlayerLevel(LocalPlayerIndex, *v);
  if (auto v = lone(f, 5)) ExpToNextLevel = *v;
  if (auto v = lone(f, 6)) {
    // The HUD value and the record are written together so that they agree, without going through
    // SetPlayerExp as onExperience does.
    HudExp = *v;
    me->Exp = *v;
  }
  if (auto v = lone(f, 8)) AccuracyText = std::to_string(*v);
  if (auto v = lone(f, 9)) DodgeText = std::to_string(*v);
  if (auto v = lone(f, 10)) VitalityText = std::to_string(*v);
  if (auto v = lone(f, 13)) me->AncientCoins = *v;
}

// All six fields are read before the first write, so the three pairs change together or not at
// all. Each maximum is stored before its setter runs, for the clamping described at setVital.
void onVitals(PacketReader& f) {
  const int32_t maxHp = f.int32(1), hp = f.int32(2);
  const int32_t maxMp = f.int32(3), mp = f.int32(4);
  const int32_t maxSp = f.int32(5), sp = f.int32(6);
  PlayerRec* me = self();
  if (!f.ok() || !f.require(me != nullptr)) return;
  me->MaxHP = maxHp;
  SetPlayerHP(LocalPlayerIndex, hp);
  me->MaxMP = maxMp;
  SetPlayerMP(LocalPlayerIndex, mp);
  me->MaxSP = maxSp;
  SetPlayerSP(LocalPlayerIndex, sp);
}

void onOwnHp(PacketReader& f) { setVital(f, 1, &PlayerRec::MaxHP, &SetPlayerHP); }
void onOwnMp(PacketReader& f) { setVital(f, 1, &PlayerRec::MaxMP, &SetPlayerMP); }
void onOwnSp(PacketReader& f) { setVital(f, 1, &PlayerRec::MaxSP, &SetPlayerSP); }

void onPlayerHpReturn(PacketReader& f) {
  int32_t p = 0;
  PlayerRec* rec = slotOf(f, 1, p);
  // The current value comes before the maximum here, the reverse of the own-vitals packets.
  // Reading on after slotOf has failed is harmless, as the check below stops before any write.
  const int32_t hp = f.int32(2);
  const int32_t maxHp = f.int32(3);
  if (!f.ok() || !rec) return;
  // Other players' bars show what the server says, unclamped.
  rec->HP = hp;
  rec->MaxHP = maxHp;
}

void onStatPoints(PacketReader& f) {
  const int32_t points = f.int32(1);
  PlayerRec* me = self();
  if (!f.ok() || !f.require(me != nullptr)) return;
  me->Points = points;
  // Has to follow the store above, since it reads the points back from the record. Zero points
  // clear the flag.
  StatPointsAvailable = GetPlayerPoints(LocalPlayerIndex) >= 1;
  PointsText = std::to_string(points);
}

void onExperience(PacketReader& f) {
  const int32_t exp = f.int32(1);
  if (!f.ok() || !f.require(self() != nullptr)) return;
  SetPlayerExp(LocalPlayerIndex, exp);
}

void onPlayerLevel(PacketReader& f) {
  int32_t p = 0;
  PlayerRec* rec = slotOf(f, 1, p);
  const int32_t level = f.int32(2);
  if (!f.ok() || !rec) return;
  // Written straight into the record, which may be any player's and not just the local one.
  rec->Level = level;
}

void onAlchemyLevel(PacketReader& f) {
  const uint8_t level = f.byte(1);
  PlayerRec* me = self();
  if (!f.ok() || !f.require(me != nullptr)) return;
  me->AlchemyLevel = level;
}

void onPvpData(PacketReader& f) {
  const int32_t rank = f.int32(1), wins = f.int32(2), losses = f.int32(3), kills = f.int32(4);
  PlayerRec* me = self();
  if (!f.ok() || !f.require(me != nullptr)) return;
  me->PvpRanking = rank;
  me->PvpWins = wins;
  me->PvpLosses = losses;
  me->PvpKills = kills;
}

void onStateCode(PacketReader& f) {
  const double code = f.number(1);
  PlayerRec* me = self();
  if (!f.ok() || !f.require(me != nullptr)) return;
  // The codes work as switches: 2 and 3 turn Slowed on and off, 4 and 5 do so for Hasted, and 12
  // and 11 for MoveBlocked, while 9 clears AttackChoice. Any other number is ignored without
  // failing the packet.
  if (code == 2) me->Slowed = 1;
  else if (code == 3) me->Slowed = 0;
  else if (code == 4) me->Hasted = 1;
  else if (code == 5) me->Hasted = 0;
  else if (code == 9) AttackChoice = false;
  else if (code == 11) me->MoveBlocked = false;
  else if (code == 12) me->MoveBlocked = true;
}

// A toggle with no state in the packet: two in a row leave the window as it was.
void onCraftSwitch(PacketReader&) { CraftWindow = !CraftWindow; }

}  // namespace dispatch
