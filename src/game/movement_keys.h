// The local player's walk by the movement keys, run once per game frame while
// no map is awaited: the keys move the pixel offset inside the tile, a
// crossing that the movement check allows is committed and sent, and the
// position goes to the server every frame a key is held and once on release.
#pragma once

#include <cstdint>

// The tile the local player stands on, or crosses into, in this frame.
extern int32_t MoveTargetX;
extern int32_t MoveTargetY;
// 1 when a movement key was held in the previous frame's step.
extern uint8_t WalkKeysHeld;
// When walking last closed the shop window.
extern int32_t WalkCloseTick;
// Set once the player has released the keys after walking; never cleared.
extern bool HasWalked;

namespace game {
// The movement step of one game frame; also keeps the held-key flags and
// holds the attack key for the melee classes under automatic attack.
void movementStep();
void resetMovementKeys();
}  // namespace game
