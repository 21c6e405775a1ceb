// The camera over the local player and the world drawn into the scene, once
// per game frame while no map is awaited.
#pragma once

#include <cstdint>

#include "gui/hud.h"  // DragFadeAlpha, which the drawing eases

struct WorldDrawingState {
  // Pulsing opacity 0 to 150 of the slot bar, and its direction.
  uint8_t SlotPulseAlpha = 0;
  bool SlotPulseRising = false;
  bool operator==(const WorldDrawingState&) const = default;
};

namespace game {
extern WorldDrawingState worldDrawing;
}  // namespace game

inline uint8_t& SlotPulseAlpha = game::worldDrawing.SlotPulseAlpha;
inline bool& SlotPulseRising = game::worldDrawing.SlotPulseRising;

namespace game {

// Places the camera over the local player on the current map: the view values
// and the cell rectangle of the tile passes.
void placeCamera();
// The camera, then the world in its fixed order.
void cameraAndWorld();
// The carried-over pulses back to program start.
void resetWorldDrawing();

}  // namespace game
