// Presses on the request dialogs, the statistics window, the options and
// city-war windows, the quest log and the HUD's premium, vote and quest
// buttons, through the main window's press cascade.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <filesystem>
#include <tuple>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/city_war_window.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/options_window.h"
#include "gui/player_stall.h"
#include "gui/quest_log.h"
#include "gui/request_dialogs.h"
#include "gui/screen_position.h"
#include "gui/stats_window.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "mainwindow/vote_window.h"
#include "render/screen_texts.h"
#include "support/gui_state.h"
#include "support/temp_folder.h"

namespace {

using menutest::Strings;
using pointertest::InGame;

// Presses fixed places on the screen with down() and at(), then checks the GUI's own values and
// the packets that reached the server. A test puts its window in the wanted state through the
// gui::testing accessors and reads the same values back by their plain names. sent() hands over
// only what has arrived since its last call, so the order of presses and checks matters. Places
// given to down() are window coordinates, while at() adds GuiX and GuiY first. OptionsPresses
// builds on the same setup with the options window already open.
class RequestPresses : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    // Connects once the base fixture is up, so that the packets a press causes can be read back
    // with sent().
    connect();
  }
  // A press at a place given from the GUI origin.
  static void at(float dx, float dy, int16_t button = 1) { down(GuiX + dx, GuiY + dy, button); }
};

// ---- request dialogs

TEST_F(RequestPresses, EachDialogAnswersYesAndNoWithItsOwnPacket) {
  // The countdown doubles as the dialog's shown state: 10000 once opened, 0 once answered. An
  // empty list means the answer closes the dialog without a packet, as when an arena invitation is
  // refused.
  const struct {
    int kind;
    int32_t* countdown;
    Strings yes, no;
  } rows[] = {{1, &gui::testing::requestDialogs().PartyInviteTime, {"joinparty"}, {"leaveparty"}},
              {2, &gui::testing::requestDialogs().TradeInviteTime, {"atrade"}, {"dtrade"}},
              {3, &gui::testing::requestDialogs().GuildWarInviteTime, {"wojnagildiiakceptacja|nic"}, {"dtrade"}},
              {4, &gui::testing::requestDialogs().ArenaInviteTime, {"pvptp|"}, {}}};
  for (const auto& r : rows) {
    for (const bool yes : {true, false}) {
      gui::openRequestDialog(r.kind, "Ola");
      // Stops here if the dialog did not open, because its countdown would then be 0 already and
      // the check after the press would prove nothing.
      ASSERT_EQ(*r.countdown, 10000);
      // All four kinds share the same places: yes at x 40 and no at x 190, both at y 175.
      down(yes ? 40.0f : 190.0f, 175.0f);
      EXPECT_EQ(*r.countdown, 0) << r.kind;
      EXPECT_EQ(sent(), yes ? r.yes : r.no) << r.kind << " " << yes;
    }
  }
}

TEST_F(RequestPresses, OnePressAnswersOnlyTheTopmostOfStackedDialogs) {
  gui::openRequestDialog(1, "Ola");
  gui::openRequestDialog(2, "Ala");
  EXPECT_EQ(gui::topmostRequestDialog(), 2);  // the trade request is drawn over the party invitation
  // The same place is pressed twice. The first press takes the trade request away, so only the
  // second one reaches the party invitation under it.
  down(40, 175);
  EXPECT_EQ(sent(), Strings{"atrade"});
  EXPECT_EQ(TradeInviteTime, 0);
  EXPECT_EQ(PartyInviteTime, 10000);
  down(40, 175);
  EXPECT_EQ(sent(), Strings{"joinparty"});
  EXPECT_EQ(PartyInviteTime, 0);
  // The guild war, drawn after the trade window, lies over all of them.
  gui::openRequestDialog(4, "");
  gui::openRequestDialog(3, "Smoki");
  down(190, 175);
  EXPECT_EQ(sent(), Strings{"dtrade"});
  // The refusal went to the guild war alone, so the arena invitation below keeps its full time.
  EXPECT_EQ(ArenaInviteTime, 10000);
}

