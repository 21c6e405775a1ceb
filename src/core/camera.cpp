#include "core/camera.h"

namespace core {

CameraState camera;

void resetCamera() { camera = {}; }

}  // namespace core
