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
// AddAnimation's parameters by name, in their order, with the values most
// effects use: AddAnimation(AnimationArgs{.Anim = 63, .FrameTime = 150, .X = x, .Y = y}).
struct AnimationArgs {
  int32_t Slot = 0;       // taken when slots 1 to MaxAnimations - 1 are all busy
  int32_t Anim = 0;       // the row of the animation sheet
  int32_t FrameTime = 0;  // milliseconds between frame steps
  int32_t Cycles = 1;     // passes through the frames
  int32_t X = 0;          // start: a tile, or pixels for a flight
  int32_t Y = 0;
  int32_t Size = 1;     // 0: 32-pixel frames, 2: 192-pixel frames, else 96-pixel frames
  int32_t Target = 0;   // followed: a player slot, or minus a map NPC slot
  int32_t Alpha = 255;  // 0 or below: 255
  bool Low = false;     // drawn in the world's early pass
  int32_t Rotate = 0;   // 1 or more: turned along the flight
  bool Flying = false;  // flies to (TargetX, TargetY), in pixels
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  uint8_t Speed = 5;     // read only by a flight
  int32_t HitValue = 0;  // sent with a reported arrival
  int16_t NoReport = 0;  // not 0: the arrival is never reported (the spell effects give -1)
  bool EndAtTarget = false;
  bool ReportHit = false;
};
// Returns the slot taken, or the caller's Slot when there was none to take.
int32_t AddAnimation(const AnimationArgs& args);
// Draws entry n's frame and ends it when its cycles are done.
void DrawAnimation(int32_t n);
// Fires player p's pending bow shot once its time has passed: the flying
// arrow, and for the local player a second one whose arrival is reported.
void ArrowShotEffect(int32_t p);