TEST_F(RequestPresses, TheButtonsAreStrictAndTakeTheLeftButtonOnly) {
  gui::openRequestDialog(2, "Ola");
  // The yes button lies between x 16 and 63 and between y 165 and 184, and a press exactly on a
  // bound misses. x 100 falls between the two buttons, and the last row hits yes with the right
  // button.
  for (const auto& [x, y, button] :
       {std::tuple(16.0f, 175.0f, 1), std::tuple(63.0f, 175.0f, 1), std::tuple(40.0f, 165.0f, 1),
        std::tuple(40.0f, 184.0f, 1), std::tuple(100.0f, 175.0f, 1), std::tuple(40.0f, 175.0f, 2)})
    down(x, y, static_cast<int16_t>(button));
  EXPECT_TRUE(sent().empty());
  // An untouched countdown shows that none of the six presses closed the dialog silently.
  EXPECT_EQ(TradeInviteTime, 10000);
  // Without a dialog shown the buttons' places do nothing.
  gui::testing::requestDialogs().TradeInviteTime = 0;
  down(40, 175);
  EXPECT_TRUE(sent().empty());
}

TEST_F(RequestPresses, AnOtherKindOpensNothingAndANewRequestReplacesTheName) {
  gui::openRequestDialog(5, "X");
  // 0 means that no dialog is shown; the kinds that open one are 1 to 4.
  EXPECT_EQ(gui::topmostRequestDialog(), 0);
  gui::openRequestDialog(1, "Ola");
  // Lowers the time first, so that the 10000 checked below can only come from the second opening.
  gui::testing::requestDialogs().PartyInviteTime = 300;
  gui::openRequestDialog(1, "Ewa");
  EXPECT_EQ(PartyInviterName, "Ewa");
  EXPECT_EQ(PartyInviteTime, 10000);
}

// ---- statistics window

TEST_F(RequestPresses, ThePortraitTogglesTheWindowWithAnyButton) {
  for (const int16_t button : {1, 2, 4}) {
    down(15, 28, button);
    EXPECT_EQ(StatsWindow, 1) << button;
    down(60, 70, button);
    EXPECT_EQ(StatsWindow, 0) << button;
  }
  // A value of -1 counts as closed too: the press gives 1, not 0.
  gui::testing::statsWindow().StatsWindow = -1;
  down(30, 50);
  EXPECT_EQ(StatsWindow, 1);
}

TEST_F(RequestPresses, ThePlusButtonsSendTheirStatCodesInclusiveOfTheirEdges) {
  gui::testing::statsWindow().StatsWindow = 1;
  // The plus buttons answer only while there are points to spend.
  gui::testing::statsWindow().StatPointsAvailable = true;
  // The buttons span x 108 to 116 with both ends included, so 117 misses. The codes do not follow
  // the order on the screen: going down, y 150 sends 3 and y 165 sends 2. y 128 lies in the gap
  // between the first two buttons, and y 214 is one pixel below the last.
  const struct {
    float x, y;
    Strings packets;
  } rows[] = {{108, 118, {"usestatpoint|0"}},
              {116, 126, {"usestatpoint|0"}},
              {117, 120, {}},
              {112, 133, {"usestatpoint|1"}},
              {112, 150, {"usestatpoint|3"}},
              {112, 165, {"usestatpoint|2"}},
              {112, 175, {"usestatpoint|4"}},
              {112, 198, {"usestatpoint|5"}},
              {112, 213, {"usestatpoint|6"}},
              {112, 128, {}},
              {112, 214, {}}};
  for (const auto& r : rows) {
    down(r.x, r.y);
    EXPECT_EQ(sent(), r.packets) << r.x << "," << r.y;
  }
}

TEST_F(RequestPresses, WithoutPointsOnlyThePvpLockAnswersAndItAsksFirst) {
  gui::testing::statsWindow().StatsWindow = 1;
  gui::testing::statsWindow().StatPointsAvailable = false;
  // This place spends a point on the first stat when points are available.
  down(112, 120);
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(InputBoxOpen);
  down(125, 290);
  EXPECT_TRUE(InputBoxOpen);
  EXPECT_EQ(InputBoxCaption, "Blokada PVP");
  // The press only opens a question without a text field. The lock itself is left to the accept
  // handler, so nothing may be sent yet.
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptPvpLock));
  EXPECT_FALSE(InputBoxHasField);
  EXPECT_TRUE(sent().empty());
  // Closed, the window's buttons are not there.
  CloseInputBox();
  gui::testing::statsWindow().StatsWindow = 0;
  down(112, 285);
  EXPECT_FALSE(InputBoxOpen);
}

