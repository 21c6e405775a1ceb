// The running-animation list and the flying effects.
#pragma once

#include <cstdint>

// The list Animation, 1 to MaxAnimations, new and empty.
void CreateAnimationTable();
// Empties one entry of the list.
void ClearAnimation(int32_t n);
// Takes the first free slot (written back into `slot`); when slots 1 to
// MaxAnimations - 1 are all busy the caller's slot is cleared and taken. A
// slot above MaxSpells cannot be used.
void AddAnimation(int32_t& slot, int32_t anim, int32_t frameTime, int32_t cycles, int32_t x, int32_t y, int32_t size,
                  int32_t target, int32_t alpha, bool low, int32_t rotate, bool flying, int32_t targetX,
                  int32_t targetY, uint8_t speed, int32_t hitValue, int16_t noReport, bool endAtTarget, bool reportHit);
// Draws entry n's frame and ends it when its cycles are done.
void DrawAnimation(int32_t n);
// Fires player p's pending bow shot once its time has passed: the flying
// arrow, and for the local player a second one whose arrival is reported.
void ArrowShotEffect(int32_t p);
