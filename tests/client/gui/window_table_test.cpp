/*
 * Checks the tables that list the windows and the button commands, the drawing of the start flash,
 * and how window state is emptied. The table tests walk the rows and need no setup, while the
 * flash test records quads between two client resets. The last two tests fill window state, mostly
 * through the test accessors, and read it back by its plain names. They show the difference
 * between clearing every owner, which also zeroes the input box's fade and parameter, and closing
 * the box, which keeps both.
 */
#include "gui/window_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ui_flags.h"
#include "gui/chat_panel.h"
#include "gui/gui_buttons.h"
#include "gui/guild_window.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/screen_flash.h"
#include "gui/scripted_window.h"
#include "gui/shop_window.h"
#include "gui/slot_bar.h"
#include "gui/state_owners.h"
#include "mainwindow/client_state.h"
#include "render/modQuads.h"
#include "support/gui_state.h"

namespace {

// Rows are added by hand; the orders of the presses, moves, releases and keys
// are checked with the main window's events.
TEST(WindowTable, NoTwoRowsShareANameAndNoneIsDrawnTwoWays) {
  std::set<std::string> names;
  for (const gui::WindowRow& row : gui::windowTable()) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_FALSE(row.withHud && row.overFlash) << row.name;
  }
}

TEST(WindowTable, TheButtonCommandsStandInTheirNumbersOrderOncePerSlot) {
  std::set<std::string> names;
  // Starting from 0 and asking for a strictly greater number each time rules out zero, negative,
  // repeated and unordered numbers in one check. Gaps are allowed.
  int32_t last = 0;
  for (const gui::GuiCommandRow& command : gui::guiCommands()) {
    EXPECT_GT(command.number, last) << command.name;
    EXPECT_LE(command.number, GuiButtonCount) << command.name;
    EXPECT_TRUE(command.run) << command.name;
    EXPECT_TRUE(names.insert(command.name).second) << command.name;
    last = command.number;
  }
}

// The recorder holds a pointer to this fixture's vector, so TearDown must detach it before the
// vector is destroyed. The second reset keeps the flash from reaching later tests.
class WindowTableDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    render::recordQuads(&quads);
  }
  void TearDown() override {
    render::recordQuads(nullptr);
    ResetClientState();
  }
  std::vector<render::DrawnQuad> quads;
};

TEST_F(WindowTableDrawing, TheStartFlashIsDrawnOverTheWindowsWhileItLasts) {
  gui::drawWindows();
  gui::drawOverFlash();
  EXPECT_TRUE(quads.empty());
  gui::testing::screenFlash().ScreenFlashAlpha = 300;  // more than a byte: drawn fully white
  // The flash is already set here, yet this pass must leave it out. The quads are not emptied in
  // between, so the single quad found later is all that the four passes drew.
  gui::drawWindows();
  EXPECT_TRUE(quads.empty());
  gui::drawOverFlash();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].slot, 0);
  EXPECT_EQ(quads[0].w, 1024);
  EXPECT_EQ(quads[0].h, 768);
  // An alpha of 300 has to be held at 255; keeping only its low byte would give 44, a faint flash.
  EXPECT_EQ(static_cast<uint32_t>(quads[0].argb), 0xFFFFFFFFu);
}

TEST(WindowTableClear, EveryWindowsStateIsBackToProgramStart) {
  gui::testing::guildWindow().GuildWindow = gui::testing::guildWindow().GuildEditFocus = true;
  gui::testing::guildWindow().GuildNotes = "notes";
  OpenInputBox("a", "b", true, 9, &gui::acceptStallAmount);
  gui::testing::inputBox().InputBoxAlpha = 160;
  CustomWindow = true;
  gui::testing::scriptedWindow().CustomTextBox[2].Text = "x";
  gui::testing::playerStall().StallTitle = "stall";
  gui::testing::chatPanel().MyText = "line";
  gui::testing::chatPanel().WhisperName = "who";
  gui::testing::chatPanel().ChatModeGuild = true;
  gui::testing::shopWindow().ShopWindow = 1;
  gui::testing::slotBar().DragId = -4;
  gui::clearOwners();
  EXPECT_FALSE(GuildWindow || GuildEditFocus || InputBoxOpen || CustomWindow || ChatModeGuild);
  // The joined text is empty only if each of the six strings is.
  EXPECT_EQ(GuildNotes + InputBoxCaption + CustomTextBox[2].Text + StallTitle + MyText + WhisperName, "");
  EXPECT_EQ(InputBoxAlpha, 0);
  EXPECT_EQ(InputBoxParam, 0);
  EXPECT_EQ(ShopWindow, 0);
  EXPECT_EQ(DragId, 0);
}

TEST(InputBox, ClosingKeepsTheFadeAndTheParameterAndEmptiesTheRest) {
  // There is no fixture to reset the box, so the test clears it here and again at the end, where
  // the kept fade of 120 and parameter of 41 would otherwise remain for the next test.
  ClearInputBox();
  OpenInputBox("Wyjście", "?", true, 41, &gui::acceptStallGoodAmount);
  gui::testing::inputBox().InputBoxText = "abc";
  gui::testing::inputBox().InputBoxAlpha = 120;
  CloseInputBox();
  EXPECT_FALSE(InputBoxOpen);
  EXPECT_EQ(InputBoxCaption + InputBoxPrompt + InputBoxText, "");
  EXPECT_FALSE(InputBoxAccept);
  EXPECT_FALSE(InputBoxHasField);
  EXPECT_EQ(InputBoxAlpha, 120);
  EXPECT_EQ(InputBoxParam, 41);
  ClearInputBox();
}

}  // namespace
