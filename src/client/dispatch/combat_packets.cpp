/*
 * Shows what the server decided in a fight: poses, projectiles, hit texts, blood and spell
 * pictures. Handlers read and check their fields first and only then touch the shared player and
 * NPC tables or start an animation, so a refused packet leaves no half-made change. The longest
 * path is the shot, which turns a tile or a target into pixel points and then either stores an
 * arrow for later or starts a projectile at once. Target news goes on to the actions code, which
 * owns that state.
 */
#include "dispatch/combat_packets.h"

#include <cmath>

#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "dispatch/player_packets.h"
#include "game/npc_names.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "render/animations.h"
#include "render/screen_texts.h"

namespace dispatch {
namespace {

// Does no bounds test: callers must have checked n against 1 to MaxMapNpcs.
MapNpcRec& npcAt(int32_t n) { return MapNpc[static_cast<size_t>(n)]; }

}  // namespace

void onPlayerSwing(PacketReader& f) {
  int32_t a = 0;
  PlayerRec* rec = slotOf(f, 1, a);
  if (!f.ok() || !rec) return;
  // The own swing is shown by the attack step.
  if (a == LocalPlayerIndex) return;
  rec->ActionState = 1;
  rec->ActionTick = platform::signedTickCount();
}

void onPlayerShot(PacketReader& f) {
  // While a new map is awaited the shot is dropped before any field is read.
  if (AwaitingMap) return;
  int32_t a = 0;
  PlayerRec* rec = slotOf(f, 1, a);
  const double col = f.number(2);
  const double row = f.number(3);
  const int32_t kind = f.int32(4);
  int32_t facer = 0;
  slotOf(f, 5, facer);
  const uint8_t facing = f.byte(6);
  const int32_t target = f.int32(7);
  // The sign tells the kind of target: positive is a map NPC, negative a player, 0 the bare tile.
  if (target > 0) f.require(target <= MaxMapNpcs);
  // INT32_MIN is ruled out first, because its negation does not fit in an int32_t.
  if (target < 0) f.require(target != INT32_MIN && core::playerSlot(-target) != nullptr);
  const int32_t holder = kind == 1 ? f.strictInt32(5) : facer;
  // The pose is the kind plus one, so kind 2 gives pose 3. Adding in 64 bits keeps the largest
  // kind from overflowing before the fit test.
  const uint8_t pose = f.fitByte(int64_t{kind} + 1);
  // The tile's point and every point worked out from it must fit.
  const int64_t colX = f.roundInt32(col * 32);
  const int64_t rowY = f.roundInt32(row * 32);
  // Tiles are 32 pixels wide. A shot at bare tile 5,7 gives 160,224 and, with these offsets, the
  // point 144,240; an NPC standing on that tile gives 160,224 itself.
  int64_t tx = colX - 16;
  int64_t ty = rowY + 16;
  // The target code is looked at only once it has been found in its table.
  if (f.ok() && target > 0) {
    tx = npcAt(target).X * 32;
    ty = npcAt(target).Y * 32;
  } else if (f.ok() && target < 0) {
    tx = int64_t{GetPlayerX(-target)} * 32;
    ty = int64_t{GetPlayerY(-target)} * 32;
  }
  // The point 0,0 counts as none, as with a target on tile 0,0; the tile named in the packet then
  // takes its place, without the 16-pixel offsets.
  if (tx == 0 && ty == 0) {
    tx = colX;
    ty = rowY;
  }
  // The fit tests can still refuse the packet, so they must come before the ok test below.
  const int32_t targetX = f.fitInt32(tx), targetY = f.fitInt32(ty);
  // The projectile's aim, off the point.
  const int32_t aimX = f.fitInt32(tx - 16), aimY = f.fitInt32(ty - 32);
  if (!f.ok() || !rec) return;
  const int32_t now = platform::signedTickCount();
  const bool own = a == LocalPlayerIndex;
  rec->ActionState = pose;
  rec->ActionTick = now;
  // The start point includes the offset inside the tile: at X 5 with XOffset 8 it is 160 + 8 - 10
  // = 158.
  const int32_t sx = GetPlayerX(a) * 32 + rec->XOffset - 10;
  const int32_t sy = GetPlayerY(a) * 32 + rec->YOffset - 30;
  // The player who turns is the one in field 5, who need not be the shooter in field 1.
  SetPlayerDir(facer, facing);
  int32_t sheet = 0, frameTime = 0;
  bool low = false, rotate = false;
  switch (kind) {
    case 1: {
      PlayerRec* bow = core::playerSlot(holder);
      if (!bow) return;
      // The arrow leaves when the player drawing finds the time passed.
      bow->ShotDueTick = now + 700;
      // D and C hold the start's x and y, A and B the target's. The target goes in without the aim
      // offset that the projectiles below use.
      bow->ShotD = sx;
      bow->ShotC = sy;
      bow->ShotA = targetX;
      bow->ShotB = targetY;
      return;
    }
    case 2:
      PlaySound("gun1.wav", false, false, false);
      sheet = 5, frameTime = 110, low = true, rotate = true;
      break;
    case 3:
      PlaySound("normal.wav", false, false, false);
      sheet = 11, frameTime = 10;
      break;
    case 4:
      // Replaces the pose 5 that kind plus one gave.
      rec->ActionState = 4;
      PlaySound("magicfire.wav", false, false, false);
      sheet = 53, frameTime = 40, rotate = true;
      break;
    // An unknown kind has changed the pose and the direction by now, but starts no projectile.
    default: return;
  }
  // The start moves another 16 pixels left and up. HitValue carries the signed target code, and
  // ReportHit is set for the local player's own shot alone.
  AddAnimation(AnimationArgs{.Slot = sheet,
                             .Anim = sheet,
                             .FrameTime = frameTime,
                             .Cycles = 1,
                             .X = sx - 16,
                             .Y = sy - 16,
                             .Size = 1,
                             .Target = 0,
                             .Alpha = 255,
                             .Low = low,
                             .Rotate = rotate ? 1 : 0,
                             .Flying = true,
                             .TargetX = aimX,
                             .TargetY = aimY,
                             .Speed = 20,
                             .HitValue = target,
                             .NoReport = 0,
                             .EndAtTarget = true,
                             .ReportHit = own});
}

void onOwnHit(PacketReader& f) {
  const std::string text = f.text(1);
  const int32_t n = f.int32In(2, 1, MaxMapNpcs);
  const int32_t hp = f.int32(3);
  const int32_t maxHp = f.int32(4);
  if (!f.ok()) return;
  PlaySound("onattack.wav", false, false, false);
  MapNpcRec& npc = npcAt(n);
  npc.HP = hp;
  npc.MaxHP = maxHp;
  AddNpcText(text, n);
  // The minus sign marks an NPC; onNpcAttack passes a player's number as it is.
  AddBloodStain(-n);
  npc.Fade = 100;
  // Either hit sheet with the same chance (the upper bound is left out).
  const int32_t sheet = RandomInt(23, 25);
  AddAnimation(
      AnimationArgs{.Slot = sheet, .Anim = sheet, .FrameTime = 150, .Cycles = 1, .X = 0, .Y = -25, .Size = 1,
                    .Target = -n, .Alpha = 200});
}

void onNpcAttack(PacketReader& f) {
  const int32_t n = f.int32In(1, 1, MaxMapNpcs);
  int32_t p = 0;
  PlayerRec* rec = slotOf(f, 2, p);
  const double damage = f.number(3);
  const double outcome = f.number(4);
  const double ranged = f.strictNumber(5);
  const uint8_t x = f.strictByte(6);
  const uint8_t y = f.strictByte(7);
  if (!f.ok() || !rec) return;
  MapNpcRec& npc = npcAt(n);
  npc.Shot = 1;
  npc.ShotTick = platform::signedTickCount();
  // The packet's tile overwrites the stored one before the arrow effect starts, which is given
  // just the NPC's number.
  npc.X = x;
  npc.Y = y;
  // A player who is walking keeps the old HitKind.
  if (!rec->Moving) rec->HitKind = 10;
  // Outcome 0 shows the damage and 1 the dodge word; another value shows no text. The blood stain
  // is added in each case.
  if (outcome == 0) AddPlayerHitText(p, platform::str(damage));
  if (outcome == 1) {
    AddPlayerHitText(p, "Unik!");
    rec->HitMark = true;
  }
  if (ranged == 1) {
    int32_t started = 0;
    SpawnArrowEffect(n, p, started);
  }
  AddBloodStain(p);
}

void onTargetConfirmed(PacketReader& f) {
  // Field 3 is read twice: as the byte the range test keeps, and below as the index into the
  // target's table.
  const uint8_t number = f.strictByte(3);
  const uint8_t kind = f.strictByte(4);
  const int32_t target = f.strictInt32(3);
  // These two tests are what lets confirmTarget index without checking. Other kinds pass untested,
  // since it merely stores them.
  if (kind == 1) f.require(target >= 1 && target <= MaxMapNpcs);
  if (kind == 0) f.require(core::playerSlot(target) != nullptr);
  if (!f.ok()) return;
  actions::confirmTarget(number, kind, target);
}

// Clears the confirmed target; MyTarget stays.
void onKilled(PacketReader&) { actions::forgetSkillTarget(); }

void onSpellAnim(PacketReader& f) {
  const int32_t s = f.int32In(1, 1, MaxSpells);
  const int32_t sheet = f.int32(2);
  const int32_t frameTime = f.int32(3);
  const int32_t cycles = f.int32(4);
  const int32_t big = f.int32(9);
  const int32_t huge = f.int32(10);
  if (!f.ok()) return;
  // Starts nothing: it rewrites the spell's entry in the table.
  SpellRec& spell = Spell[static_cast<size_t>(s)];
  spell.SpellAnim = sheet;
  spell.SpellTime = frameTime;
  spell.SpellDone = cycles;
  spell.Big = big;
  spell.Huge = huge;
}

void onScriptSpellAnim(PacketReader& f) {
  const int32_t sheet = f.int32(2);
  const int32_t frameTime = f.int32(3);
  const int32_t x = f.int32(5);
  const int32_t y = f.int32(6);
  const double big = f.number(7);
  const double huge = f.number(8);
  const int32_t rotate = f.int32(10);
  const int32_t follow = f.int32(11);
  if (!f.ok()) return;
  int32_t size = 0;
  if (big > 0) size = 1;
  // Tested last, so huge wins when both are set.
  if (huge > 0) size = 2;
  AddAnimation(AnimationArgs{.Slot = 1,
                             .Anim = sheet,
                             .FrameTime = frameTime,
                             .Cycles = 1,
                             .X = x,
                             .Y = y,
                             .Size = size,
                             .Target = follow,
                             .Alpha = 255,
                             .Low = sheet == 66,
                             .Rotate = rotate});
}

void onSpellEffect(PacketReader& f) {
  const int32_t kind = f.strictInt32(1);
  const int32_t caster = f.strictInt32(2);
  const int32_t target = f.strictInt32(3);
  const int32_t direction = f.strictInt32(4);
  if (!f.ok()) return;
  PlaySpellEffect(kind, caster, target, direction);
}

void onPlayerArrow(PacketReader& f) {
  int32_t a = 0;
  PlayerRec* rec = slotOf(f, 1, a);
  const int32_t type = f.int32In(2, 1, MaxArrows);
  const double direction = f.number(3);
  if (!f.ok() || !rec) return;
  // Takes the first free place. With none free the arrow is dropped without a trace.
  for (int i = 1; i <= MaxPlayerArrows; ++i) {
    FlyingArrowRec& arrow = rec->Arrows[static_cast<size_t>(i)];
    if (arrow.Active != 0) continue;
    arrow.Active = 1;
    arrow.ArrowNum = type;
    arrow.Pic = Arrow[static_cast<size_t>(type)].Pic;
    arrow.StepTick = platform::signedTickCount();
    arrow.OffsetX = 0;
    arrow.OffsetY = 0;
    arrow.StartY = GetPlayerY(a);
    arrow.StartX = GetPlayerX(a);
    // The edge test is the local player's map; an arrow may start one tile
    // beyond it, the flight ends it there.
    const MapRec* map = core::currentMap();
    // Without a map the upper edges lie out of reach, so they end no arrow.
    const int32_t maxX = map ? map->MaxX : INT32_MAX;
    const int32_t maxY = map ? map->MaxY : INT32_MAX;
    // The arrow starts one tile ahead of the player, and its Dir has its own numbering: 1, 0, 3, 2
    // become 0, 1, 2, 3.
    if (direction == 1) {
      arrow.StartY += 1;
      arrow.Dir = 0;
      // Taking the step back tests the player's own tile. With MaxY 11 a player at Y 11 starts the
      // arrow at 12 and 11 passes; from Y 12 it is switched off at once.
      if (arrow.StartY - 1 > maxY) arrow.Active = 0;
    } else if (direction == 0) {
      arrow.StartY -= 1;
      arrow.Dir = 1;
      if (arrow.StartY + 1 < 0) arrow.Active = 0;
    } else if (direction == 3) {
      arrow.StartX += 1;
      arrow.Dir = 2;
      if (arrow.StartX - 1 > maxX) arrow.Active = 0;
    } else if (direction == 2) {
      arrow.StartX -= 1;
      arrow.Dir = 3;
      if (arrow.StartX + 1 < 0) arrow.Active = 0;
    }
    // One packet fills one place; without leaving here the loop would fill the other free ones
    // too.
    return;
  }
}

}  // namespace dispatch
