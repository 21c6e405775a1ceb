/*
 * Checks how editor pictures are found, shifted into a box and reported when absent. The same 3 x
 * 2 sheet is written red under GFX and green under GFXDecrypt, so a pixel's colour tells which
 * copy was read. LoadImageRedirected and LoadEditorPicture turn to the green copy, while
 * LoadEditorPictureRaw stays with the red one.
 */
#include "render/editor_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace {

using render::UncoveredPixel;

class EditorPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    put("GFX/Items1.png", qRgb(200, 0, 0));
    put("GFXDecrypt/Items1.png", qRgb(0, 200, 0));
  }
  // A 3 x 2 sheet of one colour.
  void put(const std::string& name, QRgb colour) {
    std::filesystem::create_directories(folder.file(name).parent_path());
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(folder.file(name).string()), "PNG"));
  }
  testsupport::TempProgramFolder folder;
};

TEST_F(EditorPictures, EditorPathsUnderGfxReadTheUnpackedCopyAndOthersAreNotRedirected) {
  struct Case {
    std::string path;
    std::string pathAfter;
    QRgb colour;
  } cases[] = {
      {"\\GFX\\Items1.png", "\\GFXDecrypt\\Items1.png", qRgb(0, 200, 0)},
      {"\\gfx\\Items1.png", "\\gfx\\Items1.png", qRgb(200, 0, 0)},  // only the exact case is redirected
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    int32_t w = 0, h = 0;
    // The call rewrites the path it is given, so it gets a copy and the table keeps the original.
    std::string path = c.path;
    const auto picture = render::LoadImageRedirected(path, 0, 0, w, h);
    EXPECT_EQ(path, c.pathAfter);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(3, 2));
    EXPECT_EQ(picture->pixel(2, 1), c.colour);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
  }
}

TEST_F(EditorPictures, AnOffsetShiftsThePictureAndAMissingFileLeavesTheBoxEmpty) {
  std::optional<QImage> box = QImage(1, 1, QImage::Format_ARGB32);
  int32_t w = 7, h = 9;
  render::LoadEditorPicture("\\GFX\\Items1.png", box, -1, 1, w, h);
  ASSERT_TRUE(box);
  // With offset (-1, 1), box pixel (x, y) shows sheet pixel (x + 1, y - 1): (0, 1) shows (1, 0),
  // (2, 1) would need column 3 and (0, 0) row -1.
  EXPECT_EQ(box->pixel(0, 1), qRgb(0, 200, 0));
  EXPECT_EQ(box->pixel(2, 1), UncoveredPixel);  // past the shifted picture
  EXPECT_EQ(box->pixel(0, 0), UncoveredPixel);
  render::LoadEditorPicture("\\GFX\\Items9.png", box, 0, 0, w, h);
  EXPECT_FALSE(box);
  // The failed load leaves the size from the load before it.
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
}

TEST_F(EditorPictures, AStripIsTallerThanItsImageAndAMissingOneRaisesError999) {
  std::optional<QImage> box;
  int32_t w = 0, h = 0;
  render::LoadEditorPictureRaw("\\GFX\\Items1.png", box, 0, 4, w, h, 50);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->size(), QSize(3, 50));
  // Offset 4 puts the sheet's two rows at 4 and 5 of the 50. The reported height stays the sheet's
  // 2.
  EXPECT_EQ(box->pixel(1, 4), qRgb(200, 0, 0));
  EXPECT_EQ(box->pixel(1, 5), qRgb(200, 0, 0));
  EXPECT_EQ(box->pixel(1, 6), UncoveredPixel);
  EXPECT_EQ(h, 2);
  try {
    render::LoadEditorPictureRaw("\\GFX\\tiles\\1a.png", box, 0, 0, w, h, 26000);
    FAIL() << "no error";
  } catch (const render::PictureLoadError& e) {
    EXPECT_STREQ(e.what(), "Error loading picture \\GFX\\tiles\\1a.png");
    EXPECT_EQ(render::PictureLoadError::Number, 999);
  }
  // The throw comes without touching the box, which still holds the earlier strip.
  EXPECT_EQ(box->size(), QSize(3, 50));
}

}  // namespace
