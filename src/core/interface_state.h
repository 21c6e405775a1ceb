// State of the in-game interface that the game loop, the windows, the main
// window and the map editor share; InitGameGui puts it into its starting state.
#pragma once

#include <cstdint>
#include <string>

struct InterfaceState {
  // The "Zwykły" tab of the chat panel is selected (also called ChatModeNormal).
  bool ChatChannelNormal = false;
  // 1 while the chat input line is open.
  uint8_t ChatLineOpen = 0;
  // List kind sent with the top-100 ranking requests.
  int32_t Top100ListKind = 0;
  // Aiming panel: its position (x -200 is off the screen), the target 1 to 4
  // ("Głowa", "Korpus", "Ręce", "Nogi") and the marker's target in the panel.
  int32_t AimPanelX = 0;
  int32_t AimPanelY = 0;
  int32_t AimTarget = 0;
  int32_t AimMarkerX = 0;
  int32_t AimMarkerY = 0;
  // Origin of the in-game windows, set by the menu layout.
  int32_t GuiX = 0;
  int32_t GuiY = 0;
  // Opacity of the white full-screen flash.
  int16_t ScreenFlashAlpha = 0;
  bool ShowHud = false;
  // The map editor's display of blocked tiles.
  bool ShowBlocks = false;
  // The "/fps" and "/loc" chat commands' displays.
  bool ShowFps = false;
  bool ShowLocation = false;
  // The map cell under the mouse pointer.
  int32_t CurX = 0;
  int32_t CurY = 0;
  // The pointer as whole numbers of the design screen; the sell and repair hint follows it.
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  // Bounce offset 0 to 29 of the start-map tutorial arrows.
  uint8_t TutorialArrowBounce = 0;
  // The window the server designs is shown, and its name; walking closes most
  // of them, and the timers hold the player's actions while one is shown.
  bool CustomWindow = false;
  std::string CustomWindowName;
  bool operator==(const InterfaceState&) const = default;
};

namespace core {
extern InterfaceState interfaceState;
// Everything above as at program start.
void resetInterfaceState();
}  // namespace core

inline bool& ChatChannelNormal = core::interfaceState.ChatChannelNormal;
inline uint8_t& ChatLineOpen = core::interfaceState.ChatLineOpen;
inline int32_t& Top100ListKind = core::interfaceState.Top100ListKind;
inline int32_t& AimPanelX = core::interfaceState.AimPanelX;
inline int32_t& AimPanelY = core::interfaceState.AimPanelY;
inline int32_t& AimTarget = core::interfaceState.AimTarget;
inline int32_t& AimMarkerX = core::interfaceState.AimMarkerX;
inline int32_t& AimMarkerY = core::interfaceState.AimMarkerY;
inline int32_t& GuiX = core::interfaceState.GuiX;
inline int32_t& GuiY = core::interfaceState.GuiY;
inline int16_t& ScreenFlashAlpha = core::interfaceState.ScreenFlashAlpha;
inline bool& ShowHud = core::interfaceState.ShowHud;
inline bool& ShowBlocks = core::interfaceState.ShowBlocks;
inline bool& ShowFps = core::interfaceState.ShowFps;
inline bool& ShowLocation = core::interfaceState.ShowLocation;
inline int32_t& CurX = core::interfaceState.CurX;
inline int32_t& CurY = core::interfaceState.CurY;
inline int32_t& MouseX = core::interfaceState.MouseX;
inline int32_t& MouseY = core::interfaceState.MouseY;
inline uint8_t& TutorialArrowBounce = core::interfaceState.TutorialArrowBounce;
inline bool& CustomWindow = core::interfaceState.CustomWindow;
inline std::string& CustomWindowName = core::interfaceState.CustomWindowName;
