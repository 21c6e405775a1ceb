// The client made ready as the program's start-up leaves it, on a program
// folder of the test's, for the tests that play the sample world.
#pragma once

#include <array>
#include <filesystem>
#include <functional>

#include "client_wiring.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "game/menu_layout.h"
#include "game/modDeviceUpkeep.h"
#include "net/modClientTCP.h"
#include "platform/keyboard_state.h"
#include "render/modDirect3D.h"
#include "support/temp_folder.h"

namespace testsupport {

inline void startClientAsTheProgramDoes(const TempProgramFolder& folder) {
  core::createMapStore();
  folder.write("config.ini", "[CONFIG]\r\nZasieg=13\r\n");
  std::filesystem::create_directories(folder.path() / "maps");
  FullScreen = false;
  ViewRange = 13;
  InitDirect3D(64);
  SetRenderStates();
  wiring::fillClientHooks();
  platform::setInputFocus(true);
}

// Logs in and creates "Wojmir" of the class (0 the knight) in the first slot,
// then enters the game with it; false where a step got no answer in time.
inline bool logInCreateAndEnter(const std::function<bool(const std::function<bool()>&)>& waitFor,
                                int32_t classIndex = 0) {
  SendLogin("gracz", "haslo");
  if (!waitFor([] { return LocalPlayerIndex == 1; })) return false;
  std::array<int32_t, 25> look{};
  look[0] = 1;  // gender
  look[1] = classIndex;
  look[2] = 1;  // the slot
  if (!SendAddChar("Wojmir", look)) return false;
  if (!waitFor([] { return CharacterList[1].Name == "Wojmir"; })) return false;
  SendUseChar(1);
  return waitFor([] { return GameRunning && !AwaitingMap; });
}

}  // namespace testsupport
