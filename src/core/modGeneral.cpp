#include "core/modGeneral.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modTypes.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

int32_t MoveKeyUp = 0;
int32_t MoveKeyDown = 0;
int32_t MoveKeyLeft = 0;
int32_t MoveKeyRight = 0;
int32_t LastDir = 0;
std::string MenuTitle;

namespace {

StartupSeams seams;

StartupSeams recordingSeams() {
  StartupSeams s;
  auto record = [](const char* name) { return [name] { seams.calls.emplace_back(name); }; };
  s.PrepareSavedPassword = record("PrepareSavedPassword");
  s.ShowLoadingWindow = record("ShowLoadingWindow");
  s.InitGameConnection = record("InitGameConnection");
  s.HideLoadingWindow = record("HideLoadingWindow");
  s.SetMainWindowFrame = [](bool fullScreen) {
    seams.calls.push_back(fullScreen ? "SetMainWindowFrame(borderless)" : "SetMainWindowFrame(sizable)");
  };
  s.InitDirect3D = [](int32_t flags) {
    seams.calls.push_back("InitDirect3D(" + std::to_string(flags) + ")");
    return true;
  };
  s.ShowMainWindow = record("ShowMainWindow");
  s.InitMenuLayout = record("InitMenuLayout");
  s.InitBadWords = record("InitBadWords");
  s.InitDirectSound = record("InitDirectSound");
  s.PlaySound = [](const std::string& name, bool music, bool loop, bool stop) {
    seams.calls.push_back("PlaySound(" + name + (music ? ",music" : "") + (loop ? ",loop" : "") +
                          (stop ? ",stop" : "") + ")");
  };
  s.MenuLoop = record("MenuLoop");
  return s;
}

struct SeamsInit {
  SeamsInit() { seams = recordingSeams(); }
} seamsInit;

constexpr std::array<const char*, 5> GameFolders = {"Maps", "GFX", "GUI", "SFX", "Data"};

void startupFailed(const std::string& what) {
  platform::messageBox(what, GameName, platform::MbOkOnly | platform::MbCritical);
}

}  // namespace

StartupSeams& startupSeams() { return seams; }

void resetStartupSeams() { seams = recordingSeams(); }

bool CreateGameFolders() {
  for (const char* folder : GameFolders) {
    // Any entry of that name counts, a file as well as a folder.
    const auto found = platform::resolveInProgramFolder(folder);
    std::error_code ec;
    if (found && std::filesystem::exists(*found, ec)) continue;
    if (!platform::ensureFolder(folder)) {
      startupFailed(platform::cp("Nie można utworzyć folderu ") + folder);
      return false;
    }
  }
  return true;
}

int32_t VertexProcessingFor(const std::string& forceRender) {
  if (forceRender == "HARDWARE") return 64;
  if (forceRender == "MIXED") return 128;
  if (forceRender == "SOFTWARE") return 32;
  return 64;
}

bool InitGraphicsMode() {
  seams.SetMainWindowFrame(FullScreen);
  const int32_t flags = VertexProcessingFor(ReadIniValue(ConfigFile(), "DXCONFIG", "ForceRender"));
  if (!seams.InitDirect3D(flags)) {
    startupFailed(platform::cp("Nie można utworzyć urządzenia grafiki."));
    return false;
  }
  return true;
}

bool Main() {
  seams.PrepareSavedPassword();
  seams.ShowLoadingWindow();
  if (!CreateGameFolders()) return false;
  LastDir = -1;
  LoadConfig();
  seams.InitGameConnection();
  seams.HideLoadingWindow();
  if (!InitGraphicsMode()) return false;
  MenuRunning = true;
  seams.ShowMainWindow();

  core::createMapStore();
  for (int32_t n = 1; n <= MaxMapStore; ++n) {
    const std::string name = "maps\\map" + std::to_string(n) + ".dat";
    // A damaged file loads as an empty map; the server sends it again.
    if (FileExists(name)) LoadMap(n, "");
  }

  seams.InitMenuLayout();
  seams.InitBadWords();
  if (WsadOn) {
    MoveKeyUp = 87;
    MoveKeyDown = 83;
    MoveKeyLeft = 65;
    MoveKeyRight = 68;
  } else {
    MoveKeyUp = 38;
    MoveKeyDown = 40;
    MoveKeyLeft = 37;
    MoveKeyRight = 39;
  }
  MenuTitle = "      Logowanie";
  if (SoundOn) seams.InitDirectSound();
  seams.PlaySound("main.wav", true, false, false);
  seams.MenuLoop();
  return true;
}
