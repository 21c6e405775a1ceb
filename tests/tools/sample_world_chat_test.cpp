// Chatting in the sample world with the client: every channel's line comes
// back into the log in its colour, the other players talk, and the who's-
// online command lists them.
#include "support/loopback.h"
#include "testserver/world_chat.h"
#include "testserver/world_server.h"

#include <gtest/gtest.h>

#include <functional>

#include "actions/profanity_filter.h"
#include "core/main_window_state.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "game/frame_driver.h"
#include "gui/chat_panel.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/text_entry.h"
#include "platform/codepage.h"
#include "platform/process_exit.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"
#include "support/gui_state.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using testserver::WorldChat;
using testserver::WorldPlayer;
using testserver::WorldServer;

bool waitFor(const std::function<bool()>& done) { return testsupport::waitFor(done, 5000); }

// Text and colour of the newest log line.
struct Logged {
  std::string text;
  int32_t colour;
  bool operator==(const Logged&) const = default;
};
// Index 1 holds the newest line and index 2 the one before it. Only the first colour entry is
// compared; a line without any gives -1, because front() on an empty vector is undefined.
Logged newest() { return {ChatLog[1].Text, ChatLog[1].Colours.empty() ? -1 : ChatLog[1].Colours.front()}; }

class ChatInTheSampleWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    testsupport::startClientAsTheProgramDoes(folder);
    // Incoming chat passes through this hook and the word list below. Both are global, so TearDown
    // clears the hook and puts the saved list back.
    net::clientHooks().FilterChatText = &FilterChatText;
    saved = BadWords;
    BadWords = {"zupa"};
    MenuRunning = true;
    // Both intervals are 0 so that the tests make the others talk by calling talk() themselves. A
    // line arriving in between would take ChatLog[1] and end the wait in say() early.
    world.setBotInterval(0);
    world.chat().setInterval(0);
    // A fatal failure from here on skips the test body, but TearDown still runs, so it has to cope
    // with a half-finished setup.
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    SendData("givemethemax" + END);
    ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
    ASSERT_TRUE(testsupport::logInCreateAndEnter(waitFor));
    MenuRunning = false;  // the character's click ends the menus
    gui::testing::chatPanel().ChatChannelNormal = true;
  }
  void TearDown() override {
    BadWords = saved;
    game::frameDriver().stop();
    Socket().close();
    net::clientHooks() = {};
    frmHalcyra::destroy();
    platform::setEndProcessHandler({});
    ResetClientState();
    ClearTextureStates();
    D3DDevice.reset();
  }
  // Opens the chat line, types the line and sends it with Enter; waits for the answer's line.
  bool say(const std::string& line) {
    // A copy, since the log changes underneath. The answer is noticed only by its different text,
    // so a line whose answer repeats the newest one would run into the timeout.
    const std::string before = ChatLog[1].Text;
    HandleKeyPresses(13);
    // Through uint8_t first: where char is signed, byte 0xB3 would otherwise arrive as -77 instead
    // of 179.
    for (char c : line) HandleKeyPresses(static_cast<int16_t>(static_cast<uint8_t>(c)));
    HandleKeyPresses(13);
    const bool ok = waitFor([&] { return ChatLog[1].Text != before; });
    return ok;
  }
  testsupport::TempProgramFolder folder;
  std::vector<std::string> saved;
  TestServer server;
  // Declared after the server it refers to, so it is built later and destroyed earlier.
  WorldServer world{server};
};

TEST_F(ChatInTheSampleWorld, EachChannelComesBackInItsColourFilteredWhereTheFilterApplies) {
  struct Row {
    const char* what;
    std::string line;
    Logged logged;
  } rows[] = {
      {"say", "witajcie zupa", {"Wojmir: witajcie ****", WorldChat::SayColour}},
      {"broadcast", "'hej wszyscy", {"Wojmir (do wszystkich): hej wszyscy", WorldChat::BroadcastColour}},
      {"emote", "-macha", {"* Wojmir macha", WorldChat::EmoteColour}},
      {"censored", "Zupa!", {"Wojmir: [cenzura]", WorldChat::SayColour}},
      {"unknown command", "/taniec", {"Nieznana komenda: /taniec", WorldChat::AdminColour}},
  };
  // The first character picks the channel: ' for broadcast, - for emote, / for a command, none for
  // the normal channel switched on in SetUp.
  for (const Row& r : rows) {
    ASSERT_TRUE(say(r.line)) << r.what;
    EXPECT_EQ(newest(), r.logged) << r.what;
  }
  // Over the own head too.
  EXPECT_EQ(PlayerChat[static_cast<size_t>(LocalPlayerIndex)].Text, "[cenzura]");

  // A private line to another player is answered by that player, who becomes the partner.
  const std::string bot = world.bots().front().look.name;
  ASSERT_TRUE(say("!" + bot + " zupa tu"));
  // say() returns at the first new line, which may be just the echo of the own message. The
  // partner's name shows that the reply has come too, pushing the echo down to index 2.
  ASSERT_TRUE(waitFor([&] { return WhisperName == bot; }));
  EXPECT_EQ(ChatLog[2].Text, platform::cp("Do ") + bot + ": **** tu");
  EXPECT_EQ(newest(), (Logged{bot + platform::cp(" szepcze: Dzięki za wiadomość!"), WorldChat::PrivateColour}));
}

TEST_F(ChatInTheSampleWorld, TheOtherPlayersTalkOnEveryChannelAndWhoListsThem) {
  // Looks at the colour alone, so it can tell a new line from the previous one only because
  // neighbouring turns below use different channels.
  const auto heard = [](int32_t colour) { return waitFor([colour] { return newest().colour == colour; }); };
  world.chat().talk();
  ASSERT_TRUE(heard(WorldChat::SayColour));
  const WorldPlayer& first = world.bots()[0];
  EXPECT_EQ(newest().text, first.look.name + platform::cp(": Witajcie na łące!"));
  // The text over the head is checked only when the speaker shares the player's map.
  if (first.look.map == world.localPlayer().look.map)
    EXPECT_TRUE(
        waitFor([&] { return PlayerChat[static_cast<size_t>(first.slot)].Text == platform::cp("Witajcie na łące!"); }));
  world.chat().talk();
  EXPECT_TRUE(heard(WorldChat::BroadcastColour));
  world.chat().talk();
  EXPECT_TRUE(heard(WorldChat::SayColour));
  world.chat().talk();
  EXPECT_TRUE(heard(WorldChat::EmoteColour));
  world.chat().talk();
  EXPECT_TRUE(heard(WorldChat::PrivateColour));
  EXPECT_TRUE(waitFor([&] { return !WhisperName.empty(); }));

  ASSERT_TRUE(say("/who"));
  EXPECT_EQ(newest().colour, WorldChat::NoticeColour);
  // One more than the others, for the player. It is an ASSERT because the next line reads the
  // first entry.
  ASSERT_EQ(core::mainWindow.lstOnline.size(), world.bots().size() + 1);
  EXPECT_EQ(core::mainWindow.lstOnline[0], "Wojmir");
}

}  // namespace
