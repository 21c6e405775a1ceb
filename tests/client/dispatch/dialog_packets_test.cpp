// What the server asks the player, played over the test server's connection:
// the quit question, the purchase boxes, the yes-or-no question, the query
// box answered while packets keep arriving, the web window, and the city
// war's tint and bonus line.
#include "dispatch/dialog_packets.h"

#include <QElapsedTimer>

#include <functional>

#include "core/modConfig.h"
#include "core/world_state.h"
#include "dispatch_fixture.h"
#include "packet_fixtures.h"
#include "game/game_loop.h"
#include "gui/exit_routine.h"
#include "gui/input_box.h"
#include "gui/slot_bar.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/query_box.h"
#include "platform/shell.h"
#include "support/gui_state.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

namespace {

using dispatchtest::DispatchTest;
using dispatchtest::ServerDialogs;
using testserver::TestServer;
using Strings = std::vector<std::string>;

TEST_F(ServerDialogs, TheQuitQuestionOpensTheInGameBoxThatQuitsOnAccept) {
  arrive("question_quit");
  EXPECT_TRUE(InputBoxOpen);
  EXPECT_EQ(
      std::tuple(InputBoxCaption, InputBoxPrompt, guitest::inputBoxAccepts(&gui::acceptQuit), InputBoxHasField),
      std::tuple(platform::cp("Wyjście z gry"), platform::cp("Czy na pewno chcesz opuścić Tarvolis?"), true, false));
}

TEST_F(ServerDialogs, APurchaseIsAskedOnlyWhenTheServerSaysSo) {
  const struct {
    const char* packet;
    const char* ask;
    int answer;
    Strings sent;
    const char* box;  // nullptr: none is shown
  } rows[] = {
      {"spritechange", "1", platform::MbNo, {}, "Would you like to buy this sprite?|Buying Sprite"},
      {"spritechange", "1", platform::MbYes, {"buysprite"}, "Would you like to buy this sprite?|Buying Sprite"},
      {"spritechange", "0", platform::MbNo, {"buysprite"}, nullptr},
      {"housebuy", "1", platform::MbYes, {"buyhouse"}, "Would you like to buy this house?|Buying House"},
      {"housebuy", "2", platform::MbNo, {"buyhouse"}, nullptr},
  };
  for (const auto& r : rows) {
    boxes.clear();
    flags.clear();
    answer = r.answer;
    arrive(r.packet, {r.ask});
    EXPECT_EQ(sent(), r.sent) << r.packet << " " << r.ask;
    ASSERT_EQ(boxes.size(), r.box ? 1u : 0u) << r.packet;
    if (!r.box) continue;
    EXPECT_EQ(boxes[0], r.box);
    EXPECT_EQ(flags[0], platform::MbYesNo) << "no icon";
  }
  // The reply has no fields and no separator.
  answer = platform::MbYes;
  arrive("housebuy", {"0"});
  TestServer::pump(30);
  ASSERT_FALSE(server.received().empty());
  EXPECT_FALSE(server.received().back().extraSep);
  EXPECT_TRUE(server.received().back().fields.empty());
}

TEST_F(ServerDialogs, APromptSendsTheAnswerCodeAndTheKeyBack) {
  answer = platform::MbYes;
  arrive("prompt", {"  Czy chcesz?  ", "7"});
  EXPECT_EQ(boxes.back(), "Czy chcesz?|" + GameName);
  answer = platform::MbNo;
  arrive("prompt", {"Czy?", "abc"});
  arrive("prompt", {"Czy?", "2.5"});
  EXPECT_EQ(sent(), (Strings{"prompt|6|7", "prompt|7|0", "prompt|7|2.5"}));
}

TEST_F(ServerDialogs, AQueryBoxIsAnsweredWhilePacketsKeepArriving) {
  std::vector<platform::QueryBoxRequest> shown;
  platform::QueryBoxAnswer pending;
  platform::setQueryBoxWindow([&](const platform::QueryBoxRequest& r, platform::QueryBoxAnswer done) {
    shown.push_back(r);
    pending = std::move(done);
  });
  arrive("querybox", {"  Ile masz lat?  ", "wiek"});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, "Ile masz lat?");
  EXPECT_EQ(shown[0].caption, "Query Box");
  // The box waits; the connection does not.
  arrive("okno", {"2", "Jan"});
  arrive("querybox", {"Drugie pytanie", "inne"});
  EXPECT_EQ(TradeInviteName, "Jan");
  EXPECT_EQ(shown.size(), 1u) << "a second question while one is open is dropped";
  pending(std::string("25"));
  EXPECT_EQ(sent(), (Strings{"querybox|25|wiek"}));

  arrive("querybox", {"Puste?", "k"});
  ASSERT_EQ(shown.size(), 2u);
  pending(std::string());
  arrive("querybox", {"Zamknij", "z"});
  pending(std::nullopt);  // closed without "Submit"
  EXPECT_EQ(sent(), (Strings{"querybox||k"}));
}

TEST_F(ServerDialogs, OnlyWebAddressesOpenInTheBrowser) {
  const struct {
    const char* text;
    bool opens;
  } rows[] = {
      {"https://example.org/ranking?x=1", true},
      {"  http://example.org  ", true},
      {"HTTP://example.org", true},
      {"file:///etc/passwd", false},
      {"C:\\Windows\\calc.exe", false},
      {"/usr/bin/xterm", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"http://", false},
      {"", false},
  };
  for (const auto& r : rows) {
    opened.clear();
    arrive("loadinternetwindow", {r.text});
    EXPECT_EQ(opened.size(), r.opens ? 1u : 0u) << r.text;
  }
  arrive("loadinternetwindow", {"  http://example.org  "});
  EXPECT_EQ(opened, (Strings{"http://example.org"}));
}

TEST_F(ServerDialogs, TheCityWarBeginsAndEndsWithItsTintAndBonusLine) {
  const struct {
    const char* state;
    const char* bonus;
    bool bonusLine;
    int16_t active;
    TintRec tint;
  } rows[] = {
      {"0", "0", false, 1, {100, 150, 70, 70}},                                      // the war begins
      {"0", "1", true, 1, {100, 150, 70, 70}},                                       // only the bonus line
      {"1", "1", true, 0, {0, 0, 0, 0}},                                             // Endurion won
      {"0", "0", false, 1, {100, 150, 70, 70}}, {"2", "0", false, 0, {0, 0, 0, 0}},  // Vovurize won
      {"3", "1", true, 0, {0, 0, 0, 0}},                                             // only the bonus line
      {"x", "0", true, 0, {0, 0, 0, 0}},                                             // malformed: nothing changes
  };
  for (const auto& r : rows) {
    arrive("wojnamiast", {r.state, r.bonus});
    EXPECT_EQ(CityWarBonus, r.bonusLine) << r.state << r.bonus;
    EXPECT_EQ(CityWarActive, r.active) << r.state << r.bonus;
    EXPECT_EQ(EventTintTarget, r.tint) << r.state << r.bonus;
  }
}

}  // namespace
