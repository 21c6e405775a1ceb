// The menu and game loops: frame functions that the frame driver runs on its
// timer (programs/game_main.cpp puts them into game::frameHooks()).
// After "ingame" the game frames run until the game connection is found
// closed; the program then ends through SaveAndQuit.
#pragma once

#include <cstdint>

extern int32_t LastPassTick;
extern int32_t LastCountdownTick;
// Remaining display time of the four invitation dialogs, in ms.
extern int32_t PartyInviteTime;
extern int32_t TradeInviteTime;
extern int32_t GuildWarInviteTime;
extern int32_t ArenaInviteTime;
extern int32_t QuestNoticeGlow;
extern uint8_t ClipboardNoticeAlpha;
// The pending own cast: its start tick (0 = none), the walk lock, the skill
// and the skill queued to replace it when it completes (0 = none).
extern int32_t OwnCastStart;  // also called CastStart
extern uint8_t CastRoots;     // also called SkillLoading
extern uint8_t CastSkillNumber;
extern int32_t QueuedSkill;
// The aiming panel and its marker (AimPanelX and the marker's target are in
// core/interface_state.h).
extern bool AimPanelPinned;
extern bool AttackChoice;
extern int32_t AimMarkerDrawX;
extern int32_t AimMarkerDrawY;
// The values the HUD bars show, eased toward the real ones.
extern int32_t ShownHP;
extern int32_t ShownMP;
extern int32_t ShownSP;
extern int32_t ShownExp;
extern int32_t ActionBarOffset;
// Frame 1 to 6 of the animated map tiles, one step per 100 ms.
extern uint8_t TileAnimFrame;
extern int32_t TileAnimTick;
// The map wait: 5-second steps counted since the last repeated "needmap".
extern int32_t MapWaitTick;
extern int32_t MapWaitCount;

// The menu's device was lost and is waited for; no menu frame is drawn meanwhile.
extern bool MenuDeviceLost;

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

// The game loop's values back to program start.
void ClearGameLoop();
void ClearMenuLoop();
