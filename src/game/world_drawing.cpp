#include "game/world_drawing.h"

namespace game {

void cameraAndWorld() {}

}  // namespace game
