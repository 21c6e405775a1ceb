// The quest packets: the quest log's entries and marks from the server, the
// NPCs' quest marks and the new-quest alert.
#include "dispatch/quest_packets.h"

#include <gtest/gtest.h>

#include "dispatch/dispatch_fixture.h"
#include "gui/hud.h"
#include "gui/quest_log.h"
#include "support/gui_state.h"

namespace {

using dispatchtest::inbound;

// Sends quest packets through HandleData and reads the log back by entry number. Entries count
// from 1, and a free one is recognised by its empty title.
class QuestPackets : public dispatchtest::DispatchTest {
 protected:
  static void quest(const std::string& number, const std::string& title, const std::string& text = "opis") {
    HandleData(inbound("sendquestsinfo", {number, title, text}));
  }
  static const QuestLogRec& entry(int i) { return QuestLog[static_cast<size_t>(i)]; }
  // The titles of entries 1 to 10, "" for a free one.
  static std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (int i = 1; i <= QuestLogEntries; ++i) out.push_back(entry(i).Title);
    return out;
  }
};

TEST_F(QuestPackets, QuestsFillEntriesOneToEightAndANinthIsNotAddedButAlerts) {
  for (int n = 1; n <= 8; ++n) quest(std::to_string(10 + n), "Q" + std::to_string(n));
  // The glow is zeroed after the first eight quests, so the 200 expected in QuestAlert must come
  // from the ninth, although that quest finds no place in the log.
  gui::testing::hud().QuestNoticeGlow = 0;
  quest("99", "Q9");
  // Entries 9 and 10 stay free even when a ninth quest arrives; quests are placed in the first
  // eight.
  EXPECT_EQ(titles(), (std::vector<std::string>{"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "", ""}));
  EXPECT_EQ(entry(3).QuestNumber, 13);
  EXPECT_EQ(entry(3).Description, "opis");
  EXPECT_EQ(QuestAlert, 200);
}

TEST_F(QuestPackets, ASameTitleIsNotAddedAgainAndTheFirstKeepsItsNumberAndText) {
  quest("5", "Wilki", "pierwszy");
  gui::testing::hud().QuestNoticeGlow = 0;
  // The number differs but the title matches entry 1, so nothing is stored: duplicates are told by
  // title, not by number.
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
  // Entry 1 has number 3 but no title, so it still counts as free and is overwritten instead of
  // entry 2 being taken.
  quest("4", "", "znowu");
  EXPECT_EQ(entry(1).QuestNumber, 4);
  EXPECT_EQ(entry(1).Description, "znowu");
  quest("8", "Nazwa");
  EXPECT_EQ(entry(1).Title, "Nazwa");
  EXPECT_EQ(entry(2).Title, "");
}

// A mark belongs to the entry's place in the log, not to the quest in it. Quest 7 therefore shows
// as selected after the reset, though no packet marked it.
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
  // Gives entry 3 the same number as entry 2, to show that marking goes by number, reaches more
  // than one entry and does not need a title.
  gui::testing::questLog().QuestLog[3].QuestNumber = 6;  // an entry without a title but with the number
  const struct {
    const char* number;
    // The rows run in order and each builds on the marks left before it. -1 changes nothing, so it
    // repeats the result of 6. 42 matches no entry and clears the three marks; 5 then sets one
    // again, so that the clearing by 0 can be seen.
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

TEST_F(QuestPackets, NpcMarksAreStoredBySlotAndClearedTogether) {
  HandleData(inbound("czynpcmaquest", {"7", "1"}));
  HandleData(inbound("czynpcmaquest", {"100", "3"}));
  EXPECT_EQ(MapNpc[7].QuestMark, 1);  // kept also for a slot without an NPC
  EXPECT_EQ(MapNpc[100].QuestMark, 3);
  // Slots 0 and 101 lie outside 1 to 100, the third packet lacks its mark, and "1x" is not a
  // number. The last two name slot 7, whose mark must stay 1.
  for (const auto& bad : {std::vector<std::string>{"0", "1"}, {"101", "1"}, {"7"}, {"7", "1x"}})
    HandleData(inbound("czynpcmaquest", bad));
  EXPECT_EQ(MapNpc[7].QuestMark, 1);
  HandleData(inbound("wyczyscquestynpc"));
  EXPECT_EQ(MapNpc[7].QuestMark, 0);
  EXPECT_EQ(MapNpc[100].QuestMark, 0);
}

// Two of the three fields arrive. Neither the log nor the alert may change, so the field count
// matters before either is touched.
TEST_F(QuestPackets, AShortQuestPacketChangesNothing) {
  HandleData(inbound("sendquestsinfo", {"5", "A"}));
  EXPECT_EQ(entry(1).Title, "");
  EXPECT_EQ(QuestAlert, 0);
}

}  // namespace
