/*
 * Checks the table through which the in-game windows get their typing, pointer, drawing and
 * clearing calls. One test reads the rows and compares their places in each order; others set the
 * windows' global state, call drawWindows, drawOverFlash or clearWindows, and look at the recorded
 * quads or at the state left behind. The input box is tested apart, since closing it and clearing
 * it leave different things.
 */
#include "gui/window_table.h"

#include <gtest/gtest.h>

#include <concepts>
#include <set>
#include <string>
#include <vector>

#include "core/ui_flags.h"
#include "gui/aim_panel.h"
#include "gui/bag_window.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/city_war_window.h"
#include "gui/frame_counter.h"
#include "gui/gui_buttons.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/ingame_windows.h"
#include "gui/input_box.h"
#include "gui/options_window.h"
#include "gui/party_window.h"
#include "gui/player_menu.h"
#include "gui/player_stall.h"
#include "gui/quest_log.h"
#include "gui/request_dialogs.h"
#include "gui/screen_flash.h"
#include "gui/screen_position.h"
#include "gui/scripted_window.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/stats_window.h"
#include "gui/tutorial_hints.h"
#include "mainwindow/client_state.h"
#include "render/modQuads.h"

namespace {

// A defaulted == that a member cannot take is deleted without a word; the
// reset's check compares every owner with a fresh one.
static_assert(std::equality_comparable<UiFlags>);
// A std::function member, for instance, has no == with another one and would take away its
// owner's; the build then stops at that owner's line.
static_assert(std::equality_comparable<AimPanelState>);
static_assert(std::equality_comparable<BagWindowState>);
static_assert(std::equality_comparable<ChatPanelState>);
static_assert(std::equality_comparable<Top100ListState>);
static_assert(std::equality_comparable<CityWarWindowState>);
static_assert(std::equality_comparable<FrameCounterState>);
static_assert(std::equality_comparable<GuiButtonsState>);
static_assert(std::equality_comparable<GuildWindowState>);
static_assert(std::equality_comparable<HudState>);
static_assert(std::equality_comparable<InputBoxState>);
static_assert(std::equality_comparable<OptionsWindowState>);
static_assert(std::equality_comparable<PartyWindowState>);
static_assert(std::equality_comparable<PlayerMenuState>);
static_assert(std::equality_comparable<QuestLogState>);
static_assert(std::equality_comparable<RequestDialogsState>);
static_assert(std::equality_comparable<ScreenFlashState>);
static_assert(std::equality_comparable<ScreenPositionState>);
static_assert(std::equality_comparable<ScriptedWindowState>);
static_assert(std::equality_comparable<SkillWindowState>);
static_assert(std::equality_comparable<SlotBarState>);
static_assert(std::equality_comparable<StatsWindowState>);
static_assert(std::equality_comparable<TutorialHintsState>);

// Rows are added by hand; two rows claiming one place would make their
// order depend on where they stand in the table.
TEST(WindowTable, NoTwoRowsShareANameOrAPlaceInAnOrder) {
  std::set<std::string> names;
  // One set for each order, because the same number may stand in two different orders.
  std::set<int> typing, backspace, presses, moves, releases;
  for (const gui::WindowRow& row : gui::windowTable()) {
    // insert reports false in second when the value is already there, which is how a duplicate
    // shows.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    // A rank matters only where the row has the handler, so rows without one may leave it at 0.
    // With a handler, 0 fails as a place never filled in.
    if (row.type) EXPECT_TRUE(row.typeRank > 0 && typing.insert(row.typeRank).second) << row.name;
    if (row.backspace) EXPECT_TRUE(row.backspaceRank > 0 && backspace.insert(row.backspaceRank).second) << row.name;
    if (row.press) EXPECT_TRUE(row.pressRow > 0 && presses.insert(row.pressRow).second) << row.name;
    if (row.move) EXPECT_TRUE(row.moveStep > 0 && moves.insert(row.moveStep).second) << row.name;
    if (row.release) EXPECT_TRUE(row.releaseStep > 0 && releases.insert(row.releaseStep).second) << row.name;
    // A row may be drawn with the HUD or over the flash, not both.
    EXPECT_FALSE(row.withHud && row.overFlash) << row.name;
  }
}

class WindowTableDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    // From here on drawn quads are collected in this vector, so a test can read what would be on
    // the screen.
    render::recordQuads(&quads);
  }
  void TearDown() override {
    // The recorder holds a pointer to a member of this fixture, so it must be let go before the
    // fixture is destroyed.
    render::recordQuads(nullptr);
    ResetClientState();
  }
  std::vector<render::DrawnQuad> quads;
};

