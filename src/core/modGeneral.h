// Start-up: Main, the data folders and the graphics mode. The steps that
// belong to other subsystems (windows, device, connection, menus, sound) go
// through StartupSeams, which those subsystems fill before Main runs; until
// then each seam only records that it was called.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

extern int32_t MoveKeyUp;
extern int32_t MoveKeyDown;
extern int32_t MoveKeyLeft;
extern int32_t MoveKeyRight;
extern int32_t LastDir;
extern std::string MenuTitle;

struct StartupSeams {
  std::function<void()> PrepareSavedPassword;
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
  std::function<void()> InitDirectSound;
  std::function<void(const std::string& name, bool music, bool loop, bool stop)> PlaySound;
  std::function<void()> MenuLoop;

  // What the recording defaults were asked to do, in order.
  std::vector<std::string> calls;
};

// The one table of seams; resetStartupSeams puts the recording defaults back.
StartupSeams& startupSeams();
void resetStartupSeams();

// Brings every module into a usable state and hands over to the menu loop.
// False when a step failed; the failure has been shown and the program ends.
bool Main();
// Creates Maps, GFX, GUI, SFX and Data under the program folder unless a
// folder or file of that name exists in any letter case.
bool CreateGameFolders();
bool InitGraphicsMode();

// The vertex-processing flags for a [DXCONFIG] ForceRender text.
int32_t VertexProcessingFor(const std::string& forceRender);
