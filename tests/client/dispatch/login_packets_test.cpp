/*
 * Feeds the server's answers of the menu phase straight into HandleData and checks what the player
 * would then see: the current screen, the status line, the loading window and the message boxes.
 * Most tests first set up the state a packet should change, such as an open loading window or
 * filled input fields, so that an untouched value can be told from a changed one. The character
 * list is read slot by slot and keeps what was read before an error, while a bad news packet
 * leaves the stored news alone. Client state is global, so tables that run several packets reset
 * it between rows.
 */
#include "dispatch/login_packets.h"

#include "core/modConfig.h"
#include "core/saved_login.h"
#include "dispatch_fixture.h"
#include "game/frame_driver.h"
#include "game/frmSendGetData.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "platform/codepage.h"
#include "support/temp_folder.h"

namespace {

using dispatchtest::DispatchTest;
using dispatchtest::inbound;
using Strings = std::vector<std::string>;

class LoginPackets : public DispatchTest {};

TEST_F(LoginPackets, MenuAnswersSwitchScreensAndSetTheStatusLine) {
  struct Case {
    std::string packet;
    bool inMenu;
    // An empty screen name means the packet switched to no screen, and an empty status means the
    // line stayed blank.
    std::string screen, status;
    bool loadingShown;  // the loading window was shown before
    Strings boxes;
    bool quit = false;
    bool game = false;
  } cases[] = {
      {inbound("checknameok"), true, "Menu_CreateChar2", "", true, {}},
      {inbound("CheckNameOK", {""}), true, "Menu_CreateChar2", "", true, {}},  // any case, an extra empty field
      {inbound(" checknameok"), true, "", "", true, {}},                       // a blank in front matches nothing
      {inbound("plainmsg", {"Złe hasło"}), true, "", "Złe hasło", true, {}},
      {inbound("plainmsg", {"Złe hasło"}), false, "", "", true, {}},  // outside the menu field 2 is needed
      {inbound("plainmsg", {"Uwaga", "3"}), false, "", "", false, {"Uwaga|Tarvolis"}},
      {inbound("alertmsg", {"Ban"}), false, "", "", false, {"Ban|Tarvolis"}, true},
      {inbound("alertmsg"), false, "", "", true, {}},
      {inbound("ingame"), false, "", "", false, {}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packet.substr(4));
    ResetClientState();
    maxInfo();
    // The boxes and exit codes pile up from packet to packet, so they are emptied here; otherwise
    // a row would be compared with the boxes of the rows before it.
    boxes.clear();
    ended.clear();
    frmSendGetData::Show();
    // Set after the reset and before the packet, because the same plainmsg acts differently inside
    // and outside the menu: inside, the text goes to the status line; outside, it opens a box and
    // needs its second field.
    MenuRunning = c.inMenu;
    // The packets and the expected texts both pass through platform::cp, so Polish letters are
    // compared in the same encoding.
    HandleData(platform::cp(c.packet));
    EXPECT_EQ(dispatchtest::shownScreen(), c.screen);
    EXPECT_EQ(MenuStatusText, platform::cp(c.status));
    EXPECT_EQ(frmSendGetData::Visible(), c.loadingShown);
    Strings expectedBoxes;
    for (const auto& b : c.boxes) expectedBoxes.push_back(platform::cp(b));
    EXPECT_EQ(boxes, expectedBoxes);
    // Closing the alert ends the program through SaveAndQuit.
    EXPECT_EQ(ended, c.quit ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_EQ(GameRunning, c.game);
    EXPECT_EQ(game::frameDriver().running(), c.game);
  }
}

TEST_F(LoginPackets, AccountCreatedKeepsOnlyTheNewAccountName) {
  GuiElement[1].Caption = "stary";
  GuiElement[2].Caption = "***";
  SavedPassword = "tajne";
  // The new name has to be copied from element 151 to element 1 before 151 to 154 are emptied. In
  // the other order element 1 would end up blank instead of "nowy".
  GuiElement[151].Caption = "nowy";
  for (int n = 152; n <= 154; ++n) GuiElement[n].Caption = "x";
  NewAccountPassword = NewAccountPassword2 = "abc";
  HandleData(inbound("acccreated"));
  EXPECT_EQ(GuiElement[1].Caption, "nowy");
  EXPECT_EQ(GuiElement[2].Caption, "");
  EXPECT_EQ(SavedPassword, "");
  for (int n = 151; n <= 154; ++n) EXPECT_EQ(GuiElement[n].Caption, "") << n;
  EXPECT_EQ(NewAccountPassword, "");
  EXPECT_EQ(NewAccountPassword2, "");
  EXPECT_EQ(MenuStatusText, platform::cp("Twoje konto zostało pomyślnie założone!"));
  EXPECT_EQ(dispatchtest::shownScreen(), "Menu_Begin");
}

// Builds the fields of an allchars packet: name, class and level for each slot. Missing slots are
// filled with an empty name and level 0 until there are 30 fields, so three rows of 9 fields get
// seven free slots. Rows must have three fields each for the groups to line up.
Strings charList(std::initializer_list<Strings> rows) {
  Strings f;
  for (const auto& s : rows) f.insert(f.end(), s.begin(), s.end());
  while (f.size() < 30) f.insert(f.end(), {"", "", "0"});
  return f;
}

TEST_F(LoginPackets, AllCharsLaysOutTheTenSlots) {
  // Slot i has its caption in element 10 + i and its delete button in element 20 + i, so this is
  // the button of slot 2, which the packet below sends with a blank name.
  game::setElement(22, "X", 680, 200, 710, 225);  // the slot's character was deleted
  frmSendGetData::Show();
  HandleData(inbound("allchars", charList({{"Wojo", "Wojownik", "12"}, {"  ", "Mag", "3"}, {"  Ola", "Mag", "7"}})));
  EXPECT_EQ(GuiElement[11].Caption, "Wojo (poziom: 12) - Wojownik");
  // A used slot ends at 680, where its delete button begins. A free slot is 30 pixels wider and
  // takes up the button's space as well.
  EXPECT_EQ((std::array{GuiElement[11].Left, GuiElement[11].Top, GuiElement[11].Right, GuiElement[11].Bottom}),
            (std::array{310, 170, 680, 195}));
  EXPECT_EQ(GuiElement[21].Caption, "X");
  EXPECT_EQ((std::array{GuiElement[21].Left, GuiElement[21].Right}), (std::array{680, 710}));
  // A blank name is a free slot: 400 pixels wide, its delete button emptied, so it is never hit.
  EXPECT_EQ(GuiElement[12].Caption, "Pusty slot");
  EXPECT_EQ(GuiElement[12].Right - GuiElement[12].Left, 400);
  EXPECT_EQ(GuiElement[22].Caption, "");
  // The point (690, 210) lies inside the rectangle given to the button at the start, so a miss
  // shows that the rectangle went along with the caption.
  EXPECT_FALSE(game::elementHit(GuiElement[22], 690, 210));
  // Leading blanks make a used slot and stay in the caption.
  EXPECT_EQ(GuiElement[13].Caption, "  Ola (poziom: 7) - Mag");
  EXPECT_EQ(GuiElement[20].Caption, "Pusty slot");
  // Slots are 30 pixels apart: 170 + 9 * 30 = 440 for the tenth.
  EXPECT_EQ(GuiElement[20].Top, 440);
  EXPECT_EQ(dispatchtest::shownScreen(), "Menu_SelectChar");
  EXPECT_FALSE(frmSendGetData::Visible());
  EXPECT_EQ(MenuStatusText, "");
  // The list itself stays in its records, as sent.
  EXPECT_EQ(CharacterList[1].Name, "Wojo");
  EXPECT_EQ(CharacterList[1].ClassName, "Wojownik");
  EXPECT_EQ(CharacterList[1].Level, 12);
  EXPECT_EQ(CharacterList[2].Name, "  ");
  EXPECT_EQ(CharacterList[3].Name, "  Ola");
}

TEST_F(LoginPackets, AllCharsThatCannotBeReadShowsTheErrorAndTheStartScreen) {
  struct Case {
    const char* what;
    Strings fields;
    int filled;  // slots with new captions
  } cases[] = {
      {"only 20 fields", dispatchtest::take(charList({}), 20), 6},
      {"a level beyond 32 bits",
       [] {
         Strings f = charList({{"A", "B", "1"}, {"C", "D", "3e10"}});
         return f;
       }(),
       1},
      {"nothing at all", {}, 0},
  };
  for (const auto& c : cases) {
    ResetClientState();
    frmSendGetData::Show();
    HandleData(inbound("allchars", c.fields));
    // A free slot gets a caption too, so an empty one means that the reading never got that far.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(GuiElement[10 + i].Caption.empty(), i > c.filled) << c.what << " " << i;
    EXPECT_FALSE(frmSendGetData::Visible()) << c.what;
    EXPECT_EQ(MenuStatusText, platform::cp("Błąd: Listowanie postaci.")) << c.what;
    EXPECT_EQ(dispatchtest::shownScreen(), "Menu_Begin") << c.what;
  }
  // The slot that could not be read is not taken into the list.
  EXPECT_EQ(CharacterList[1].Name, "");
  // The first character stays in the list although the packet as a whole ends in the error screen;
  // nothing already read is rolled back.
  HandleData(inbound("allchars", cases[1].fields));
  EXPECT_EQ(CharacterList[1].Name, "A");
  EXPECT_EQ(CharacterList[2].Name, "");
}

TEST_F(LoginPackets, LoginOkTakesOnlyASlotOfThePlayerTable) {
  struct Case {
    std::string index;
    int32_t expected;
  } cases[] = {{"0", 0}, {"11", 0}, {"-3", 0}, {"x", 0}, {"1", 1}, {"10", 10}, {"2.5", 2}};
  maxInfo();
  for (const auto& c : cases) {
    // Index and window are put back for each row, so a rejected packet cannot pass on what an
    // accepted one left behind.
    LocalPlayerIndex = 0;
    frmSendGetData::Unload();
    ClearMenuRequests();
    HandleData(inbound("LoginOK", {c.index}));
    EXPECT_EQ(LocalPlayerIndex, c.expected) << c.index;
    // Only a taken slot shows the loading window with its status.
    EXPECT_EQ(frmSendGetData::Visible(), c.expected != 0) << c.index;
    EXPECT_EQ(MenuStatusText, c.expected != 0 ? "Pobieram dane gry..." : "") << c.index;
    if (c.expected != 0) {
      EXPECT_EQ(platform::fromUnicode(frmSendGetData::form().lblStatus.text()), MenuStatusText) << c.index;
      EXPECT_EQ(Player[c.expected].Party.Members.size(), 6u);  // places 1 to MaxPartyMembers
    }
  }
}

TEST_F(LoginPackets, NewsGoesToNewsIniWithStrictColours) {
  testsupport::TempProgramFolder folder;
  // The fields are the title, red, green, blue and the description. Blanks around a number are
  // tolerated and not written: " 12 " is stored as "12".
  HandleData(inbound("news", {platform::cp("Nowa łatka"), " 12 ", "0", "255", "opis"}));
  const auto file = folder.file("News.ini");
  EXPECT_EQ(IniRead("DATA", "News", file), platform::cp("Nowa łatka"));
  EXPECT_EQ(IniRead("DATA", "Desc", file), "opis");
  EXPECT_EQ(IniRead("COLOR", "Red", file), "12");
  EXPECT_EQ(IniRead("COLOR", "Green", file), "0");
  EXPECT_EQ(IniRead("COLOR", "Blue", file), "255");

  for (const Strings& bad :
       {Strings{"b", "12abc", "0", "0", "x"}, Strings{"b", "1", "2", "40000", "x"}, Strings{"b", "1", "2", "3"}}) {
    // The old title must survive, so the colours and the field count have to be checked before the
    // title is written.
    HandleData(inbound("news", bad));
    EXPECT_EQ(IniRead("DATA", "News", file), platform::cp("Nowa łatka"));
  }
}

}  // namespace