// ---- city war and options

TEST_F(RequestPresses, GotoweClosesTheCityWarWindowWithoutSending) {
  gui::showCityWarWindow("Wojna!");
  at(320, 390);  // on the left bound: outside
  EXPECT_TRUE(CityWarWindow);
  at(400, 390);
  EXPECT_FALSE(CityWarWindow);
  EXPECT_TRUE(sent().empty());
}

// Opens the options window for each test and gives it a program folder of its own. The folder is a
// member, so it exists before SetUp runs and lasts for the whole test.
class OptionsPresses : public RequestPresses {
 protected:
  void SetUp() override {
    RequestPresses::SetUp();
    gui::testing::optionsWindow().OptionsWindow = true;
  }
  // Reads the value from the settings file, not from memory; a key never written comes back empty.
  std::string key(const std::string& k) const { return IniRead("CONFIG", k, ConfigFile()); }
  testsupport::TempProgramFolder folder;
};

TEST_F(OptionsPresses, EachRowTogglesItsOwnSwitchOverItsLabelAndWritesIt) {
  // The middle of each label's line (drawn at GuiY + 120 + dy, 15 high).
  const struct {
    int32_t dy;
    bool* setting;
    const char* key;
  } rows[] = {{50, &SoundOn, "Dzwieki"},
              {70, &ShadowsOn, "Cienie"},
              {90, &WeatherOn[0], "EfektyAtmosferyczne"},
              {130, &OldComputer, "StaryKomputer"},
              {210, &BloodOn, "Krew"},
              {230, &BodiesOn[0], "Ciala"},
              {270, &MusicOn, "Muzyka"}};
  for (const auto& r : rows) {
    // Takes a snapshot of all the switches before the press, as earlier rounds have already
    // changed some of them.
    std::vector<bool> before;
    for (const auto& o : rows) before.push_back(*o.setting);
    // 127 is the label's top at 120 plus 7, half its height: "Cienie" with dy 70 is drawn from 190
    // to 205 and pressed at 197.
    at(390, static_cast<float>(127 + r.dy));
    // The pressed switch must be the opposite of its snapshot and the other six unchanged. The
    // cast to bool turns the vector's proxy element into a plain value, so both arms of the
    // conditional have one type.
    for (size_t i = 0; i < std::size(rows); ++i)
      EXPECT_EQ(*rows[i].setting, rows[i].setting == r.setting ? !before[i] : bool(before[i]))
          << r.key << " " << rows[i].key;
    EXPECT_EQ(key(r.key), *r.setting ? "1" : "0") << r.key;
  }
  // A second press puts each back.
  at(390, 127 + 70);
  // The loop turned the shadows on, so this second press must write "0" over the "1".
  EXPECT_EQ(key("Cienie"), "0");
  EXPECT_EQ(boxes.size(), 1u);  // the texture switch's restart note
}

TEST_F(OptionsPresses, RowsDoNotOverlapAndGapsDoNothing) {
  // Where the old rows of "Krew" and "Ciała" met, one press now reaches one switch.
  at(390, 342);
  // "Krew" has dy 210, so its label runs from 330 to 345 and 342 is still inside it.
  EXPECT_TRUE(BloodOn);
  EXPECT_FALSE(BodiesOn[0]);
  // 185 and 345 are the bottoms of "Dzwieki" and "Krew", and 350 is the top of "Ciala"; presses on
  // these bounds miss. 325 lies in the gap above "Krew".
  for (const float dy : {120.0f, 185.0f, 325.0f, 345.0f, 350.0f}) at(390, dy);
  EXPECT_FALSE(SoundOn);
  EXPECT_FALSE(BodiesOn[0]);
  EXPECT_TRUE(BloodOn);
  // Outside the window's width.
  at(311, 177);
  at(478, 177);
  // 177 is the middle of the "Dzwieki" row, so only the x of these two presses keeps the sound as
  // it was.
  EXPECT_FALSE(SoundOn);
}

