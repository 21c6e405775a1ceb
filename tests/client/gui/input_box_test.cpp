// The input box, the button face and the sell and repair hint as the
// recording renderer sees them, and the pixel conversion.
#include "gui/input_box.h"

#include <QGuiApplication>
#include <QScreen>

#include "game/world_fixture.h"  // tests/game
#include "gui/bag_window.h"
#include "gui/gui_buttons.h"
#include "gui/screen_position.h"
#include "gui/shop_window.h"
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;

uint32_t colour(int32_t argb) { return static_cast<uint32_t>(argb); }

class InputBoxDrawing : public worldtest::World {
 protected:
  void draw() {
    quads.clear();
    texts.clear();
    ResetGuiButtons();
    DrawInputBox();
  }
  std::vector<DrawnQuad> quadsOn(int32_t slot) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : quads)
      if (q.slot == slot) out.push_back(q);
    return out;
  }
};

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

TEST_F(InputBoxDrawing, AButtonIsBrightAtRestLitWhenHoveredAndDimWhilePressed) {
  const struct {
    bool hover, pressed;
    uint32_t face, caption;
    bool overlay;
  } rows[] = {{false, false, 0xFFFFFFFFu, 0xFFFFFF00u, false},
              {true, false, 0xFFFFFFFFu, 0xFFFFFF00u, true},
              {false, true, 0xFF646464u, 0xFFC8C800u, false},
              {true, true, 0xFFFFFFFFu, 0xFFFFFF00u, true}};
  for (const auto& r : rows) {
    quads.clear();
    texts.clear();
    gui::testing::guiButtons().GuiButton[7].Hover = r.hover;
    gui::testing::guiButtons().GuiButton[7].Pressed = r.pressed;
    DrawGuiButton(100, 200, "Dalej", 7);
    const std::vector<DrawnQuad> face = quadsOn(37);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_EQ(face[0].y, 202);
    EXPECT_EQ(face[0].srcX, 29);
    EXPECT_EQ(face[0].srcY, 819);
    EXPECT_EQ(colour(face[0].argb), r.face);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].left, 111);
    EXPECT_EQ(colour(texts[1].colour), r.caption);
    const std::vector<DrawnQuad> overlay = quadsOn(0);
    EXPECT_EQ(overlay.size(), r.overlay ? 1u : 0u);
    if (r.overlay) {
      EXPECT_EQ(overlay[0].x, 104);
      EXPECT_EQ(overlay[0].w, 113);
      EXPECT_EQ(colour(overlay[0].argb), 0x32FFFFFFu);
    }
  }
  EXPECT_TRUE(GuiButton[7].Shown);
  EXPECT_EQ(GuiButton[7].X, 100);
}

TEST_F(InputBoxDrawing, TheSellAndRepairHintsFollowThePointer) {
  gui::testing::screenPosition().MouseX = 50, gui::testing::screenPosition().MouseY = 10;
  const struct {
    bool sell, repair;
    std::vector<std::string> whiteTexts;
  } rows[] = {{false, false, {}},
              {true, false, {platform::cp("Kliknij na przedmiot, który chcesz sprzedać.")}},
              {true,
               true,
               {platform::cp("Kliknij na przedmiot, który chcesz sprzedać."),
                platform::cp("Kliknij na przedmiot, który chcesz naprawić.")}}};
  for (const auto& r : rows) {
    texts.clear();
    gui::testing::shopWindow().SellMode = r.sell, gui::testing::shopWindow().RepairMode = r.repair;
    DrawSellRepairHint();
    ASSERT_EQ(texts.size(), 2 * r.whiteTexts.size());
    for (size_t i = 0; i < r.whiteTexts.size(); ++i) {
      EXPECT_EQ(texts[2 * i + 1].text, r.whiteTexts[i]);
      EXPECT_EQ(texts[2 * i].left, -49);
      EXPECT_EQ(texts[2 * i + 1].left, -50) << "partly off the screen's left edge";
      EXPECT_EQ(texts[2 * i + 1].format, 17);
      EXPECT_TRUE(texts[2 * i + 1].bold);
    }
  }
}

TEST(PixelsToTwips, ConvertsByTheScreensResolutionAlongTheAskedAxis) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(PixelsToTwips(0, 0), 0);
  EXPECT_EQ(PixelsToTwips(96, 0), static_cast<int32_t>(std::lround(96 / screen->logicalDotsPerInchX() * 1440)));
  EXPECT_EQ(PixelsToTwips(37, 1), static_cast<int32_t>(std::lround(37 / screen->logicalDotsPerInchY() * 1440)));
}

}  // namespace
