// State of the in-game interface that the game loop, the windows, the main
// window and the map editor share; InitGameGui puts it into its starting state.
#pragma once

#include <cstdint>

// The "Zwykły" tab of the chat panel is selected (also called ChatModeNormal).
extern bool ChatChannelNormal;
// 1 while the chat input line is open.
extern uint8_t ChatLineOpen;
// List kind sent with the top-100 ranking requests.
extern int32_t Top100ListKind;
// Aiming panel: its position (x -200 is off the screen), the target 1 to 4
// ("Głowa", "Korpus", "Ręce", "Nogi") and the marker's target in the panel.
extern int32_t AimPanelX;
extern int32_t AimPanelY;
extern int32_t AimTarget;
extern int32_t AimMarkerX;
extern int32_t AimMarkerY;
// Opacity of the white full-screen flash.
extern int16_t ScreenFlashAlpha;
extern bool ShowHud;
// The map editor's display of blocked tiles.
extern bool ShowBlocks;
// The "/fps" and "/loc" chat commands' displays.
extern bool ShowFps;
extern bool ShowLocation;
// The map cell under the mouse pointer.
extern int32_t CurX;
extern int32_t CurY;
// Bounce offset 0 to 29 of the start-map tutorial arrows.
extern uint8_t TutorialArrowBounce;

namespace core {
// Everything above as at program start.
void resetInterfaceState();
}  // namespace core
