// The sample graphics as the client sees them: written into a program folder,
// then loaded slot by slot through the client's own texture table.
#include "sample_world/sample_graphics.h"

#include "core/modConfig.h"
#include "platform/paths.h"
#include "render/BitmapUtils.h"
#include "render/editor_pictures.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <tarvolis_settings.h>

#include <algorithm>
#include <set>

namespace {

using samples::SamplePicture;

class SampleGraphics : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testsupport::TempProgramFolder;
    std::string error;
    written = samples::writeSamplePictures(folder->path(), error);
    EXPECT_EQ(error, "");
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(written);
    folder->write("config.ini", "[CONFIG]\nStaryKomputer=0\n");
    FullScreen = false;
    InitDirect3D(64);
    ClearTextureStates();
    CurrentTexture = 0;
  }
  void TearDown() override {
    ClearTextureStates();
    D3DDevice.reset();
  }
  static platform::d3d::TexturePtr loaded(int slot) {
    LoadTextureSlot(slot);
    return static_cast<size_t>(slot) < Texture.size() ? Texture[slot] : nullptr;
  }
  // Red, green and blue of a texel.
  static std::array<int, 3> rgb(uint32_t argb) {
    return {static_cast<int>(argb >> 16 & 255), static_cast<int>(argb >> 8 & 255), static_cast<int>(argb & 255)};
  }

  static inline testsupport::TempProgramFolder* folder = nullptr;
  static inline bool written = false;
};

TEST_F(SampleGraphics, EveryCataloguedFileIsThere) {
  std::set<int> covered;
  for (const SamplePicture& pic : samples::samplePictures()) covered.insert(pic.slot);
  for (const render::TextureCatalogueRow& row : render::textureCatalogue())
    for (int slot = row.first; row.file && slot <= row.last; ++slot) EXPECT_TRUE(covered.count(slot)) << slot;
}

TEST_F(SampleGraphics, EveryPictureLoadsThroughTheTextureTableAtTheSizeTheDrawingTakes) {
  for (const SamplePicture& pic : samples::samplePictures()) {
    const auto texture = loaded(pic.slot);
    ASSERT_TRUE(texture) << pic.file;
    EXPECT_EQ(texture->width(), pic.width) << pic.file;
    EXPECT_EQ(texture->height(), pic.height) << pic.file;
  }
}

TEST_F(SampleGraphics, TheGroundTilesShowTheirKind) {
  const auto sheet = loaded(101);
  ASSERT_TRUE(sheet);
  const auto centre = [&](int tile) { return rgb(sheet->pixel((tile % 16) * 32 + 3, (tile / 16) * 32 + 3)); };
  const auto grass = centre(1), road = centre(3), wall = centre(4), water = centre(784);
  EXPECT_GT(grass[1], grass[0] + 40) << "grass is green";
  EXPECT_GT(water[2], water[0] + 60) << "water is blue";
  EXPECT_GT(road[0], road[2] + 40) << "the road is sandy";
  EXPECT_LT(std::abs(wall[0] - wall[2]), 20) << "the wall is grey stone";
  // Every tile of a sheet the maps may name is drawn: none is left clear.
  for (int tile = 1; tile < 16 * 64; ++tile)
    if (tile > 11 && tile != 784 && (tile < 800 || tile > 805)) {
      ASSERT_EQ(sheet->pixel((tile % 16) * 32 + 16, (tile / 16) * 32 + 16) >> 24, 255u) << tile;
    }
}

