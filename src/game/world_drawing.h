// The camera over the local player and the world drawn into the scene, once
// per game frame while no map is awaited.
#pragma once

#include <cstdint>

struct WorldDrawingState {
  // Pulsing opacity 0 to 150 of the slot bar, and its direction.
  uint8_t SlotPulseAlpha = 0;
  bool SlotPulseRising = false;
  // Opacity 0 to 150 of the drag highlight of the HUD and crafting window.
  uint8_t DragFadeAlpha = 0;
};

namespace game {
extern WorldDrawingState worldDrawing;
}  // namespace game

inline uint8_t& SlotPulseAlpha = game::worldDrawing.SlotPulseAlpha;
inline bool& SlotPulseRising = game::worldDrawing.SlotPulseRising;
inline uint8_t& DragFadeAlpha = game::worldDrawing.DragFadeAlpha;

namespace game {

// Places the camera over the local player on the current map: the view values
// and the cell rectangle of the tile passes.
void placeCamera();
// The camera, then the world in its fixed order.
void cameraAndWorld();
// The carried-over pulses back to program start.
void resetWorldDrawing();

}  // namespace game
