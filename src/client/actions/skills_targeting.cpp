/*
 * Handles the choice of targets and the start of casts from the skill bar. Two targets are kept
 * apart: MyTarget, signed so that NPC 7 is 7 and player 7 is -7, and the skill target, which comes
 * from the server's confirmation. Use_Skill needs the first to allow and aim a cast and the
 * second, through GetZasieg, for the range. It sends a request; the start tick that blocks further
 * casts arrives later through noteOwnCastStart.
 */
#include "actions/skills_targeting.h"

#include <cstdlib>
#include <string>

#include "actions/action_timers.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "net/combat_packets.h"
#include "net/item_packets.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "render/screen_texts.h"

namespace actions {
OwnCastState ownCast;
void resetOwnCast() { ownCast = {}; }

void noteOwnCastStart(int32_t tick) { OwnCastStart = tick; }

void confirmTarget(uint8_t number, uint8_t kind, int32_t target) {
  SkillTargetKind = kind;
  SkillTargetNumber = number;
  if (kind != 0 && kind != 1) return;
  // Both tables are cleared, since the old mark may be on the other kind of target.
  for (int n = 1; n <= MaxMapNpcs; ++n) MapNpc[static_cast<size_t>(n)].Targeted = 0;
  for (int p = 1; p <= MaxPlayers; ++p)
    if (PlayerRec* rec = core::playerSlot(p)) rec->Targeted = false;
  // While aggression lasts the target stays the one chosen.
  const bool mayChange = Effect27End < platform::signedTickCount();
  if (kind == 1) {
    // No bounds test here: the caller must have checked the target against its table.
    MapNpc[static_cast<size_t>(target)].Targeted = 1;
    if (mayChange) MyTarget = target;
  } else {
    core::playerSlot(target)->Targeted = true;
    if (mayChange) MyTarget = -target;
  }
}

void forgetSkillTarget() {
  SkillTargetNumber = 0;
  SkillTargetKind = 0;
}

void dropTarget() { MyTarget = 0; }
}  // namespace actions

namespace {

struct TileXY {
  int32_t x = 0, y = 0;
};

TileXY npcTile(int32_t n) {
  if (n < 1 || n > MaxMapNpcs) return {};
  return {MapNpc[static_cast<size_t>(n)].X, MapNpc[static_cast<size_t>(n)].Y};
}

TileXY playerTile(int32_t p) {
  if (!core::playerSlot(p)) return {};
  return {GetPlayerX(p), GetPlayerY(p)};
}

int32_t slotId(int32_t slot) {
  if (slot < 1 || slot > 9) return 0;
  return SkillBar[static_cast<size_t>(slot)].Id;
}

}  // namespace

namespace frmHalcyra {

bool GetZasieg(int32_t slot) {
  const int32_t r = SkillDef(slotId(slot)).Range;
  // Range 0 means no limit, so the target is not looked at.
  if (r == 0) return true;
  // Measured to the target the server confirmed, not the one just chosen.
  TileXY t;
  if (SkillTargetKind == 1) t = npcTile(SkillTargetNumber);
  else if (SkillTargetKind == 0) t = playerTile(SkillTargetNumber);
  const int64_t dx = std::abs(int64_t{GetPlayerX(LocalPlayerIndex)} - t.x);
  const int64_t dy = std::abs(int64_t{GetPlayerY(LocalPlayerIndex)} - t.y);
  return dx <= r && dy <= r;
}

void SetDirToTarget() {
  TileXY t;
  if (MyTarget > 0) t = npcTile(MyTarget);
  else if (MyTarget < 0) t = playerTile(-MyTarget);
  const int32_t x = GetPlayerX(LocalPlayerIndex), y = GetPlayerY(LocalPlayerIndex);
  const int64_t dx = std::abs(int64_t{x} - t.x), dy = std::abs(int64_t{y} - t.y);
  // A tie goes to the vertical. From 5,5 a target at 8,7 gives direction 3, one at 7,7 gives 1; on
  // the same tile the direction stays.
  if (dx > dy) SetPlayerDir(LocalPlayerIndex, t.x < x ? 2 : 3);
  else if (t.y < y) SetPlayerDir(LocalPlayerIndex, 0);
  else if (t.y > y) SetPlayerDir(LocalPlayerIndex, 1);
}

void Use_Skill(int32_t slot) {
  if (OwnCastStart > 0 || AwaitingMap) return;
  const int32_t id = slotId(slot);
  const SkillDefRec& def = SkillDef(id);
  if (MyTarget == 0 && !def.NoTargetNeeded) {
    AddScreenMessage(platform::cp("Żaden cel nie jest zaznaczony."), 12);
    return;
  }
  if (!AttackReady(LocalPlayerIndex) || InMapEditor) return;
  if (!GetZasieg(slot)) return;
  // Holds the bar slot, not the skill id, and is set even while the cooldown runs.
  CastSkillNumber = static_cast<uint8_t>(slot);
  if (platform::signedTickCount() > def.CooldownEnd) {
    if (def.FaceTarget) SetDirToTarget();
    CastRoots = 1;
    SendLoadSkill(id);
  }
  // Outside the cooldown test. A negative id is negated for the item test but sent as it is: -12
  // asks about item 12.
  if (id < 0 && !IsItemUseBlocked(-id)) SendUseSkill(id);
}

void Zaznacz(bool, int32_t kind, int32_t index) {
  // Aggression holds the target that was chosen.
  if (platform::signedTickCount() < Effect27End) return;
  // The kinds differ from those of confirmTarget: here 2 is an NPC and 1 a player, there 1 and 0.
  if (kind == 2) {
    SendChooseTarget(2, index);
    // The request is already sent; without the pointer on the NPC, MyTarget waits for the
    // confirmation.
    if (index >= 1 && index <= MaxMapNpcs && MapNpc[static_cast<size_t>(index)].MouseOver > 0) MyTarget = index;
  } else if (kind == 1) {
    const PlayerRec* rec = core::playerSlot(index);
    if (GetPlayerAccess(LocalPlayerIndex) <= 0 && rec && rec->Hidden != 0) return;
    SendChooseTarget(1, index);
    MyTarget = -index;
  }
}

}  // namespace frmHalcyra
