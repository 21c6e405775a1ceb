// Presses on the options window, the chat tabs and the HUD's vote and
// emoticon buttons, through the main window's press cascade.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <filesystem>
#include <tuple>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/options_window.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "mainwindow/vote_window.h"
#include "support/gui_state.h"
#include "support/temp_folder.h"

namespace {

using menutest::Strings;
using pointertest::RequestPresses;

// ---- options

class OptionsPresses : public RequestPresses {
 protected:
  void SetUp() override {
    RequestPresses::SetUp();
    gui::testing::optionsWindow().OptionsWindow = true;
  }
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
    std::vector<bool> before;
    for (const auto& o : rows) before.push_back(*o.setting);
    at(390, static_cast<float>(127 + r.dy));
    for (size_t i = 0; i < std::size(rows); ++i)
      EXPECT_EQ(*rows[i].setting, rows[i].setting == r.setting ? !before[i] : bool(before[i]))
          << r.key << " " << rows[i].key;
    EXPECT_EQ(key(r.key), *r.setting ? "1" : "0") << r.key;
  }
  // A second press puts each back.
  at(390, 127 + 70);
  EXPECT_EQ(key("Cienie"), "0");
  EXPECT_EQ(boxes.size(), 1u);  // the texture switch's restart note
}

TEST_F(OptionsPresses, RowsDoNotOverlapAndGapsDoNothing) {
  // Where the old rows of "Krew" and "Ciała" met, one press now reaches one switch.
  at(390, 342);
  EXPECT_TRUE(BloodOn);
  EXPECT_FALSE(BodiesOn[0]);
  for (const float dy : {120.0f, 185.0f, 325.0f, 345.0f, 350.0f}) at(390, dy);
  EXPECT_FALSE(SoundOn);
  EXPECT_FALSE(BodiesOn[0]);
  EXPECT_TRUE(BloodOn);
  // Outside the window's width.
  at(311, 177);
  at(478, 177);
  EXPECT_FALSE(SoundOn);
}

TEST_F(OptionsPresses, TheTextureSwitchTellsOfTheRestartBothWays) {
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
  EXPECT_TRUE(key("Dzwieki").empty());
}

TEST_F(OptionsPresses, TheOpcjeGryLabelStartsTheSettingsProgramEveryTime) {
  gui::testing::optionsWindow().OptionsWindow = false;
  const std::filesystem::path mark = folder.file("started");
  folder.write("Vireviredudi.exe", "#!/bin/sh\necho x >> \"" + mark.string() + "\"\n");
  std::filesystem::permissions(folder.file("Vireviredudi.exe"), std::filesystem::perms::owner_all);
  at(650, 660);
  at(650, 660);
  at(620, 660);  // on the bound: outside
  QElapsedTimer t;
  t.start();
  while (testsupport::readFile(mark) != "x\nx\n" && t.elapsed() < 3000) testserver::TestServer::pump(10);
  EXPECT_EQ(testsupport::readFile(mark), "x\nx\n");
}

TEST_F(OptionsPresses, AMissingSettingsProgramLeavesTheGameGoing) {
  at(650, 660);
  EXPECT_TRUE(sent().empty());
}

// ---- the HUD's vote button

TEST_F(RequestPresses, TheVoteButtonShowsTheVoteWindow) {
  at(701, 656);  // on the bound: outside
  EXPECT_FALSE(vote::form().isVisible());
  at(730, 656);
  EXPECT_TRUE(vote::form().isVisible());
}

// ---- chat tabs, top-100 list and emoticons

TEST_F(RequestPresses, ChatTabsChooseOneChannelOnlyWhileTheLineIsOpen) {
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
  EXPECT_EQ(sent(), Strings{"sendtop100|2|1|0"});
  down(460, 300);  // the second list
  EXPECT_EQ(sent(), Strings{"sendtop100|2|2|0"});
  gui::testing::top100List().Top100Page = 10;
  down(435, 477);
  EXPECT_TRUE(sent().empty());
  down(375, 477);
  EXPECT_EQ(sent(), Strings{"sendtop100|9|2|0"});
  down(400, 495);
  EXPECT_FALSE(Top100Window);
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
  gui::testing::hud().EmoticonSlide = 360;
  down(static_cast<float>(EmoticonCell[1].X + 360 + 16), static_cast<float>(EmoticonCell[1].Y - 18));
  EXPECT_EQ(sent(), Strings{"checkemoticons|0"});
  EXPECT_FALSE(EmoticonWindow);
  EXPECT_EQ(StallEmoticon, 0);
  at(480, 580);
  ASSERT_TRUE(EmoticonWindow);
  down(static_cast<float>(EmoticonCell[12].X + 360 + 16), static_cast<float>(EmoticonCell[12].Y - 18));
  EXPECT_EQ(sent(), Strings{"checkemoticons|11"});
  EXPECT_EQ(StallEmoticon, 11);
  at(480, 580);
  at(480, 580);
  EXPECT_FALSE(EmoticonWindow);
}

}  // namespace
