#include "gui/player_stall.h"

namespace gui {

PlayerStallState playerStall;

void typeIntoStallTitle(char c) {
  if (StallTitleFocus && StallTitle.size() < 25) StallTitle += c;
}

void backspaceStallTitle() {
  if (StallTitleFocus && !StallTitle.empty()) StallTitle.pop_back();
}

}  // namespace gui

void ClearPlayerStall() { gui::playerStall = {}; }

// stand-in: nothing is drawn
void DrawStallWindow() {}
