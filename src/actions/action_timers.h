// Whether the local player may attack or step now: the effect timers that the
// server's effect packet "26" starts, and the state of a running skill cast
// (OwnCastStart and CastRoots in game/game_loop.h).
#pragma once

#include <cstdint>

// Ticks until which each effect lasts; an effect runs while the tick count
// is below its end. The dispatcher names them by the effect.
extern int32_t Effect6End;   // StunEnd: no attack, no step
extern int32_t Effect13End;  // StunShotEnd: no attack, no step
extern int32_t Effect19End;  // FrostEnd: no attack, no step
extern int32_t Effect34End;  // ParalysisEnd: no step
extern int32_t Effect66End;  // SlowEnd, SlowUntilTick: the player walks at speed 1
extern int32_t Effect27End;  // AggressionEnd: the target cannot change

// The index is the local player's slot; it is not read.
bool AttackReady(int32_t index);
// Whether the local player may take a step now. Also releases a skill request
// once no cast runs (CastRoots back to 0).
bool MoveReady();
// Tests two status fields and changes nothing.
void CheckInfoFlags();

namespace actions {
// The timers back to 0, as at program start.
void resetActionTimers();
}  // namespace actions
