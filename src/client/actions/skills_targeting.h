// Skills of the skill bar and the choice of targets: methods of the main
// window, kept with the attacks since the world drawing, the keys and the map
// clicks all call them.
#pragma once

#include <cstdint>

// The pending own cast: its start tick (0 = none), the walk lock, the skill
// and the skill queued to replace it when it completes (0 = none). The skill
// use starts it, the game loop completes it, the movement check reads it.
struct OwnCastState {
  int32_t OwnCastStart = 0;  // also called CastStart
  uint8_t CastRoots = 0;     // also called SkillLoading
  uint8_t CastSkillNumber = 0;
  int32_t QueuedSkill = 0;
  bool operator==(const OwnCastState&) const = default;
};

namespace actions {
extern OwnCastState ownCast;
void resetOwnCast();

// The own cast the server confirmed has started at `tick`.
void noteOwnCastStart(int32_t tick);
// The server's confirmation of a target: the skill range test measures to
// `number` of `kind`; a map NPC (kind 1) or a player (kind 0) `target` is
// marked alone and, unless aggression lasts, becomes MyTarget. Other kinds
// only set the skill target.
void confirmTarget(uint8_t number, uint8_t kind, int32_t target);
// The confirmed skill target is gone (the local player was killed).
void forgetSkillTarget();
// No target any more (the targeted NPC died).
void dropTarget();
}  // namespace actions

inline int32_t& OwnCastStart = actions::ownCast.OwnCastStart;
inline uint8_t& CastRoots = actions::ownCast.CastRoots;
inline uint8_t& CastSkillNumber = actions::ownCast.CastSkillNumber;
inline int32_t& QueuedSkill = actions::ownCast.QueuedSkill;

namespace frmHalcyra {
// Uses skill-bar slot 1 to 9 (the function keys).
void Use_Skill(int32_t slot);

// Asks the server for the target the local player chose: a player (kind 1)
// or a map NPC (kind 2); `on` is not read.
void Zaznacz(bool on, int32_t kind, int32_t index);
// Whether the confirmed target lies within the range of the slot's skill.
bool GetZasieg(int32_t slot);
// Turns the local player toward MyTarget.
void SetDirToTarget();
}  // namespace frmHalcyra
