// The player figure with its worn equipment.
#pragma once

#include <cstdint>

// The weapon position holds item 2, the mount: the figure walks and slides at
// double speed (HasSpeedWeapon in the game loop's Parts).
bool IsMounted(int32_t p);
