#include "actions/key_actions.h"

bool DirUp = false;
bool DirDown = false;
bool DirLeft = false;
bool DirRight = false;
bool ControlDown = false;
bool ShiftDown = false;
int32_t SlideTick = 0;

// stand-in: changes nothing
void HandleKeyUpDown(bool, int16_t, int16_t) {}

namespace actions {
void resetKeyActions() {
  DirUp = DirDown = DirLeft = DirRight = ControlDown = ShiftDown = false;
  SlideTick = 0;
}
}  // namespace actions