TEST_F(SampleGraphics, TheFigureSheetHoldsABodyInEveryCellAndClearSpaceAround) {
  const auto body = loaded(113);
  ASSERT_TRUE(body);
  // Walk cells of all four directions and every action cell: the torso at the cell's middle is drawn.
  for (int cell = 0; cell < 96; ++cell) {
    const int x = (cell % 32) * 64, y = (cell / 32) * 64;
    EXPECT_EQ(body->pixel(x + 32, y + 40) >> 24, 255u) << "body, cell " << cell;
    EXPECT_EQ(body->pixel(x + 32, 576 + y + 23) >> 24, 255u) << "head, cell " << cell;
    EXPECT_EQ(body->pixel(x + 2, y + 2) >> 24, 0u) << "corner, cell " << cell;
  }
  EXPECT_GT(body->pixel(32, 768 + 32) >> 24, 0u) << "the shadow cell";
  // Eyes show facing down, not facing up.
  EXPECT_NE(body->pixel(8 * 64 + 29, 384 + 24) >> 24, 0u);
  EXPECT_EQ(body->pixel(0 * 64 + 29, 384 + 24) >> 24, 0u);
}

TEST_F(SampleGraphics, TheEditorsFindPlainCopiesOfTheSheetsTheyShow) {
  // Every sheet the map editor's palette offers, read as the palette reads it, is the game's sheet.
  for (int sheet = 11; sheet <= 22; ++sheet) {
    const auto packed = loaded(90 + sheet);
    ASSERT_TRUE(packed) << sheet;
    std::optional<QImage> plain;
    int32_t w = 0, h = 0;
    render::LoadEditorPicture("\\GFX\\tiles\\" + std::to_string(sheet) + ".png", plain, 0, 0, w, h);
    ASSERT_TRUE(plain) << sheet;
    ASSERT_EQ(std::pair(w, h), std::pair(packed->width(), packed->height())) << sheet;
    // Grass, road, and cells further down; the texture may keep fewer bits a channel.
    for (const QPoint at : {QPoint(48, 16), QPoint(112, 16), QPoint(304, 1008), QPoint(496, 2032)}) {
      const uint32_t a = plain->pixel(at), b = packed->pixel(at.x(), at.y());
      for (int shift : {24, 16, 8, 0})
        EXPECT_NEAR(static_cast<int>(a >> shift & 255), static_cast<int>(b >> shift & 255), 17)
            << sheet << " at " << at.x() << "," << at.y();
    }
  }
  // The lights mode's sheet and the other editors' sheets, spelt as each editor spells them.
  for (const char* name :
       {"\\GFX\\tiles\\10a.png", "\\GFX\\Sprites1.png", "\\GFX\\Sprites3.png", "\\GFX\\BigSprites.png",
        "\\GFX\\bigsprites.png", "\\GFX\\bigspells4.png", "\\GFX\\HugeSpells2.png", "\\GFX\\Items1.png"}) {
    std::optional<QImage> plain;
    int32_t w = 0, h = 0;
    render::LoadEditorPicture(name, plain, 0, 0, w, h);
    EXPECT_TRUE(plain && w > 0 && h > 0) << name;
  }
}

TEST_F(SampleGraphics, TheHudPicturesAreClearWhereTheClientDrawsThroughThem) {
  const auto alpha = [](const platform::d3d::TexturePtr& t, int x, int y) { return t->pixel(x, y) >> 24; };
  // The status frame, drawn from (1, 371) at the screen's (0, 10): open over the portrait at (15, 28).
  const auto windows = loaded(37);
  ASSERT_TRUE(windows);
  for (const QPoint at : {QPoint(15, 28), QPoint(39, 52), QPoint(62, 75)})
    EXPECT_EQ(alpha(windows, 1 + at.x(), 371 + at.y() - 10), 0u) << "portrait " << at.x() << "," << at.y();
  EXPECT_GT(alpha(windows, 1 + 200, 371 + 70), 0u) << "the frame beside the bars";
  // The bottom bar, drawn at the screen's y 605: clear above 704 (the short chat panel and the
  // emoticon rows) and in the nine skill-bar slots at (60 i + 108, 715).
  const auto bar = loaded(22);
  ASSERT_TRUE(bar);
  for (const QPoint at : {QPoint(10, 664), QPoint(440, 703), QPoint(600, 650)})
    EXPECT_EQ(alpha(bar, at.x(), at.y() - 605), 0u) << at.x() << "," << at.y();
  // The slots are dark inside, not open onto the map: their icons are drawn over the bar.
  for (int i = 1; i <= 9; ++i) {
    const uint32_t inside = bar->pixel(60 * i + 108 + 16, 715 - 605 + 16);
    EXPECT_EQ(inside >> 24, 255u) << "slot " << i;
    for (int c : rgb(inside)) EXPECT_LT(c, 40) << "slot " << i;
    EXPECT_GT(alpha(bar, 60 * i + 108 - 2, 715 - 605 + 16), 0u) << "the frame of slot " << i;
  }
  EXPECT_GT(alpha(bar, 20, 760 - 605), 0u);
}

