// Start-up: Main, the data folders and the graphics mode. The steps that
// belong to the layers above core (windows, device, connection, menus) go
// through StartupHooks, which only the program fills; each does nothing until
// then.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

extern int32_t MoveKeyUp;
extern int32_t MoveKeyDown;
extern int32_t MoveKeyLeft;
extern int32_t MoveKeyRight;
extern int32_t LastDir;
extern std::string MenuTitle;

struct StartupHooks {
  std::function<void()> ShowLoadingWindow;  // frmSendGetData.Show
  std::function<void()> InitGameConnection;
  std::function<void()> HideLoadingWindow;  // frmSendGetData.Hide
  // Border (none in full screen, else sizable), caption refresh, show, focus.
  std::function<void(bool fullScreen)> SetMainWindowFrame;
  // False when the device cannot be made; the program then ends.
  std::function<bool(int32_t vertexProcessing)> InitDirect3D;
  std::function<void()> ShowMainWindow;  // frmHalcyra.Show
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
