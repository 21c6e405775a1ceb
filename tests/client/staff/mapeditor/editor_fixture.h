// The local player on map 3, a 10 x 8 map (MaxX 9, MaxY 7), with the map
// editor's state as at program start and message boxes answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/map_editor_state.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "mainwindow/client_state.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/map_editor.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/text.h"
#include "support/temp_folder.h"

namespace edtest {

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    setLimits();
    core::createMapStore();
    MaxPlayers = 1;
    Player.assign(2, PlayerRec{});
    LocalPlayerIndex = 1;
    Player[1].Map = 3;
    Player[1].Access = 4;
    Player[1].Name = "Wojmir";
    map().MaxX = 9;
    map().MaxY = 7;
    map().CreateGrid(10, 8);
    InMapEditor = true;
    EditorMode = 1;
    TilesPerRow = 16;
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return answer;
    });
  }
  void TearDown() override {
    platform::setMessageBoxHandler({});
    platform::setRandomSource({});
    ResetClientState();
  }
  // The game limits and the tables they size, before the player is placed.
  virtual void setLimits() {}
  static MapRec& map() { return Map[3]; }
  static TileRec& at(int x, int y) { return map().Tile(x, y); }
  // The random draws, each as the value that picks `index` (from 0) of `count`.
  static void draws(std::vector<std::pair<int, int>> picks) {
    auto left = std::make_shared<std::vector<std::pair<int, int>>>(std::move(picks));
    platform::setRandomSource([left] {
      if (left->empty()) return 0.0;
      const auto [index, count] = left->front();
      left->erase(left->begin());
      return (index + 0.5) / count;
    });
  }

  testsupport::TempProgramFolder folder;
  std::vector<std::string> boxes;
  int answer = platform::MbYes;
};

}  // namespace edtest
