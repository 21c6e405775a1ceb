#include "render/animations.h"

#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "platform/clock.h"

// Stand-in until the animation list is built: it makes the empty list.
void CreateAnimationTable() { Animation.assign(static_cast<size_t>(std::max(MaxAnimations, 0)) + 1, AnimationRec{}); }

// Stand-in until the animation list is built: it empties the entry.
void ClearAnimation(int32_t n) {
  if (n >= 0 && n < static_cast<int32_t>(Animation.size())) Animation[static_cast<size_t>(n)] = AnimationRec{};
}

// Stand-in until the animation list is built: it takes the slot and sets what
// the flight starts from; the frame steps and the flight's steps and angle
// come with the real list.
void AddAnimation(int32_t& slot, int32_t anim, int32_t frameTime, int32_t cycles, int32_t x, int32_t y, int32_t size,
                  int32_t target, int32_t alpha, bool low, int32_t, bool flying, int32_t targetX, int32_t targetY,
                  uint8_t speed, int32_t hitValue, int16_t noReport, bool endAtTarget, bool reportHit) {
  const int32_t last = std::min<int32_t>(MaxAnimations, static_cast<int32_t>(Animation.size()) - 1);
  for (int32_t j = 1; j <= last - 1; ++j)
    if (Animation[static_cast<size_t>(j)].Active == 0) {
      slot = j;
      break;
    }
  if (slot < 1 || slot > last || slot > MaxSpells || slot >= static_cast<int32_t>(Spell.size())) return;
  SpellRec& spell = Spell[static_cast<size_t>(slot)];
  spell.SpellAnim = anim;
  spell.SpellTime = frameTime;
  spell.SpellDone = cycles;
  spell.Big = size;
  spell.Huge = size == 2 ? 1 : 0;

  AnimationRec& a = Animation[static_cast<size_t>(slot)];
  a = AnimationRec{};
  a.SpellNum = slot;
  a.Tick = platform::signedTickCount();
  a.X = a.StartX = x;
  a.Y = a.StartY = y;
  a.Target = target;
  a.Alpha = alpha > 0 ? static_cast<uint8_t>(alpha) : 255;
  a.LowLayer = low;
  a.Flying = flying;
  if (flying) {
    a.TargetX = std::max(targetX, 0);
    a.TargetY = std::max(targetY, 0);
    a.Speed = speed;
    if (hitValue != 0) a.HitValue = hitValue;
  }
  a.NoReport = noReport;
  a.EndAtTarget = endAtTarget;
  a.ReportHit = reportHit;
  a.Active = 1;
}

// Stand-in until the animation list is built: entries are not drawn and keep running.
void DrawAnimation(int32_t) {}

void ArrowShotEffect(int32_t p) {
  PlayerRec* rec = core::playerSlot(p);
  if (!rec || rec->ShotDueTick == 0 || rec->ShotDueTick >= platform::signedTickCount()) return;
  const int32_t startX = rec->ShotD - 16, startY = rec->ShotC - 16;
  const int32_t targetX = rec->ShotA - 16, targetY = rec->ShotB - 32;
  PlaySound("bow.wav", false, false, false);
  const auto fly = [&](bool ownShot) {
    int32_t slot = 1;
    AddAnimation(slot, 4, 110, 1, startX, startY, 1, 0, 255, true, 1, true, targetX, targetY, 10, MyTarget, 0, true,
                 ownShot);
  };
  fly(false);
  // The local player's own arrow is the one whose arrival is reported.
  if (p == LocalPlayerIndex) fly(true);
  rec = core::playerSlot(p);
  if (!rec) return;
  rec->ShotDueTick = rec->ShotA = rec->ShotB = rec->ShotC = rec->ShotD = 0;
}
