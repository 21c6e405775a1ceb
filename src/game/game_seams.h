// Game-loop services that the dispatcher calls before the game loop is built.
#pragma once

#include "game/exit_routine.h"   // SaveAndQuit
#include "game/menu_layout.h"    // SetMenuScreen
#include "game/menu_requests.h"  // SetMenuStatus, EnterGame

// Starts the game frames; returns at once (frames run on the frame timer).
void GameLoop();
