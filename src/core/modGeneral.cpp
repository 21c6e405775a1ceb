/*
 * Runs the client's start-up in a fixed order and then stays in the menu loop until that returns.
 * Main creates the folders, loads the settings, brings up the graphics, fills the map store, picks
 * the movement keys and starts the title music. Steps owned by higher layers are called through
 * the hooks table, which must be filled before Main runs. Only the folder and graphics steps can
 * end start-up early.
 */
#include "core/modGeneral.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "core/saved_login.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

namespace {

StartupHooks hooks;

// type_identity_t keeps the arguments out of deduction, so Args comes from the hook alone and the
// values convert to its parameter types.
template <typename... Args>
void run(const std::function<void(Args...)>& hook, std::type_identity_t<Args>... args) {
  if (hook) hook(args...);
}

constexpr std::array<const char*, 5> GameFolders = {"Maps", "GFX", "GUI", "SFX", "Data"};

void startupFailed(const std::string& what) {
  platform::messageBox(what, GameName, platform::MbOkOnly | platform::MbCritical);
}

}  // namespace

StartupHooks& startupHooks() { return hooks; }

void resetStartupHooks() { hooks = StartupHooks{}; }

bool CreateGameFolders() {
  for (const char* folder : GameFolders) {
    // Any entry of that name counts, a file as well as a folder.
    const auto found = platform::resolveInProgramFolder(folder);
    std::error_code ec;
    // The error_code form does not throw; a failed check counts as not found, and ensureFolder is
    // then tried.
    if (found && std::filesystem::exists(*found, ec)) continue;
    if (!platform::ensureFolder(folder)) {
      startupFailed(platform::cp("Nie można utworzyć folderu ") + folder);
      return false;
    }
  }
  return true;
}

// The match is exact and case-sensitive; an empty or unknown text gets the HARDWARE value.
int32_t VertexProcessingFor(const std::string& forceRender) {
  if (forceRender == "HARDWARE") return 64;
  if (forceRender == "MIXED") return 128;
  if (forceRender == "SOFTWARE") return 32;
  return 64;
}

bool InitGraphicsMode() {
  SetMainWindowFrame(FullScreen);
  const int32_t flags = VertexProcessingFor(ReadIniValue(ConfigFile(), "DXCONFIG", "ForceRender"));
  // An unfilled hook counts as success.
  if (hooks.InitDirect3D && !hooks.InitDirect3D(flags)) {
    startupFailed(platform::cp("Nie można utworzyć urządzenia grafiki."));
    return false;
  }
  return true;
}

bool Main() {
  PrepareSavedPassword();
  run(hooks.ShowLoadingWindow);
  if (!CreateGameFolders()) return false;
  LastDir = -1;
  LoadConfig();
  run(hooks.InitGameConnection);
  run(hooks.HideLoadingWindow);
  if (!InitGraphicsMode()) return false;
  MenuRunning = true;
  ActivateMainWindow();

  // The store must exist before the loop, since LoadMap fills its records.
  core::createMapStore();
  for (int32_t n = 1; n <= MaxMapStore; ++n) {
    const std::string name = "maps\\map" + std::to_string(n) + ".dat";
    // A damaged file loads as an empty map; the server sends it again.
    if (FileExists(name)) LoadMap(n, "");
  }

  run(hooks.InitMenuLayout);
  run(hooks.InitBadWords);
  if (WsadOn) {
    // W, S, A and D; the other branch holds the arrow keys.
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
  // The device has to be open before PlaySound, which would otherwise record the title music as
  // current without playing it.
  if (SoundOn) InitDirectSound();
  PlaySound("main.wav", true, false, false);
  run(hooks.MenuLoop);
  return true;
}
