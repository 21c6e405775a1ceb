// The menu and game loops: frame functions that the frame driver runs on its
// timer (programs/game_main.cpp puts them into mainwindow::frameHooks()).
#pragma once

// Starts the menu frames; returns at once.
void MenuLoop();
// Starts the game frames; returns at once (frames run on the frame timer).
void GameLoop();

// One frame of each loop.
void MenuFrame();
void GameFrame();
