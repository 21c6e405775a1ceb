// Start-up: Main, the data folders and the graphics mode. The steps that
// belong to the layers above core (windows, device, connection, menus) go
// through StartupHooks, which only the program fills; each does nothing until
// then. The main window's frame and showing go through its record
// (core/main_window_state.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What start-up sets for the other modules to read.
struct StartupState {
  // Virtual-key codes of the keys that walk up, down, left and right.
  int32_t MoveKeyUp = 0;
  int32_t MoveKeyDown = 0;
  int32_t MoveKeyLeft = 0;
  int32_t MoveKeyRight = 0;
  int32_t LastDir = 0;    // -1 from start-up on: no facing direction seen yet
  std::string MenuTitle;  // the title over the menu panel
  bool operator==(const StartupState&) const = default;
};

namespace core {
extern StartupState startup;
// Everything above as at program start, before Main.
void resetStartupState();
}  // namespace core

inline int32_t& MoveKeyUp = core::startup.MoveKeyUp;
inline int32_t& MoveKeyDown = core::startup.MoveKeyDown;
inline int32_t& MoveKeyLeft = core::startup.MoveKeyLeft;
inline int32_t& MoveKeyRight = core::startup.MoveKeyRight;
inline int32_t& LastDir = core::startup.LastDir;
inline std::string& MenuTitle = core::startup.MenuTitle;

struct StartupHooks {
  std::function<void()> ShowLoadingWindow;  // frmSendGetData.Show
  std::function<void()> InitGameConnection;
  std::function<void()> HideLoadingWindow;  // frmSendGetData.Hide
  // False when the device cannot be made; the program then ends.
  std::function<bool(int32_t vertexProcessing)> InitDirect3D;
  std::function<void()> InitMenuLayout;
  std::function<void()> InitBadWords;
  std::function<void()> MenuLoop;
};

// The one table of start-up hooks; resetStartupHooks empties it (tests).
StartupHooks& startupHooks();
void resetStartupHooks();

// Brings every module into a usable state and hands over to the menu loop.
// False when a step failed; the failure has been shown and the program ends.
bool Main();
// Creates Maps, GFX, GUI, SFX and Data under the program folder unless a
// folder or file of that name exists in any letter case.
bool CreateGameFolders();
bool InitGraphicsMode();

// The vertex-processing flags for a [DXCONFIG] ForceRender text.
int32_t VertexProcessingFor(const std::string& forceRender);
