// The interface flags that layers below the windows read or write: the chat
// line, the chat commands, the staff panels, the map editor, the movement
// check and the action timers. Each names its readers below gui; every other
// window flag lives in its window's file in gui. InitGameGui puts them into
// their starting state.
#pragma once

#include <cstdint>
#include <string>

struct UiFlags {
  // 1 while the chat input line is open; the movement check (actions) holds
  // the player still while it is.
  uint8_t ChatLineOpen = 0;
  // The HUD is drawn; toggled by the "/hud" chat command (actions), the staff
  // panel (quest) and the map editor (mapeditor).
  bool ShowHud = false;
  // The map editor's display of blocked tiles (mapeditor toggles it).
  bool ShowBlocks = false;
  // The "/fps" and "/loc" chat commands' displays (actions toggle both; the
  // staff panel, quest, toggles the location).
  bool ShowFps = false;
  bool ShowLocation = false;
  // The map cell under the mouse pointer; the ranged attack (actions) sends it.
  int32_t CurX = 0;
  int32_t CurY = 0;
  // The window the server designs is shown, and its name; walking closes most
  // of them (the movement check, actions) and the action timers (actions) hold
  // the player's actions while one is shown.
  bool CustomWindow = false;
  std::string CustomWindowName;
  // The local player looks at another player's stall: the item drop (core's
  // modGameLogic) is refused and a step (actions' movement check) closes it.
  bool StallViewOpen = false;
  // The experience the HUD shows; core's SetPlayerExp sets it for the local player.
  int32_t HudExp = 0;
  // The bag slot a drop or a use addresses; core's ClearPlayer puts it back to 1.
  int32_t SelectedInvSlot = 0;
  // The map editor's view switches (mapeditor toggles them; render's weather
  // overlay reads DayNightPreview); the map packets put them back to 0.
  uint8_t ScreenshotMode = 0;
  uint8_t DayNightPreview = 0;
  uint8_t ShowGrid = 0;

  bool operator==(const UiFlags&) const = default;
};

namespace core {
extern UiFlags uiFlags;
// Everything above as at program start.
void resetUiFlags();
}  // namespace core

inline uint8_t& ChatLineOpen = core::uiFlags.ChatLineOpen;
inline bool& ShowHud = core::uiFlags.ShowHud;
inline bool& ShowBlocks = core::uiFlags.ShowBlocks;
inline bool& ShowFps = core::uiFlags.ShowFps;
inline bool& ShowLocation = core::uiFlags.ShowLocation;
inline int32_t& CurX = core::uiFlags.CurX;
inline int32_t& CurY = core::uiFlags.CurY;
inline bool& CustomWindow = core::uiFlags.CustomWindow;
inline std::string& CustomWindowName = core::uiFlags.CustomWindowName;
inline bool& StallViewOpen = core::uiFlags.StallViewOpen;
inline int32_t& HudExp = core::uiFlags.HudExp;
inline int32_t& SelectedInvSlot = core::uiFlags.SelectedInvSlot;
inline uint8_t& ScreenshotMode = core::uiFlags.ScreenshotMode;
inline uint8_t& DayNightPreview = core::uiFlags.DayNightPreview;
inline uint8_t& ShowGrid = core::uiFlags.ShowGrid;
