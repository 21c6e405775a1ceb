// The menu and game loops: frame functions that the frame driver runs on its
// timer (programs/game_main.cpp puts them into mainwindow::frameHooks()).
#pragma once

// The menu's device was lost and is waited for; no menu frame is drawn meanwhile.
extern bool MenuDeviceLost;

// The menu's start: window shown and focused, the login screen, render
// states, the fade from black; then the menu frames run on the frame timer
// while MenuRunning is set (the pick of a character clears it).
void MenuLoop();
// Starts the game frames; returns at once (frames run on the frame timer).
void GameLoop();

// One frame of each loop, once the frame driver's gate on LastFrameTick let
// it through. A menu frame is cleared, drawn and presented; a lost device is
// waited for over the following frames and then made again.
void MenuFrame();
void GameFrame();

void ClearMenuLoop();
