// The editor's tool on the game view: paint, stamp, erase and pick at the
// map's edges, the attribute chain, and the random brushes.
#include <set>

#include "core/main_window_state.h"
#include "editor_fixture.h"
#include "mapeditor/editor_automation.h"
#include "mapeditor/frmMapEditor.h"

namespace {

using edtest::EditorFixture;
using namespace mapeditor;

class CanvasTools : public EditorFixture {
 protected:
  // The position is given in map cells, not pixels; button 1 is the left press and 2 the right.
  static void click(int16_t button, int32_t x, int32_t y) { HandleMapEditorClick(button, 0, x, y); }
  static void selection(int cols, int rows) {
    // The selection is kept in pixels, 32 to a cell. Only its size is set here; the palette cell
    // it starts from is EditorTileX and EditorTileY.
    options.SelWidth = 32 * cols;
    options.SelHeight = 32 * rows;
  }
};

TEST_F(CanvasTools, AOneCellPaintWritesOnlyTheChosenLayerAndItsSheet) {
  const struct {
    EditorLayer layer;
    int32_t TileRec::*tile;
    uint8_t TileRec::*sheet;
  } rows[] = {{EditorLayer::Ground, &TileRec::Ground, &TileRec::GroundSet},
              {EditorLayer::Mask, &TileRec::Mask, &TileRec::MaskSet},
              {EditorLayer::Mask2, &TileRec::Mask2, &TileRec::Mask2Set},
              {EditorLayer::Fringe, &TileRec::Fringe, &TileRec::FringeSet},
              {EditorLayer::Fringe2, &TileRec::Fringe2, &TileRec::Fringe2Set}};
  for (const auto& r : rows) {
    map().Tile(4, 5) = TileRec{};
    core::mapEditor.LayerOption = r.layer;
    EditorTileX = 3, EditorTileY = 2, EditorSet = 12;
    click(1, 4, 5);
    TileRec expected{};
    // Tiles are numbered along rows of 16, so palette cell (3, 2) is 2 * 16 + 3 = 35.
    expected.*r.tile = 35;
    expected.*r.sheet = 12;
    // The whole record is compared with one that has just two fields set, so a write to any other
    // layer fails too.
    EXPECT_EQ(at(4, 5), expected) << static_cast<int>(r.layer);
  }
}

TEST_F(CanvasTools, ARightPressErasesOneCellOfTheModesFieldWhateverTheSelection) {
  selection(4, 4);
  core::mapEditor.LayerOption = EditorLayer::Mask;
  for (int x = 0; x <= 2; ++x) {
    // Every field gets a value other than 0, so one that is cleared by mistake shows.
    at(x, 0).Mask = 9, at(x, 0).MaskSet = 11, at(x, 0).Ground = 4, at(x, 0).Light = 6;
    at(x, 0).Type = 2, at(x, 0).Data1 = 1, at(x, 0).Data2 = 2, at(x, 0).Data3 = 3;
  }
  EditorMode = 1;
  click(2, 0, 0);
  EXPECT_EQ(at(0, 0).Mask, 0);
  EXPECT_EQ(at(0, 0).MaskSet, 0);
  EXPECT_EQ(at(0, 0).Ground, 4);
  // The 4 by 4 selection would reach this cell; its 9 shows that erasing takes the pressed cell
  // alone.
  EXPECT_EQ(at(1, 0).Mask, 9);
  EditorMode = 3;
  click(2, 1, 0);
  EXPECT_EQ(at(1, 0).Light, 0);
  EXPECT_EQ(at(1, 0).Type, 2);
  EditorMode = 2;
  click(2, 2, 0);
  EXPECT_EQ(at(2, 0).Type, 0);
  EXPECT_EQ(at(2, 0).Data1 + at(2, 0).Data2 + at(2, 0).Data3, 0);
  EXPECT_EQ(at(2, 0).Light, 6);
}

TEST_F(CanvasTools, ACellPastTheEdgeChangesNothingAndLeavesPickModeOn) {
  const TileRec before = at(9, 7);
  for (uint8_t mode : {1, 2, 3}) {
    EditorMode = mode;
    // The map spans 0 to 9 by 0 to 7, so these are the first cells beyond each of its four sides.
    for (auto [x, y] : {std::pair{10, 0}, {0, 8}, {-1, 0}, {0, -1}}) {
      click(1, x, y);
      click(2, x, y);
    }
  }
  EXPECT_EQ(at(9, 7), before);
  core::mapEditor.EyeDropper = true;
  click(1, 10, 3);
  // A successful pick switches this mode off, so a press outside has to leave it on for the user
  // to try again.
  EXPECT_TRUE(core::mapEditor.EyeDropper);
}

TEST_F(CanvasTools, AStampSkipsTheColumnsAndRowsPastTheEdge) {
  selection(3, 2);
  EditorTileX = 5, EditorTileY = 1, EditorSet = 13;
  // The stamp covers columns 8 to 10 and rows 6 to 7. Column 10 does not exist, so palette column
  // 7 is lost while 5 and 6 land on columns 8 and 9.
  click(1, 8, 6);
  EXPECT_EQ(at(8, 6).Ground, 1 * 16 + 5);
  EXPECT_EQ(at(9, 6).Ground, 1 * 16 + 6);
  EXPECT_EQ(at(8, 7).Ground, 2 * 16 + 5);
  EXPECT_EQ(at(9, 7).Ground, 2 * 16 + 6);
  EXPECT_EQ(at(9, 7).GroundSet, 13);
  // Nothing wraps onto the next row of the grid.
  EXPECT_EQ(at(0, 7).Ground, 0);
  // Lights stamp the same numbers; attributes stamp nothing.
  EditorMode = 3;
  click(1, 0, 0);
  // Cell (2, 1) is two right and one down from the press, so it takes palette cell (7, 2), number
  // 39.
  EXPECT_EQ(at(2, 1).Light, 2 * 16 + 7);
  EditorMode = 2;
  click(1, 4, 4);
  EXPECT_EQ(at(4, 4).Type, 0);
}

TEST_F(CanvasTools, BlockX4BlocksTheSquareButOnlyTheCellAtTheCorner) {
  EditorMode = 2;
  options.BlockX4 = true;
  at(4, 4).Data1 = 7, at(5, 5).Data2 = 8;
  click(1, 4, 4);
  for (auto [x, y] : {std::pair{4, 4}, {5, 4}, {5, 5}, {4, 5}}) EXPECT_EQ(at(x, y).Type, 1) << x << "," << y;
  // Blocking writes the type only; data already in the cell stays.
  EXPECT_EQ(at(4, 4).Data1, 7);
  EXPECT_EQ(at(5, 5).Data2, 8);
  // At the last column and row the other three cells of the square fall outside. The square is not
  // shifted inwards, so the cells to the left and above stay free.
  click(1, 9, 7);
  EXPECT_EQ(at(9, 7).Type, 1);
  EXPECT_EQ(at(8, 7).Type, 0);
  EXPECT_EQ(at(9, 6).Type, 0);
}

TEST_F(CanvasTools, ItemAndClassChangeNeedAccessThree) {
  EditorMode = 2;
  EditorItemNum = 5, EditorItemValue = 2;
  EditorClassChangeClass = 1, EditorClassChangeReq = -1;
  const struct {
    uint8_t hidden;
    int access;
    uint8_t written;
  } rows[] = {{AttrItem, 2, AttrBlocked},        {AttrItem, 3, AttrItem},
              {AttrClassChange, 2, AttrBlocked}, {AttrClassChange, 3, AttrClassChange}};
  for (const auto& r : rows) {
    Player[1].Access = static_cast<uint8_t>(r.access);
    options.VisibleAttribute = AttrBlocked;
    options.HiddenAttribute = r.hidden;
    // The cell is emptied for each row, or the type left by the row before could pass for this
    // one's result.
    at(1, 1) = TileRec{};
    click(1, 1, 1);
    // With access 2 the restricted option is passed over and the visible choice, blocked, is
    // written in its place.
    EXPECT_EQ(at(1, 1).Type, r.written) << int(r.hidden) << " access " << r.access;
  }
}

TEST_F(CanvasTools, WithAnOptionChosenInEachGroupTheOneLaterInTheChainWrites) {
  EditorMode = 2;
  // One option of each group can be chosen together, and neither group wins as such. Heal beats
  // blocked but loses to NPC avoid, so the hidden options sit between the visible ones in a single
  // order.
  const struct {
    uint8_t visible, hidden, written;
  } rows[] = {{AttrBlocked, AttrHeal, AttrHeal},     {AttrWarp, AttrKill, AttrKill},
              {AttrNpcAvoid, AttrHeal, AttrNpcAvoid}, {AttrShop, AttrKey, AttrShop},
              {AttrArena, AttrClassBlock, AttrArena}, {AttrArena, AttrSprite, AttrSprite},
              {AttrScripted, AttrChest, AttrScripted}, {AttrScripted, AttrHouse, AttrHouse},
              {AttrBank, AttrGuildBlock, AttrBank},  {AttrBank, AttrGrapple, AttrGrapple},
              {AttrBank, AttrWalkThrough, AttrWalkThrough}, {AttrBank, AttrClick, AttrClick}};
  for (const auto& r : rows) {
    options.VisibleAttribute = r.visible;
    options.HiddenAttribute = r.hidden;
    at(1, 1) = TileRec{};
    click(1, 1, 1);
    EXPECT_EQ(at(1, 1).Type, r.written) << int(r.visible) << " and " << int(r.hidden);
  }
  // The fill leaves out the house, walk-through and click tiles.
  options.VisibleAttribute = AttrBank;
  options.HiddenAttribute = AttrClick;
  for (uint8_t left : {AttrHouse, AttrWalkThrough, AttrClick}) {
    options.HiddenAttribute = left;
    map().Tile(0, 0) = TileRec{};
    // The second argument marks the fill. With a click the house, walk-through and click options
    // come after bank or scripted and win; in the fill they are passed over, so the visible bank
    // is written.
    writeChosenAttribute(map().Tile(0, 0), true);
    EXPECT_EQ(at(0, 0).Type, AttrBank) << int(left);
  }
}

TEST_F(CanvasTools, APickedHiddenOptionDecidesWhereItComesLaterInTheChain) {
  EditorMode = 2;
  at(2, 2).Type = AttrHeal;
  for (auto [visible, written] : {std::pair{AttrBlocked, AttrHeal}, {AttrBank, AttrBank}}) {
    options.VisibleAttribute = visible;
    options.HiddenAttribute = AttrNone;
    // Each pick ends the mode, so it is switched on again for every round.
    core::mapEditor.EyeDropper = true;
    // The right button does not erase while picking: the second round still finds the heal tile
    // here.
    click(2, 2, 2);  // any button picks
    EXPECT_FALSE(core::mapEditor.EyeDropper);
    EXPECT_EQ(core::mainWindow.MousePointer, PointerArrow);
    EXPECT_EQ(options.HiddenAttribute, AttrHeal);
    click(1, 3, 3);
    EXPECT_EQ(at(3, 3).Type, written);
  }
}

TEST_F(CanvasTools, APickCopiesTheCellBackIntoThePaletteOrTheArguments) {
  core::mapEditor.LayerOption = EditorLayer::Fringe;
  // 2 * 16 + 7 splits back into column 7 and row 2, and in pixels into 7 * 32 = 224 and 2 * 32 =
  // 64. The light, 49, gives column 1 and row 3.
  at(1, 1).Fringe = 2 * 16 + 7, at(1, 1).FringeSet = 14, at(1, 1).Light = 16 * 3 + 1;
  core::mapEditor.EyeDropper = true;
  click(1, 1, 1);
  EXPECT_EQ(EditorSet, 14);
  EXPECT_EQ(EditorTileX, 7);
  EXPECT_EQ(EditorTileY, 2);
  EXPECT_EQ(options.SelLeft, 224);
  EXPECT_EQ(options.SelTop, 64);
  EditorMode = 3;
  // A larger selection is set first to show that a pick brings it back to one cell.
  selection(2, 2);
  core::mapEditor.EyeDropper = true;
  click(1, 1, 1);
  EXPECT_EQ(EditorSet, 14) << "a light pick keeps the sheet";
  EXPECT_EQ(EditorTileX, 1);
  EXPECT_EQ(EditorTileY, 3);
  EXPECT_EQ(options.SelWidth, 32);

  EditorMode = 2;
  const struct {
    uint8_t type;
    int32_t d1, d2, d3;
  } cells[] = {{AttrGuildBlock, 0, 0, 0}, {AttrClassBlock, 258, 2, 3}, {12, 1, 1, 1}};
  for (const auto& c : cells) {
    at(0, 0) = TileRec{};
    at(0, 0).Type = c.type, at(0, 0).Data1 = c.d1, at(0, 0).Data2 = c.d2, at(0, 0).Data3 = c.d3;
    options.HiddenAttribute = AttrNone;
    core::mapEditor.EyeDropper = true;
    click(1, 0, 0);
    EXPECT_FALSE(core::mapEditor.EyeDropper);
  }
  EXPECT_EQ(EditorGuildName, "0");
  // 258 is 256 + 2, so 2 is left.
  EXPECT_EQ(EditorBlockClass1, 2) << "a value past a byte keeps its low byte";
  EXPECT_EQ(EditorBlockClass3, 3);
  // Code 12 is the last cell of the table and the option is reset before each pick, so this value
  // comes from that pick alone.
  EXPECT_EQ(options.HiddenAttribute, AttrNone) << "code 12 chooses nothing";
}

TEST_F(CanvasTools, AutoCliffTakesTheOneCellClickAndTheFlowerReplacesTheTile) {
  // The click draws exactly what the cliff brush draws on that cell, not a flower.
  core::mapEditor.AutoCliffTicked = true;
  options.Losuj = true;
  // The brush is run directly on a copy-backed map, then the map is put back and clicked, so both
  // runs start from the same tiles.
  const MapRec before = map();
  int32_t x = 3, y = 3;
  PaintAutoCliff(x, y);
  const MapRec brushed = map();
  // Without this check a brush that drew nothing would make the comparison below pass for no
  // reason.
  ASSERT_FALSE(brushed.Tile(3, 3) == before.Tile(3, 3));
  map() = before;
  click(1, 3, 3);
  for (int cy = 0; cy <= map().MaxY; ++cy)
    for (int cx = 0; cx <= map().MaxX; ++cx) EXPECT_EQ(at(cx, cy), brushed.Tile(cx, cy)) << cx << "," << cy;
  core::mapEditor.AutoCliffTicked = false;
  EditorSet = 12, EditorTileX = 1;
  // Each pair is a draw counted from 0 and the number of choices: 5 of 15 is the sixth group, then
  // 0 of 1 its only tile. The chosen palette tile is not used, but the sheet, 12, is.
  draws({{5, 15}, {0, 1}});  // group 6: tile 93
  click(1, 3, 3);
  EXPECT_EQ(at(3, 3).Ground, 93);
  EXPECT_EQ(at(3, 3).GroundSet, 12);
}

TEST_F(CanvasTools, TheRockBrushRunsOnEveryClickAndWritesItsLowerRowIntoMaskTwo) {
  options.LosujSkale = true;
  EditorMode = 2;  // even in attributes mode
  draws({{0, 13}});  // variant 1: origin (0, 9), two columns
  click(1, 3, 3);
  EXPECT_EQ(EditorSet, 22);
  EXPECT_EQ(options.SelWidth, 64);
  // The selection is one row high, so the stamp handles palette row 9 only. Row 10 is written
  // separately, one map row below the press.
  EXPECT_EQ(options.SelHeight, 32);
  EXPECT_EQ(at(3, 4).Mask2, 10 * 16 + 0);
  EXPECT_EQ(at(4, 4).Mask2, 10 * 16 + 1);
  EXPECT_EQ(at(4, 4).Mask2Set, 22);
  // In attributes mode a selection of several cells stamps nothing, so the lower row is all that
  // appears.
  EXPECT_EQ(at(3, 3).Type, 0);
  EXPECT_EQ(at(3, 3).Ground, 0);
  // On the bottom row nothing reaches Mask 2; the upper row is stamped in layers mode.
  EditorMode = 1;
  draws({{0, 13}});
  // The lower row would fall on map row 8, outside the map; the upper row is still drawn.
  click(1, 0, 7);
  EXPECT_EQ(at(0, 7).Ground, 9 * 16);
  EXPECT_EQ(at(1, 7).Ground, 9 * 16 + 1);
}

TEST_F(CanvasTools, BrushesAtTheEdgeLoseWhatLiesOutsideAndTheLastOneLeavesTheSelection) {
  options.LosujDrzewo = true;
  selection(2, 2);
  EditorSet = 12;
  // The crown fills palette rows 17 to 20 and the trunk is row 21, four rows below the press: 2 +
  // 4 = 6. Of its four cells, columns 8 and 9 fit and 10 and 11 are lost.
  draws({{0, 10}});  // tree 1: origin (0, 17), four trunk cells
  click(1, 8, 2);
  EXPECT_EQ(at(8, 6).Mask2, 21 * 16 + 0);
  EXPECT_EQ(at(9, 6).Mask2, 21 * 16 + 1);
  EXPECT_EQ(at(9, 6).Mask2Set, 12);
  EXPECT_EQ(at(8, 2).Ground, 17 * 16);
  EXPECT_EQ(at(9, 5).Ground, 20 * 16 + 1);

  // Tree, then bush, then rock: the rock's selection stays and its row wins.
  options.LosujKrzak = options.LosujSkale = true;
  // The draws are used up in the order the brushes run, so a change in that order would give each
  // brush another's number.
  draws({{9, 10}, {1, 2}, {7, 13}});  // tree 10, bush 2, rock 8
  click(1, 0, 0);
  EXPECT_EQ(at(0, 4).Mask2, 26 * 16 + 13);
  // Sheet 12 here and 22 at the end show that the tree wrote its trunk before the rock changed the
  // chosen sheet.
  EXPECT_EQ(at(0, 4).Mask2Set, 12);
  EXPECT_EQ(at(0, 1).Mask2, 8 * 16 + 0) << "the rock's lower row over the bush's";
  EXPECT_EQ(at(1, 1).Mask2, 18 * 16 + 15) << "the bush's second cell stays";
  // Rock 8 is one cell wide, which is why it covers the bush at (0, 1) but not at (1, 1), and why
  // the selection ends at 32.
  EXPECT_EQ(options.SelWidth, 32);
  EXPECT_EQ(EditorSet, 22);
  EXPECT_EQ(at(0, 0).Ground, 7 * 16 + 0);
}

TEST(RandomFlower, EveryTileOfTheTableComesAndNoOther) {
  // This test has no fixture, so it drops any scripted draws itself and uses the default source.
  platform::setRandomSource({});
  const std::set<int32_t> expected = {12,  13,  14,  15,  27,  28,  29,  30,  31,  43,  44,  45,  46,
                                      47,  60,  61,  62,  63,  76,  77,  78,  79,  93,  96,  97,  105,
                                      106, 107, 125, 126, 127, 141, 159, 174, 175, 203, 204, 205};
  std::set<int32_t> seen;
  // 20000 draws over 38 tiles are more than 500 for each on average, so a missing tile points to
  // the table and not to chance. Comparing whole sets catches an extra tile as well.
  for (int i = 0; i < 20000; ++i) seen.insert(GetRandomTile());
  EXPECT_EQ(seen, expected);
}

}  // namespace
