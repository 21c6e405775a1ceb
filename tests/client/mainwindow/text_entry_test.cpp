/*
 * Feeds the client single key presses and checks which text fields take them and which packets
 * follow. The menu tests give one element the focus and show its screen before typing, since a
 * field takes keys only while its own screen is up. The chat tests turn the menus off, so that
 * Enter opens and sends the chat line. Fields, focus and flags are globals of the client, so tests
 * that loop over rows set them again before each row, and sent() hands over just the packets since
 * its last call.
 */
#include "mainwindow/text_entry.h"

#include <gtest/gtest.h>

#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modText.h"
#include "mainwindow/menu_fixture.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using namespace menutest;

// Each character of `keys` as one key press; '\b' Backspace, '\t' Tab, '\r' Enter, '\x1b' Esc.
void typeKeys(const std::string& keys) {
  // The step through uint8_t keeps bytes above 0x7f positive: with a signed char, '\xed' would
  // otherwise arrive as -19 instead of 237.
  for (const char c : keys) HandleKeyPresses(static_cast<int16_t>(static_cast<uint8_t>(c)));
}

class TextEntry : public MenuTest {
 protected:
  // Focuses the element and shows its screen.
  void focus(int element) {
    // Clearing every element first leaves exactly one with the focus.
    for (auto& e : GuiElement) e.Focused = false;
    GuiElement[static_cast<size_t>(element)].Focused = true;
    // Elements up to 4 belong to the login screen and 32 to the naming screen; any other number,
    // here 151 to 154, falls to the account screen.
    SetMenuScreen(element <= 4 ? "Menu_Begin" : element == 32 ? "Menu_CreateChar" : "Menu_CreateAcc");
  }
  const std::string& caption(int element) { return GuiElement[static_cast<size_t>(element)].Caption; }
};

TEST_F(TextEntry, KeysGoIntoTheFocusedMenuFieldWithinItsLimit) {
  // A password's caption holds one bullet per character while the text itself is kept elsewhere:
  // "tajne" less two Backspaces gives three bullets and "taj".
  const std::string bullets3 = "\x95\x95\x95";
  // The limits show in the lengths: 25 keys leave 21 characters, 105 leave 101. The "\x7f" literal
  // is split before "c" because c is a hex digit and would be read into the escape.
  struct Row {
    int element;
    std::string keys;
    std::string caption;
    std::string* real;
    std::string realText;
  } rows[] = {
      {1, std::string(25, 'a'), std::string(21, 'a'), nullptr, ""},
      {154, std::string(105, 'm'), std::string(101, 'm'), nullptr, ""},
      {2, "tajne\b\b", bullets3, &SavedPassword, "taj"},
      {152,
       "ab\x01\x7f"
       "c",
       bullets3, &NewAccountPassword, "abc"},                   // control keys and Delete are ignored
      {153, "x\xedy", "\x95\x95", &NewAccountPassword2, "xy"},  // the end-of-packet byte never gets in
      {32, "Jan\xb3", "Jan\xb3", nullptr, ""},                  // Windows-1250 letters are typed
      {151, "\b\bok", "ok", nullptr, ""},
  };
  for (const Row& r : rows) {
    // Without the reset, text from an earlier row would still be in the fields.
    resetClient();
    MenuRunning = true;
    focus(r.element);
    typeKeys(r.keys);
    EXPECT_EQ(caption(r.element), r.caption) << r.element;
    if (r.real) {
      EXPECT_EQ(*r.real, r.realText) << r.element;
    }
    EXPECT_EQ(MyText, "") << "in the menus nothing else takes typing";
  }
}

TEST_F(TextEntry, AFieldLeftFocusedOnAnotherScreenTakesNoKeys) {
  // Logged in with Enter: the password field keeps its focus behind the later screens.
  struct Row {
    const char* screen;
    std::string keys;
  } rows[] = {
      {"Menu_CreateChar", "Nowy"},  // the name typed on the naming screen
      {"Menu_SelectChar", "\b\b"},
      {"Menu_CreateAcc", "\t\rx"},
      {"", "abc"},  // no screen at all
  };
  for (const Row& r : rows) {
    resetClient();
    MenuRunning = true;
    focus(2);
    typeKeys("tajne");
    // Changes the screen alone, so element 2 stays focused. If that focus still counted, "\b\b"
    // would cut the password to "taj", Tab would move to element 1 and Enter would try a login.
    SetMenuScreen(r.screen);
    typeKeys(r.keys);
    EXPECT_EQ(SavedPassword, "tajne") << r.screen;
    EXPECT_EQ(caption(2), std::string(5, '\x95')) << r.screen;
    EXPECT_TRUE(GuiElement[2].Focused) << r.screen;
    EXPECT_FALSE(GuiElement[1].Focused) << r.screen;
    EXPECT_EQ(MenuStatusText, "") << "no login was tried: " << r.screen;
  }
}

