// The running-animation list and the flying effects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
// Moves a flight one step, advances the frame by its frame time and draws
// it; ends the entry when its passes are done. A flight that reports its
// arrival sends "36" with its hit value once and plays on where it is. A slot
// outside the list or a spell number outside the spell table draws nothing.
void DrawAnimation(int32_t n);

// The three sheet drawers: the frame's quad from the 32-, 96- or 192-pixel
// animation sheet that the row value (the band) picks. An alpha of 0 becomes
// 255 in the caller's variable; the band may be moved into the piece chosen.
void DrawAnimSheetSmall(int32_t x, int32_t y, int32_t w, int32_t h, int32_t& srcX, int32_t srcY, int32_t srcW,
                        int32_t srcH, uint8_t& alpha, uint8_t r, uint8_t g, uint8_t b, int32_t& band, int32_t& angle);
void DrawAnimSheetMedium(int32_t x, int32_t y, int32_t w, int32_t h, int32_t& srcX, int32_t srcY, int32_t srcW,
                         int32_t srcH, uint8_t& alpha, uint8_t r, uint8_t g, uint8_t b, int32_t& band, int32_t& angle);
// Always 192 pixels high, whatever the caller gave; the height and source y
// are written back.
void DrawAnimSheetLarge(int32_t x, int32_t y, int32_t& w, int32_t& h, int32_t& srcX, int32_t& srcY, int32_t& srcW,
                        int32_t& srcH, uint8_t& alpha, uint8_t r, uint8_t g, uint8_t b, int32_t& band, int32_t& angle);

// The spell effect of a kind from 1 to 16 with its sound: around the caster,
// flying from it, or on the target (above 0 a map NPC slot, below 0 minus a
// player). Any other kind, a caster outside the player table or a target
// outside its table shows nothing.
void PlaySpellEffect(int32_t kind, int32_t caster, int32_t target, int32_t direction);
// Turns the caster and starts one flying effect at the target; nothing (and
// no turn) when the target NPC slot is empty or the target player stands on
// tile (0, 0). Target 0 flies toward the map's top-left corner.
void StartTargetEffect(int32_t caster, int32_t target, int32_t anim, int32_t direction, uint8_t speed, int32_t timeFlag,
                       int16_t noRotate, int16_t end);

namespace render {

// How an arrival report reaches the connection, which lies above the
// renderer and composes the report ("36"); the wiring (programs/client_wiring)
// fills it in. Empty: nothing is sent.
struct AnimationHooks {
  std::function<void(int32_t hitValue)> ReportArrival;
};
AnimationHooks& animationHooks();

}  // namespace render
// Fires player p's pending bow shot once its time has passed: the flying
// arrow, and for the local player a second one whose arrival is reported.
void ArrowShotEffect(int32_t p);
