#include "gui/player_stall.h"

std::string StallTitle;
bool StallTitleFocus = false;
int32_t StallEmoticon = 0;

void ClearPlayerStall() {
  StallTitle.clear();
  StallTitleFocus = false;
  StallEmoticon = 0;
}

// stand-in: nothing is drawn
void DrawStallWindow() {}
