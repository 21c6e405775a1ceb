/*
 * Feeds movement packets into HandleData and checks the tile, slide offset, direction and movement
 * state they leave on a player. A step moves the player to the new tile at once and sets an offset
 * of 32 per tile back toward the old one, so the result depends on where the player stood before.
 * The tests of those offsets therefore call SetUp again for each case. Malformed packets and
 * unusable slots must leave the player as it was. Jumps, turns and the step sound are covered
 * after that.
 */
#include "dispatch/movement_packets.h"

#include <gtest/gtest.h>

#include "core/modConfig.h"
#include "core/modSound.h"
#include "dispatch/dispatch_fixture.h"
#include "platform/sound_device.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;

class MovementPackets : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    // Slot 2 is the player most packets here move; slot 1 is the local player, at x 5.
    place(2, 3, 3);
  }
  static PlayerRec& other() { return Player[2]; }
};

// The fields are slot, x, y, direction, movement state and two move offsets. The slide is (old -
// new) * 32: x from 3 to 6 gives -96, y from 3 to 2 gives 32. The last four cases expect player 2
// exactly as SetUp left it.
TEST_F(MovementPackets, AStepOfAnotherPlayer) {
  struct Case {
    const char* what;
    std::vector<std::string> fields;
    int x, y, xOffset, yOffset, dir, moveState;
  } cases[] = {
      {"three tiles right", {"2", "6", "3", "3", "1", "4", "-2"}, 6, 3, -96, 0, 3, 1},
      {"one tile up", {"2", "3", "2", "0", "2", "0", "0"}, 3, 2, 0, 32, 0, 2},
      {"both coordinates", {"2", "4", "4", "1", "1", "0", "0"}, 4, 4, -32, -32, 1, 1},
      {"the local player's own slot", {"1", "6", "3", "3", "1", "0", "0"}, 3, 3, 0, 0, 0, 0},
      {"direction 4", {"2", "6", "3", "4", "1", "0", "0"}, 3, 3, 0, 0, 0, 0},
      {"a slot beyond the table", {"11", "6", "3", "3", "1", "0", "0"}, 3, 3, 0, 0, 0, 0},
      {"a missing field", {"2", "6", "3", "3", "1", "0"}, 3, 3, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    HandleData(inbound("1", c.fields));
    EXPECT_EQ(other().X, c.x) << c.what;
    EXPECT_EQ(other().Y, c.y) << c.what;
    EXPECT_EQ(other().XOffset, c.xOffset) << c.what;
    EXPECT_EQ(other().YOffset, c.yOffset) << c.what;
    EXPECT_EQ(other().Dir, c.dir) << c.what;
    EXPECT_EQ(other().MoveState, c.moveState) << c.what;
  }
  // The table leaves the last two fields unchecked; here they are seen to be stored with their
  // sign.
  SetUp();
  HandleData(inbound("1", {"2", "6", "3", "3", "1", "4", "-2"}));
  EXPECT_EQ(other().MoveOffsetX, 4);
  EXPECT_EQ(other().MoveOffsetY, -2);
  // The local player's own echo changes nothing.
  HandleData(inbound("1", {"1", "9", "9", "2", "1", "0", "0"}));
  EXPECT_EQ(me().X, 5);
}

// From x 3, a step to 40 slides by (3 - 40) * 32 = -1184. A step to 1027 gives -32768, the lowest
// 16-bit value; 1028 would give -32800, so the whole packet is dropped. The two extreme
// coordinates would overflow even 32-bit arithmetic.
TEST_F(MovementPackets, AStepFromFarOffTheMap) {
  struct Case {
    const char* what;
    std::vector<std::string> fields;
    int xOffset, yOffset, dir, moveState;
  } cases[] = {
      // The setters keep the tile; the slide is taken as it comes.
      {"outside the map, the slide fits", {"2", "40", "3", "3", "1", "0", "0"}, -1184, 0, 3, 1},
      {"the largest x", {"2", "2147483647", "3", "3", "1", "0", "0"}, 0, 0, 0, 0},
      {"the smallest y", {"2", "3", "-2147483648", "3", "1", "0", "0"}, 0, 0, 0, 0},
      {"a slide of exactly -32768", {"2", "1027", "3", "3", "1", "0", "0"}, -32768, 0, 3, 1},
      {"a slide just past 16 bits", {"2", "1028", "3", "3", "1", "0", "0"}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    HandleData(inbound("1", c.fields));
    EXPECT_EQ(other().X, 3) << c.what;
    EXPECT_EQ(other().Y, 3) << c.what;
    EXPECT_EQ(other().XOffset, c.xOffset) << c.what;
    EXPECT_EQ(other().YOffset, c.yOffset) << c.what;
    // Since the tile stays in every case, Dir and MoveState tell the outcomes apart: 3 and 1 for a
    // step that was accepted, 0 and 0 for one that was dropped.
    EXPECT_EQ(other().Dir, c.dir) << c.what;
    EXPECT_EQ(other().MoveState, c.moveState) << c.what;
  }
}

// Slot 0 is the telling one: with MaxPlayers at 0 it passes a check against the upper limit alone,
// yet an empty table has no element 0. In "changedir" the slot is the second field.
TEST_F(MovementPackets, BeforeThePlayerTableExistsNothingIsTouched) {
  const struct {
    const char* name;
    std::vector<std::string> fields;
  } packets[] = {
      {"1", {"0", "6", "3", "3", "1", "0", "0"}},
      {"playerxy", {"0", "1", "1"}},
      {"playerdir", {"0", "2"}},
      {"changedir", {"2", "0"}},
  };
  for (const auto& p : packets) {
    SetUp();
    // As at program start: no table, no storage.
    std::vector<PlayerRec>().swap(Player);
    MaxPlayers = 0;
    HandleData(inbound(p.name, p.fields));
    EXPECT_TRUE(Player.empty()) << p.name;
  }
}

TEST_F(MovementPackets, APlayerNotYetPlacedAppearsWithoutASlide) {
  // An x of 0 counts as not placed. Taken as a real tile it would give a slide of (0 - 6) * 32 =
  // -192.
  SetPlayerX(2, 0);
  HandleData(inbound("1", {"2", "6", "3", "3", "1", "0", "0"}));
  EXPECT_EQ(other().X, 6);
  EXPECT_EQ(other().XOffset, 0);
}

TEST_F(MovementPackets, TheStepSoundPlaysWithinTenTiles) {
  testsupport::TempProgramFolder folder;
  platform::RecordingSoundDevice* device = nullptr;
  testsupport::startRecordingSound(device, folder, {"step1.wav", "step2.wav"});
  ASSERT_NE(device, nullptr);
  // Step sounds may land in any of the buffers 2 to 7, so all six are searched.
  const auto sounding = [&device] {
    for (int b = 2; b <= 7; ++b)
      if (!device->sounding(b).empty()) return true;
    return false;
  };
  struct Case {
    // The distance is taken from the old tile to the local player at x 5: from 15 it is 10 and the
    // step is heard, although the new tile, 16, is 11 away. From 16 it is 11 and silent.
    int oldX;
    bool plays;
  } cases[] = {{9, true}, {15, true}, {16, false}};
  // The cases reach x 17, and the setters refuse a tile outside the map.
  Map[1].MaxX = 30;
  Map[1].CreateGrid(31, 10);
  for (const Case& c : cases) {
    // A sound left from the case before would count as this one's.
    for (int b = 2; b <= 7; ++b) device->stop(b);
    clock.advance(1000);
    SetPlayerX(2, c.oldX);
    HandleData(inbound("1", {"2", std::to_string(c.oldX + 1), "3", "3", "1", "0", "0"}));
    EXPECT_EQ(sounding(), c.plays) << "old x " << c.oldX << ", local x 5";
  }
  core::resetSound();
  platform::setSoundDeviceFactory(nullptr);
}

// A jump ends the movement but leaves the slide offset alone, hence the 7 that survives.
TEST_F(MovementPackets, JumpsAndTurns) {
  other().MoveState = 2;
  other().XOffset = 7;
  HandleData(inbound("playerxy", {"2", "8", "1"}));
  EXPECT_EQ(other().X, 8);
  EXPECT_EQ(other().Y, 1);
  EXPECT_EQ(other().MoveState, 0);
  EXPECT_EQ(other().XOffset, 7);

  other().MoveState = 1;
  // Unlike "changedir" below, "playerdir" refuses a direction of 7, and then the movement goes on
  // too; a valid turn stops it.
  HandleData(inbound("playerdir", {"2", "7"}));
  EXPECT_EQ(other().Dir, 0);
  EXPECT_EQ(other().MoveState, 1);
  HandleData(inbound("playerdir", {"2", "2"}));
  EXPECT_EQ(other().Dir, 2);
  EXPECT_EQ(other().MoveState, 0);

  // Direction first, then the player; any byte is stored, also during a stall lock.
  me().StallOpen = true;
  HandleData(inbound("changedir", {"7", "2"}));
  EXPECT_EQ(other().Dir, 7);
  HandleData(inbound("changedir", {"3", "5"}));
  EXPECT_EQ(Player[5].Dir, 3);
}

}  // namespace
