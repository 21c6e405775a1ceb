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
