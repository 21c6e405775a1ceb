// The guild window: what "pokazgildie" leaves, what presses on the window
// send and focus, and who is drawn online.
#include "gui/guild_window.h"

#include <gtest/gtest.h>

#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "dispatch/modHandleData.h"
#include "game/modDeviceUpkeep.h"
#include "gui/screen_position.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "support/gui_state.h"
#include "window_fixture.h"

namespace {

using menutest::Strings;
using pointertest::InGame;

using windowtest::receive;
using windowtest::startDevice;

// A guild of the given members' levels, named m1, m2 …
std::vector<std::string> guildFields(const std::vector<std::string>& levels, const std::string& count = "") {
  std::vector<std::string> f = {
      "Smoki", "Ja", "3", "12", "4", count.empty() ? std::to_string(levels.size()) : count, "1250", "notatki"};
  for (size_t i = 0; i < levels.size(); ++i) {
    f.push_back("m" + std::to_string(i + 1));
    f.push_back(levels[i]);
    f.push_back("Mag");
    f.push_back(std::to_string(i % 3 + 1));
  }
  return f;
}

class GuildWindowTest : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
  }
  static void show(const std::vector<std::string>& fields) { receive("pokazgildie", fields); }
  // A press at an offset from the GUI origin.
  static void at(float dx, float dy, int16_t button = 1) { down(GuiX + dx, GuiY + dy, button); }
};

TEST_F(GuildWindowTest, TheAverageLevelIsTheExactQuotientRoundedHalfToEven) {
  const struct {
    std::vector<std::string> levels;
    int32_t average;
  } rows[] = {
      {{"10", "11", "13"}, 11},  // 11.33
      {{"10", "13"}, 12},        // 11.5
      {{"10", "11"}, 10},        // 10.5
      {{"7"}, 7},
  };
  for (const auto& r : rows) {
    show(guildFields(r.levels));
    EXPECT_EQ(GuildAvgLevel, r.average) << r.levels.size();
  }
}

TEST_F(GuildWindowTest, AGuildFillsTheWindowAndLaysOutItsRows) {
  gui::testing::guildWindow().GuildNotes = "unsent edit";
  show(guildFields({"10", "13"}));
  EXPECT_TRUE(GuildWindow);
  EXPECT_EQ(std::tuple(GuildName, GuildFounder, GuildRanking, GuildWins, GuildLosses, GuildMemberCount, GuildTreasury),
            std::tuple(std::string("Smoki"), std::string("Ja"), 3, 12, 4, 2, 1250));
  EXPECT_EQ(GuildNotes, "notatki") << "unsent edits of the notes give way";
  EXPECT_EQ(GuildNotesReceived, "notatki");
  EXPECT_EQ(std::tuple(GuildMember[2].Name, GuildMember[2].Level, GuildMember[2].ClassName, GuildMember[2].Rank),
            std::tuple(std::string("m2"), 13, std::string("Mag"), 2));
  EXPECT_EQ(GuildMember[1].RowX, GuiX + 410);
  EXPECT_EQ(GuildMember[1].RowY, 270);
  EXPECT_EQ(GuildMember[30].RowY, 560);
}

TEST_F(GuildWindowTest, AShorterListClearsTheRowsAfterIt) {
  show(guildFields(std::vector<std::string>(20, "5")));
  show(guildFields({"1", "2", "3", "4", "5"}));
  EXPECT_EQ(GuildMember[5].Level, 5);
  for (int i = 6; i <= 30; ++i) {
    EXPECT_EQ(GuildMember[static_cast<size_t>(i)].Level, 0) << i;
    EXPECT_EQ(GuildMember[static_cast<size_t>(i)].Name, "") << i;
  }
}

TEST_F(GuildWindowTest, MalformedGuildsChangeNothing) {
  const std::vector<std::string> cases[] = {
      guildFields({}, "0"),                                                   // the average divides by the count
      guildFields(std::vector<std::string>(31, "5")),                         // the window has 30 rows
      guildFields({"10", "1x"}),                                              // a level is a strict number
      {"Smoki", "Ja", "3", "12x", "4", "1", "0", "", "m1", "5", "Mag", "1"},  // so are the wins
      {"Smoki", "Ja", "3", "12", "4", "2", "0", "", "m1", "5", "Mag", "1"},   // a member is missing
  };
  for (const auto& f : cases) {
    show(f);
    EXPECT_FALSE(GuildWindow) << f[5];
    EXPECT_EQ(GuildName, "");
  }
}

