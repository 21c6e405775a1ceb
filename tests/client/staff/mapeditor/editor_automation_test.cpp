// The editor's doorway into the autotiler and the cliff brush: what the
// adapters take from the editor's state and the local player's map.
#include "mapeditor/editor_automation.h"

#include <gtest/gtest.h>

#include "autotile/modAutotiles.h"
#include "core/map_editor_state.h"
#include "core/modDatabase.h"
#include "core/modTypes.h"
#include "mainwindow/client_state.h"
#include "mainwindow/mouse_pointer.h"
#include "platform/random.h"

namespace {

class EditorAutomation : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    core::createMapStore();
    MaxPlayers = 1;
    Player.assign(2, PlayerRec{});
    LocalPlayerIndex = 1;
    Player[1].Map = 4;
    Map[4].CreateGrid(5, 5);
    Map[4].MaxX = Map[4].MaxY = 4;
    InMapEditor = true;
    EditorMode = 1;
    TilesPerRow = 16;
    EditorSet = 11;
  }
  void TearDown() override {
    platform::setRandomSource({});
    ResetClientState();
  }
  TileRec& cell(int x, int y) { return Map[4].Tile(x, y); }
};

TEST_F(EditorAutomation, AutotiledPlacementPutsThePiecesIntoTheChosenLayerOfTheCellUnderThePixel) {
  core::mapEditor.LayerOption = EditorLayer::Mask;
  EditorTileX = 2;
  EditorTileY = 1;  // the block's base is 18
  PlaceEditorTile(1, 0, 31.9f, 64.0f);
  EXPECT_EQ(cell(0, 2).Mask, 18 + 85);  // the west side lies beyond the edge
  EXPECT_EQ(cell(0, 2).MaskSet, 11);
  PlaceEditorTile(1, 0, 32.0f, 64.0f);
  EXPECT_EQ(cell(1, 2).Mask, 18 + 85);
  EXPECT_EQ(cell(0, 2).Mask, 18 + 65);
  EXPECT_EQ(cell(1, 2).Ground, 0);
  EXPECT_EQ(EditMaxX, 4);
  EXPECT_EQ(EditMaxY, 4);
}

TEST_F(EditorAutomation, ADragWithAutotileTickedReachesThePlacementThroughTheMainWindow) {
  core::mapEditor.AutotileTicked = true;
  core::mapEditor.LayerOption = EditorLayer::Fringe;
  EditorTileX = 0;
  EditorTileY = 2;  // base 32
  frmHalcyra::Form_MouseMove(1, 0, 40.0f, 70.0f);
  EXPECT_EQ(cell(1, 2).Fringe, 32 + 86);
  EXPECT_EQ(cell(1, 2).FringeSet, 11);
  frmHalcyra::Form_MouseMove(2, 0, 80.0f, 70.0f);  // the right button places nothing
  EXPECT_EQ(cell(2, 2), TileRec{});
}

TEST_F(EditorAutomation, OutsideTheLayerModeOrWithTheEditorClosedNothingIsPlaced) {
  core::mapEditor.LayerOption = EditorLayer::Ground;
  for (uint8_t mode : {2, 3}) {
    EditorMode = mode;
    PlaceEditorTile(1, 0, 40.0f, 40.0f);
    EXPECT_EQ(cell(1, 1), TileRec{}) << int(mode);
  }
  EditorMode = 1;
  InMapEditor = false;
  Map[4].MaxX = 3;
  PlaceEditorTile(1, 0, 40.0f, 40.0f);
  EXPECT_EQ(cell(1, 1), TileRec{});
  EXPECT_EQ(EditMaxX, 3);  // the bounds follow the map all the same
  InMapEditor = true;
  PlaceEditorTile(1, 0, -1.0f, 40.0f);      // column -1
  PlaceEditorTile(1, 0, 1e30f, 40.0f);      // no cell at all
  PlaceEditorTile(1, 0, 40.0f, 5 * 32.0f);  // row 5 of a 5-row grid
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) EXPECT_EQ(cell(x, y), TileRec{});
}

TEST_F(EditorAutomation, TheButtonsRunTheirPassesWithTheSelectedSheetAndTheGamesRandomNumbers) {
  cell(0, 0).Ground = 207, cell(0, 0).GroundSet = 11;
  cell(4, 4).Mask = 113, cell(4, 4).MaskSet = 13;
  EditorSet = 13;
  // Every draw 0.1: RandomInt(1, 13) is 2 (tile 93), RandomInt(1, 3) is 1 (placed).
  platform::setRandomSource([] { return 0.1; });
  frmMapEditor::Command10_Click();
  EXPECT_EQ(cell(0, 0).Mask, 93);
  EXPECT_EQ(cell(0, 0).MaskSet, 13);
  frmMapEditor::Command7_Click();
  EXPECT_EQ(cell(4, 4).Type, 1);
  EXPECT_EQ(cell(0, 0).Type, 0);
}

TEST_F(EditorAutomation, TheCliffBrushReadsTheLayerTheSelectionTheHeightAndTheRightToLeftTick) {
  core::mapEditor.LayerOption = EditorLayer::Mask;
  EditorTileX = 8;
  EditorTileY = 2;  // selection 40, cliff base 24
  cell(2, 1).Mask = 24 + 32;
  int32_t x = 2, y = 2;
  PaintAutoCliff(x, y);
  EXPECT_EQ(cell(2, 2).Mask, 24 + 17);  // no rule holds from left to right
  EXPECT_EQ(cell(2, 2).MaskSet, 11);
  cell(2, 2) = TileRec{};
  core::mapEditor.ZPrawejTicked = true;
  PaintAutoCliff(x, y);
  EXPECT_EQ(cell(2, 2).Mask, 24 + 32);
  EXPECT_EQ(cell(2, 2).Ground, 0);
  int32_t outside = 5;
  PaintAutoCliff(outside, y);
  EXPECT_EQ(cell(4, 2), TileRec{});
}

TEST_F(EditorAutomation, WithoutAMapNothingHappens) {
  Player[1].Map = 99;  // beyond the store
  int32_t x = 1, y = 1;
  PaintAutoCliff(x, y);
  PlaceEditorTile(1, 0, 40.0f, 40.0f);
  frmMapEditor::Command7_Click();
  frmMapEditor::Command8_Click();
  frmMapEditor::Command9_Click();
  frmMapEditor::Command10_Click();
  frmMapEditor::Command11_Click();
  frmMapEditor::Command12_Click();
  EXPECT_EQ(EditMaxX, 0);
}

}  // namespace
