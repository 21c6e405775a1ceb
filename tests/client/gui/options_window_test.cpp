// The options window: its labels by their switches, each row's press that
// toggles and writes its switch, "Przeloguj się" and the label that starts
// the settings program.
#include "gui/options_window.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "core/modConfig.h"
#include "gui/drawing_fixture.h"        // tests/gui
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"
#include "support/temp_folder.h"

namespace {

using menutest::Strings;
using pointertest::RequestPresses;
using render::DrawnText;
using windowtest::WindowDrawing;
using worldtest::argb;

TEST_F(WindowDrawing, OptionLabelsAreWhileOnAndRedWhileOff) {
  draw(&DrawOptionsWindow);
  EXPECT_TRUE(texts.empty());
  gui::testing::optionsWindow().OptionsWindow = true;
  ShadowsOn = true;
  SoundOn = false;
  draw(&DrawOptionsWindow);
  const auto colourOf = [&](const std::string& label) {
    // The second of the pair is the coloured one, the first its black shadow.
    int32_t c = 0;
    for (const DrawnText& t : texts)
      if (t.text == label) c = t.colour;
    return static_cast<uint32_t>(c);
  };
  EXPECT_EQ(colourOf("Cienie"), argb(255, 255, 255, 255));
  EXPECT_EQ(colourOf(platform::cp("Dźwięki")), argb(255, 255, 0, 0));
  EXPECT_EQ(colourOf(platform::cp("Przeloguj się")), argb(255, 200, 255, 200));
  EXPECT_EQ(colourOf("Opcje gry"), argb(255, 200, 200, 255));
}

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

}  // namespace
