// The game loop's passes driven by a fake clock: the client in the game,
// connected to the test server, each frame presented to a recorder.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "game/frame_driver.h"
#include "game/game_loop.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/d3d8.h"
#include "platform/process_exit.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace looptest {

class GameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    folder.write("config.ini", "[CONFIG]\nStaryKomputer=0\n");
    D3DPresent = platform::d3d::PresentParameters{};
    FullScreen = true;
    InitDirect3D(64);
    SetRenderStates();
    platform::d3d::setCooperativeLevelSource([this] { return level; });
    platform::d3d::setPresenter([this](const platform::d3d::PresentedFrame& f) {
      ++presented;
      centre = f.pixels[static_cast<size_t>(f.height / 2) * static_cast<size_t>(f.width) + f.width / 2];
    });
    frmHalcyra::window().setWindowFlag(Qt::FramelessWindowHint, true);
    core::mainWindowHooks().Apply = &frmHalcyra::applyShownState;  // the window follows its record
    platform::setEndProcessHandler([this](int code) { ended = code; });

    // In the game the limits have come, so the connection keeper asks for nothing.
    MaxInfoReceived = true;
    MaxPlayers = 3;
    core::createLimitTables();
    LocalPlayerIndex = 1;
    Player[1].Name = "Ja";
    Player[2].Name = "Ty";

    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));

    clock.set(100000);
    GameRunning = true;
    GameLoop();
    game::frameDriver().stop();  // the passes are run by hand here
  }
  void TearDown() override {
    game::frameDriver().stop();
    Socket().close();
    platform::d3d::setCooperativeLevelSource({});
    platform::d3d::setPresenter({});
    core::mainWindowHooks() = {};
    frmHalcyra::destroy();
    platform::setEndProcessHandler({});
    ClearTextureStates();
    FullScreen = false;
    D3DDevice.reset();
    ResetClientState();
  }
  // One pass, 31 ms after the previous one, as the frame timer runs them.
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.advance(31);
      GameFrame();
    }
  }
  testsupport::TempProgramFolder folder;
  testserver::TestServer server;
  platform::FakeClock clock;
  int32_t level = platform::d3d::D3D_OK;
  static bool sizable() { return !frmHalcyra::window().windowFlags().testFlag(Qt::FramelessWindowHint); }
  int presented = 0;
  uint32_t centre = 0;
  int ended = -1;
};

}  // namespace looptest
