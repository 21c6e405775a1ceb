// What the server asks the player, played over the test server's connection:
// the quit question, the invitations, the purchase boxes, the yes-or-no
// question, the query box answered while packets keep arriving, the web
// window, and the city war's announcements.
#include "dispatch/dialog_packets.h"

#include <QElapsedTimer>

#include <functional>

#include "core/modConfig.h"
#include "core/modSound.h"
#include "core/world_state.h"
#include "dispatch_fixture.h"
#include "game/game_loop.h"
#include "gui/city_war_window.h"
#include "gui/exit_routine.h"
#include "gui/input_box.h"
#include "gui/slot_bar.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/query_box.h"
#include "platform/shell.h"
#include "support/gui_state.h"
#include "support/loopback.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using dispatchtest::DispatchTest;
using testserver::TestServer;
using Strings = std::vector<std::string>;

// Runs the client's dispatcher against a test server it is really connected to, so a packet
// crosses the connection both ways. A test calls arrive() to play the server, then checks client
// globals, the recorded boxes, or sent() for the client's replies.
class ServerDialogs : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    // Without this hook packets read from the socket would not reach HandleData. arrive() later
    // puts a counting version in its place.
    net::clientHooks().HandlePacket = &HandleData;
    maxInfo();
    LocalPlayerIndex = 1;
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    // Replaces the handler set by the base SetUp, which answers MbOk to whatever is asked. Here a
    // test picks the reply through answer, and boxes and flags grow together, so the same index in
    // both means the same box.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text + "|" + r.caption);
      flags.push_back(r.flags);
      return answer;
    });
    platform::setShellOpenHandler([this](const std::string& target) {
      opened.push_back(target);
      return true;
    });
  }
  // The handlers capture this fixture, and the query box window set by one test captures that
  // test's locals, which are already gone by now. They are cleared before the socket closes and
  // the base class resets the client state.
  void TearDown() override {
    platform::setShellOpenHandler({});
    platform::setQueryBoxWindow({});
    Socket().close();
    net::clientHooks() = {};
    DispatchTest::TearDown();
  }
  // Sends a packet and waits until the client has taken it and one after it.
  void arrive(const std::string& name, const Strings& fields = {}) {
    server.send(name, fields);
    // The second packet is a marker. Packets are handled in order, so once it has been taken the
    // first one has been handled completely.
    server.send("mapapobrana");
    const size_t before = handled;
    // Counts after HandleData returns, so a packet still being handled is not yet included.
    // handled is a running total, which is why the wait below looks for two more than before and
    // not for a fixed number.
    net::clientHooks().HandlePacket = [this](const std::string& p) {
      HandleData(p);
      ++handled;
    };
    // Gives up after three seconds without failing by itself; the expectations that follow in the
    // test then show that the packet did not arrive.
    QElapsedTimer t;
    t.start();
    while (handled < before + 2 && t.elapsed() < 3000) TestServer::pump(2);
  }
  // What the client sent since the last look, as "name|field|field".
  Strings sent() {
    // Pumps first so that replies still under way reach the server before its list is read.
    TestServer::pump(30);
    Strings out;
    for (const auto& p : server.received()) {
      std::string line = p.name;
      for (const auto& f : p.fields) line += "|" + f;
      out.push_back(line);
    }
    // Forgets what was reported, so the next call returns new packets alone. A test that plays
    // several packets before one call gets all their replies in order.
    server.clearReceived();
    return out;
  }
  TestServer server;
  int answer = platform::MbYes;
  std::vector<int> flags;
  Strings opened;
  size_t handled = 0;
};

TEST_F(ServerDialogs, TheQuitQuestionOpensTheInGameBoxThatQuitsOnAccept) {
  // The question must open the client's own input box, with a caption and prompt but no text
  // field, and accepting it must be wired to gui::acceptQuit.
  arrive("question_quit");
  EXPECT_TRUE(InputBoxOpen);
  EXPECT_EQ(
      std::tuple(InputBoxCaption, InputBoxPrompt, guitest::inputBoxAccepts(&gui::acceptQuit), InputBoxHasField),
      std::tuple(platform::cp("Wyjście z gry"), platform::cp("Czy na pewno chcesz opuścić Tarvolis?"), true, false));
}

