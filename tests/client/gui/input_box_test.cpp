// The input box as the recording renderer sees it, and the pixel
// conversion.
#include "gui/input_box.h"

#include <QGuiApplication>
#include <QScreen>

#include "gui/bag_window.h"
#include "gui/drawing_fixture.h"  // tests/gui
#include "gui/gui_buttons.h"
#include "gui/screen_position.h"
#include "gui/shop_window.h"
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using windowtest::colour;
using windowtest::InputBoxDrawing;

TEST_F(InputBoxDrawing, TheDimmingOutlivesTheBoxAndThePanelIsTwoQuadsOfUnequalWidth) {
  gui::testing::inputBox().InputBoxAlpha = 60;
  draw();
  ASSERT_EQ(quads.size(), 1u) << "a closed box draws only the fading dimming";
  EXPECT_EQ(quads[0].w, 1024);
  EXPECT_EQ(quads[0].h, 768);
  EXPECT_EQ(colour(quads[0].argb), 0x3C000000u);
  EXPECT_FALSE(GuiButton[22].Shown);

  gui::testing::inputBox().InputBoxAlpha = 0;
  OpenInputBox("Upu\x9c\xe6", "Ile?", true, 3, &gui::acceptDropAmount);
  gui::testing::inputBox().InputBoxText = "12";
  draw();
  const std::vector<DrawnQuad> panel = quadsOn(118);
  ASSERT_EQ(panel.size(), 2u);
  EXPECT_EQ(panel[0].x, 280);
  EXPECT_EQ(panel[0].y, 230);
  EXPECT_EQ(panel[0].w, 513);
  EXPECT_EQ(panel[0].h, 195);
  EXPECT_EQ(panel[1].y, 380);
  EXPECT_EQ(panel[1].w, 512);
  EXPECT_EQ(panel[1].srcY, 488);
  // The field, then each text in black one pixel off and then in its colour.
  ASSERT_GE(texts.size(), 6u);
  EXPECT_EQ(texts[0].text, "12");
  EXPECT_EQ(texts[0].left, 421);
  EXPECT_EQ(texts[1].left, 420);
  EXPECT_EQ(texts[1].format, 2);
  EXPECT_EQ(colour(texts[0].colour), 0xFF000000u);
  EXPECT_EQ(texts[3].text, "Upu\x9c\xe6");
  EXPECT_EQ(texts[3].face, "Georgia");
  EXPECT_EQ(colour(texts[3].colour), 0xFFFFFF00u);
  EXPECT_EQ(texts[5].format, 17);
  // Both buttons are live at their places.
  EXPECT_TRUE(GuiButton[21].Shown && GuiButton[22].Shown);
  EXPECT_EQ(GuiButton[21].X, 340);
  EXPECT_EQ(GuiButton[22].X, 550);
  EXPECT_EQ(GuiButton[22].Y, 400);

  // Without a field no field text is drawn, even with text typed.
  gui::testing::inputBox().InputBoxHasField = false;
  draw();
  EXPECT_EQ(texts[0].text, "Upu\x9c\xe6");
}

TEST(PixelsToTwips, ConvertsByTheScreensResolutionAlongTheAskedAxis) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(PixelsToTwips(0, 0), 0);
  EXPECT_EQ(PixelsToTwips(96, 0), static_cast<int32_t>(std::lround(96 / screen->logicalDotsPerInchX() * 1440)));
  EXPECT_EQ(PixelsToTwips(37, 1), static_cast<int32_t>(std::lround(37 / screen->logicalDotsPerInchY() * 1440)));
}

}  // namespace
