// The camera over the local player and the world drawn into the scene, once
// per game frame while no map is awaited.
#pragma once

namespace game {

// Stands in until the world drawing is built: the scene stays cleared.
void cameraAndWorld();

}  // namespace game
