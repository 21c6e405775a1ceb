// The quest log: what it draws, what the quest packets leave in its entries
// and marks with the new-quest alert, a press on a quest and the HUD's quest
// button.
#include "gui/quest_log.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "dispatch/dispatch_fixture.h"  // tests/dispatch
#include "dispatch/packet_fixtures.h"   // tests/dispatch
#include "gui/drawing_fixture.h"        // tests/gui
#include "gui/hud.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "render/screen_texts.h"
#include "support/gui_state.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::QuestPackets;
using menutest::Strings;
using pointertest::RequestPresses;
using render::DrawnText;
using windowtest::WindowDrawing;
using worldtest::argb;

TEST_F(WindowDrawing, TheQuestLogDrawsItsQuestsAndRaisesTheHoveredCard) {
  gui::testing::questLog().QuestLogOpen = true;
  draw(&DrawQuestLog);
  EXPECT_TRUE(quads.empty());  // no quests
  gui::addQuest(1, "Wilki", "Zabij wilki");
  gui::addQuest(2, "Ryby", platform::cp("Złów ryby"));
  gui::testing::questLog().QuestLog[2].Hovered = true;
  gui::testing::questLog().QuestLog[1].Selected = true;
  draw(&DrawQuestLog);
  EXPECT_EQ(QuestLog[1].X, GuiX + 600);
  EXPECT_EQ(QuestLog[2].Y, GuiY + 540);
  ASSERT_EQ(on(37).size(), 2u);
  // Entry 2 first (higher), then entry 1 over it; the marked one bright.
  EXPECT_EQ(static_cast<uint32_t>(on(37)[0].argb), argb(255, 180, 180, 180));
  EXPECT_EQ(static_cast<uint32_t>(on(37)[1].argb), argb(255, 255, 255, 225));
  EXPECT_TRUE(hasText("Zabij wilki") == false);
  const DrawnText* title = nullptr;
  for (const DrawnText& t : texts)
    if (t.text == "Ryby" && static_cast<uint32_t>(t.colour) == argb(255, 255, 255, 0)) title = &t;
  EXPECT_NE(title, nullptr);  // hovered but not marked: a grey card, a yellow title
  EXPECT_TRUE(hasText(platform::cp("Złów ryby")));
  EXPECT_EQ(QuestLog[2].Slide, 10);
  for (int i = 0; i < 10; ++i) draw(&DrawQuestLog);
  EXPECT_EQ(QuestLog[2].Slide, 80);
  // Under a scripted window nothing is drawn and the slide stays.
  CustomWindow = true;
  gui::testing::questLog().QuestLog[2].Hovered = false;
  draw(&DrawQuestLog);
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(QuestLog[2].Slide, 80);
  CustomWindow = false;
  draw(&DrawQuestLog);
  EXPECT_EQ(QuestLog[2].Slide, 70);
}

TEST_F(QuestPackets, QuestsFillEntriesOneToEightAndANinthIsNotAddedButAlerts) {
  for (int n = 1; n <= 8; ++n) quest(std::to_string(10 + n), "Q" + std::to_string(n));
  gui::testing::hud().QuestNoticeGlow = 0;
  quest("99", "Q9");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "", ""}));
  EXPECT_EQ(entry(3).QuestNumber, 13);
  EXPECT_EQ(entry(3).Description, "opis");
  EXPECT_EQ(QuestAlert, 200);
}

TEST_F(QuestPackets, ASameTitleIsNotAddedAgainAndTheFirstKeepsItsNumberAndText) {
  quest("5", "Wilki", "pierwszy");
  gui::testing::hud().QuestNoticeGlow = 0;
  quest("6", "Wilki", "drugi");
  quest("7", "wilki", "inna litera");  // the comparison minds the letter case
  EXPECT_EQ(entry(1).QuestNumber, 5);
  EXPECT_EQ(entry(1).Description, "pierwszy");
  EXPECT_EQ(entry(2).Title, "wilki");
  EXPECT_EQ(QuestAlert, 200);
}

TEST_F(QuestPackets, AnEmptyTitleTakesAFreeEntryThatTheNextQuestOverwrites) {
  quest("3", "", "bez nazwy");
  EXPECT_EQ(entry(1).QuestNumber, 3);
  EXPECT_EQ(entry(1).Description, "bez nazwy");
  quest("4", "", "znowu");
  EXPECT_EQ(entry(1).QuestNumber, 4);
  EXPECT_EQ(entry(1).Description, "znowu");
  quest("8", "Nazwa");
  EXPECT_EQ(entry(1).Title, "Nazwa");
  EXPECT_EQ(entry(2).Title, "");
}

