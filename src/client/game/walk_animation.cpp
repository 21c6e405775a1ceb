#include "game/walk_animation.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "game/player_paperdoll.h"
#include "platform/clock.h"

namespace {

// One slide step of an offset toward 0. No step clamps at 0, so a slide can
// pass over it and come back.
void slide(int16_t& offset, int32_t s, bool action, bool& walking) {
  int32_t v = offset;
  if (v > 0) {
    walking = true;
    v -= s;
    if (action) v -= s;
    if (v < s) v -= 1;
  }
  if (v < 0) {
    walking = true;
    v += s;
    if (action) v += s;
    if (v > s) v += 1;
  }
  offset = static_cast<int16_t>(v);
}

void drift(int16_t& shown, int16_t target, bool& walking) {
  if (shown < target) {
    ++shown;
    walking = true;
  }
  if (shown > target) {
    --shown;
    walking = true;
  }
}

}  // namespace

void AnimateWalk(int32_t p) {
  PlayerRec* rec = core::playerSlot(p);
  if (!rec) return;
  PlayerRec& pl = *rec;
  const auto now = platform::signedTickCount();

  if (pl.Moving) {
    if (now > pl.WalkTick + 90) {
      pl.WalkTick = now;
      if (pl.WalkFrame < 8) ++pl.WalkFrame;
    }
    if (pl.WalkFrame > 7) pl.WalkFrame = 1;
  } else if (pl.WalkFrame != 0) {
    --pl.WalkFrame;
  }
  // The local player's slide is the movement step's.
  if (p == LocalPlayerIndex) return;

  if (pl.MoveState == 0 && (pl.YOffset != 0 || pl.XOffset != 0 || pl.SpriteShiftY != 0 || pl.SpriteShiftX != 0))
    pl.MoveState = 1;
  int32_t s = IsMounted(p) ? 6 : 3;
  if (pl.MoveState == 3) s = 1;
  const bool action = pl.ActionState != 0;

  bool walking = false;
  slide(pl.YOffset, s, action, walking);
  slide(pl.XOffset, s, action, walking);
  drift(pl.SpriteShiftX, pl.MoveOffsetX, walking);
  drift(pl.SpriteShiftY, pl.MoveOffsetY, walking);
  pl.Moving = walking;

  // Ordinary players whose server state is 2 slide faster; staff do not.
  if (GetPlayerAccess(p) == 0 && pl.MoveState == 2) {
    for (int16_t* offset : {&pl.YOffset, &pl.XOffset}) {
      if (*offset > 0) *offset = static_cast<int16_t>(*offset - 6);
      if (*offset < 0) *offset = static_cast<int16_t>(*offset + 6);
    }
  }
}