TEST_F(ServerDialogs, InvitationsSetTheirNameAndStartTheirCountdown) {
  arrive("okno", {"1", "Ola"});
  arrive("okno", {"2", "Jan"});
  arrive("okno", {"3", "Smoki"});
  arrive("okno", {"4"});  // the arena names nobody
  EXPECT_EQ(std::tuple(PartyInviteName, TradeInviteName, GuildWarInviteName),
            std::tuple(std::string("Ola"), std::string("Jan"), std::string("Smoki")));
  // Each of the four kinds has its own countdown, and all four start at 10000, including the
  // arena's, which came without a name.
  EXPECT_EQ((std::array{PartyInviteTime, TradeInviteTime, GuildWarInviteTime, ArenaInviteTime}),
            (std::array{10000, 10000, 10000, 10000}));
  // Stands for an invitation whose time has mostly run out. Another one of the same kind replaces
  // the name and starts again from 10000, not from 300.
  gui::testing::requestDialogs().PartyInviteTime = 300;
  arrive("okno", {"1", "Ewa"});
  EXPECT_EQ(std::tuple(PartyInviteName, PartyInviteTime), std::tuple(std::string("Ewa"), 10000));
  // With both countdowns at zero, a restart by one of the three packets below would show. An
  // unknown kind, a missing name and the kind "1x" must leave names and times as they are.
  gui::testing::requestDialogs().PartyInviteTime = gui::testing::requestDialogs().TradeInviteTime = 0;
  arrive("okno", {"5", "Nikt"});
  arrive("okno", {"1"});           // no name
  arrive("okno", {"1x", "Ktos"});  // a kind is a strict number
  EXPECT_EQ(std::tuple(PartyInviteName, PartyInviteTime, TradeInviteTime), std::tuple(std::string("Ewa"), 0, 0));
}

TEST_F(ServerDialogs, APurchaseIsAskedOnlyWhenTheServerSaysSo) {
  // Only "1" makes the client ask; "0" and "2" buy at once. Those rows set answer to MbNo on
  // purpose: the purchase is still sent, which proves that the answer was not consulted.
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
    // Stops the test on a wrong count, because the lines below read boxes[0] and flags[0].
    ASSERT_EQ(boxes.size(), r.box ? 1u : 0u) << r.packet;
    if (!r.box) continue;
    EXPECT_EQ(boxes[0], r.box);
    EXPECT_EQ(flags[0], platform::MbYesNo) << "no icon";
  }
  // The reply has no fields and no separator.
  answer = platform::MbYes;
  arrive("housebuy", {"0"});
  TestServer::pump(30);
  // Reads the server's list directly, since sent() flattens a packet to text and drops extraSep.
  ASSERT_FALSE(server.received().empty());
  EXPECT_FALSE(server.received().back().extraSep);
  EXPECT_TRUE(server.received().back().fields.empty());
}

// The reply carries the code of the pressed button, 6 for MbYes and 7 for MbNo, then the key. The
// key is treated as a number: "abc" goes back as 0, while "2.5" keeps its fraction. The question
// is trimmed before it is shown.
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
  // Keeps the callback instead of calling it, so the box stays open while the test sends more
  // packets. Calling pending later plays the player's answer.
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
  // The single reply belongs to the first question. The dropped one, with the key "inne", is
  // neither shown later nor answered.
  EXPECT_EQ(sent(), (Strings{"querybox|25|wiek"}));

  arrive("querybox", {"Puste?", "k"});
  ASSERT_EQ(shown.size(), 2u);
  // An empty answer is still an answer and is sent with an empty field, giving "querybox||k".
  // Closing the box passes nullopt and sends nothing, so the key "z" does not appear in the list
  // below.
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
  // The table checks only whether something opened; this checks that the browser is given the
  // trimmed address.
  arrive("loadinternetwindow", {"  http://example.org  "});
  EXPECT_EQ(opened, (Strings{"http://example.org"}));
}

