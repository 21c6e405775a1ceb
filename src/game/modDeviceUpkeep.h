// The fixed render state every frame relies on, and the game loop's recovery
// from a lost device (which goes on in a window).
#pragma once

#include <functional>

void SetRenderStates();
void CheckDeviceReset();

namespace game {

// Device re-creation as the start-up does it; until the start-up provides
// it, a device with hardware vertex processing is made directly.
extern std::function<void()> initGraphicsMode;
// Gives the main window its sizable border (and re-assigns the caption so it takes effect).
extern std::function<void()> makeMainWindowSizable;

// The game loop's device check: call it when TestCooperativeLevel is not 0.
void handleLostDevice();

}  // namespace game
