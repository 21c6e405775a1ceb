// The client made ready as the program's start-up leaves it, on a program
// folder of the test's, for the tests that play the sample world.
#pragma once

#include <filesystem>

#include "actions/action_timers.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "dispatch/modHandleData.h"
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
  net::clientHooks() = {&HandleData, {}, &MoveReady};
  platform::setInputFocus(true);
}

}  // namespace testsupport
