// The slash commands as typed into the chat line, by access level, and what
// reaches the test server.
#include "actions/chat_commands.h"

#include <gtest/gtest.h>

#include "actions/profanity_filter.h"
#include "core/modGameLogic.h"
#include "core/modText.h"
#include "mainwindow/menu_fixture.h"  // tests/mainwindow
#include "mainwindow/text_entry.h"
#include "support/gui_state.h"

namespace {

using namespace menutest;

// Puts the client in the game with slots 1 to 3 for players and the local player "Gracz" in slot
// 1. Slot 0 of the vector is only there to let the numbers start at 1.
class ChatCommands : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    MenuRunning = false;
    MaxPlayers = 3;
    Player.assign(4, PlayerRec{});
    LocalPlayerIndex = 1;
    SetPlayerName(1, "Gracz");
    gui::testing::chatPanel().ChatChannelNormal = true;
  }
  // The line sent from the open chat line with Enter.
  void enterLine(const std::string& line) {
    // The line is opened and its text replaced on every call, so text kept by an earlier command
    // cannot leak into the next one.
    ChatLineOpen = 1;
    gui::testing::chatPanel().MyText = line;
    HandleKeyPresses(13);
  }
};

TEST_F(ChatCommands, EachCommandWorksFromItsAccessLevelOnAndGoesOnAsAnUnknownLineBelowIt) {
  connect();
  const std::string reboot = "An Administrator has started a server reboot, please log off!";
  // The rows run in order over one connection, and each expects only the packets sent since the
  // row before. A command above the player's access mostly goes on as "checkcommands", but "/info"
  // at level 1 and "/banlist" at level 2 send nothing and stay in the line. Some commands match by
  // their start in any case, as "/whoever" does for "/who"; others, such as "/respawn", need the
  // exact spelling. Weather words become 1, 2 or 3, an unknown word becomes 0, and a number such
  // as 7 is passed on.
  struct Row {
    int access;
    std::string line;
    Strings packets;
    std::string kept;  // what stays in the chat line
  } rows[] = {
      {0, "/WHO", {"whosonline"}, ""},
      {0, "/whoever", {"whosonline"}, ""},
      {0, "/FPS", {"checkcommands|/FPS"}, ""},  // compared exactly
      {0, "/info", {"checkcommands|/info"}, ""},
      {1, "/info", {}, "/info"},
      {0, "/ban", {"checkcommands|/ban"}, ""},
      {2, "/banlist", {}, "/banlist"},
      {0, "=hej", {"saymsg|=hej"}, ""},
      {1, "=hej wszyscy", {"adminmsg|hej wszyscy"}, ""},
      {1, "=   ", {}, ""},
      {1, "/weather", {}, ""},
      {1, "/WEATHER Rain", {"weather|1"}, ""},
      {1, "/weather snow", {"weather|2"}, ""},
      {1, "/weather  thunder ", {"weather|3"}, ""},
      {1, "/weather grad", {"weather|0"}, ""},
      {1, "/weather 7", {"weather|7"}, ""},
      {0, "/weather rain", {"checkcommands|/weather rain"}, ""},
      {1, "/mapeditor", {"checkcommands|/mapeditor"}, ""},
      {2, "/MapEditor", {"requesteditmap"}, ""},
      {2, "/mapreport", {"mapreport"}, ""},
      {2, "/setsprite 12", {"setplayersprite|Gracz|12"}, ""},
      {2, "/setsprite ", {}, ""},  // no number after it: nothing, line cleared
      {2, "/setplayersprite2 45", {"setplayersprite|2|45"}, ""},
      {2, "/respawn", {"maprespawn"}, ""},
      {2, "/RESPAWN", {"checkcommands|/RESPAWN"}, ""},
      {2, "/motd Witajcie", {"setmotd|Witajcie"}, ""},
      {2, "/motd   ", {}, ""},
      {2, "/reboot", {"reboot", "globalmsg|" + reboot}, ""},
      {2, "/edititem", {"checkcommands|/edititem"}, ""},
      {3, "/edititem", {"requestedititem"}, ""},
      {3, "/daynight", {"daynight"}, ""},
      {3, "/editemoticon", {"requesteditemoticon"}, ""},
      {3, "/editelement", {"requesteditelement"}, ""},
      {3, "/editarrow", {"requesteditarrow"}, ""},
      {3, "/editarrow 2", {"checkcommands|/editarrow 2"}, ""},
      {3, "/editnpc", {"requesteditnpc"}, ""},
      {3, "/editshop", {"requesteditshop"}, ""},
      {3, "  /EditSpell  ", {"requesteditspell"}, ""},
      {3, "/setaccess 3 Ola", {"checkcommands|/setaccess 3 Ola"}, ""},
      {4, "/setaccess 3 Ola", {"setaccess|Ola|3"}, ""},
      {4, "/setaccess 3", {}, ""},
      {4, " /reload ", {"reloadscripts"}, ""},
      {4, "/destroybanlist", {"bandestroy"}, ""},
  };
  for (const Row& r : rows) {
    SetPlayerAccess(1, r.access);
    enterLine(r.line);
    EXPECT_EQ(sent(), r.packets) << r.access << " " << r.line;
    EXPECT_EQ(MyText, r.kept) << r.access << " " << r.line;
  }
}

