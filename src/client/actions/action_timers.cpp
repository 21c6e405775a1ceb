/*
 * Decides whether the local player may attack or step by comparing the tick count with end ticks
 * kept in one shared struct, which startEffectTimer fills and resetActionTimers clears. MoveReady
 * also reads the local player's cast state.
 */
#include "actions/action_timers.h"

#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "platform/clock.h"

namespace actions {
ActionTimers timers;
}  // namespace actions

bool AttackReady(int32_t) {
  const int32_t t = platform::signedTickCount();
  if (InMapEditor) return false;
  // An effect whose end equals the current tick is already over, here and in MoveReady.
  return t >= Effect6End && t >= Effect13End && t >= Effect19End;
}

bool MoveReady() {
  bool ready = true;
  for (const int32_t end : {Effect6End, Effect13End, Effect19End, Effect34End})
    if (end > platform::signedTickCount()) ready = false;
  if (CustomWindow) ready = false;

  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  const int32_t elapsed = me ? me->CastElapsed : 0;
  const int32_t castTime = me ? me->CastTime : 0;
  // Must precede the CastRoots test below: a cast that has just run out is released and no longer
  // blocks this same call.
  if (OwnCastStart == 0 && elapsed >= castTime) CastRoots = 0;
  // A cast under way holds the player until its request is released.
  if (CastRoots != 0 && elapsed > 0) return false;
  return ready;
}

void CheckInfoFlags() {}

namespace actions {
void resetActionTimers() { timers = {}; }

void startEffectTimer(int32_t effect, int32_t end) {
  switch (effect) {
    case 6: Effect6End = end; break;
    case 13: Effect13End = end; break;
    case 19: Effect19End = end; break;
    case 34: Effect34End = end; break;
    case 66: Effect66End = end; break;
    case 27: Effect27End = end; break;
    default: break;
  }
}
}  // namespace actions
