#include "dispatch/movement_packets.h"

#include <cstdint>

#include "actions/ranged_attack.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "net/modClientTCP.h"

namespace dispatch {

namespace {
bool fitsInt16(int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; }
}  // namespace

void onPlayerMove(PacketReader& f) {
  const int32_t p = f.int32In(1, 0, MaxPlayers);
  const int32_t x = f.int32(2);
  const int32_t y = f.int32(3);
  const int32_t d = f.int32(4);
  const uint8_t m = f.byte(5);
  const int16_t ox = f.int16(6);
  const int16_t oy = f.int16(7);
  PlayerRec* rec = core::playerSlot(p);
  f.require(rec != nullptr);
  if (!f.ok() || d < 0 || d > 3) return;
  // The local player moves by its own input; the server's echo is dropped.
  if (p == LocalPlayerIndex) return;

  PlayerRec& pl = *rec;
  const int32_t oldX = pl.X;
  const int32_t oldY = pl.Y;
  // A player not yet placed appears without a slide or a sound.
  const bool slides = oldX != 0 && oldY != 0;
  const int64_t slideX = (int64_t{oldX} - x) * 32;
  const int64_t slideY = (int64_t{oldY} - y) * 32;
  // A slide that does not fit the 16-bit offsets is a malformed step.
  if (slides && !(fitsInt16(slideX) && fitsInt16(slideY))) {
    f.fail();
    return;
  }

  SetPlayerDir(p, d);
  pl.MoveState = m;
  if (slides) {
    const bool near = InRange(10, GetPlayerX(LocalPlayerIndex), GetPlayerY(LocalPlayerIndex), oldX, oldY);
    if (oldY != y) {
      pl.YOffset = static_cast<int16_t>(slideY);
      if (near) PlayStepSound();
    }
    if (oldX != x) {
      pl.XOffset = static_cast<int16_t>(slideX);
      if (near) PlayStepSound();
    }
  }
  SetPlayerX(p, x);
  SetPlayerY(p, y);
  pl.MoveOffsetX = ox;
  pl.MoveOffsetY = oy;
}

void onPlayerXY(PacketReader& f) {
  const int32_t p = f.int32In(1, 0, MaxPlayers);
  const int32_t x = f.int32(2);
  const int32_t y = f.int32(3);
  PlayerRec* rec = core::playerSlot(p);
  f.require(rec != nullptr);
  if (!f.ok()) return;
  SetPlayerX(p, x);
  SetPlayerY(p, y);
  rec->MoveState = 0;
}

void onPlayerDir(PacketReader& f) {
  const int32_t p = f.int32In(1, 0, MaxPlayers);
  const int32_t d = f.int32(2);
  PlayerRec* rec = core::playerSlot(p);
  f.require(rec != nullptr);
  if (!f.ok() || d < 0 || d > 3) return;
  SetPlayerDir(p, d);
  rec->MoveState = 0;
}

void onChangeDir(PacketReader& f) {
  // Direction first, then the player; stored as it comes, lock or not.
  const uint8_t d = f.byte(1);
  const int32_t p = f.int32In(2, 0, MaxPlayers);
  PlayerRec* rec = core::playerSlot(p);
  f.require(rec != nullptr);
  if (!f.ok()) return;
  rec->Dir = d;
}

}  // namespace dispatch
