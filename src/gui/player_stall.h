// The player stall: the own stall's name field and the stall window.
#pragma once

#include <string>

extern std::string StallName;
// The name field takes typed characters; set by the stall clicks, cleared by Enter.
extern bool StallNameFocus;

void ClearPlayerStall();

// Draws the stall window while it is open.
void DrawStallWindow();