TEST_F(SampleGraphics, TheBottomBarsFiveButtonsFillTheAreasThatLightThem) {
  const auto bar = loaded(22);
  ASSERT_TRUE(bar);
  // The hover areas on the screen, every bound excluded; the bar is drawn from the screen's y 605.
  struct Area {
    const char* what;
    int left, right, top, bottom;
  } areas[] = {
      {"quest log", 732, 754, 722, 745},    {"guild", 760, 782, 722, 745}, {"bag", 788, 810, 722, 745},
      {"premium shop", 814, 885, 709, 729}, {"vote", 814, 885, 738, 758},
  };
  const uint32_t plain = bar->pixel(950, 760 - 605);
  const auto at = [&](int x, int y) { return bar->pixel(x, y - 605); };
  for (const Area& a : areas) {
    SCOPED_TRACE(a.what);
    // The button ends where its area does: the bar's plain panel just outside, the button's edge just inside.
    for (int x = a.left; x <= a.right; ++x) {
      EXPECT_EQ(at(x, a.top), plain) << x;
      EXPECT_EQ(at(x, a.bottom), plain) << x;
      if (x > a.left && x < a.right) EXPECT_NE(at(x, a.top + 1), plain) << x;
    }
    for (int y = a.top; y <= a.bottom; ++y) {
      EXPECT_EQ(at(a.left, y), plain) << y;
      EXPECT_EQ(at(a.right, y), plain) << y;
    }
    // Not blank: a picture and a word, bright on the button's face.
    int bright = 0, inside = 0;
    for (int y = a.top + 2; y < a.bottom - 1; ++y)
      for (int x = a.left + 2; x < a.right - 1; ++x, ++inside) {
        const uint32_t c = at(x, y);
        const auto [r, g, b] = rgb(c);
        EXPECT_EQ(c >> 24, 255u) << x << "," << y;
        bright += std::max({r, g, b}) > 180;
      }
    EXPECT_GT(bright, inside / 12);
  }
}

TEST_F(SampleGraphics, TheShopsPanelRunsAcrossItsGoodsAndThePlaceholdersLieOnlyWhereTheBagTakesThem) {
  const auto sheet = loaded(37);
  ASSERT_TRUE(sheet);
  // The smithy's shop, from (350, 380), 345 x 423: one panel across its first good, where the placeholders' row
  // runs.
  const uint32_t shop = sheet->pixel(360, 400);
  for (int y = 476; y < 516; ++y)
    for (int x = 356; x < 689; ++x) ASSERT_EQ(sheet->pixel(x, y), shop) << x << "," << y;
  // The ten placeholders of the bag's empty positions, at the x each is taken from; none after them.
  const uint32_t bare = sheet->pixel(330, 470);
  for (int x = 0; x <= 288; x += 32) EXPECT_NE(sheet->pixel(x + 16, 490), bare) << x;
  EXPECT_EQ(sheet->pixel(336, 490), bare);
}