TEST_F(ServerDialogs, TheCityWarBeginsAndEndsWithItsTintAndBonusLine) {
  // The rows build on each other, since nothing is reset between them. The last one shows why: the
  // row before left the bonus line on, so a malformed state with bonus "0" must leave it on as
  // well.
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

TEST_F(ServerDialogs, TheCityWarsStartAndEndShowTheirNewsWithTheVictoryMusic) {
  testsupport::TempProgramFolder folder;
  // A WAV file that is all header and no samples. The length 44 is given because the text contains
  // zero bytes, at the first of which a plain C string would end.
  folder.write(
      "sfx/VictoryMusic.wav",
      std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\0\0\0\0", 44));
  platform::RecordingSoundDevice* device = nullptr;
  // Takes the pointer by reference; it is still null here and is checked once InitDirectSound has
  // run.
  testsupport::useRecordingSoundDevice(device);
  SoundOn = true;
  InitDirectSound();
  ASSERT_NE(device, nullptr);
  NextSoundBuffer = 2;  // past the music buffer, which the first sound after start takes
  // Looks through buffers 0 to 7, so the test does not depend on which of them the music was
  // given.
  const auto musicPlays = [&device] {
    for (int b = 0; b <= 7; ++b)
      if (device->sounding(b) == "VictoryMusic.wav") return true;
    return false;
  };
  const char* begun =
      "W tej chwili trwa wojna pomiędzy  miastami Vovurize i Endurion. Wojna przybrała tak ogromne skutki, że nawet "
      "wszystkie bestie pochowały się by w niej nie uczestniczyć. W każdym mieście pojawiły się ochronne kryształy, "
      "które zapobiegają jego upadkowi. Twoim najważniejszym celem w tym momencie jest wsparcie swojego narodu i "
      "zniszczenie kryształów znajdujących się w mieście przeciwnika. Nie zwlekaj, gdyż wróg także jest teraz w "
      "natarciu!";
  const char* endurion =
      "Tę wojnę miast wygrało Endurion. Jego mieszkańcy otrzymują bonus do doświadczenia +10%, który będzie aktywny "
      "aż do następnej wojny.";
  const char* vovurize =
      "Tę wojnę miast wygrał Vovurize. Jego mieszkańcy otrzymują bonus do doświadczenia +10%, który będzie aktywny "
      "aż do następnej wojny.";
  const struct {
    const char *state, *bonus;
    const char* news;  // none: the window stays closed, and no music
  } rows[] = {{"0", "0", begun},    {"0", "1", nullptr}, {"1", "1", endurion},
              {"2", "0", vovurize}, {"3", "0", nullptr}, {"x", "0", nullptr}};
  // Closes the window and stops the buffers before each packet, so news or music left from the
  // previous row cannot pass for this row's.
  for (const auto& r : rows) {
    ClearCityWarWindow();
    for (int b = 0; b <= 7; ++b) device->stop(b);
    arrive("wojnamiast", {r.state, r.bonus});
    EXPECT_EQ(CityWarWindow, r.news != nullptr) << r.state << r.bonus;
    // The expected text goes through platform::cp to match the client's encoding. The double space
    // in the opening news belongs to the text and must stay.
    EXPECT_EQ(CityWarText, r.news ? platform::cp(r.news) : "") << r.state << r.bonus;
    EXPECT_EQ(musicPlays(), r.news != nullptr) << r.state << r.bonus;
  }
  // The sound state and the device factory outlive this test, so both are put back for the tests
  // that follow.
  core::resetSound();
  platform::setSoundDeviceFactory(nullptr);
}

}  // namespace
