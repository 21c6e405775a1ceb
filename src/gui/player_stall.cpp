#include "gui/player_stall.h"

std::string StallName;
bool StallNameFocus = false;

void ClearPlayerStall() {
  StallName.clear();
  StallNameFocus = false;
}

// Stand-in until the stall window is drawn: nothing is drawn.
void DrawStallWindow() {}
