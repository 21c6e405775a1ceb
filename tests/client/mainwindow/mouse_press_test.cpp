// Presses on the skill window's button, the skill bar and the chat log, at
// and beside their bounds.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "core/modText.h"
#include "gui/bag_window.h"
#include "gui/chat_panel.h"
#include "gui/exit_routine.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "gui/shop_window.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/stats_window.h"
#include "gui/trade_window.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::Presses;

TEST_F(Presses, TheSkillWindowButtonAndDragsOutOfTheBar) {
  SkillList[5].Id = 8;
  down(GuiX + 590.0f, GuiY + 630.0f);
  EXPECT_TRUE(SkillWindow);
  EXPECT_EQ(SkillList[5].Id, 0);
  EXPECT_EQ(sent(), Strings{"open_windowskill|0|0"});
  // With the window open a skill leaves its bar slot; an item shortcut only with the bag open too.
  SkillBar[2].Id = 14;
  SkillBar[3].Id = -6;
  down(SkillBar[2].X + 16.0f, SkillBar[2].Y + 16.0f);
  EXPECT_EQ(DragId, 14);
  EXPECT_EQ(SkillBar[2].Id, 0);
  EXPECT_EQ(sent(), Strings{"saveskill|2|0"});
  down(SkillBar[3].X + 16.0f, SkillBar[3].Y + 16.0f);
  EXPECT_EQ(SkillBar[3].Id, -6);
  gui::testing::bagWindow().InvWindow = true;
  down(SkillBar[3].X + 16.0f, SkillBar[3].Y + 16.0f);
  EXPECT_EQ(SkillBar[3].Id, 0);
  EXPECT_EQ(DragId, -6);
  EXPECT_TRUE(sent().empty());
  down(GuiX + 583.0f, GuiY + 630.0f);
  EXPECT_TRUE(SkillWindow) << "the button's edge";
  down(GuiX + 596.0f, GuiY + 653.0f);
  EXPECT_FALSE(SkillWindow);
  EXPECT_TRUE(sent().empty());
}

TEST_F(Presses, AChatPressCopiesTheSevenNewestLinesOldestFirst) {
  for (const char* line : {"jeden", "dwa", "trzy"}) AddText(line, 1, true);
  ChatLineOpen = 0;
  down(GuiX + 10.0f, GuiY + 600.0f);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "jeden\r\ndwa\r\ntrzy\r\n");
  EXPECT_EQ(ClipboardNoticeAlpha, 200);
  EXPECT_EQ(ChatLineOpen, 1);
  for (int i = 4; i <= 9; ++i) AddText(platform::cp("wiersz ż") + std::to_string(i), 1, true);
  gui::testing::hud().ClipboardNoticeAlpha = 10;
  down(GuiX + 10.0f, GuiY + 600.0f);
  EXPECT_EQ(
      QGuiApplication::clipboard()->text(),
      QString::fromUtf8("trzy\r\nwiersz ż4\r\nwiersz ż5\r\nwiersz ż6\r\nwiersz ż7\r\nwiersz ż8\r\nwiersz ż9\r\n"));
  EXPECT_EQ(ClipboardNoticeAlpha, 200);
  EXPECT_EQ(ChatLineOpen, 0);
}

}  // namespace
