// The client in the game, connected to the test server, with a bag laid out
// in a grid, the skill bar where the game limits put it and the game's end
// noted.
#pragma once

#include "core/modTypes.h"
// The windows the pointer tests press on.
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "gui/craft_window.h"
#include "gui/gui_buttons.h"
#include "gui/premium_shop.h"
#include "gui/screen_position.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "gui/trade_window.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/menu_fixture.h"  // tests/mainwindow
#include "mainwindow/mouse_pointer.h"
#include "mainwindow/text_entry.h"
#include "platform/process_exit.h"
#include "support/gui_state.h"
#include "support/loopback.h"

namespace pointertest {

// Bag row i as a 32 x 32 cell, six to a row, from (600, 200); both pages share the cells.
inline float cellX(int row) { return 600.0f + static_cast<float>(row % 6) * 40; }
inline float cellY(int row) { return 200.0f + static_cast<float>((row % 24) / 6) * 40; }

class InGame : public menutest::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    MenuRunning = false;
    MaxPlayers = 4;
    MaxItems = 60;  // the slot getters compare the slot number with it
    MaxShops = 2;
    MaxMapItems = 2;
    core::createLimitTables();
    LocalPlayerIndex = 1;
    Player[1].Name = "Ja";
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
    LayoutSkillSlots(GuiX, GuiY);
    for (int n = 1; n <= MaxItems; ++n) Item[static_cast<size_t>(n)].Name = "Rzecz" + std::to_string(n);
    for (int i = 0; i < 48; ++i) {
      InvRowRec& r = gui::testing::bankWindow().InvRow[static_cast<size_t>(i)];
      r.Left = static_cast<int32_t>(cellX(i));
      r.Top = static_cast<int32_t>(cellY(i));
      r.Right = r.Left + 32;
      r.Bottom = r.Top + 32;
    }
    quits = 0;
    // A quit question's accept ends the game for real: the end is noted, its
    // "savechar" taken off the server and the client connected again, so that
    // the presses after a quit go on as before it.
    platform::setEndProcessHandler([this](int) {
      ++quits;
      if (server.port() == 0) return;
      testsupport::waitFor([this] {
        for (const auto& p : server.received())
          if (p.name == "savechar") return true;
        return false;
      });
      server.clearReceived();
      ASSERT_TRUE(testsupport::connectToTestServer(server));
    });
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return static_cast<int>(platform::MbOk);
    });
  }
  void TearDown() override {
    platform::setEndProcessHandler([](int) {});
    MenuTest::TearDown();
  }
  static void give(int slot, int item, int amount) {
    Player[1].Inv[static_cast<size_t>(slot)].Num = item;
    Player[1].Inv[static_cast<size_t>(slot)].Value = amount;
  }
  // The middle of bag row i.
  static float midX(int row) { return cellX(row) + 16; }
  static float midY(int row) { return cellY(row) + 16; }

  static void move(float x, float y, int16_t buttons = 0) { frmHalcyra::Form_MouseMove(buttons, 0, x, y); }
  static void down(float x, float y, int16_t button = 1) { frmHalcyra::Form_MouseDown(button, 0, x, y); }
  static void up(float x, float y, int16_t button = 1) { frmHalcyra::Form_MouseUp(button, 0, x, y); }

  int quits = 0;
  std::vector<std::string> boxes;
};

// In the game with the client connected to the test server.
class Connected : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
  }
};

}  // namespace pointertest