TEST_F(OptionsPresses, TheTextureSwitchTellsOfTheRestartBothWays) {
  // 257 is 127 plus dy 130, the "StaryKomputer" row. The two presses switch it one way and back,
  // and each must show the note.
  for (int i = 0; i < 2; ++i) at(390, 257);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], platform::cp("Aby zatwierdzić tą zmianę należy ponownie włączyć grę."));
}

TEST_F(OptionsPresses, PrzelogujSendsTheRequestAndClosesTheWindow) {
  at(390, 447);
  EXPECT_EQ(sent(), Strings{"przeloguj|0|0|0"});
  EXPECT_FALSE(OptionsWindow);
  // Closed, the rows change nothing.
  at(390, 177);
  EXPECT_FALSE(SoundOn);
  // The empty key shows that the file was not written either.
  EXPECT_TRUE(key("Dzwieki").empty());
}

TEST_F(OptionsPresses, TheOpcjeGryLabelStartsTheSettingsProgramEveryTime) {
  gui::testing::optionsWindow().OptionsWindow = false;
  const std::filesystem::path mark = folder.file("started");
  // A shell script takes the place of the settings program and appends one line per start, so the
  // lines in the file count the starts.
  folder.write("Vireviredudi.exe", "#!/bin/sh\necho x >> \"" + mark.string() + "\"\n");
  // Without the execute permission the system would refuse to start the script.
  std::filesystem::permissions(folder.file("Vireviredudi.exe"), std::filesystem::perms::owner_all);
  at(650, 660);
  at(650, 660);
  at(620, 660);  // on the bound: outside
  // The script runs as a process of its own and may finish after the press returns, so the file is
  // polled for up to three seconds while events are pumped.
  QElapsedTimer t;
  t.start();
  while (testsupport::readFile(mark) != "x\nx\n" && t.elapsed() < 3000) testserver::TestServer::pump(10);
  EXPECT_EQ(testsupport::readFile(mark), "x\nx\n");
}

TEST_F(OptionsPresses, AMissingSettingsProgramLeavesTheGameGoing) {
  at(650, 660);
  // The folder holds no such program here, so the failed start must neither stop the game nor send
  // anything.
  EXPECT_TRUE(sent().empty());
}

// ---- quest log and the HUD buttons

TEST_F(RequestPresses, APressOnAQuestMarksItAndAsksToActivateIt) {
  gui::testing::questLog().QuestLogOpen = true;
  gui::addQuest(11, "A", "");
  gui::addQuest(12, "B", "");
  // Entries count from 1 and are stacked upwards 30 pixels apart: entry 1 at y 370, entry 2 at
  // 340, entry 3 at 310. The presses add 15 to land in the middle of an entry.
  for (int i = 1; i <= QuestLogEntries; ++i) {
    gui::testing::questLog().QuestLog[static_cast<size_t>(i)].X = 300;
    gui::testing::questLog().QuestLog[static_cast<size_t>(i)].Y = 400 - 30 * i;
  }
  down(350, 340 + 15);  // entry 2
  // The packet carries the quest's number, 12, not its place in the log.
  EXPECT_EQ(sent(), Strings{"aktywujzadanie|12"});
  EXPECT_TRUE(QuestLog[2].Selected);
  EXPECT_FALSE(QuestLog[1].Selected);
  down(350, 310 + 15);  // entry 3 holds no quest
  EXPECT_TRUE(sent().empty());
  // A press on an empty entry must not take the mark from the quest chosen before.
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
  // Each match adds 1. The Used test leaves out slots that are no longer in use, whatever text
  // they still hold.
  for (const ScreenTextRec& m : ScreenMessage) n += m.Used != 0 && m.Text == text && m.Colour == 12;
  return n;
}

