// Menu and game-loop services that the dispatcher calls. Until the menus and
// the game loop are built these only note their calls (platform::seamCalls).
#pragma once

#include <string>

#include "game/exit_routine.h"  // SaveAndQuit

// Status line of the loading window and of the drawn menu.
void SetMenuStatus(const std::string& text);
void SetMenuScreen(const std::string& name);
// Switches from the menu to the game: GameRunning, loading window closed, main window shown.
void EnterGame();
// Starts the game frames; returns at once (frames run on the frame timer).
void GameLoop();
