// Where the camera stands over the map this frame. The game loop's camera step
// sets these before the world is drawn; the world drawing, the overlays and the
// mouse handling read them.
#pragma once

#include <array>
#include <cstdint>

struct CameraState {
  // Map cell at the screen's top-left corner before the pixel offset.
  int32_t ViewLeft = 0;
  int32_t ViewTop = 0;
  // Pixel offset subtracted from every cell's screen position.
  int32_t ViewOffsetX = 0;
  int32_t ViewOffsetY = 0;
  // Screen position of the local player's figure (PlayerScreenX, PlayerScreenY in
  // the world drawing's descriptions).
  int32_t OwnScreenX = 0;
  int32_t OwnScreenY = 0;
  // Cells the tile passes visit, inclusive.
  int32_t DrawMinX = 0;
  int32_t DrawMinY = 0;
  int32_t DrawMaxX = 0;
  int32_t DrawMaxY = 0;
  // Element 0 is added to every x and y of the world drawing.
  std::array<int32_t, 2> ScreenShake{};
  // Source position of the cloud and fog layers, set by the lower tile pass, and
  // the clouds' drift (CloudDrift to the overlays).
  int32_t CloudOffsetX = 0;
  int32_t CloudOffsetY = 0;
  int32_t CloudScroll = 0;
  bool operator==(const CameraState&) const = default;
};

namespace core {
extern CameraState camera;
// Everything above as at program start.
void resetCamera();
}  // namespace core

inline int32_t& ViewLeft = core::camera.ViewLeft;
inline int32_t& ViewTop = core::camera.ViewTop;
inline int32_t& ViewOffsetX = core::camera.ViewOffsetX;
inline int32_t& ViewOffsetY = core::camera.ViewOffsetY;
inline int32_t& OwnScreenX = core::camera.OwnScreenX;
inline int32_t& OwnScreenY = core::camera.OwnScreenY;
inline int32_t& DrawMinX = core::camera.DrawMinX;
inline int32_t& DrawMinY = core::camera.DrawMinY;
inline int32_t& DrawMaxX = core::camera.DrawMaxX;
inline int32_t& DrawMaxY = core::camera.DrawMaxY;
inline std::array<int32_t, 2>& ScreenShake = core::camera.ScreenShake;
inline int32_t& CloudOffsetX = core::camera.CloudOffsetX;
inline int32_t& CloudOffsetY = core::camera.CloudOffsetY;
inline int32_t& CloudScroll = core::camera.CloudScroll;