TEST_F(TextEntry, TabAndEnterMoveBetweenTheLoginFields) {
  SetMenuScreen("Menu_Begin");
  typeKeys("\t");
  // With neither field focused, Tab does not pick one.
  EXPECT_FALSE(GuiElement[1].Focused || GuiElement[2].Focused);
  focus(1);
  typeKeys("\t");
  EXPECT_TRUE(GuiElement[2].Focused);
  typeKeys("\t");
  EXPECT_TRUE(GuiElement[1].Focused);
  typeKeys("\r");  // Enter in the name field moves on without logging in
  EXPECT_TRUE(GuiElement[2].Focused);
  EXPECT_FALSE(GuiElement[1].Focused);
}

TEST_F(TextEntry, EscGoesBackOneMenuScreen) {
  InitMenuLayout();
  SetMenuScreen("Menu_CreateChar");
  typeKeys("\x1b");
  EXPECT_TRUE(OnMenuSelectChar);
  typeKeys("\x1b");
  EXPECT_TRUE(OnMenuBegin);
  // The first menu screen is the end of the way back, so a further Esc stays there.
  typeKeys("\x1b");
  EXPECT_TRUE(OnMenuBegin);
}

TEST_F(TextEntry, EnterInTheNameFieldChecksTheName) {
  connect();
  server.onPacket("checkemoticons", [](const testserver::ReceivedPacket&, testserver::TestServer&) {});
  // "ab" is too short as typed; "  ab  " has six characters but two once trimmed, and gets a
  // different message. "Ala ma" fails on its inner space, and " Ala7" is sent trimmed.
  struct Row {
    std::string caption;
    const char* status;
    Strings packets;
  } rows[] = {
      {"ab", "Proszę wprowadzić minimum 3 znaki.", {"checkemoticons|7"}},
      {"  ab  ", "Nazwa postaci musi mieć co najmniej trzy znaki!", {}},
      {"Ala ma", "Twoja nazwa może zawierać tylko znaki alfanumeryczne!", {}},
      {" Ala7", "", {"checkname|Ala7", "checkemoticons|7"}},
  };
  for (const Row& r : rows) {
    ClearMenuRequests();
    // Opening the chat line also sends "checkemoticons|7", so it has to start closed in each row.
    ChatLineOpen = 0;
    focus(32);
    GuiElement[32].Caption = r.caption;
    typeKeys("\r");
    EXPECT_EQ(MenuStatusText, platform::cp(r.status)) << r.caption;
    EXPECT_EQ(sent(), r.packets) << r.caption;
  }
}

class ChatLine : public TextEntry {
 protected:
  void SetUp() override {
    TextEntry::SetUp();
    MenuRunning = false;
    MaxPlayers = 2;
    // Players count from 1, so two of them need three entries.
    Player.assign(3, PlayerRec{});
    LocalPlayerIndex = 1;
    SetPlayerGuild(1, "Smoki");
    MaxEmoticons = 1;
    Emoticons.assign(2, EmoticonRec{});
    // Entry 0 must not catch every line that starts with a slash: "/nieznane" is still expected to
    // go out as a command. Entry 1 matches without its closing blank, and its index is the number
    // in "checkemoticons|1".
    Emoticons[0].Command = "/";
    Emoticons[1].Command = " /usmiech ";
  }
};

