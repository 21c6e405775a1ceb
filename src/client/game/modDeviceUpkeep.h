// The fixed render state every frame relies on, and the game loop's recovery
// from a lost device (which goes on in a window).
#pragma once

void SetRenderStates();
void CheckDeviceReset();

namespace game {

// The game loop's device check: call it when TestCooperativeLevel is not 0.
void handleLostDevice();

}  // namespace game
