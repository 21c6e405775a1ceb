// The push buttons: their face by hover and press, their hover from their
// corner and their presses only while drawn.
#include "gui/gui_buttons.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/bag_window.h"
#include "gui/drawing_fixture.h"  // tests/gui
#include "gui/input_box.h"
#include "gui/shop_window.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using pointertest::InGame;
using pointertest::Presses;
using render::DrawnQuad;
using windowtest::colour;
using windowtest::InputBoxDrawing;

// Hover outranks Pressed: with both set the face keeps its full 0xFFFFFFFF and the overlay is
// drawn, so the dim 0xFF646464 shows only for a press without hover.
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
    // The recorders append and the button is drawn once per row, so without clearing, the second
    // row would find two faces where the check wants one.
    quads.clear();
    texts.clear();
    gui::testing::guiButtons().GuiButton[7].Hover = r.hover;
    gui::testing::guiButtons().GuiButton[7].Pressed = r.pressed;
    DrawGuiButton(100, 200, "Dalej", 7);
    const std::vector<DrawnQuad> face = on(37);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_EQ(face[0].y, 202);
    EXPECT_EQ(face[0].srcX, 29);
    EXPECT_EQ(face[0].srcY, 819);
    EXPECT_EQ(colour(face[0].argb), r.face);
    // The one caption is recorded as two texts, and the second carries the colour that changes
    // with the state.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].left, 111);
    EXPECT_EQ(colour(texts[1].colour), r.caption);
    const std::vector<DrawnQuad> overlay = on(0);
    EXPECT_EQ(overlay.size(), r.overlay ? 1u : 0u);
    if (r.overlay) {
      EXPECT_EQ(overlay[0].x, 104);
      EXPECT_EQ(overlay[0].w, 113);
      EXPECT_EQ(colour(overlay[0].argb), 0x32FFFFFFu);
    }
  }
  // Drawing also records the button's place and its Shown flag, which the hover and press handling
  // read later.
  EXPECT_TRUE(GuiButton[7].Shown);
  EXPECT_EQ(GuiButton[7].X, 100);
}

TEST_F(InGame, GuiButtonsHoverFromTheirCornerAndTheFirstHitStopsTheSearch) {
  gui::testing::inputBox().InputBoxOpen = true;
  // The Y of 100 * i puts button 2 at 200 and button 5 at 500, so no tested point lies on both.
  for (int i : {2, 5}) {
    gui::testing::guiButtons().GuiButton[static_cast<size_t>(i)].X = 300;
    gui::testing::guiButtons().GuiButton[static_cast<size_t>(i)].Y = 100 * i;
    gui::testing::guiButtons().GuiButton[static_cast<size_t>(i)].Shown = true;
  }
  const struct {
    float x, y;
    // Measured from the corner (300, 200), 2 pixels in is still outside and 3 is inside on both
    // axes, while the right side includes 120 but not 120.5.
    bool hover;
  } rows[] = {{302, 203, false}, {303, 203, true}, {420, 230, true}, {420.5f, 230, false}, {303, 202, false}};
  for (const auto& r : rows) {
    move(r.x, r.y);
    EXPECT_EQ(GuiButton[2].Hover, r.hover) << r.x << "," << r.y;
  }
  // From button 5 straight onto button 2: the search stops at 2, 5 stays lit.
  move(310, 510);
  move(310, 210);
  EXPECT_TRUE(GuiButton[2].Hover);
  EXPECT_TRUE(GuiButton[5].Hover);
  // This point is on no button, so the search is not cut short at 2 and gets as far as 5, whose
  // flag it clears.
  move(10, 10);
  EXPECT_FALSE(GuiButton[5].Hover);
  // A pressed or an undrawn button is not lit.
  gui::testing::guiButtons().GuiButton[2].Pressed = true;
  move(310, 210);
  EXPECT_FALSE(GuiButton[2].Hover);
  gui::testing::guiButtons().GuiButton[5].Shown = false;
  move(310, 510);
  EXPECT_FALSE(GuiButton[5].Hover);
}

TEST_F(Presses, AGuiButtonTakesAPressFromItsCornerOnlyWhileDrawn) {
  gui::testing::shopWindow().ShopWindow = 1;
  // The members not named here take their defaults, so the button starts neither hovered nor
  // pressed.
  gui::testing::guiButtons().GuiButton[23] = {.X = 300, .Y = 100, .Shown = true};
  down(302, 103);
  EXPECT_FALSE(SellMode);
  down(303, 103);
  // One press has three effects: it turns on SellMode, opens the bag window and marks the button
  // pressed. The edge is the same as for hovering, 302 outside and 303 inside.
  EXPECT_TRUE(SellMode && InvWindow && GuiButton[23].Pressed);
  // After a frame that did not draw it, it takes nothing.
  gui::testing::shopWindow().SellMode = false;
  // The reset drops Shown, so a point well inside the old rectangle is no longer taken. SellMode
  // was put back to false first, as otherwise the earlier press would hide the result.
  ResetGuiButtons();
  down(310, 110);
  EXPECT_FALSE(SellMode);
  // "Napraw" sets its mode and leaves the other.
  gui::testing::shopWindow().SellMode = true;
  gui::testing::guiButtons().GuiButton[24] = {.X = 300, .Y = 200, .Shown = true};
  down(310, 210);
  EXPECT_TRUE(RepairMode && SellMode);
}

}  // namespace
