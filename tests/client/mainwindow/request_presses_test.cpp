// Presses on the HUD's emoticon button, through the main window's press
// cascade.
#include <gtest/gtest.h>

#include <tuple>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::RequestPresses;

// ---- emoticons

TEST_F(RequestPresses, TheEmoticonButtonTogglesTheWindowAndACellPicksItsEmoticon) {
  at(502, 600, 2);  // a right press does not toggle
  EXPECT_FALSE(EmoticonWindow);
  at(470, 600);
  ASSERT_TRUE(EmoticonWindow);
  EXPECT_EQ(std::pair(EmoticonCell[1].X, EmoticonCell[1].Y), std::pair(GuiX + 142, GuiY + 536));
  EXPECT_EQ(std::pair(EmoticonCell[30].X, EmoticonCell[30].Y), std::pair(GuiX + 142 + 288, GuiY + 600));
  gui::testing::hud().EmoticonSlide = 360;
  down(static_cast<float>(EmoticonCell[1].X + 360 + 16), static_cast<float>(EmoticonCell[1].Y - 18));
  EXPECT_EQ(sent(), Strings{"checkemoticons|0"});
  EXPECT_FALSE(EmoticonWindow);
  EXPECT_EQ(StallEmoticon, 0);
  at(480, 580);
  ASSERT_TRUE(EmoticonWindow);
  down(static_cast<float>(EmoticonCell[12].X + 360 + 16), static_cast<float>(EmoticonCell[12].Y - 18));
  EXPECT_EQ(sent(), Strings{"checkemoticons|11"});
  EXPECT_EQ(StallEmoticon, 11);
  at(480, 580);
  at(480, 580);
  EXPECT_FALSE(EmoticonWindow);
}

}  // namespace
