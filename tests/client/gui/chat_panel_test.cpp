// The chat panel: a press on the chat log copies its seven newest lines.
#include "gui/chat_panel.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <string>

#include "core/modText.h"
#include "gui/hud.h"
#include "gui/screen_position.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using pointertest::Presses;

// The presses share one state, so the second shows the notice starting again and the chat line
// toggling back.
TEST_F(Presses, AChatPressCopiesTheSevenNewestLinesOldestFirst) {
  for (const char* line : {"jeden", "dwa", "trzy"}) AddText(line, 1, true);
  ChatLineOpen = 0;
  down(GuiX + 10.0f, GuiY + 600.0f);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "jeden\r\ndwa\r\ntrzy\r\n");
  EXPECT_EQ(ClipboardNoticeAlpha, 200);
  EXPECT_EQ(ChatLineOpen, 1);
  // With six more, nine lines are in the log. The seven newest are the third to the ninth, so
  // "trzy" comes first and "jeden" and "dwa" drop out.
  for (int i = 4; i <= 9; ++i) AddText(platform::cp("wiersz ż") + std::to_string(i), 1, true);
  // Moved off 200, so that the check below can only pass if the second press sets it again.
  gui::testing::hud().ClipboardNoticeAlpha = 10;
  down(GuiX + 10.0f, GuiY + 600.0f);
  EXPECT_EQ(
      QGuiApplication::clipboard()->text(),
      QString::fromUtf8("trzy\r\nwiersz ż4\r\nwiersz ż5\r\nwiersz ż6\r\nwiersz ż7\r\nwiersz ż8\r\nwiersz ż9\r\n"));
  EXPECT_EQ(ClipboardNoticeAlpha, 200);
  EXPECT_EQ(ChatLineOpen, 0);
}

}  // namespace