TEST_F(ChatCommands, DisplaySwitchesToggleAndTheTestLineIsPrintedAndKept) {
  connect();
  // Starts true so that one "/menu" has to turn it off, while the other two switches have to turn
  // on.
  ShowHud = true;
  enterLine("/fps");
  enterLine("/menu");
  enterLine("/loc");
  EXPECT_TRUE(ShowFps);
  EXPECT_FALSE(ShowHud);
  EXPECT_TRUE(ShowLocation);
  enterLine("/fps");
  EXPECT_FALSE(ShowFps);
  Player[1].XOffset = -12;
  Player[1].YOffset = 4;
  enterLine("/test");
  // The line shows the local player's two offsets and goes only into the chat log, in colour 12;
  // the empty packet list at the end covers all the commands of this test.
  EXPECT_EQ(ChatLog[1].Text, "-12 / 4");
  EXPECT_EQ(ChatLog[1].Colours.front(), 12);
  EXPECT_EQ(MyText, "/test");
  EXPECT_EQ(sent(), Strings{});
}

TEST_F(ChatCommands, ASpriteNumberOutsideAByteIsNotSent) {
  connect();
  SetPlayerAccess(1, 2);
  // 256 is the first number too large for a byte and -1 the first too small. The last line puts
  // the slot, 1, right after the command's name, so the sprite number checked there is 999.
  for (const std::string line : {"/setsprite 256", "/setsprite -1", "/setplayersprite1 999"}) {
    enterLine(line);
    EXPECT_EQ(sent(), Strings{}) << line;
  }
}

TEST_F(ChatCommands, FindPlayerByPrefixTakesTheLowestOnlineSlotInAnyCase) {
  SetPlayerName(1, "Gracz");
  SetPlayerName(2, "Olaf");
  SetPlayerName(3, "Ola");
  // Only the name makes a slot online here.
  struct Row {
    std::string text;
    int32_t slot;
  } rows[] = {{"ola", 2}, {" OLA ", 2}, {"Olaf", 2}, {"Olafek", 0}, {"", 1}, {"x", 0}};
  for (const Row& r : rows) EXPECT_EQ(FindPlayerByPrefix(r.text), r.slot) << r.text;
  // Emptying the name takes slot 2 out of the search, so the same text now reaches slot 3.
  SetPlayerName(2, "");
  EXPECT_EQ(FindPlayerByPrefix("ola"), 3);
}

TEST_F(ChatCommands, TheSayEmoteBroadcastAndPrivateLinesGoOutFilteredTheOthersAsTyped) {
  connect();
  net::clientHooks().FilterChatText = &FilterChatText;
  // The word list is shared by the whole program, so it is put back at the end for the tests that
  // follow.
  const std::vector<std::string> saved = BadWords;
  BadWords = {"zupa"};
  SetPlayerGuild(1, "Smoki");
  // Level 1 is what turns the "=" line into a staff message; at level 0 it would go out as
  // ordinary speech.
  SetPlayerAccess(1, 1);
  gui::testing::chatPanel().WhisperName = "Ola";
  enterLine("zupa tu");
  enterLine("'zupa tu");
  enterLine("-zupa tu");
  enterLine("!Ola zupa tu");
  enterLine("Zupa tu");
  enterLine("=zupa tu");  // the staff's message goes unfiltered
  // From here the same plain line is routed by the chat mode: with the guild's name in guild mode,
  // and to WhisperName in private mode.
  gui::testing::chatPanel().ChatChannelNormal = false;
  gui::testing::chatPanel().ChatModeGuild = true;
  enterLine("zupa tu");
  gui::testing::chatPanel().ChatModeGuild = false;
  gui::testing::chatPanel().ChatModePrivate = true;
  enterLine("zupa tu");
  // The packets stand in the order typed, one for each line. A lower-case "zupa" is masked letter
  // by letter as "****", while "Zupa" has the whole line replaced. The staff and guild messages
  // keep the word.
  EXPECT_EQ(sent(), (Strings{"saymsg|**** tu", "broadcastmsg|**** tu", "emotemsg|**** tu", "39|Ola|**** tu",
                             "saymsg|[cenzura]", "adminmsg|zupa tu", "guildmsg|Smoki|zupa tu", "39|Ola|**** tu"}));
  BadWords = saved;
}

}  // namespace
