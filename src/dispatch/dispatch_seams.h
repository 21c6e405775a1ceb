// Services of subsystems not built yet that the game-limits packet calls;
// until they are built each only notes its call (platform::seamCalls).
#pragma once

#include <cstdint>

// The skill window's and effect bar's icon places for MaxPlayerSkills slots.
void LayoutSkillSlots();
// Fills the built-in skill and effect table.
void InitSkillTable();
// The running-animation list Animation, 1 to MaxAnimations, new and empty.
void CreateAnimationTable();
// Empties one entry of the running-animation list.
void ClearAnimation(int32_t n);
// The bank window's inventory rows InvRow, 0 to 50, new and empty.
void CreateInvRowTable();
