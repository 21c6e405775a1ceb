// The client's state put back for the menu tests, optionally connected to
// the test server so that what the menus send can be read there.
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/modConfig.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "core/saved_login.h"
#include "core/ui_flags.h"
#include "dispatch/game_limits.h"
#include "dispatch/modHandleData.h"
#include "game/appearance.h"
#include "game/game_loop.h"
#include "game/menu_drawing.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "gui/chat_panel.h"
#include "gui/guild_window.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/scripted_window.h"
#include "mainwindow/client_state.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/mouse_down.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

namespace menutest {

using Strings = std::vector<std::string>;

using testsupport::waitFor;

inline void resetClient() {
  ResetClientState();
  platform::setMessageBoxHandler({});
}

// The design-screen point in the middle of element n.
inline std::pair<float, float> middleOf(int n) {
  const GuiElementRec& e = GuiElement[static_cast<size_t>(n)];
  return {(e.Left + e.Right) / 2.0f, (e.Top + e.Bottom) / 2.0f};
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetClient();
    MenuRunning = true;
  }
  void TearDown() override {
    testsupport::stopClient();
    resetClient();
  }

  // Connects to the test server, with the game limits received.
  void connect() {
    ASSERT_TRUE(server.listen());
    net::clientHooks().HandlePacket = &HandleData;
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    MaxInfoReceived = true;
  }

  // Packets the server has received since the last look, as "name|field|field".
  Strings sent() { return testsupport::takeReceived(server); }

  void press(int element, int16_t button = 1) {
    const auto [x, y] = middleOf(element);
    frmHalcyra::Form_MouseDown(button, 0, x, y);
  }

  testserver::TestServer server;
};

}  // namespace menutest
