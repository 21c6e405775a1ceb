// The local player's movement step of a game frame: the held movement keys
// move the pixel offset and cross to the next tile.
#pragma once

namespace game {

// Stands in until the movement keys are built: the player does not move.
void movementStep();

}  // namespace game