TEST_F(ChatLine, EachLineBecomesThePacketOfItsChannelOrPrefix) {
  connect();
  enum Channel { Normal, Guild, Global, Private };
  // After "!" the name runs to the first space and the rest is the message, so "!Ola czesc" gives
  // "39|Ola|czesc". An empty name is still sent, an empty message is not. On the private channel
  // the name comes from WhisperName.
  struct Row {
    Channel channel;
    std::string line;
    Strings packets;  // after the opening "checkemoticons|7"
    std::string kept;
  } rows[] = {
      {Normal, "witaj", {"saymsg|witaj"}, ""},
      {Normal, "'  ", {}, ""},
      {Normal, "'hej wszyscy", {"broadcastmsg|hej wszyscy"}, ""},
      {Normal, "-macha", {"emotemsg|macha"}, ""},
      {Normal, "!Ola czesc", {"39|Ola|czesc"}, ""},
      {Normal, "! czesc", {"39||czesc"}, ""},
      {Normal, "!Ola ", {}, ""},
      {Normal, " /usmiech", {"checkemoticons|1"}, ""},
      {Normal, "/nieznane", {"checkcommands|/nieznane"}, ""},
      {Guild, "/who", {}, "/who"},
      {Guild, "hej", {"guildmsg|Smoki|hej"}, ""},
      {Global, "hej", {"broadcastmsg|hej"}, ""},
      {Private, "hej", {"39|Ola|hej"}, ""},
  };
  for (const Row& r : rows) {
    ChatLineOpen = 0;
    gui::testing::chatPanel().ChatChannelNormal = r.channel == Normal;
    gui::testing::chatPanel().ChatModeGuild = r.channel == Guild;
    gui::testing::chatPanel().ChatModeGlobal = r.channel == Global;
    gui::testing::chatPanel().ChatModePrivate = r.channel == Private;
    gui::testing::chatPanel().WhisperName = "Ola";
    // The guild row "/who" leaves its text in the line, which would otherwise run into the next
    // row's.
    gui::testing::chatPanel().MyText.clear();
    // The first Enter opens the line and the second sends it, so the expected packets begin with
    // the one from opening.
    typeKeys("\r");
    EXPECT_EQ(ChatLineOpen, 1);
    typeKeys(r.line);
    typeKeys("\r");
    Strings expected{"checkemoticons|7"};
    expected.insert(expected.end(), r.packets.begin(), r.packets.end());
    EXPECT_EQ(sent(), expected) << r.line;
    EXPECT_EQ(MyText, r.kept) << r.line;
    EXPECT_EQ(ChatLineOpen, 0);
  }
  EXPECT_EQ(ChatLog[1].Text, platform::cp("Sposób użycia: !nickgracza wiadomość"));
}

TEST_F(ChatLine, FacingASignReadsItAndKeepsTheLine) {
  core::createMapStore();
  Player[1].Map = 2;
  Player[1].X = 3;
  Player[1].Y = 4;
  // Direction 0 faces the lower y: from (3, 4) the player looks at the sign on (3, 3).
  Player[1].Dir = 0;
  // The grid has to exist before a tile in it is set.
  Map[2].CreateGrid(10, 10);
  Map[2].Tile(3, 3).Type = 14;
  ChatLineOpen = 1;
  gui::testing::chatPanel().MyText = "hej";
  typeKeys("\r");
  EXPECT_EQ(ChatLog[1].Text, "The Sign Reads:");
  EXPECT_EQ(MyText, "hej");
}

// Several fields are open at once and the same key goes to each of them, cut off by each one's own
// limit: the input box stops at 8 characters and the stall title at 25, so both take "x" and drop
// "y".
TEST_F(ChatLine, TypingReachesEveryFieldThatHasTheKeys) {
  ChatLineOpen = 1;
  gui::testing::inputBox().InputBoxOpen = true;
  gui::testing::guildWindow().GuildWindow = gui::testing::guildWindow().GuildNotesFocus = true;
  CustomWindow = true;
  gui::testing::scriptedWindow().CustomTextBox[3].Focused = true;
  gui::testing::playerStall().StallTitleFocus = true;
  gui::testing::playerStall().StallTitle = std::string(24, 's');
  gui::testing::inputBox().InputBoxText = "1234567";
  typeKeys("xy");
  EXPECT_EQ(MyText, "xy");
  EXPECT_EQ(InputBoxText, "1234567x");
  EXPECT_EQ(GuildNotes, "xy");
  EXPECT_EQ(CustomTextBox[3].Text, "xy");
  EXPECT_EQ(StallTitle, std::string(24, 's') + "x");
  gui::testing::chatPanel().WhisperNameEdit = true;
  // The second Backspace meets an empty name and does nothing there. The open chat line gets these
  // keys too and goes from "xy" to "x", which is why one more Backspace below empties it.
  typeKeys("z\b\b");
  EXPECT_EQ(WhisperName, "");
  ChatLineOpen = 0;
  typeKeys("q\b");  // Backspace shortens the line even while it is closed; typing does not reach it
  EXPECT_EQ(MyText, "");
  typeKeys("\r");
  EXPECT_FALSE(StallTitleFocus);
}

}  // namespace
