// The player stall: the own stall's title and emoticon, and the stall window.
#pragma once

#include <cstdint>
#include <string>

// The own stall's title, at most 25 characters typed.
extern std::string StallTitle;  // also called OwnStallTitle and StallName
// The title field takes typed characters; set by the stall clicks, cleared by Enter.
extern bool StallTitleFocus;   // also called StallNameFocus
extern int32_t StallEmoticon;  // also called OwnStallEmoticon

void ClearPlayerStall();

// Draws the stall window while it is open.
void DrawStallWindow();
