#include "gui/player_stall.h"

std::string StallTitle;
bool StallTitleFocus = false;
int32_t StallEmoticon = 0;

void ClearPlayerStall() {
  StallTitle.clear();
  StallTitleFocus = false;
  StallEmoticon = 0;
}

// Stand-in until the stall window is drawn: nothing is drawn.
void DrawStallWindow() {}
