// The camera over the local player and the world drawn into the scene, once
// per game frame while no map is awaited.
#pragma once

#include <cstdint>

// Pulsing opacity 0 to 150 of the slot bar, and its direction.
extern uint8_t SlotPulseAlpha;
extern bool SlotPulseRising;
// Opacity 0 to 150 of the drag highlight of the HUD and crafting window.
extern uint8_t DragFadeAlpha;

namespace game {

// Places the camera over the local player on the current map: the view values
// and the cell rectangle of the tile passes.
void placeCamera();
// The camera, then the world in its fixed order.
void cameraAndWorld();
// The carried-over pulses back to program start.
void resetWorldDrawing();

}  // namespace game
