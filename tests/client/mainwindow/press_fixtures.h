// The in-game fixtures that the windows' tests share: presses, drops and the
// request windows through the main window's events, the shop and the bank
// with their amount prompts, and the map's figures under a press.
#pragma once

#include <string>
#include <vector>

#include "core/modGameLogic.h"
#include "gui/gui_buttons.h"
#include "gui/input_box.h"
#include "gui/screen_position.h"
#include "gui/shop_window.h"
#include "gui/slot_bar.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "platform/text_prompt.h"
#include "support/gui_state.h"

namespace pointertest {

class Presses : public Connected {
 protected:
  // The box drawn once, so that its buttons are live, then a press on one.
  void pressBox(bool accept) {
    ResetGuiButtons();
    DrawInputBox();
    down(accept ? 560.0f : 350.0f, 410.0f);
    up(accept ? 560.0f : 350.0f, 410.0f);
  }
};

// The middle of skill-bar slot i.
inline float barX(int i) { return static_cast<float>(SkillBar[static_cast<size_t>(i)].X) + 16; }
inline float barY(int i) { return static_cast<float>(SkillBar[static_cast<size_t>(i)].Y) + 16; }

class Drops : public Connected {};

class RequestPresses : public Connected {
 protected:
  // A press at a place given from the GUI origin.
  static void at(float dx, float dy, int16_t button = 1) { down(GuiX + dx, GuiY + dy, button); }
};

class ShopAndBank : public Connected {
 protected:
  void SetUp() override {
    Connected::SetUp();
    platform::setTextPromptHandler([this](const platform::TextPromptRequest& r) {
      prompts.push_back(r.title + " / " + r.prompt);
      return answer;
    });
    Shop[2].TradeItem[13] = {.ItemNum = 7, .Price = 30, .Amount = 2};
    gui::testing::shopWindow().ShopWindow = 1;
    gui::testing::shopWindow().ShopNum = 2;
    gui::testing::shopWindow().SellShopNum = 2;
  }
  void TearDown() override {
    platform::setTextPromptHandler({});
    InGame::TearDown();
  }
  static void pressAt(int32_t dx, int32_t dy, int16_t button = 1) {
    down(static_cast<float>(GuiX + dx), static_cast<float>(GuiY + dy), button);
  }
  std::vector<std::string> prompts;
  std::string answer;
};

class Bank : public ShopAndBank {
 protected:
  void SetUp() override {
    ShopAndBank::SetUp();
    gui::testing::shopWindow().ShopWindow = 0;
    Item[20].Name = "Tarcza";
    Item[21].Name = platform::cp("Złoto");
    Item[21].Type = 15;
    give(1, 20, 1);
    give(2, 21, 250);
    Player[1].Bank[1] = {.Num = 21, .Value = 900};
    Player[1].Bank[2] = {.Num = 20, .Value = 1};
    RefreshInventoryLists();
  }
  // The middle of a row of the bag (left) or bank (right) column.
  static void pressRow(const auto& row) {
    down(static_cast<float>(row.Left + 50), static_cast<float>(row.Top + 4));
  }
  static void withdraw() { down(503 + 35, 561 + 10); }
  static void deposit() { down(420 + 35, 561 + 10); }
};

class MapClicks : public Connected {
 protected:
  void SetUp() override {
    Connected::SetUp();
    for (int i = 1; i <= 4; ++i) {
      SetPlayerMap(i, 1);
      SetPlayerName(i, i == 1 ? "Ja" : "Gracz" + std::to_string(i));
    }
    put(1, 5, 5);
    put(2, 8, 5);
    put(3, 12, 5);
    put(4, 12, 9);
    SetPlayerMap(4, 2);  // elsewhere
  }
  // Straight into the record: there is no map to check the setters against.
  static void put(int i, int x, int y) {
    Player[static_cast<size_t>(i)].X = static_cast<uint8_t>(x);
    Player[static_cast<size_t>(i)].Y = static_cast<uint8_t>(y);
  }
  static void npcAt(int slot, int x, int y) {
    MapNpc[static_cast<size_t>(slot)].Num = 1;
    MapNpc[static_cast<size_t>(slot)].X = static_cast<uint8_t>(x);
    MapNpc[static_cast<size_t>(slot)].Y = static_cast<uint8_t>(y);
  }
  // The middle of the figure on tile (x, y): 32 wide, standing 64 tall from the tile above.
  static float figX(int x) { return static_cast<float>(x * 32 + 16); }
  static float figY(int y) { return static_cast<float>(y * 32); }
  void pressAt(float x, float y, int16_t button = 1, int16_t shift = 0) {
    move(x, y);
    frmHalcyra::Form_MouseDown(button, shift, x, y);
  }
};

}  // namespace pointertest
