// The sample world's quests and requests with the client: the quest log
// filled on entering, a quest activated, the requests in turn and their
// answers acknowledged.
#include <gtest/gtest.h>

#include <functional>

#include "core/modText.h"
#include "core/modTypes.h"
#include "game/frame_driver.h"
#include "gui/quest_log.h"
#include "gui/stats_window.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/process_exit.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"
#include "support/loopback.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"
#include "testserver/world_chat.h"
#include "testserver/world_combat.h"
#include "testserver/world_quests.h"
#include "testserver/world_server.h"

namespace {

using testserver::TestServer;
using testserver::WorldQuests;
using testserver::WorldServer;

// Pumps until the condition holds or 5000 ms have passed, and gives false on a timeout, so the
// tests wrap it in ASSERT_TRUE. It takes the condition alone because logInCreateAndEnter is handed
// this function as its way of waiting.
bool waitFor(const std::function<bool()>& done) { return testsupport::waitFor(done, 5000); }

class QuestsInTheSampleWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    testsupport::startClientAsTheProgramDoes(folder);
    MenuRunning = true;
    // With bots and chat stopped, a new line in ChatLog[1] can be put down to what the test itself
    // sent.
    world.setBotInterval(0);
    world.chat().setInterval(0);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    SendData("givemethemax" + END);
    ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
    ASSERT_TRUE(testsupport::logInCreateAndEnter(waitFor));
    MenuRunning = false;
    world.quests().setInterval(0);
  }
  void TearDown() override {
    game::frameDriver().stop();
    Socket().close();
    // The hook may hold a lambda that refers to a local of the test body, which is gone by now, so
    // it is cleared after the socket is closed.
    net::clientHooks() = {};
    frmHalcyra::destroy();
    platform::setEndProcessHandler({});
    ResetClientState();
    ClearTextureStates();
    D3DDevice.reset();
  }
  testsupport::TempProgramFolder folder;
  TestServer server;
  // Built on server, so it has to be declared after it: members are made in this order and
  // destroyed in reverse.
  WorldServer world{server};
};

TEST_F(QuestsInTheSampleWorld, EnteringFillsTheQuestLogAndMarksTheFirstQuest) {
  ASSERT_TRUE(waitFor([] { return !QuestLog[WorldQuests::QuestCount].Title.empty(); }));
  EXPECT_EQ(QuestLog[1].QuestNumber, WorldQuests::FirstQuest);
  EXPECT_TRUE(QuestLog[1].Selected);
  EXPECT_TRUE(QuestLog[WorldQuests::QuestCount + 1].Title.empty());
  EXPECT_EQ(MapNpc[1].QuestMark, 1);
  // Activating another quest: the world marks it.
  SendActivateQuest(WorldQuests::FirstQuest + 2);
  // Slot 1 holds FirstQuest, so FirstQuest + 2 is found in slot 3.
  ASSERT_TRUE(waitFor([] { return QuestLog[3].Selected; }));
  EXPECT_FALSE(QuestLog[1].Selected);
}

TEST_F(QuestsInTheSampleWorld, TheRequestsComeInTurnAndAnAnswerIsAcknowledged) {
  // The requests as they arrive, "okno|kind|name", before the client handles them.
  std::vector<std::string> requests;
  // The hook stands in for the normal handling, so it must pass the packet to HandleData itself or
  // the client would learn nothing from it. The command name starts at offset 4, and the size
  // check keeps compare from starting past the end.
  net::clientHooks().HandlePacket = [&requests](const std::string& packet) {
    if (packet.size() > 4 && packet.compare(4, 5, std::string("okno") + SEP) == 0) {
      std::string line = packet.substr(4);
      for (char& c : line)
        if (c == SEP[0]) c = '|';
      requests.push_back(line);
    }
    HandleData(packet);
  };
  for (int kind = 1; kind <= 4; ++kind) {
    world.quests().request();
    // Waiting after each request fixes the order: when kind is 3, exactly three lines must have
    // been recorded.
    ASSERT_TRUE(waitFor([&] { return requests.size() == static_cast<size_t>(kind); })) << kind;
  }
  const std::string asker = world.bots().front().look.name;
  EXPECT_EQ(requests, (std::vector<std::string>{"okno|1|" + asker, "okno|2|" + asker, "okno|3|Smoki", "okno|4"}));
  const std::string before = ChatLog[1].Text;
  SendAcceptTrade();
  ASSERT_TRUE(waitFor([&] { return ChatLog[1].Text != before; }));
  EXPECT_EQ(ChatLog[1].Text, platform::cp("Przyjmujesz prośbę wymiany."));
}

TEST_F(QuestsInTheSampleWorld, StatPointsAreSpentOneAtATimeUntilNoneAreLeft) {
  const int start = testserver::WorldFighter{}.points;
  // SpeedText is waited for too, since std::stoi throws on an empty text.
  ASSERT_TRUE(waitFor([&] { return PointsText == std::to_string(start) && !SpeedText.empty(); }));
  EXPECT_TRUE(StatPointsAvailable);
  const std::string speed = SpeedText, magic = MagicText, vitality = VitalityText;
  SendUseStatPoint(3);  // antimagic
  ASSERT_TRUE(waitFor([&] { return PointsText == std::to_string(start - 1); }));
  // Stat 3 shows in SpeedText and leaves MagicText as it was.
  EXPECT_EQ(SpeedText, std::to_string(std::stoi(speed) + 1));
  EXPECT_EQ(MagicText, magic);
  // One point is already spent, so start - 1 remain: with a start of 5 this sends four, and
  // vitality ends 4 higher.
  for (int i = 1; i < start; ++i) SendUseStatPoint(6);
  ASSERT_TRUE(waitFor([] { return PointsText == "0"; }));
  EXPECT_FALSE(StatPointsAvailable);
  EXPECT_EQ(VitalityText, std::to_string(std::stoi(vitality) + start - 1));
  SendUseStatPoint(6);  // none left: nothing changes
  // This wait is meant to run out: the 300 ms give a wrong change time to arrive.
  EXPECT_FALSE(testsupport::waitFor([&] { return VitalityText != std::to_string(std::stoi(vitality) + start - 1); }, 300));
}

}  // namespace
