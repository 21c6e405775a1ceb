#include "gui/screen_position.h"

namespace gui {

ScreenPositionState screenPosition;

void resetScreenPosition() { screenPosition = {}; }

}  // namespace gui
