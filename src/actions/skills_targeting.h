// Skills of the skill bar and the choice of targets: methods of the main
// window, kept with the attacks since the world drawing, the keys and the map
// clicks all call them.
#pragma once

#include <cstdint>

namespace frmHalcyra {
// Uses skill-bar slot 1 to 9 (the function keys).
void Use_Skill(int32_t slot);

// Marks the target the local player chose: a player (kind 1) or a map NPC.
void Zaznacz(bool on, int32_t kind, int32_t index);
}  // namespace frmHalcyra
