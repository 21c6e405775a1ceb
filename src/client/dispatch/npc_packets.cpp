#include "dispatch/npc_packets.h"

#include <cstdint>

#include "actions/skills_targeting.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "game/game_loop.h"
#include "game/npc_names.h"
#include "gui/aim_panel.h"
#include "platform/clock.h"
#include "render/animations.h"

namespace dispatch {

namespace {

MapNpcRec& npcSlot(int32_t slot) { return MapNpc[static_cast<size_t>(slot)]; }

bool fitsInt16(int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; }

}  // namespace

void onSpawnNpc(PacketReader& f) {
  const int32_t slot = f.int32In(1, 1, MaxMapNpcs);
  const int32_t num = f.int32(2);
  const uint8_t x = f.byte(3);
  const uint8_t y = f.byte(4);
  const uint8_t dir = f.byte(5);
  const uint8_t spawnExtra = f.byte(6);
  const uint8_t listExtra = f.byte(7);
  const uint8_t mage = f.byte(8);
  const uint8_t size = f.byte(9);
  if (!f.ok()) return;
  // Hit points stay as they were until "14" comes.
  MapNpcRec& n = npcSlot(slot);
  n.Num = num;
  n.X = x;
  n.Y = y;
  n.Dir = dir;
  n.SpawnExtra = spawnExtra;
  n.ListExtra = listExtra;
  n.Mage = mage;
  n.Size = size;
  n.XOffset = 0;
  n.YOffset = 0;
  n.Moving = 0;
}

void onNpcMove(PacketReader& f) {
  const int32_t slot = f.int32In(1, 1, MaxMapNpcs);
  const uint8_t x = f.byte(2);
  const uint8_t y = f.byte(3);
  const uint8_t dir = f.byte(4);
  const int32_t m = f.int32(5);
  if (!f.ok()) return;
  // The sprite is put back by the step so that it slides in from where it
  // came. Up and left go back one tile less than down and right for steps
  // longer than one, as the server's steps are measured.
  int64_t xOffset = 0, yOffset = 0;
  const int64_t back = m == 1 ? 1 : int64_t{m} - 1;
  const int64_t ahead = m == 1 ? 1 : int64_t{m};
  switch (dir) {
    case 0: yOffset = 32 * back; break;
    case 1: yOffset = -32 * ahead; break;
    case 2: xOffset = 32 * back; break;
    case 3: xOffset = -32 * ahead; break;
    default: break;
  }
  if (!f.require(fitsInt16(xOffset) && fitsInt16(yOffset))) return;

  MapNpcRec& n = npcSlot(slot);
  if (n.X == 0 && n.Y == 0) {
    // An NPC without a known position appears where it steps.
    AddAnimation(AnimationArgs{
        .Slot = 48, .Anim = 48, .FrameTime = 150, .Cycles = 1, .Size = 1, .Target = -slot, .Alpha = 0, .Speed = 0});
  }
  n.X = x;
  n.Y = y;
  n.Dir = dir;
  n.XOffset = static_cast<int16_t>(xOffset);
  n.YOffset = static_cast<int16_t>(yOffset);
  n.Moving = 1;
}

void onNpcDir(PacketReader& f) {
  const int32_t slot = f.int32In(1, 1, MaxMapNpcs);
  const uint8_t dir = f.byte(2);
  if (!f.ok()) return;
  MapNpcRec& n = npcSlot(slot);
  n.Dir = dir;
  n.XOffset = 0;
  n.YOffset = 0;
  n.Moving = 0;
}

void onNpcHp(PacketReader& f) {
  const int32_t slot = f.int32In(1, 1, MaxMapNpcs);
  const int32_t hp = f.int32(2);
  const int32_t maxHp = f.int32(3);
  if (!f.ok()) return;
  npcSlot(slot).HP = hp;
  npcSlot(slot).MaxHP = maxHp;
}

void onNpcShot(PacketReader& f) {
  const int32_t slot = f.int32In(1, 1, MaxMapNpcs);
  int32_t player = f.int32In(2, 0, MaxPlayers);
  int32_t started = f.int32(3);
  if (!f.ok()) return;
  MapNpcRec& n = npcSlot(slot);
  n.Shot = 1;
  n.ShotTick = platform::signedTickCount();
  SpawnArrowEffect(slot, player, started);
}

void onNpcDeath(PacketReader& f) {
  const int32_t slot = f.strictInt32(1);
  if (!f.ok() || !f.require(slot >= 1 && slot <= MaxMapNpcs)) return;
  MapNpcRec& n = npcSlot(slot);
  AddAnimation(AnimationArgs{.Slot = 22,
                             .Anim = 22,
                             .FrameTime = 80,
                             .Cycles = 1,
                             .X = n.X + 1,
                             .Y = n.Y - 1,
                             .Size = 1,
                             .Target = 0,
                             .Alpha = 170,
                             .Speed = 0});
  PlaySound("monsterdeath.WAV", false, false, false);
  // The aiming panel goes away with the NPC it aimed at.
  if (n.Targeted == 1) gui::closeAimPanel();
  n.Targeted = 0;
  actions::dropTarget();
}

void onNpcRemains(PacketReader& f) {
  // The server sends the slot negated.
  const int64_t slot = -int64_t{f.strictInt32(1)};
  if (!f.ok() || !f.require(slot >= 1 && slot <= MaxMapNpcs)) return;
  const MapNpcRec& n = npcSlot(static_cast<int32_t>(slot));
  if (n.Num <= 0) return;
  if (!f.require(n.Num <= MaxNpcs && static_cast<size_t>(n.Num) < Npc.size())) return;
  const NpcRec& def = Npc[static_cast<size_t>(n.Num)];
  // Remains still showing are never overwritten; entries past 20 stay unused.
  for (size_t i = 1; i <= UsedCorpses; ++i) {
    CorpseRec& c = Corpse[i];
    if (c.Alpha != 0) continue;
    if (def.Big != 0 && def.Big != 1) return;
    const int64_t sheetY = int64_t{def.Sprite} * 64 + 32;
    if (!f.require(sheetY >= INT32_MIN && sheetY <= INT32_MAX)) return;
    c.SheetY = static_cast<int32_t>(sheetY);
    c.SheetX = n.Dir * 3 * (def.Big == 1 ? 64 : 32);
    c.Alpha = 255;
    c.X = n.X;
    c.Y = n.Y;
    c.NpcNum = n.Num;
    c.Size = n.Size;
    return;
  }
}

void onNpcGone(PacketReader& f) {
  const int32_t slot = f.int32In(1, 1, MaxMapNpcs);
  if (!f.ok()) return;
  // Hit points and the rest stay for the next "spawnnpc" into the slot.
  MapNpcRec& n = npcSlot(slot);
  n.Num = 0;
  n.X = 0;
  n.Y = 0;
  n.Dir = 0;
  n.XOffset = 0;
  n.YOffset = 0;
  n.Moving = 0;
}

}  // namespace dispatch
