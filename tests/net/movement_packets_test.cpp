// The movement and map packets as the test server receives them.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "mainwindow/client_state.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/sound_device.h"
#include "support/loopback.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using Strings = std::vector<std::string>;

// A WAVE file of 44 bytes, a header with no samples. The size field holds 0x24, or 36, the bytes
// after the first eight. The lengths are given because the zero bytes would otherwise end the
// literal.
const std::string Wave = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(28, '\0');

// The step files the device was given, in order.
Strings stepsLoaded(const platform::RecordingSoundDevice& device) {
  Strings out;
  // A load is logged as text beginning "load " and ending with the file name, so the part after
  // the last blank is the name. A file name with a blank in it would be cut short.
  for (const auto& call : device.calls)
    if (call.rfind("load ", 0) == 0) out.push_back(call.substr(call.rfind(' ') + 1));
  return out;
}

// The local player has slot 1 of a table with slots 0 to 2 and stands on map 3, whose last column
// is 24 and last row 18. Its direction 2 and move state 1 come back as the first fields of the
// step packets.
class MovementPackets : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    core::createMapStore();
    MaxPlayers = 2;
    Player.assign(3, PlayerRec{});
    LocalPlayerIndex = 1;
    Player[1].Map = 3;
    Player[1].Dir = 2;
    Player[1].MoveState = 1;
    Map[3].MaxX = 24;
    Map[3].MaxY = 18;
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    Socket().close();
    // The factory is global, so without this a later test could still be given the recording
    // device.
    platform::setSoundDeviceFactory(nullptr);
    ResetClientState();
  }
  // Everything the server has received once the client's bytes are in.
  std::vector<testserver::ReceivedPacket> receivedAfter(size_t expected) {
    server.waitForPackets(expected, 1000);
    // The wait ends at the expected number, so the extra pumping lets a surplus packet arrive and
    // be counted.
    TestServer::pump(20);
    return server.received();
  }
  testsupport::TempProgramFolder folder;
  TestServer server;
  platform::FakeClock clock;
};

// The map's limits are the last valid indices, so 24,18 is still a tile while 25 and 19 are not.
TEST_F(MovementPackets, AStepIsSentOnlyForATileOfTheCurrentMap) {
  struct Case {
    int32_t x, y;
    bool sent;
  } cases[] = {{0, 0, true}, {24, 18, true}, {25, 18, false}, {24, 19, false}, {-1, 5, false}, {5, -1, false}};
  for (const auto& c : cases) {
    server.clearReceived();
    SendPlayerMove(c.x, c.y, -3, 6);
    // When the step is held back, the marker's arrival ends the wait, and a step sent by mistake
    // would already stand before it.
    SendClickXY(1, 1);  // a marker that always follows
    const auto got = receivedAfter(c.sent ? 2 : 1);
    ASSERT_EQ(got.size(), c.sent ? 2u : 1u) << c.x << "," << c.y;
    if (c.sent) {
      EXPECT_EQ(got[0].name, "1");
      EXPECT_EQ(got[0].fields, (Strings{"2", "1", std::to_string(c.x), std::to_string(c.y), "-3", "6"}));
      EXPECT_TRUE(got[0].prefixOk);
    }
  }
}

TEST_F(MovementPackets, StepSoundsAlternateAtMostOncePer200Ms) {
  folder.write("sfx/step1.wav", Wave);
  folder.write("sfx/step2.wav", Wave);
  SoundOn = true;
  platform::RecordingSoundDevice* device = nullptr;
  // The pointer is filled in only when the sound start below asks for a device, so it may not be
  // used before then.
  testsupport::useRecordingSoundDevice(device);
  InitDirectSound();
  ASSERT_NE(device, nullptr);
  NextSoundBuffer = 2;  // as after the menu music
  clock.set(1000);
  PlayStepSound();
  clock.set(1150);
  PlayStepSound();  // too soon: nothing
  clock.set(1250);
  // This is 250 ms after the first sound but only 100 ms after the skipped call, so a skipped call
  // neither restarts the wait nor takes a turn. It plays step2.
  PlayStepSound();
  clock.set(1500);
  PlayStepSound();
  EXPECT_EQ(stepsLoaded(*device), (Strings{"step1.wav", "step2.wav", "step1.wav"}));
}