TEST_F(WindowTableDrawing, TheStartFlashIsDrawnOverTheWindowsWhileItLasts) {
  gui::drawWindows();
  gui::drawOverFlash();
  EXPECT_TRUE(quads.empty());
  // The alpha is capped at 255; keeping just the low byte of 300 would give 44, a faint flash.
  ScreenFlashAlpha = 300;  // more than a byte: drawn fully white
  gui::drawWindows();
  // drawWindows leaves the flash out, so that it can be drawn afterwards and cover the windows.
  EXPECT_TRUE(quads.empty());
  gui::drawOverFlash();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].slot, 0);
  EXPECT_EQ(quads[0].w, 1024);
  EXPECT_EQ(quads[0].h, 768);
  // Compared as unsigned, so that the colour's bits count and not the sign of the stored type.
  EXPECT_EQ(static_cast<uint32_t>(quads[0].argb), 0xFFFFFFFFu);
}

// Puts a value other than the start value into several windows' state, then expects one
// clearWindows call to undo them all. State added to a window needs a line here and a check below,
// or a forgotten clear goes unnoticed.
TEST(WindowTableClear, EveryRowsStateIsBackToProgramStart) {
  GuildWindow = GuildEditFocus = true;
  GuildNotes = "notes";
  OpenInputBox("a", "b", 3, true, 9);
  InputBoxAlpha = 160;
  CustomWindow = true;
  CustomTextBox[2].Text = "x";
  StallTitle = "stall";
  MyText = "line";
  WhisperName = "who";
  ChatModeGuild = true;
  ShopWindow = 1;
  DragId = -4;
  gui::clearWindows();
  EXPECT_FALSE(GuildWindow || GuildEditFocus || InputBoxOpen || CustomWindow || ChatModeGuild);
  // The joined text is empty only if all six parts are.
  EXPECT_EQ(GuildNotes + InputBoxCaption + CustomTextBox[2].Text + StallTitle + MyText + WhisperName, "");
  EXPECT_EQ(InputBoxAlpha, 0);
  EXPECT_EQ(InputBoxParam, 0);
  EXPECT_EQ(ShopWindow, 0);
  EXPECT_EQ(DragId, 0);
}

// CloseInputBox ends the question but leaves InputBoxAlpha and InputBoxParam as they were, here
// 120 and 41. Only ClearInputBox sets these back too, so code that needs a fresh box can't rely on
// closing it.
TEST(InputBox, ClosingKeepsTheFadeAndTheParameterAndEmptiesTheRest) {
  ClearInputBox();
  OpenInputBox("Wyjście", "?", 2, true, 41);
  InputBoxText = "abc";
  InputBoxAlpha = 120;
  CloseInputBox();
  EXPECT_FALSE(InputBoxOpen);
  EXPECT_EQ(InputBoxCaption + InputBoxPrompt + InputBoxText, "");
  EXPECT_EQ(InputBoxMode, 0);
  EXPECT_FALSE(InputBoxHasField);
  EXPECT_EQ(InputBoxAlpha, 120);
  EXPECT_EQ(InputBoxParam, 41);
  // Removes the two values that closing kept, which would otherwise reach the next test through
  // the globals.
  ClearInputBox();
}

}  // namespace
