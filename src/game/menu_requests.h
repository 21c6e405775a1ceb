// The menu's requests and the step from the menu into the game.
#pragma once

#include <cstdint>
#include <string>

// The status line of the drawn menu and how opaque it is now.
extern std::string MenuStatusText;
extern uint8_t MenuStatusAlpha;

// Shows a one-line status in the loading window and in the drawn menu.
void SetMenuStatus(const std::string& text);
// Switches from the menu to the game: GameRunning, loading window closed, main window shown.
void EnterGame();

// Back to the state at program start.
void ClearMenuRequests();
