#include "render/animations.h"

#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "platform/clock.h"

// stand-in: makes the empty list
void CreateAnimationTable() { Animation.assign(static_cast<size_t>(std::max(MaxAnimations, 0)) + 1, AnimationRec{}); }

// stand-in: empties the whole entry
void ClearAnimation(int32_t n) {
  if (n >= 0 && n < static_cast<int32_t>(Animation.size())) Animation[static_cast<size_t>(n)] = AnimationRec{};
}

// stand-in: takes the slot and sets what the flight starts from; no frame steps or angle
int32_t AddAnimation(const AnimationArgs& args) {
  int32_t slot = args.Slot;
  const int32_t last = std::min<int32_t>(MaxAnimations, static_cast<int32_t>(Animation.size()) - 1);
  for (int32_t j = 1; j <= last - 1; ++j)
    if (Animation[static_cast<size_t>(j)].Active == 0) {
      slot = j;
      break;
    }
  if (slot < 1 || slot > last || slot > MaxSpells || slot >= static_cast<int32_t>(Spell.size())) return slot;
  SpellRec& spell = Spell[static_cast<size_t>(slot)];
  spell.SpellAnim = args.Anim;
  spell.SpellTime = args.FrameTime;
  spell.SpellDone = args.Cycles;
  spell.Big = args.Size;
  spell.Huge = args.Size == 2 ? 1 : 0;

  AnimationRec& a = Animation[static_cast<size_t>(slot)];
  a = AnimationRec{};
  a.SpellNum = slot;
  a.Tick = platform::signedTickCount();
  a.X = a.StartX = args.X;
  a.Y = a.StartY = args.Y;
  a.Target = args.Target;
  a.Alpha = args.Alpha > 0 ? static_cast<uint8_t>(args.Alpha) : 255;
  a.LowLayer = args.Low;
  a.Flying = args.Flying;
  if (args.Flying) {
    a.TargetX = std::max(args.TargetX, 0);
    a.TargetY = std::max(args.TargetY, 0);
    a.Speed = args.Speed;
    if (args.HitValue != 0) a.HitValue = args.HitValue;
  }
  a.NoReport = args.NoReport;
  a.EndAtTarget = args.EndAtTarget;
  a.ReportHit = args.ReportHit;
  a.Active = 1;
  return slot;
}

void AddAnimation(int32_t& slot, int32_t anim, int32_t frameTime, int32_t cycles, int32_t x, int32_t y, int32_t size,
                  int32_t target, int32_t alpha, bool low, int32_t rotate, bool flying, int32_t targetX,
                  int32_t targetY, uint8_t speed, int32_t hitValue, int16_t noReport, bool endAtTarget,
                  bool reportHit) {
  // The members are in the parameters' order.
  slot = AddAnimation(AnimationArgs{slot, anim, frameTime, cycles, x, y, size, target, alpha, low, rotate, flying,
                                    targetX, targetY, speed, hitValue, noReport, endAtTarget, reportHit});
}

// stand-in: the entry is not drawn and keeps running
void DrawAnimation(int32_t) {}

void ArrowShotEffect(int32_t p) {
  PlayerRec* rec = core::playerSlot(p);
  if (!rec || rec->ShotDueTick == 0 || rec->ShotDueTick >= platform::signedTickCount()) return;
  const int32_t startX = rec->ShotD - 16, startY = rec->ShotC - 16;
  const int32_t targetX = rec->ShotA - 16, targetY = rec->ShotB - 32;
  PlaySound("bow.wav", false, false, false);
  const auto fly = [&](bool ownShot) {
    AddAnimation(AnimationArgs{.Slot = 1,
                               .Anim = 4,
                               .FrameTime = 110,
                               .X = startX,
                               .Y = startY,
                               .Low = true,
                               .Rotate = 1,
                               .Flying = true,
                               .TargetX = targetX,
                               .TargetY = targetY,
                               .Speed = 10,
                               .HitValue = MyTarget,
                               .EndAtTarget = true,
                               .ReportHit = ownShot});
  };
  fly(false);
  // The local player's own arrow is the one whose arrival is reported.
  if (p == LocalPlayerIndex) fly(true);
  rec = core::playerSlot(p);
  if (!rec) return;
  rec->ShotDueTick = rec->ShotA = rec->ShotB = rec->ShotC = rec->ShotD = 0;
}
