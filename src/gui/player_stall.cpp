#include "gui/player_stall.h"

std::string StallName;
bool StallNameFocus = false;

void ClearPlayerStall() {
  StallName.clear();
  StallNameFocus = false;
}
