// The editor's lifecycle and the commands of its window: opening by access
// level, undo, map size, fill and clear, own map files, leaving.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "actions/key_actions.h"
#include "core/main_window_state.h"
#include "core/ui_flags.h"
#include "editor_fixture.h"
#include "mainwindow/mouse_down.h"
#include "mapeditor/frmMapEditor.h"

namespace {

using edtest::EditorFixture;
using namespace mapeditor;

// Tests of the editor from opening to leaving, each starting with the editor closed and opening it
// through MapEditorInit. Opening sets the sheet, the autotile tick, the saved position and the
// undo copy, so a test that wants other values sets them after that call.
class EditorWindow : public EditorFixture {
 protected:
  // The base fixture leaves the editor open in mode 1, which is undone here so that opening is
  // what sets both. Position (4, 5) and ground 7 are markers, found again in the saved position
  // and in MapBackup[1].
  void SetUp() override {
    EditorFixture::SetUp();
    InMapEditor = false;
    EditorMode = 0;
    Player[1].X = 4;
    Player[1].Y = 5;
    at(1, 1).Ground = 7;
  }
  // isHidden tells whether the button itself was hidden, whatever the state of its window;
  // isVisible would also be false under a window not shown. A button that is not found counts as
  // not shown.
  static bool buttonShown(const char* name) {
    auto* b = frmMapEditor::form().findChild<QPushButton*>(name);
    return b && !b->isHidden();
  }
};

TEST_F(EditorWindow, OpeningShowsTheSendAndPropertiesButtonsFromAccessTwo) {
  // The editor is opened again at each level without being closed, so opening must set the buttons
  // both ways. The checks after the loop see the last opening, at access 4.
  for (auto [access, shown] : {std::pair{1, false}, {2, true}, {4, true}}) {
    Player[1].Access = static_cast<uint8_t>(access);
    MapEditorInit();
    EXPECT_EQ(buttonShown("cmdSave"), shown) << access;
    EXPECT_EQ(buttonShown("cmdProp"), shown) << access;
  }
  EXPECT_TRUE(InMapEditor);
  EXPECT_TRUE(frmMapEditor::form().isVisible());
  EXPECT_EQ(options.Text1, "9");
  EXPECT_EQ(options.Text2, "7");
  EXPECT_EQ(EditorMode, 1);
  EXPECT_EQ(EditorSet, 11);
  EXPECT_TRUE(core::mapEditor.AutotileTicked);
  EXPECT_EQ(options.ScrollMax, 100);
  EXPECT_EQ(options.FrameWidth, 512);
  EXPECT_EQ(EditorSavedX, 4);
  EXPECT_EQ(EditorSavedY, 5);
  EXPECT_EQ(MapBackup[1].Tile(1, 1).Ground, 7);
  EXPECT_EQ(MapBackup[1].MaxX, 9);
}

TEST_F(EditorWindow, UndoBringsBackTheGridBeforeTheLatestPressWithItsBounds) {
  MapEditorInit();
  at(1, 1).Ground = 8;
  undo();
  EXPECT_EQ(at(1, 1).Ground, 7) << "right after opening: the grid at opening";
  // Opening ticked the autotiler; it is switched off so that the press below is handled without
  // it.
  core::mapEditor.AutotileTicked = false;
  at(1, 1).Ground = 9;
  frmHalcyra::Form_MouseDown(1, 0, 900, 700);  // the press copies first
  at(1, 1).Ground = 10;
  undo();
  EXPECT_EQ(at(1, 1).Ground, 9);
  // Undo puts the copy back but does not step further: the copy made at the press holds 9, so 10
  // turns into 9 and a second undo gives 9 again.
  undo();
  EXPECT_EQ(at(1, 1).Ground, 9) << "one level only";
  // A size change after the copy: the copy's bounds come back with its grid.
  options.Text1 = "40";
  options.Text2 = "30";
  // Applying the size empties the tiles and makes a larger grid, so undo has to bring back bounds,
  // grid size and tiles together. Bounds of 40 by 30 over a grid of 10 columns would reach beyond
  // it.
  ASSERT_TRUE(applyMapSize());
  undo();
  EXPECT_EQ(map().MaxX, 9);
  EXPECT_EQ(map().MaxY, 7);
  EXPECT_EQ(map().GridCols(), 10);
  EXPECT_EQ(at(1, 1).Ground, 9);
}

// A column that is too low becomes 25 and a row that is too low becomes 19, each on its own: 30 by
// 24 gives 30 by 19. A corrected number is written back to its box, while an accepted one stays as
// typed, as " 250" with its space shows. The value -4294967000 must count as low; wrapped to 32
// bits it would be 296.
TEST_F(EditorWindow, MapSizeTakesWholeNumbersUpToTheGridWithItsLowCorrections) {
  MapEditorInit();
  const struct {
    const char *x, *y;
    int maxX, maxY;
    const char *shownX, *shownY;
  } rows[] = {{"20", "20", 25, 19, "25", "19"},
              {"30", "24", 30, 19, "30", "19"},
              {"40", "30", 40, 30, "40", "30"},
              {" 250", "-3", 250, 19, " 250", "19"},
              {"-4294967000", "24", 25, 19, "25", "19"}};
  for (const auto& r : rows) {
    // Set again for every row, so that the zero expected below proves that this call emptied the
    // tiles.
    at(3, 3).Ground = 5;
    options.Text1 = r.x;
    options.Text2 = r.y;
    ASSERT_TRUE(applyMapSize()) << r.x;
    EXPECT_EQ(map().MaxX, r.maxX) << r.x;
    EXPECT_EQ(map().MaxY, r.maxY) << r.x;
    EXPECT_EQ(options.Text1, r.shownX);
    EXPECT_EQ(options.Text2, r.shownY);
    // The grid gets 251 columns and rows, indexes 0 to 250, whatever size was asked for; only MaxX
    // and MaxY follow the boxes.
    EXPECT_EQ(map().GridCols(), 251);
    EXPECT_EQ(map().GridRows(), 251);
    EXPECT_EQ(at(3, 3).Ground, 0);
    EXPECT_EQ(DoorOpen.Cols(), r.maxX + 1) << "sized from the corrected size";
    EXPECT_EQ(DoorOpen.Rows(), r.maxY + 1);
  }
  // One bad box refuses both: in the last pair 30 is a good column, yet MaxX stays 25 from the
  // last accepted row. 251 is one above the highest index, and 12.5 is refused, not rounded.
  for (auto [x, y] : {std::pair{"abc", "20"}, {"12.5", "20"}, {"251", "20"}, {"30", ""}}) {
    at(3, 3).Ground = 5;
    boxes.clear();
    options.Text1 = x;
    options.Text2 = y;
    EXPECT_FALSE(applyMapSize()) << x;
    EXPECT_EQ(boxes.size(), 1u) << x;
    EXPECT_EQ(map().MaxX, 25) << x;
    EXPECT_EQ(at(3, 3).Ground, 5) << x;
  }
}

// 255 is more than applyMapSize accepts, so opening must show the record's own bounds without
// passing them through that check.
TEST_F(EditorWindow, AMapFromTheServerUpToTwoHundredFiftyFiveIsShownAsItIs) {
  map().MaxX = 255;
  map().CreateGrid(256, 8);
  MapEditorInit();
  EXPECT_EQ(options.Text1, "255");
  EXPECT_EQ(map().MaxX, 255);
}

TEST_F(EditorWindow, FillAsksFirstAndWritesTheChosenLayerOrAttributeEverywhere) {
  MapEditorInit();
  // Set after opening, which chooses sheet 11 itself. With 16 tiles to a row the selection is tile
  // 1 * 16 + 2 = 18.
  EditorTileX = 2, EditorTileY = 1, EditorSet = 13;
  answer = platform::MbNo;
  fillMap();
  EXPECT_EQ(at(0, 0).Ground, 0);
  answer = platform::MbYes;
  fillMap();
  EXPECT_EQ(at(0, 0).Ground, 18);
  EXPECT_EQ(at(9, 7).GroundSet, 13);
  // "Blokuj" leaves the data; "Item" needs access 3 here too.
  EditorMode = 2;
  at(2, 2).Type = 2, at(2, 2).Data1 = 4;
  options.HiddenAttribute = AttrItem;
  EditorItemNum = 6;
  Player[1].Access = 2;
  fillMap();
  // Access 2 is too low for the item, so the fill writes type 1 and the 4 in Data1 remains. With
  // access 3 the same choice writes type 3 and takes Data1 from EditorItemNum.
  EXPECT_EQ(at(2, 2).Type, 1);
  EXPECT_EQ(at(2, 2).Data1, 4);
  Player[1].Access = 3;
  fillMap();
  EXPECT_EQ(at(2, 2).Type, 3);
  EXPECT_EQ(at(2, 2).Data1, 6);
  // Clear attributes keeps the data values; clear layer only the chosen layer.
  clearAttributes();
  EXPECT_EQ(at(2, 2).Type, 0);
  EXPECT_EQ(at(2, 2).Data1, 6);
  at(4, 4).Mask = 3, at(4, 4).MaskSet = 12;
  core::mapEditor.LayerOption = EditorLayer::Mask;
  boxes.clear();
  clearLayer();
  EXPECT_EQ(boxes, std::vector<std::string>{"Are you sure you wish to clear the mask layer?"});
  EXPECT_EQ(at(4, 4).Mask, 0);
  EXPECT_EQ(at(4, 4).MaskSet, 0);
  EXPECT_EQ(at(4, 4).Ground, 18);
}

// The slashes, dots and space drop out of the name, leaving Wójmir7, and the file number follows
// directly: the 71 in the file name is the name's 7 and number 1.
TEST_F(EditorWindow, OwnMapsAreSavedUnderTheNameKeptToLettersAndDigitsInAFolderMadeForThem) {
  Player[1].Name = platform::cp("Wój/../mir 7");
  MapEditorInit();
  saveOwnMap();
  const std::string first = platform::cp("/maps/mymaps/map_Wójmir71.dat");
  ASSERT_EQ(boxes.back(), platform::cp("Mapa została zapisana w folderze: ") + first);
  EXPECT_TRUE(std::filesystem::exists(folder.file("maps/mymaps/map_Wójmir71.dat")));
  EXPECT_EQ(options.List1, std::vector<std::string>{platform::cp("map_Wójmir71.dat")});
  // All 500 taken: number 500 is written again.
  for (int n = 2; n <= 500; ++n) folder.write("maps/mymaps/map_Wójmir7" + std::to_string(n) + ".dat", "");
  saveOwnMap();
  EXPECT_EQ(boxes.back(), platform::cp("Mapa została zapisana w folderze: /maps/mymaps/map_Wójmir7500.dat"));
  // The file was created empty above, so a size above zero proves that it was written over.
  EXPECT_GT(std::filesystem::file_size(folder.file("maps/mymaps/map_Wójmir7500.dat")), 0u);
}

TEST_F(EditorWindow, LoadingAnOwnMapReplacesTheRecordButADamagedFileChangesNothing) {
  MapEditorInit();
  at(1, 1).Ground = 42;
  map().Name = core::fixedText("Wzgórze", 40);
  saveOwnMap();
  std::filesystem::create_directories(folder.file("maps/mymaps/folder.dat"));
  folder.write("maps/mymaps/broken.dat", "short");
  ListMyMaps();
  // The list is in name order, which the selections below rely on: 0 is the damaged file and 1 the
  // saved map.
  EXPECT_EQ(options.List1, (std::vector<std::string>{"broken.dat", "map_Wojmir1.dat"})) << "folders are not listed";
  at(1, 1).Ground = 1;
  options.List1Selected = 1;
  loadOwnMap();
  EXPECT_EQ(at(1, 1).Ground, 42);
  EXPECT_EQ(MapBackup[1].Tile(1, 1).Ground, 7) << "the undo copy stays";
  options.List1Selected = 0;
  boxes.clear();
  loadOwnMap();
  // The 42 comes from the load just before. A file that cannot be read raises one box and leaves
  // tiles and bounds alone; with no selection nothing is loaded.
  EXPECT_EQ(at(1, 1).Ground, 42);
  EXPECT_EQ(map().MaxX, 9);
  EXPECT_EQ(boxes.size(), 1u);
  options.List1Selected = -1;
  loadOwnMap();
  EXPECT_EQ(at(1, 1).Ground, 42);
}

TEST_F(EditorWindow, LeavingReadsTheMapFileAgainAndTestsThePositionAgainstTheEditedMap) {
  at(1, 1).Ground = 7;
  std::filesystem::create_directories(folder.file("maps"));
  // Writes the map with ground 7 and MaxX 9 to its file, which leaving reads back over the edits.
  ASSERT_TRUE(SaveMap(3, ""));
  MapEditorInit();
  answer = platform::MbNo;
  leaveAsked();
  EXPECT_TRUE(InMapEditor);
  at(1, 1).Ground = 99;
  Player[1].X = 0, Player[1].Y = 0;
  map().MaxX = 3;  // made smaller than the saved position
  ShowGrid = ScreenshotMode = DayNightPreview = 1;
  EditorMode = 2;
  answer = platform::MbYes;
  leaveAsked();
  EXPECT_FALSE(InMapEditor);
  // Each axis is tested by itself: the saved x 4 is above the edited MaxX 3, so x stays 0, while y
  // 5 fits within 7 and returns. Tested after the file is read, x 4 would fit within 9 and return
  // too.
  EXPECT_EQ(GetPlayerX(1), 0) << "x 4 lies outside the edited map";
  EXPECT_EQ(GetPlayerY(1), 5);
  EXPECT_EQ(at(1, 1).Ground, 7);
  EXPECT_EQ(map().MaxX, 9);
  EXPECT_EQ(ShowGrid + ScreenshotMode + DayNightPreview, 0);
  EXPECT_EQ(EditorMode, 1);
  EXPECT_FALSE(frmMapEditor::form().isVisible());
}

TEST_F(EditorWindow, TheEyeDropperTurnsBothPointersTogether) {
  MapEditorInit();
  eyeDropper();
  EXPECT_TRUE(core::mapEditor.EyeDropper);
  EXPECT_EQ(core::mainWindow.MousePointer, PointerCross);
  eyeDropper();
  EXPECT_FALSE(core::mapEditor.EyeDropper);
  // Now the two pointers disagree. The next call goes by the main window's pointer and switches
  // both off; going by the EyeDropper flag it would switch both on.
  SetMainWindowPointerCross();  // only the main window shows it
  eyeDropper();
  EXPECT_FALSE(core::mapEditor.EyeDropper);
  EXPECT_EQ(core::mainWindow.MousePointer, PointerArrow);
}

TEST_F(EditorWindow, TheFlowerBoxUnticksTheTreeAndBushAndTheForestSheet) {
  MapEditorInit();
  frmMapEditor::Option1_Click(12);
  options.LosujDrzewo = options.LosujKrzak = true;
  setLosuj(true);
  EXPECT_FALSE(options.LosujDrzewo || options.LosujKrzak);
  // No sheet is marked as chosen any more, yet sheet 12 remains the one in use.
  EXPECT_EQ(options.ChosenSheet, -1);
  EXPECT_EQ(EditorSet, 12);
  options.LosujKrzak = true;
  setLosuj(false);
  EXPECT_FALSE(options.LosujKrzak);
  setAutoCliff(true);
  EXPECT_TRUE(options.UzupelnijSkale);
  setAutoCliff(false);
  EXPECT_FALSE(options.UzupelnijSkale);
}

TEST_F(EditorWindow, EveryCheckBoxClickedWritesWhatItsReaderReads) {
  MapEditorInit();
  const struct {
    const char* name;
    const bool* read;
  } boxes[] = {{"chkAutotile", &core::mapEditor.AutotileTicked},
               {"AutoSkala", &core::mapEditor.AutoCliffTicked},
               {"ZPrawej", &core::mapEditor.ZPrawejTicked},
               {"UzupelnijSkaleOp", &options.UzupelnijSkale},
               {"Losuj", &options.Losuj},
               {"LosujDrzewoop", &options.LosujDrzewo},
               {"LosujKrzakop", &options.LosujKrzak},
               {"blockx4", &options.BlockX4},
               {"LosujSkaleop", &options.LosujSkale},
               {"chkAlwaysTop", &options.AlwaysOnTop}};
  for (const auto& b : boxes) {
    auto* box = frmMapEditor::form().findChild<QCheckBox*>(b.name);
    ASSERT_NE(box, nullptr) << b.name;
    // The starting value differs from box to box, since opening ticks the autotiler, so each flag
    // is compared with what it held just before the click.
    const bool before = *b.read;
    EXPECT_EQ(box->isChecked(), before) << b.name;
    box->click();
    EXPECT_EQ(*b.read, !before) << b.name;
    box->click();
    EXPECT_EQ(*b.read, before) << b.name;
  }
}

TEST_F(EditorWindow, TheRightToLeftBoxTickedAddsTheCliffShapesOfThatDirection) {
  MapEditorInit();
  auto click = [](const char* name) { frmMapEditor::form().findChild<QAbstractButton*>(name)->click(); };
  click("chkAutotile");  // ticked by the opening
  click("AutoSkala");
  click("optMask");
  EditorTileX = 8, EditorTileY = 2;  // cliff base 24
  // The brush works on the cell in CurX and CurY. The pixel (100, 100) passed below would lie in
  // cell (3, 3) at 32 pixels a cell.
  CurX = 2, CurY = 2;
  at(2, 1).Mask = 24 + 32;  // N = 32: only a right-to-left rule holds
  frmHalcyra::Form_MouseDown(1, 0, 100, 100);
  EXPECT_EQ(at(2, 2).Mask, 24 + 17);
  // Emptied before each press, so that the expected tile can only come from that press.
  at(2, 2) = TileRec{};
  click("ZPrawej");
  frmHalcyra::Form_MouseDown(1, 0, 100, 100);
  EXPECT_EQ(at(2, 2).Mask, 24 + 32);
  at(2, 2) = TileRec{};
  click("ZPrawej");
  frmHalcyra::Form_MouseDown(1, 0, 100, 100);
  EXPECT_EQ(at(2, 2).Mask, 24 + 17) << "unticked again";
}

TEST_F(EditorWindow, AGameViewPressPaintsTheCellUnderThePointerUnlessShiftIsHeld) {
  MapEditorInit();
  core::mapEditor.AutotileTicked = false;
  EditorTileX = 1, EditorTileY = 0, EditorSet = 12;
  CurX = 2, CurY = 3;
  // The selection is tile 0 * 16 + 1 = 1, written to the cell in CurX and CurY.
  frmHalcyra::Form_MouseDown(1, 0, 100, 100);
  EXPECT_EQ(at(2, 3).Ground, 1);
  CurX = 4;
  ShiftDown = true;
  frmHalcyra::Form_MouseDown(1, 0, 100, 100);
  EXPECT_EQ(at(4, 3).Ground, 0);
  ShiftDown = false;
  core::mapEditor.AutotileTicked = true;  // the autotiler's own, not this tool
  frmHalcyra::Form_MouseDown(2, 0, 100, 100);
  EXPECT_EQ(at(2, 3).Ground, 1) << "no right-button erase while autotiling";
}

}  // namespace

namespace {

TEST_F(EditorWindow, CheckformapsUnloadTakesTheControlsBackToTheirDesignButKeepsTheArguments) {
  MapEditorInit();
  setLosuj(true);
  frmMapEditor::form().findChild<QCheckBox*>("ZPrawej")->click();
  options.HiddenAttribute = AttrHeal;
  core::mapEditor.LayerOption = EditorLayer::Fringe;
  EditorWarpMap = 4;
  frmMapEditor::Unload();
  EXPECT_FALSE(frmMapEditor::loaded());
  EXPECT_FALSE(options.Losuj);
  EXPECT_FALSE(core::mapEditor.ZPrawejTicked);
  EXPECT_EQ(options.HiddenAttribute, AttrNone);
  EXPECT_EQ(options.VisibleAttribute, AttrBlocked);
  EXPECT_EQ(core::mapEditor.LayerOption, EditorLayer::Ground);
  // The warp map and the saved position are not control states, so they outlast the window.
  EXPECT_EQ(EditorWarpMap, 4);
  EXPECT_EQ(EditorSavedX, 4);
}

}  // namespace
