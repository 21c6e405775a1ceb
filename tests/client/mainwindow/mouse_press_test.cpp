// Presses on the crafting buttons and the input box, the HUD, the skill bar
// and the bag, at and beside their bounds.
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

TEST_F(Presses, BagRowsOfferForTheStallDropAndEndOnAnEmptySlot) {
  gui::testing::bagWindow().InvWindow = true;
  give(1, 2, 1);
  give(2, 3, 7);
  Player[1].StallOpen = true;
  down(midX(0), midY(0));
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptStallPrice));
  EXPECT_EQ(StallAddAmount, 1);
  EXPECT_EQ(InputBoxCaption, "Cena Rzecz2");
  down(midX(1), midY(1));
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptStallAmount));
  EXPECT_EQ(StallAddSlot, 2);
  EXPECT_EQ(InputBoxPrompt, platform::cp("Ile Rzecz3(7) chcesz sprzedać?"));
  // A right press drops and ends: the drag never starts, the held flags stay down.
  MouseHeld = false;
  down(midX(1), midY(1), 2);
  EXPECT_EQ(sent(), Strings{"mapdropitem|2|1"});
  EXPECT_EQ(SelectedInvSlot, 2);
  EXPECT_FALSE(MouseHeld);
  // An empty slot ends the press before anything else.
  gui::testing::slotBar().DragId = 0;
  down(midX(3), midY(3));
  EXPECT_FALSE(MouseHeld);
  EXPECT_EQ(DragId, 0);
  // The second page's row 30 is slot 31.
  give(31, 4, 1);
  gui::testing::bagWindow().BagFirstSlot = 24, gui::testing::bagWindow().BagSlotEnd = 48;
  Player[1].StallOpen = false;
  down(midX(30), midY(30));
  EXPECT_EQ(DragId, -31);
}

TEST_F(Presses, PagesTheBagButtonAndTheStallButton) {
  gui::testing::bagWindow().InvWindow = true;
  const struct {
    float x, y;
    int page;
  } rows[] = {{840, 607, 0}, {866, 628, 1}, {865, 620, 0}, {893, 620, 1}, {870, 606, 1}, {894, 620, 1}};
  for (const auto& r : rows) {
    down(r.x, r.y);
    EXPECT_EQ(BagPage, r.page) << r.x << "," << r.y;
  }
  gui::testing::craftWindow().CraftWindow = true;
  down(GuiX + 676.0f, GuiY + 652.0f);
  EXPECT_FALSE(InvWindow || CraftWindow);
  down(GuiX + 696.0f, GuiY + 631.0f);
  EXPECT_TRUE(InvWindow);
  // "Otwórz sklep" empties the goods every time; "Ukryj sklep" keeps them.
  Player[1].Stall[4].Num = 9;
  Player[1].Stall[4].X = 77;
  down(GuiX + 550.0f, GuiY + 500.0f);
  EXPECT_TRUE(Player[1].StallOpen);
  EXPECT_EQ(Player[1].Stall[4].Num, 0);
  EXPECT_EQ(Player[1].Stall[4].Text, "0");
  EXPECT_EQ(Player[1].Stall[4].X, 77);
  Player[1].Stall[4].Num = 9;
  down(GuiX + 550.0f, GuiY + 500.0f);
  EXPECT_FALSE(Player[1].StallOpen);
  EXPECT_EQ(Player[1].Stall[4].Num, 9);
  // The guild button asks the server unless the window is up.
  down(GuiX + 646.0f, GuiY + 633.0f);
  EXPECT_EQ(sent(), Strings{"ShowGildia"});
  gui::testing::guildWindow().GuildWindow = true;
  down(GuiX + 668.0f, GuiY + 653.0f);
  EXPECT_FALSE(GuildWindow);
  EXPECT_TRUE(sent().empty());
}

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