TEST_F(QuestPackets, ResetEmptiesTheEntriesButKeepsTheirMarks) {
  quest("5", "A");
  quest("6", "B");
  HandleData(inbound("sendzaznaczzadanie", {"5"}));
  ASSERT_TRUE(entry(1).Selected);
  HandleData(inbound("resetquests"));
  EXPECT_EQ(titles(), std::vector<std::string>(10, ""));
  EXPECT_EQ(entry(1).QuestNumber, 0);
  EXPECT_TRUE(entry(1).Selected);
  quest("7", "C");
  EXPECT_EQ(entry(1).Title, "C");
  EXPECT_TRUE(entry(1).Selected);
}

TEST_F(QuestPackets, MarksFollowTheQuestNumber) {
  quest("5", "A");
  quest("6", "B");
  gui::testing::questLog().QuestLog[3].QuestNumber = 6;  // an entry without a title but with the number
  const struct {
    const char* number;
    bool first, second, third;
  } rows[] = {{"6", false, true, true},    {"-1", false, true, true}, {"5", true, false, false},
              {"42", false, false, false}, {"5", true, false, false}, {"0", false, false, false}};
  for (const auto& r : rows) {
    HandleData(inbound("sendzaznaczzadanie", {r.number}));
    EXPECT_EQ(std::tuple(entry(1).Selected, entry(2).Selected, entry(3).Selected),
              std::tuple(r.first, r.second, r.third))
        << r.number;
  }
  // Not a number: dropped, the marks stay.
  HandleData(inbound("sendzaznaczzadanie", {"5"}));
  HandleData(inbound("sendzaznaczzadanie", {"x5"}));
  EXPECT_TRUE(entry(1).Selected);
}

TEST_F(QuestPackets, AShortQuestPacketChangesNothing) {
  HandleData(inbound("sendquestsinfo", {"5", "A"}));
  EXPECT_EQ(entry(1).Title, "");
  EXPECT_EQ(QuestAlert, 0);
}

TEST_F(RequestPresses, APressOnAQuestMarksItAndAsksToActivateIt) {
  gui::testing::questLog().QuestLogOpen = true;
  gui::addQuest(11, "A", "");
  gui::addQuest(12, "B", "");
  for (int i = 1; i <= QuestLogEntries; ++i) {
    gui::testing::questLog().QuestLog[static_cast<size_t>(i)].X = 300;
    gui::testing::questLog().QuestLog[static_cast<size_t>(i)].Y = 400 - 30 * i;
  }
  down(350, 340 + 15);  // entry 2
  EXPECT_EQ(sent(), Strings{"aktywujzadanie|12"});
  EXPECT_TRUE(QuestLog[2].Selected);
  EXPECT_FALSE(QuestLog[1].Selected);
  down(350, 310 + 15);  // entry 3 holds no quest
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(QuestLog[2].Selected);
  // With a scripted window shown the entry is marked and nothing is sent.
  CustomWindow = true;
  down(350, 370 + 15);
  EXPECT_TRUE(QuestLog[1].Selected);
  EXPECT_FALSE(QuestLog[2].Selected);
  EXPECT_TRUE(sent().empty());
}

// How many screen messages say that no quest is under way.
int noQuestMessages() {
  const std::string text = platform::cp("Aktualnie nie jesteś w trakcie wykonywania żadnego zadania.");
  int n = 0;
  for (const ScreenTextRec& m : ScreenMessage) n += m.Used != 0 && m.Text == text && m.Colour == 12;
  return n;
}

TEST_F(RequestPresses, TheQuestButtonOpensAnEmptyLogWithAMessage) {
  at(630, 640);
  EXPECT_TRUE(QuestLogOpen);
  EXPECT_EQ(noQuestMessages(), 1);
  at(630, 640);
  EXPECT_FALSE(QuestLogOpen);
  EXPECT_EQ(noQuestMessages(), 2);
  gui::addQuest(3, "A", "");
  at(630, 640);
  EXPECT_TRUE(QuestLogOpen);
  EXPECT_EQ(noQuestMessages(), 2);
}

}  // namespace
