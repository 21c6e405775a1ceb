#include "core/camera.h"

int32_t ViewLeft = 0;
int32_t ViewTop = 0;
int32_t ViewOffsetX = 0;
int32_t ViewOffsetY = 0;
int32_t OwnScreenX = 0;
int32_t OwnScreenY = 0;
int32_t DrawMinX = 0;
int32_t DrawMinY = 0;
int32_t DrawMaxX = 0;
int32_t DrawMaxY = 0;
std::array<int32_t, 2> ScreenShake{};
int32_t CloudOffsetX = 0;
int32_t CloudOffsetY = 0;
int32_t CloudScroll = 0;

namespace core {

void resetCamera() {
  ViewLeft = ViewTop = ViewOffsetX = ViewOffsetY = 0;
  OwnScreenX = OwnScreenY = 0;
  DrawMinX = DrawMinY = DrawMaxX = DrawMaxY = 0;
  ScreenShake = {};
  CloudOffsetX = CloudOffsetY = CloudScroll = 0;
}

}  // namespace core