TEST_F(SampleGraphics, TheSkillWindowsPanelReachesItsFrame) {
  const auto sheet = loaded(37);
  ASSERT_TRUE(sheet);
  // From (382, 0), 285 x 310: the panel right and below the crafting window's, which lies over its top left.
  const uint32_t skills = sheet->pixel(400, 20);
  for (int y = 6; y < 304; ++y)
    for (int x = 630; x < 661; ++x) ASSERT_EQ(sheet->pixel(x, y), skills) << x << "," << y;
  for (int y = 285; y < 304; ++y)
    for (int x = 388; x < 661; ++x) ASSERT_EQ(sheet->pixel(x, y), skills) << x << "," << y;
}

TEST_F(SampleGraphics, TheEditorsOwnSheetsHoldPictures) {
  // The item editor's five pages, each drawn to its last row, and the arrow sheet's four directions.
  for (int page = 1; page <= 5; ++page) {
    std::optional<QImage> plain;
    int32_t w = 0, h = 0;
    render::LoadEditorPicture("\\GFX\\Items" + std::to_string(page) + ".png", plain, 0, 0, w, h);
    ASSERT_TRUE(plain) << page;
    EXPECT_EQ(std::pair(w, h), std::pair(512, 2048)) << page;
    bool lastRowDrawn = false;
    for (int x = 0; x < 32 && !lastRowDrawn; ++x)
      for (int y = 2016; y < 2048 && !lastRowDrawn; ++y) lastRowDrawn = plain->pixel(x, y) >> 24 != 0;
    EXPECT_TRUE(lastRowDrawn) << page;
  }
  std::optional<QImage> arrows;
  int32_t w = 0, h = 0;
  render::LoadEditorPicture("\\GFX\\Arrows.png", arrows, 0, 0, w, h);
  ASSERT_TRUE(arrows);
  EXPECT_EQ(std::pair(w, h), std::pair(128, 2200));
  for (int d = 0; d < 4; ++d) EXPECT_NE(arrows->pixel(32 * d + 16, 32 * 3 + 16) >> 24, 0u) << d;

  // The emoticon editor's sheet, unpacked as it unpacks it.
  BitmapUtils sheet;
  const auto packed = platform::resolveUnder(folder->path(), "gfx/emoticons.vyq");
  ASSERT_TRUE(packed);
  sheet.LoadByteData(packed->string());
  sheet.DecryptByteData(settings::GfxPassword);
  sheet.DecompressByteData_ZLib();
  ASSERT_TRUE(sheet.failures().empty());
  ASSERT_EQ(std::pair(sheet.ImageWidth(), sheet.ImageHeight()), std::pair(1024, 1024));
  QImage picture(1024, 1024, QImage::Format_RGB32);
  picture.fill(Qt::black);
  sheet.Blt(picture);
  ASSERT_TRUE(sheet.failures().empty());
  EXPECT_NE(picture.pixel(1 + 16, 16) & 0xFFFFFF, 0u) << "the first emoticon";
}

TEST_F(SampleGraphics, WritingTwiceGivesTheSameBytesAndFillingInWritesOnlyWhatIsMissing) {
  testsupport::TempProgramFolder other;
  std::string error;
  ASSERT_TRUE(samples::writeSamplePictures(other.path(), error)) << error;
  for (const char* name : {"GFX/tiles/11.kvx", "GFX/postac_anim.kvx", "GUI/logo.png", "GUI/login.png"})
    EXPECT_EQ(testsupport::readFile(other.path() / name), testsupport::readFile(folder->path() / name)) << name;

  // Filling in puts back a removed picture and leaves the others as they are.
  std::filesystem::remove(other.path() / "GUI/logo.png");
  other.write("GUI/login.png", "kept");
  ASSERT_TRUE(samples::writeSamplePictures(other.path(), error, true)) << error;
  EXPECT_EQ(testsupport::readFile(other.path() / "GUI/logo.png"),
            testsupport::readFile(folder->path() / "GUI/logo.png"));
  EXPECT_EQ(testsupport::readFile(other.path() / "GUI/login.png"), "kept");
}

}  // namespace
