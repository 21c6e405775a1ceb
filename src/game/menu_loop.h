// The frame loop before the game: a menu frame once more than 30 ms have
// passed since the last frame started, drawn, checked for a lost device and
// presented; the window system delivers events between frames (the frame
// driver keeps the gate). It ends when
// the player picks a character (MenuRunning cleared).
#pragma once

#include <cstdint>

// The device was lost and is waited for; no frame is drawn meanwhile.
extern bool MenuDeviceLost;

// The start: window shown and focused, the login screen, render states, the
// fade from black. The frames then run on the frame timer.
void MenuLoop();
// One frame, once the frame gate (LastFrameTick) let it through: cleared,
// drawn, presented. A lost device is waited for over the following frames
// and then made again.
void MenuFrame();

void ClearMenuLoop();
