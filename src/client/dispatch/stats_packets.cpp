/*
 * Copies the server's numbers into the player records and the windows that show them. Handlers
 * read their fields into locals and store them only when the reader is still good and the record
 * exists, so a bad packet changes nothing by halves; onStats is the exception and judges its
 * fields one by one. The local player's current vitals go through the SetPlayer functions after
 * their maximum, while onPlayerHpReturn writes straight to the record.
 */
#include "dispatch/stats_packets.h"

#include <optional>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "dispatch/player_packets.h"
#include "game/game_loop.h"
#include "gui/aim_panel.h"
#include "gui/craft_window.h"
#include "gui/hud.h"
#include "gui/stats_window.h"

namespace dispatch {
namespace {

PlayerRec* self() { return core::playerSlot(LocalPlayerIndex); }

// One field of "11" read on its own: a field that fails leaves the others.
std::optional<int32_t> lone(const PacketReader& f, size_t n) {
  // Reading from a copy keeps a failure out of f, so an unreadable field ends as nullopt and the
  // next call still starts from a good reader.
  PacketReader r = f;
  const int32_t v = r.int32(n);
  if (!r.ok()) return std::nullopt;
  return v;
}

// The maximum first, so that the setter clamps the value to it.
void setVital(PacketReader& f, size_t n, int32_t PlayerRec::*max, void (*set)(int32_t, int32_t)) {
  const int32_t m = f.int32(n);
  const int32_t v = f.int32(n + 1);
  PlayerRec* me = self();
  if (!f.ok() || !f.require(me != nullptr)) return;
  me->*max = m;
  set(LocalPlayerIndex, v);
}

}  // namespace

void onStats(PacketReader& f) {
  if (!self()) return;
  // An unreadable field reaches the window as nullopt, which differs from a real 0. Fields 11 and
  // 12 are not read; the coins come from field 13.
  gui::showStats({.Strength = lone(f, 1),
                  .Defence = lone(f, 2),
                  .Speed = lone(f, 3),
                  .Magic = lone(f, 4),
                  .ExpToNext = lone(f, 5),
                  .Exp = lone(f, 6),
                  .Level = lone(f, 7),
                  .Accuracy = lone(f, 8),
                  .Dodge = lone(f, 9),
                  .Vitality = lone(f, 10),
                  .AncientCoins = lone(f, 13)});
}

void onVitals(PacketReader& f) {
  const int32_t maxHp = f.int32(1), hp = f.int32(2);
  const int32_t maxMp = f.int32(3), mp = f.int32(4);
  const int32_t maxSp = f.int32(5), sp = f.int32(6);
  PlayerRec* me = self();
  if (!f.ok() || !f.require(me != nullptr)) return;
  // Each maximum must be stored before its setter runs, because the setter clamps to the one in
  // the record: with an old maximum of 100, a new 150 of 200 would be cut to 100.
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
  gui::showStatPoints(points);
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
  // Codes 2 and 3 switch slowing on and off, 4 and 5 do the same for haste, but 11 frees movement
  // and 12 blocks it. The code is compared as a double, so 2.5 matches nothing and, like an
  // unlisted code, is ignored.
  if (code == 2) me->Slowed = 1;
  else if (code == 3) me->Slowed = 0;
  else if (code == 4) me->Hasted = 1;
  else if (code == 5) me->Hasted = 0;
  else if (code == 9) gui::closeAimPanel();
  else if (code == 11) me->MoveBlocked = false;
  else if (code == 12) me->MoveBlocked = true;
}

void onCraftSwitch(PacketReader&) { ToggleCraftWindow(); }

}  // namespace dispatch