// The silent call at 1000 takes step1's turn and starts the wait. The call at 1100 is therefore
// too early, and the one at 1300 is the first to be heard, with step2.
TEST_F(MovementPackets, WithSoundsOffTheTurnStillAdvances) {
  SoundOn = false;
  clock.set(1000);
  PlayStepSound();  // silent, but step1's turn is used up
  folder.write("sfx/step1.wav", Wave);
  folder.write("sfx/step2.wav", Wave);
  platform::RecordingSoundDevice* device = nullptr;
  testsupport::useRecordingSoundDevice(device);
  SoundOn = true;
  InitDirectSound();
  NextSoundBuffer = 2;
  clock.set(1100);
  PlayStepSound();  // still inside the 200 ms of the silent one
  clock.set(1300);
  PlayStepSound();
  EXPECT_EQ(stepsLoaded(*device), Strings{"step2.wav"});
}

TEST_F(MovementPackets, NoStepLeavesWhileThePlayerIsNotReady) {
  net::clientHooks().MoveReady = [] { return false; };
  SendPlayerMove(1, 1, 0, 0);
  net::clientHooks().MoveReady = [] { return true; };
  SendPlayerMove(2, 2, 0, 0);
  net::clientHooks() = {};
  const auto got = receivedAfter(1);
  ASSERT_EQ(got.size(), 1u);
  // The third field is the column, and 2 shows that the packet is the second step, not the one
  // held back.
  EXPECT_EQ(got[0].fields[2], "2");
}

TEST_F(MovementPackets, ClicksAndMapRequestsCarryThePlayersPlace) {
  Player[1].X = 7;
  Player[1].Y = 0;
  SendRequestNewMap(0);
  InMapEditor = true;
  SendClickXY(7, 0);  // the map editor paints instead
  InMapEditor = false;
  SendClickXY(7, 0);
  const auto got = receivedAfter(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].name, "requestnewmap");
  // The direction comes first, then the argument, then the player's column and row.
  EXPECT_EQ(got[0].fields, (Strings{"2", "0", "7", "0"}));
  EXPECT_EQ(got[1].name, "xy");
  EXPECT_EQ(got[1].fields, (Strings{"7", "0"}));
}

TEST_F(MovementPackets, TheMapUploadCarriesEveryTileRowByRow) {
  MapRec& m = Map[3];
  // Fixed texts are filled up with blanks to 40 characters. The name is sent trimmed, but the
  // music and the spare text keep their filling: "las.wav" arrives with 33 blanks.
  m.Name = core::fixedText("Puszcza  ", 40);
  m.Music = core::fixedText("las.wav", 40);
  m.SpareText = core::fixedText("x", 40);
  m.Revision = 9;
  m.Weather = -2;
  // The grid takes counts, not last indices: 25 by 19 tiles for columns 0 to 24 and rows 0 to 18,
  // 475 in all.
  m.CreateGrid(25, 19);
  m.Tile(1, 0).Ground = 11;   // second group: x runs fastest
  m.Tile(0, 1).Fringe2 = 12;  // group 25: the second row
  m.Tile(0, 1).Fringe2Set = 4;
  m.Tile(0, 1).Light = 77;
  m.Npc[100] = 5;
  m.NpcY[100] = 250;
  SendMap();
  const auto got = receivedAfter(1);
  ASSERT_EQ(got.size(), 1u);
  const Strings& f = got[0].fields;
  EXPECT_EQ(got[0].name, "mapdata");
  // After 16 head fields come 26 values for each tile, three for each of the 100 NPC slots, and
  // the spare text: 16 + 12350 + 300 + 1.
  ASSERT_EQ(f.size(), 12667u);  // 16 + 26 x 475 + 300 + 1
  EXPECT_EQ(Strings(f.begin(), f.begin() + 16),
            (Strings{"3", "Puszcza", "9", "0", "0", "0", "0", "0", std::string("las.wav") + std::string(33, ' '), "0",
                     "0", "0", "0", "-2", "24", "18"}));
  EXPECT_EQ(f[16 + 26], "11");
  // The second row starts after 25 whole tiles, at 16 + 650 = 666. The offsets added below pick
  // one value of tile 0,1.
  const size_t row1 = 16 + 26 * 25;
  EXPECT_EQ(f[row1 + 7], "12");
  EXPECT_EQ(f[row1 + 16], "77");
  EXPECT_EQ(f[row1 + 24], "4");
  // The NPC fields start at 16 + 12350 = 12366, and slot 100 lies 99 groups of three further on,
  // at 12663.
  EXPECT_EQ(f[12663], "5");  // slot 100: number, column, row
  EXPECT_EQ(f[12665], "250");
  EXPECT_EQ(f[12666], std::string("x") + std::string(39, ' '));
}

TEST_F(MovementPackets, DropsCarryTheSlotAndAmount) {
  SendDropItem(4, 12);
  const auto got = receivedAfter(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].name, "mapdropitem");
  EXPECT_EQ(got[0].fields, (Strings{"4", "12"}));
}

}  // namespace
