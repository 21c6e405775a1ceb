// Whether the local player may attack or step now: the effect timers that the
// server's effect packet "26" starts, and the state of a running skill cast
// (OwnCastStart and CastRoots in game/game_loop.h).
#pragma once

#include <cstdint>

// Ticks until which each effect lasts; an effect runs while the tick count
// is below its end. The dispatcher names them by the effect.
struct ActionTimers {
  int32_t Effect6End = 0;   // StunEnd: no attack, no step
  int32_t Effect13End = 0;  // StunShotEnd: no attack, no step
  int32_t Effect19End = 0;  // FrostEnd: no attack, no step
  int32_t Effect34End = 0;  // ParalysisEnd: no step
  int32_t Effect66End = 0;  // SlowEnd, SlowUntilTick: the player walks at speed 1
  int32_t Effect27End = 0;  // AggressionEnd: the target cannot change
  bool operator==(const ActionTimers&) const = default;
};

namespace actions {
extern ActionTimers timers;
// The timers back to 0, as at program start.
void resetActionTimers();
// Effect `effect` lasts until `end`, for the effects that have a timer here;
// the others are left alone.
void startEffectTimer(int32_t effect, int32_t end);
}  // namespace actions

inline int32_t& Effect6End = actions::timers.Effect6End;
inline int32_t& Effect13End = actions::timers.Effect13End;
inline int32_t& Effect19End = actions::timers.Effect19End;
inline int32_t& Effect34End = actions::timers.Effect34End;
inline int32_t& Effect66End = actions::timers.Effect66End;
inline int32_t& Effect27End = actions::timers.Effect27End;

// The index is the local player's slot; it is not read.
bool AttackReady(int32_t index);
// Whether the local player may take a step now. Also releases a skill request
// once no cast runs (CastRoots back to 0).
bool MoveReady();
// Tests two status fields and changes nothing.
void CheckInfoFlags();
