// The own stall's name field.
#pragma once

#include <string>

extern std::string StallName;
// The name field takes typed characters; set by the stall clicks, cleared by Enter.
extern bool StallNameFocus;

void ClearPlayerStall();
