#include "game/movement_keys.h"

namespace game {

void movementStep() {}

}  // namespace game
