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
// Prepares the game screen: the white flash, the HUD state, the game music.
void InitGameGui();