TEST_F(RequestPresses, TheQuestButtonOpensAnEmptyLogWithAMessage) {
  at(630, 640);
  EXPECT_TRUE(QuestLogOpen);
  EXPECT_EQ(noQuestMessages(), 1);
  at(630, 640);
  EXPECT_FALSE(QuestLogOpen);
  // While the log has no quests, the message comes with every press, the closing one included.
  EXPECT_EQ(noQuestMessages(), 2);
  gui::addQuest(3, "A", "");
  at(630, 640);
  EXPECT_TRUE(QuestLogOpen);
  // With a quest in the log the count stays at 2, so this opening added no message.
  EXPECT_EQ(noQuestMessages(), 2);
}

TEST_F(RequestPresses, ThePremiumButtonClosesAnOpenShopWithoutSending) {
  gui::testing::premiumShop().PremiumWindow = true;
  at(730, 627);
  EXPECT_FALSE(PremiumWindow);
  EXPECT_TRUE(sent().empty());
  // Opening it asks for the item of the day afresh, the last one forgotten.
  gui::setDailyItem({.Num = 3, .Upgrade = 2, .Stock = 4, .Price = 50});
  // Starts from page 1 so that the return to page 0 on opening can be seen.
  gui::testing::premiumShop().PremiumPage = 1;
  at(730, 627);
  EXPECT_TRUE(PremiumWindow);
  EXPECT_EQ(PremiumPage, 0);
  EXPECT_EQ(sent(), Strings{"pdnia"});
  EXPECT_EQ(std::tuple(DailyItemNum, DailyItemUpgrade, int(DailyItemStock), DailyItemPrice), std::tuple(0, 0, 0, 0));
}

TEST_F(RequestPresses, ThePremiumShopsButtonsSendTheirOptionTurnItsPageOrCloseIt) {
  // The number sent is not always the button's own: 19 sends 9, 20 sends 7, and 26 to 28 send 10
  // to 12 and also close the shop. From page 5, button 7 goes one page on and 9 one back, while 11
  // and 18 jump to pages 0 and 13.
  const struct {
    int32_t button;
    Strings sends;
    bool open;
    int32_t page;
  } rows[] = {
      {1, {"PREMIUMREQUEST|1"}, true, 5},
      {2, {"PREMIUMREQUEST|2"}, true, 5},
      {3, {"PREMIUMREQUEST|3"}, true, 5},
      {4, {"PREMIUMREQUEST|4"}, true, 5},
      {5, {"PREMIUMREQUEST|5"}, true, 5},
      {6, {"PREMIUMREQUEST|6"}, true, 5},
      {7, {}, true, 6},
      {8, {}, false, 5},
      {9, {}, true, 4},
      {11, {}, true, 0},
      {18, {}, true, 13},
      {19, {"PREMIUMREQUEST|9"}, true, 5},
      {20, {"PREMIUMREQUEST|7"}, true, 5},
      {26, {"PREMIUMREQUEST|10"}, false, 5},
      {27, {"PREMIUMREQUEST|11"}, false, 5},
      {28, {"PREMIUMREQUEST|12"}, false, 5},
      // Numbers no button has do nothing.
      {0, {}, true, 5},
      {10, {}, true, 5},
      {12, {}, true, 5},
      {17, {}, true, 5},
      {25, {}, true, 5},
      {29, {}, true, 5},
      {30, {}, true, 5},
      {31, {}, true, 5},
  };
  for (const auto& r : rows) {
    // Window and page are set again for each row, because some buttons close the shop or turn the
    // page.
    gui::testing::premiumShop().PremiumWindow = true;
    gui::testing::premiumShop().PremiumPage = 5;
    HandleGuiCommand(r.button);
    EXPECT_EQ(sent(), r.sends) << r.button;
    EXPECT_EQ(PremiumWindow, r.open) << r.button;
    EXPECT_EQ(PremiumPage, r.page) << r.button;
  }
}

TEST_F(RequestPresses, TheVoteButtonShowsTheVoteWindow) {
  at(701, 656);  // on the bound: outside
  EXPECT_FALSE(vote::form().isVisible());
  at(730, 656);
  EXPECT_TRUE(vote::form().isVisible());
}

// ---- chat tabs, top-100 list and emoticons

