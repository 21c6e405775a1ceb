#include "gui/screen_position.h"

namespace {
// The screen position's state: only this file writes it.
ScreenPositionState state;
}  // namespace

namespace gui {

const ScreenPositionState& screenPosition() { return state; }
namespace testing {
ScreenPositionState& screenPosition() { return state; }
}  // namespace testing

void placeWindowOrigin(int32_t x, int32_t y) {
  state.GuiX = x;
  state.GuiY = y;
}

void keepPointer(const Press& at) {
  state.MouseX = whole(at.X);
  state.MouseY = whole(at.Y);
}

void resetScreenPosition() { state = {}; }

}  // namespace gui
