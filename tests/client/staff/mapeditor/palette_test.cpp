// The tile-sheet palette: picks, the Shift square, the Kordy text, the sheet
// pictures and the scroll bands.
#include <QImage>
#include <filesystem>

#include "editor_fixture.h"
#include "mapeditor/frmMapEditor.h"

namespace {

using edtest::EditorFixture;
using namespace mapeditor;

// Presses, scrolls and chooses sheets through the form's static handlers and reads the result from
// shared globals such as options, EditorTileX, EditorSet and EditorMode. A press is turned from
// pixels into tiles of 32 pixels, choosing a sheet loads a picture from the program folder, and
// scrolling moves that picture or swaps in another strip. Tests that expect a picture have to
// write their PNG files before they choose the sheet, because the choice is what reads them.
class Palette : public EditorFixture {
 protected:
  static void press(float x, float y, int16_t button = 1) { frmMapEditor::picBackSelect_Mouse(button, x, y); }
  // A picture of one colour under the program folder.
  void picture(const std::string& name, int w, int h, QRgb colour) {
    const auto file = folder.file(name);
    // QImage::save creates no folders, so the parent path has to exist first.
    std::filesystem::create_directories(file.parent_path());
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
  }
};

TEST_F(Palette, APressPicksTheTileUnderItAndNamesIt) {
  // Pixel 70 lies in column 70 / 32 = 2 and pixel 40 in row 40 / 32 = 1, so the selection begins
  // at 2 * 32 = 64 and 1 * 32 = 32.
  press(70, 40);
  EXPECT_EQ(EditorTileX, 2);
  EXPECT_EQ(EditorTileY, 1);
  EXPECT_EQ(options.SelLeft, 64);
  EXPECT_EQ(options.SelTop, 32);
  EXPECT_EQ(options.SelWidth, 32);
  // The last number counts tiles along rows of 16: 1 * 16 + 2 = 18.
  EXPECT_EQ(options.Kordy, "X: 2 Y: 1 Kratka: 18");
}

TEST_F(Palette, WithShiftTheSquareGrowsAndShrinksFromItsCorner) {
  press(70, 40);
  PaletteShiftDown = true;
  // Column 5 and row 3 against a corner at 2 and 1. Both ends count, so the width is (5 - 2 + 1) *
  // 32 = 128 and the height (3 - 1 + 1) * 32 = 96.
  press(5 * 32 + 3, 3 * 32 + 3);
  EXPECT_EQ(options.SelWidth, 128);
  EXPECT_EQ(options.SelHeight, 96);
  EXPECT_EQ(EditorTileX, 2);
  EXPECT_EQ(EditorTileY, 1);
  EXPECT_EQ(options.Kordy, "X: 2 Y: 1 Kratka: 18") << "Shift leaves the label";
  // Left of and above the square: nothing.
  press(10, 10);
  EXPECT_EQ(options.SelWidth, 128);
  EXPECT_EQ(options.SelHeight, 96);
  // Back in its first column and row: one tile.
  press(2 * 32 + 1, 1 * 32 + 1);
  EXPECT_EQ(options.SelWidth, 32);
  EXPECT_EQ(options.SelHeight, 32);
  // A one-tile square does not shrink, and a right press changes nothing.
  press(2 * 32 + 1, 1 * 32 + 1);
  EXPECT_EQ(options.SelWidth, 32);
  press(9 * 32, 9 * 32, 2);
  EXPECT_EQ(options.SelWidth, 32);
}

TEST_F(Palette, InAttributesModeEveryPressOrMoveLeavesOneTile) {
  press(70, 40);
  PaletteShiftDown = true;
  EditorMode = 2;
  press(300, 300);
  EXPECT_EQ(options.SelWidth, 32);
  // Set by hand to three tiles, so that the return to one tile can only come from the move below.
  options.SelWidth = options.SelHeight = 96;
  press(300, 300, 0);  // a move with no button
  EXPECT_EQ(options.SelWidth, 32);
  EXPECT_EQ(options.SelHeight, 32);
}

TEST_F(Palette, TheSheetChoiceLoadsItsFirstPictureThroughTheDecryptedFolder) {
  picture("GFXDecrypt/tiles/3a.png", 512, 2048, 0xFF112233);
  picture("GFX/tiles/3a.png", 512, 2048, 0xFF445566);
  picture("GFXDecrypt/tiles/13.png", 512, 700, 0xFF778899);
  frmMapEditor::Option1_Click(3);
  ASSERT_TRUE(options.Picture.has_value());
  // Both folders hold a 3a.png, and the colour tells which one was read.
  EXPECT_EQ(options.Picture->pixel(5, 5), 0xFF112233u);
  EXPECT_EQ(options.Picture->pixel(0, 0), 0xFF000000u) << "drawn at (1, 1)";
  EXPECT_EQ(options.ScrollMax, 1500);
  EXPECT_EQ(options.PictureHeight, 25000);
  EXPECT_EQ(EditorSet, 3);
  EXPECT_FALSE(core::mapEditor.AutotileTicked);
  frmMapEditor::Option1_Click(13);
  EXPECT_EQ(options.Picture->pixel(5, 5), 0xFF778899u);
  EXPECT_EQ(options.ScrollMax, 50);
  EXPECT_EQ(options.PictureHeight, 15000);
  frmMapEditor::Option1_Click(11);
  EXPECT_TRUE(core::mapEditor.AutotileTicked);
  EXPECT_FALSE(options.Picture.has_value()) << "a missing picture leaves the palette empty";
  EXPECT_EQ(TilesPerRow, 16);
}

TEST_F(Palette, ScrollingLoadsTheStripOfItsBandFromTheUnchangedFolder) {
  picture("GFX/tiles/3b.png", 512, 2048, 0xFF00AA00);
  picture("GFXDecrypt/tiles/3b.png", 512, 2048, 0xFFAA0000);
  picture("GFXDecrypt/tiles/3a.png", 512, 2048, 0xFF0000AA);
  frmMapEditor::Option1_Click(3);
  // Each scroll step moves the picture up by one tile: 48 * 32 = 1536 and 49 * 32 = 1568. The edge
  // of the band lies between these two values.
  const struct {
    int value;
    int top;
    bool loads;
  } rows[] = {{0, 0, false}, {48, -1536, false}, {49, -1568, true}};
  for (const auto& r : rows) {
    // Choosing the sheet again brings back its first picture, so a strip loaded for one row cannot
    // pass for the result of the next.
    frmMapEditor::Option1_Click(3);
    options.ScrollValue = r.value;
    ScrollTilePalette();
    EXPECT_EQ(options.PictureTop, r.top) << r.value;
    // The second strip begins where the first one, 2048 pixels high, ends.
    EXPECT_EQ(options.PictureOffsetY, r.loads ? 2048 : 0) << r.value;
    ASSERT_TRUE(options.Picture.has_value());
    EXPECT_EQ(options.Picture->pixel(100, 100), r.loads ? 0xFF00AA00u : 0xFF0000AAu) << r.value;
  }
  // A strip that cannot be read (sheet 13 has none) leaves the picture and its height.
  frmMapEditor::Option1_Click(13);
  options.PictureHeight = 15000;
  options.ScrollValue = 49;
  ScrollTilePalette();
  EXPECT_EQ(options.PictureHeight, 15000);
}

TEST_F(Palette, TheLightsModeShowsSheetTenAndItsScrollFollowsThePicture) {
  picture("GFXDecrypt/tiles/10a.png", 512, 1640, 0xFF202020);
  frmMapEditor::cmdtype_Click(3);
  EXPECT_EQ(EditorMode, 3);
  EXPECT_EQ(EditorSet, 10);
  EXPECT_EQ(options.ChosenSheet, 10);
  // The range follows the height of the loaded picture: 1640 - 616 = 1024 pixels, in steps of 32,
  // gives 32.
  EXPECT_EQ(options.ScrollMax, (1640 - 616) / 32);
  EXPECT_FALSE(options.LayersVisible || options.SheetsVisible || options.AttribsVisible);
  frmMapEditor::cmdtype_Click(2);
  EXPECT_TRUE(options.AttribsVisible);
  EXPECT_FALSE(options.LayersVisible);
  frmMapEditor::cmdtype_Click(1);
  EXPECT_EQ(EditorSet, 10) << "layers mode keeps sheet 10";
  EXPECT_TRUE(options.LayersVisible && options.SheetsVisible);
}

}  // namespace
