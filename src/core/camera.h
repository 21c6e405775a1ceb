// Where the camera stands over the map this frame. The game loop's camera step
// sets these before the world is drawn; the world drawing, the overlays and the
// mouse handling read them.
#pragma once

#include <array>
#include <cstdint>

// Map cell at the screen's top-left corner before the pixel offset.
extern int32_t ViewLeft;
extern int32_t ViewTop;
// Pixel offset subtracted from every cell's screen position.
extern int32_t ViewOffsetX;
extern int32_t ViewOffsetY;
// Screen position of the local player's figure (PlayerScreenX, PlayerScreenY in
// the world drawing's descriptions).
extern int32_t OwnScreenX;
extern int32_t OwnScreenY;
// Cells the tile passes visit, inclusive.
extern int32_t DrawMinX;
extern int32_t DrawMinY;
extern int32_t DrawMaxX;
extern int32_t DrawMaxY;
// Element 0 is added to every x and y of the world drawing.
extern std::array<int32_t, 2> ScreenShake;
// Source position of the cloud and fog layers, set by the lower tile pass, and
// the clouds' drift (CloudDrift to the overlays).
extern int32_t CloudOffsetX;
extern int32_t CloudOffsetY;
extern int32_t CloudScroll;

namespace core {
// Everything above as at program start.
void resetCamera();
}  // namespace core
