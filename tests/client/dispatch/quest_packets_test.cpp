// The quest packets' marks over the NPCs.
#include "dispatch/quest_packets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/packet_fixtures.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::QuestPackets;

TEST_F(QuestPackets, NpcMarksAreStoredBySlotAndClearedTogether) {
  HandleData(inbound("czynpcmaquest", {"7", "1"}));
  HandleData(inbound("czynpcmaquest", {"100", "3"}));
  EXPECT_EQ(MapNpc[7].QuestMark, 1);  // kept also for a slot without an NPC
  EXPECT_EQ(MapNpc[100].QuestMark, 3);
  for (const auto& bad : {std::vector<std::string>{"0", "1"}, {"101", "1"}, {"7"}, {"7", "1x"}})
    HandleData(inbound("czynpcmaquest", bad));
  EXPECT_EQ(MapNpc[7].QuestMark, 1);
  HandleData(inbound("wyczyscquestynpc"));
  EXPECT_EQ(MapNpc[7].QuestMark, 0);
  EXPECT_EQ(MapNpc[100].QuestMark, 0);
}

}  // namespace
