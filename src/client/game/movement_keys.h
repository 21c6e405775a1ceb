// The local player's walk by the movement keys, run once per game frame while
// no map is awaited: the keys move the pixel offset inside the tile, a
// crossing that the movement check allows is committed and sent, and the
// position goes to the server every frame a key is held and once on release.
#pragma once

#include <cstdint>

struct MovementKeysState {
  // The tile the local player stands on, or crosses into, in this frame.
  int32_t MoveTargetX = 0;
  int32_t MoveTargetY = 0;
  // 1 when a movement key was held in the previous frame's step.
  uint8_t WalkKeysHeld = 0;
  // When walking last closed the shop window.
  int32_t WalkCloseTick = 0;
  // Set once the player has released the keys after walking; never cleared.
  bool HasWalked = false;
  bool operator==(const MovementKeysState&) const = default;
};

namespace game {
extern MovementKeysState movementKeys;
}  // namespace game

inline int32_t& MoveTargetX = game::movementKeys.MoveTargetX;
inline int32_t& MoveTargetY = game::movementKeys.MoveTargetY;
inline uint8_t& WalkKeysHeld = game::movementKeys.WalkKeysHeld;
inline int32_t& WalkCloseTick = game::movementKeys.WalkCloseTick;
inline bool& HasWalked = game::movementKeys.HasWalked;

namespace game {
// The movement step of one game frame; also keeps the held-key flags and
// holds the attack key for the melee classes under automatic attack.
void movementStep();
void resetMovementKeys();
}  // namespace game
