// The server's chat and messages: the log's lines and colours, the private
// partner, speech over heads, the online list and emoticons.
#include "dispatch/chat_packets.h"

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modText.h"
#include "dispatch_fixture.h"
#include "gui/chat_panel.h"
#include "packet_fixtures.h"
#include "platform/clock.h"
#include "render/modQuads.h"

namespace {

using dispatchtest::ChatPackets;
using dispatchtest::inbound;
using Strings = std::vector<std::string>;

TEST_F(ChatPackets, EveryChatChannelAddsALineInItsColourAndABadColourIsWhite) {
  // The colour is sent as text and logged as an index from 0 to 15. 16, -1 and 1e12, which is too
  // large for 32 bits, all become 15.
  struct Row {
    const char* name;
    std::string colour;
    int32_t logged;
  } rows[] = {
      {"saymsg", "7", 7},   {"broadcastmsg", "9", 9}, {"globalmsg", "14", 14},
      {"39", "13", 13},     {"mapmsg", "0", 0},       {"adminmsg", "12", 12},
      {"saymsg", "16", 15}, {"saymsg", "-1", 15},     {"saymsg", "1e12", 15},
  };
  for (const Row& r : rows) {
    // An empty log puts the row's one line at ChatLog[1], so no earlier row can satisfy the
    // checks.
    core::clearChatLog();
    HandleData(inbound(r.name, {std::string(r.name) + " tekst", r.colour}));
    EXPECT_EQ(ChatLog[1].Text, std::string(r.name) + " tekst") << r.name;
    ASSERT_FALSE(ChatLog[1].Colours.empty()) << r.name;
    EXPECT_EQ(ChatLog[1].Colours.front(), r.logged) << r.name << " " << r.colour;
  }
  // Both packets go to one cleared log, so a single check shows that neither put any text there.
  core::clearChatLog();
  HandleData(inbound("globalmsg", {"", "3"}));
  HandleData(inbound("saymsg", {"bez koloru"}));  // malformed: no colour field
  EXPECT_EQ(ChatLog[1].Text, "");
}

TEST_F(ChatPackets, PartnerSpeechAndEmoticonsGoToTheirRecordsAndBadSlotsChangeNothing) {
  HandleData(inbound("prywatnyczat", {"Ola"}));
  EXPECT_EQ(WhisperName, "Ola");

  HandleData(inbound("mapmsg2", {"stare", "4"}));
  clock.advance(700);
  HandleData(inbound("mapmsg2", {"nowe", "4"}));
  EXPECT_EQ(PlayerChat[4].Text, "nowe");
  EXPECT_EQ(PlayerChat[4].Tick, 5700);
  for (const std::string slot : {"0", "11", "x"}) HandleData(inbound("mapmsg2", {"obce", slot}));
  // Looks through all records, since a bad slot could have been written somewhere other than slot
  // 4.
  for (const auto& chat : PlayerChat) EXPECT_NE(chat.Text, "obce");

  Player[0].EmoticonNum = -1;
  // A frame other than 0 makes the restart visible, just as -1 above makes the write to slot 0
  // visible.
  Player[3].EmoticonFrame = 9;
  HandleData(inbound("checkemoticons", {"3", "2"}));
  EXPECT_EQ(Player[3].EmoticonNum, 2);
  EXPECT_EQ(Player[3].EmoticonTick, 5700);
  EXPECT_EQ(Player[3].EmoticonFrame, 0);              // restarted from its first frame
  HandleData(inbound("checkemoticons", {"0", "5"}));  // the table starts at 0
  EXPECT_EQ(Player[0].EmoticonNum, 5);
  // Slot 11 is past the end. Comparing record 10 before and after shows that the number is not
  // clamped to the last player.
  const int32_t before = Player[10].EmoticonNum;
  HandleData(inbound("checkemoticons", {"11", "5"}));
  EXPECT_EQ(Player[10].EmoticonNum, before);
}

// The first field is a count of pairs, and the first half of each pair is the name. A count of 3
// needs six more fields, so five refuse the whole list and the old one stays.
TEST_F(ChatPackets, TheOnlineListTakesEveryOtherFieldTrimmedAndAShortListChangesNothing) {
  HandleData(inbound("onlinelist", {"2", " Ola ", "x", "Jan", "y"}));
  EXPECT_EQ(core::mainWindow.lstOnline, (Strings{"Ola", "Jan"}));
  HandleData(inbound("onlinelist", {"3", "A", "x", "B", "y", "C"}));  // the last pair is cut short
  EXPECT_EQ(core::mainWindow.lstOnline, (Strings{"Ola", "Jan"}));
  // Twice this count does not fit 32 bits, so the length test must not overflow into accepting the
  // list.
  HandleData(inbound("onlinelist", {"2147483647", "A"}));
  EXPECT_EQ(core::mainWindow.lstOnline, (Strings{"Ola", "Jan"}));
  // A count of 0 is a valid list and empties the old one, unlike the refused packets above.
  HandleData(inbound("onlinelist", {"0"}));
  EXPECT_EQ(core::mainWindow.lstOnline, Strings{});
}

TEST(ColourTable, ThreeAndFourteenAreTheSameYellowAndOtherIndicesAreTransparent) {
  EXPECT_EQ(ColorIndexToARGB(3), ColorIndexToARGB(14));
  EXPECT_EQ(ColorIndexToARGB(3), PackArgb(255, 255, 255, 0));
  EXPECT_EQ(ColorIndexToARGB(16), 0);
  EXPECT_EQ(ColorIndexToARGB(-1), 0);
}

}  // namespace
