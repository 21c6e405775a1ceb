// The menu and game loops: frame functions that the frame driver
// (game/frame_driver.h) runs on its timer.
// After "ingame" the game frames run until the game connection is found
// closed; the program then ends through SaveAndQuit.
#pragma once

#include <cstdint>
#include <string>

#include "actions/skills_targeting.h"  // the own cast the loop completes
#include "gui/aim_panel.h"             // the aiming panel the loop slides
#include "gui/hud.h"                   // the HUD values the loop eases and fades
#include "gui/request_dialogs.h"       // the dialogs' countdowns the loop lowers

struct GameLoopState {
  int32_t LastPassTick = 0;
  int32_t LastCountdownTick = 0;
  // Frame 1 to 6 of the animated map tiles, one step per 100 ms.
  uint8_t TileAnimFrame = 0;
  int32_t TileAnimTick = 0;
  // The map wait: 5-second steps counted since the last repeated "needmap".
  int32_t MapWaitTick = 0;
  int32_t MapWaitCount = 0;
  bool operator==(const GameLoopState&) const = default;
};

struct MenuLoopState {
  // The menu's device was lost and is waited for; no menu frame is drawn meanwhile.
  bool MenuDeviceLost = false;
  bool operator==(const MenuLoopState&) const = default;
};

namespace game {
extern GameLoopState gameLoop;
extern MenuLoopState menuLoop;
}  // namespace game

inline int32_t& LastPassTick = game::gameLoop.LastPassTick;
inline int32_t& LastCountdownTick = game::gameLoop.LastCountdownTick;
inline uint8_t& TileAnimFrame = game::gameLoop.TileAnimFrame;
inline int32_t& TileAnimTick = game::gameLoop.TileAnimTick;
inline int32_t& MapWaitTick = game::gameLoop.MapWaitTick;
inline int32_t& MapWaitCount = game::gameLoop.MapWaitCount;
inline bool& MenuDeviceLost = game::menuLoop.MenuDeviceLost;

// The menu's start: window shown and focused, the login screen, render
// states, the fade from black; then the menu frames run on the frame timer
// while MenuRunning is set (the pick of a character clears it).
void MenuLoop();
// Called on "ingame" after EnterGame: prepares the game screen, starts the
// game frames and returns.
void GameLoop();

// One frame of each loop, once the frame driver's gate on LastFrameTick let
// it through. A menu frame is cleared, drawn and presented; a lost device is
// waited for over the following frames and then made again.
void MenuFrame();
// One pass of the game loop: the per-pass upkeep and, once more than 30 ms
// have passed since the last frame, one whole frame.
void GameFrame();

namespace game {
// The local player's map is about to change: the game loop waits for it.
void awaitMap();
// The map is in ("mapdone"): the wait ends, and its count starts again once
// the local player is known.
void endMapWait();
}  // namespace game
// Moves each byte of EventTint one unit toward EventTintTarget (core's world
// state); once a pass.
void EaseTintColor();

// The game loop's values back to program start.
void ClearGameLoop();
void ClearMenuLoop();