TEST_F(RequestPresses, ChatTabsChooseOneChannelOnlyWhileTheLineIsOpen) {
  // The order is normal, guild, global, private and whisper name; the rows below list their
  // expected values the same way.
  const auto flags = [] {
    return std::vector<bool>{ChatChannelNormal, ChatModeGuild, ChatModeGlobal, ChatModePrivate, WhisperNameEdit};
  };
  gui::testing::chatPanel().ChatChannelNormal = true;
  at(100, 457);  // "Globalny" with the line closed
  EXPECT_EQ(flags(), (std::vector<bool>{true, false, false, false, false}));
  ChatLineOpen = 1;
  const struct {
    float dx, dy;
    std::vector<bool> after;
  } rows[] = {{100, 457, {false, false, true, false, false}}, {30, 437, {false, true, false, false, false}},
              {170, 457, {false, false, false, true, false}}, {250, 457, {false, false, false, false, true}},
              {30, 457, {true, false, false, false, false}},  {60, 457, {true, false, false, false, false}}};
  // The rows build on each other, each press starting from the channel the last one chose. A
  // choice must therefore also clear the channel before it.
  for (const auto& r : rows) {
    at(r.dx, r.dy);
    EXPECT_EQ(flags(), r.after) << r.dx << "," << r.dy;
  }
  EXPECT_TRUE(sent().empty());
}

TEST_F(RequestPresses, TheTop100PagesStopAtOneAndTen) {
  gui::testing::top100List().Top100Window = true;
  gui::testing::top100List().Top100ListKind = 1;
  gui::testing::top100List().Top100Page = 1;
  down(375, 477);  // previous, on page 1
  EXPECT_TRUE(sent().empty());
  down(435, 477);
  // The packet carries the page first and the list's kind second.
  EXPECT_EQ(sent(), Strings{"sendtop100|2|1|0"});
  down(460, 300);  // the second list
  // Changing the list keeps the page, which the press before had moved to 2.
  EXPECT_EQ(sent(), Strings{"sendtop100|2|2|0"});
  gui::testing::top100List().Top100Page = 10;
  down(435, 477);
  EXPECT_TRUE(sent().empty());
  down(375, 477);
  EXPECT_EQ(sent(), Strings{"sendtop100|9|2|0"});
  down(400, 495);
  EXPECT_FALSE(Top100Window);
  // This place asked for page 2 while the window was open; closed, it sends nothing.
  down(435, 477);
  EXPECT_TRUE(sent().empty());
}

TEST_F(RequestPresses, TheEmoticonButtonTogglesTheWindowAndACellPicksItsEmoticon) {
  at(502, 600, 2);  // a right press does not toggle
  EXPECT_FALSE(EmoticonWindow);
  at(470, 600);
  ASSERT_TRUE(EmoticonWindow);
  EXPECT_EQ(std::pair(EmoticonCell[1].X, EmoticonCell[1].Y), std::pair(GuiX + 142, GuiY + 536));
  EXPECT_EQ(std::pair(EmoticonCell[30].X, EmoticonCell[30].Y), std::pair(GuiX + 142 + 288, GuiY + 600));
  // The slide shifts the drawn cells to the right without changing their stored X, so the presses
  // below add the same 360. The further 16 across and 18 up bring the pointer inside the cell.
  gui::testing::hud().EmoticonSlide = 360;
  down(static_cast<float>(EmoticonCell[1].X + 360 + 16), static_cast<float>(EmoticonCell[1].Y - 18));
  EXPECT_EQ(sent(), Strings{"checkemoticons|0"});
  EXPECT_FALSE(EmoticonWindow);
  EXPECT_EQ(StallEmoticon, 0);
  at(480, 580);
  ASSERT_TRUE(EmoticonWindow);
  down(static_cast<float>(EmoticonCell[12].X + 360 + 16), static_cast<float>(EmoticonCell[12].Y - 18));
  // Cells count from 1 but emoticons from 0, so cell 12 sends 11.
  EXPECT_EQ(sent(), Strings{"checkemoticons|11"});
  EXPECT_EQ(StallEmoticon, 11);
  // Two presses on the button, with no cell chosen between them, open the window and close it
  // again.
  at(480, 580);
  at(480, 580);
  EXPECT_FALSE(EmoticonWindow);
}

}  // namespace