TEST_F(GuildWindowTest, TheCommandsSendTheEditedNameEvenWhenEmpty) {
  show(guildFields({"10"}));
  const struct {
    float dx, dy;
    Strings packets;
  } rows[] = {
      {168, 330, {"GUILDMEMBER|"}},   {168, 350, {"GUILDLEAVE||1"}},        {232, 331, {"gildiaranga|2|"}},
      {232, 350, {"gildiaranga|1|"}}, {335, 331, {"gildiawplacwyplac|1|"}}, {335, 350, {"gildiawplacwyplac|2|"}},
  };
  for (const auto& r : rows) {
    at(r.dx, r.dy);
    EXPECT_EQ(sent(), r.packets) << r.dx << "," << r.dy;
  }
  gui::testing::guildWindow().GuildEditText = "Ola";
  at(168, 330);
  EXPECT_EQ(sent(), (Strings{"GUILDMEMBER|Ola"}));
  // On a button's edge the press misses it and lands in the column, which sends the notes.
  at(167, 330);
  EXPECT_EQ(sent(), (Strings{"gildianotatki|notatki"}));
}

TEST_F(GuildWindowTest, TheColumnMovesTheFocusAndSendsTheNotes) {
  show(guildFields({"10"}));
  SetPlayerGuildAccess(1, 1);
  gui::testing::guildWindow().GuildEditFocus = true;
  at(200, 450);  // the notes box, with too low a rank
  EXPECT_FALSE(GuildNotesFocus);
  EXPECT_FALSE(GuildEditFocus);
  EXPECT_TRUE(sent().empty());

  SetPlayerGuildAccess(1, 2);
  at(200, 450);
  EXPECT_TRUE(GuildNotesFocus);
  EXPECT_TRUE(sent().empty());

  at(200, 310);  // the edit field
  EXPECT_TRUE(GuildEditFocus);
  EXPECT_FALSE(GuildNotesFocus);
  EXPECT_EQ(sent(), (Strings{"gildianotatki|notatki"}));

  gui::testing::guildWindow().GuildNotes = "nowe";
  at(200, 347);  // between the buttons
  EXPECT_FALSE(GuildEditFocus || GuildNotesFocus);
  EXPECT_EQ(sent(), (Strings{"gildianotatki|nowe"}));
}

TEST_F(GuildWindowTest, AMemberRowCopiesItsNameAndOtherPressesGoOn) {
  show(guildFields({"10", "11"}));
  const GuildMemberRec& row = GuildMember[2];
  down(static_cast<float>(row.RowX + 5), static_cast<float>(row.RowY + 5));
  EXPECT_EQ(GuildEditText, "m2");
  EXPECT_TRUE(GuildMember[2].Highlighted);
  // Outside the column and every row: the press goes on to the blocks after the window.
  down(5, 5);
  EXPECT_EQ(GuildEditText, "m2");
  // It reaches the map, which targets the players standing on tile (0, 0).
  EXPECT_EQ(sent(), (Strings{"42|1|1", "42|1|2", "42|1|3", "42|1|4"}));
  gui::testing::guildWindow().GuildWindow = false;
  at(168, 330);
  EXPECT_TRUE(sent().empty()) << "a closed window takes no press";
}

TEST_F(GuildWindowTest, AMemberIsOnlineWhileAnOnlineNameBeginsWithItsNameInAnyCase) {
  MaxPlayers = 4;
  Player[2].Name = "Kotek";
  Player[3].Name = "OLA";
  // A player shows online while its slot holds a name.
  const struct {
    const char* member;
    bool online;
  } rows[] = {{"Kot", true},  // Kotek's name begins with it
              {"kotek", true},    {"Ola", true},  {" ola ", true},
              {"Kotecek", false}, {"Ala", false}, {"", true}};  // the first online player
  for (const auto& r : rows) EXPECT_EQ(IsGuildMemberOnline(r.member), r.online) << r.member;
  for (int p = 1; p <= MaxPlayers; ++p) Player[static_cast<size_t>(p)].Name.clear();
  EXPECT_FALSE(IsGuildMemberOnline("")) << "no one online";
}

TEST_F(GuildWindowTest, RowsAreDrawnInTheOnlineShadeAndEmptyRowsOnlyHighlighted) {
  startDevice();
  Player[2].Name = "m1";
  show(guildFields({"10", "11"}));
  gui::testing::guildWindow().GuildMember[5].Highlighted = true;
  std::vector<render::DrawnText> texts;
  std::vector<render::DrawnQuad> quads;
  render::recordTexts(&texts);
  render::recordQuads(&quads);
  DrawGuildWindow();
  render::recordTexts(nullptr);
  render::recordQuads(nullptr);
  const auto colourOf = [&](const std::string& t) {
    // The last copy drawn: titles have a black one first.
    for (auto d = texts.rbegin(); d != texts.rend(); ++d)
      if (d->text == t) return static_cast<uint32_t>(d->colour);
    return 0u;
  };
  EXPECT_EQ(colourOf("m1"), 0xFFFFFFFFu);
  EXPECT_EQ(colourOf("m2"), 0xFF9B9B9Bu);
  EXPECT_EQ(colourOf(platform::cp("Lista członków (2)")), 0xFFFFFFFFu);
  EXPECT_EQ(colourOf("1250"), 0xFFFFC800u);
  int highlight = 0;
  for (const auto& q : quads)
    if (q.y == 310.0f && q.w == 300 && q.h == 11) ++highlight;
  EXPECT_EQ(highlight, 1) << "row 5 is highlighted though empty";
}

}  // namespace
