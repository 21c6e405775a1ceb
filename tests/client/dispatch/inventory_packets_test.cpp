// The item packets: bag, equipment, bank, worn items and the items put on and
// taken from the map.
#include "dispatch/inventory_packets.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/modConfig.h"
#include "core/modSound.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/packet_fixtures.h"
#include "gui/tutorial_hints.h"
#include "platform/codepage.h"
#include "platform/sound_device.h"
#include "support/gui_state.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::InventoryPackets;

// The full bag packet holds the player number and then 48 slots of seven values, 1 + 48 * 7 = 337
// fields. The expected tuples follow from the slot number: slot 47 must hold 470 to 475 and rarity
// 47 % 4 = 3, so a shift by a single field shows up at once. Slots 1 and 48 cover both ends of the
// bag.
TEST_F(InventoryPackets, TheWholeBagAndOneSlot) {
  std::vector<std::string> f = {"2"};
  for (int s = 1; s <= 48; ++s)
    for (const std::string& v : slotFields(s)) f.push_back(v);
  HandleData(inbound("22", f));
  for (int s : {1, 2, 47, 48})
    EXPECT_EQ(bag(2, s), std::tuple(s * 10, s * 10 + 1, s * 10 + 2, s * 10 + 3, s * 10 + 4, s * 10 + 5, s % 4)) << s;

  // All zeros empty the bag; one field short changes nothing.
  std::vector<std::string> zeros(1 + 48 * 7, "0");
  zeros[0] = "2";
  // This packet has 336 of the 337 fields. Slot 48 keeping its 480 shows that a short list is not
  // stored up to the point where it breaks off.
  HandleData(inbound("22", dispatchtest::take(zeros, zeros.size() - 1)));
  EXPECT_EQ(std::get<0>(bag(2, 48)), 480);
  HandleData(inbound("22", zeros));
  for (int s : {1, 48}) EXPECT_EQ(bag(2, s), std::tuple(0, 0, 0, 0, 0, 0, 0)) << s;

  // Field 6 of "30" is not read: bonus 1 comes from field 7.
  HandleData(inbound("30", {"2", "9", "3", "50", "7", "999", "1", "2", "8", "3"}));
  EXPECT_EQ(bag(2, 9), std::tuple(3, 50, 7, 1, 2, 8, 3));
  // Bag 2, slot 9 holds item 3 from the good packet, and the rows try to get past it with slot 49,
  // slot 0, player 11, a rarity of 256 that does not fit a byte, and a packet of nine fields
  // instead of ten.
  for (const auto& bad : std::vector<std::vector<std::string>>{{"2", "49", "4", "1", "0", "0", "0", "0", "0", "0"},
                                                               {"2", "0", "4", "1", "0", "0", "0", "0", "0", "0"},
                                                               {"11", "9", "4", "1", "0", "0", "0", "0", "0", "0"},
                                                               {"2", "9", "4", "1", "0", "0", "0", "0", "0", "256"},
                                                               {"2", "9", "4", "1", "0", "0", "0", "0", "0"}}) {
    HandleData(inbound("30", bad));
    EXPECT_EQ(std::get<0>(bag(2, 9)), 3) << bad[0] << " " << bad[1];
  }
}

TEST_F(InventoryPackets, EquipmentInPositionOrder) {
  std::vector<std::string> f = {"3"};
  // Position k carries k + 20, so position 7 must come out as 27 and position 14 as 34. Two
  // swapped positions would give the wrong number.
  for (int k = 1; k <= 14; ++k) f.push_back(std::to_string(k + 20));
  HandleData(inbound("24", f));
  EXPECT_EQ(std::tuple(GetPlayerEquipSlot1(3), GetPlayerWeaponSlot(3), GetPlayerEquipSlot3(3), GetPlayerEquipSlot7(3),
                       GetPlayerEquipSlot8(3), GetPlayerEquipSlot14(3)),
            std::tuple(21, 22, 23, 27, 28, 34));
  // Player slot 0 is ignored.
  f[0] = "0";
  HandleData(inbound("24", f));
  EXPECT_EQ(GetPlayerEquipSlot1(0), 0);
}

// The length of the list decides how it is read: 30 slots make 210 values with rarities and 180
// without. One value too many is accepted, one too few drops the list.
TEST_F(InventoryPackets, TheBankListWithAndWithoutRarities) {
  struct Case {
    const char* what;
    bool withRarity;
    int extra;  // fields added after the list
    bool stored;
  } cases[] = {
      {"seven fields a slot", true, 0, true},
      {"six fields a slot: rarity 0", false, 0, true},
      {"seven a slot and a trailing empty field", true, 1, true},
      {"six a slot, one field short", false, -1, false},
  };
  for (const Case& c : cases) {
    // Emptied before each row, because the last row expects zeros and would otherwise find what
    // the row before it stored.
    for (int s = 1; s <= 30; ++s) Player[1].Bank[static_cast<size_t>(s)] = {};
    HandleData(inbound("23", dispatchtest::listFields(30, c.withRarity, c.extra, slotFields)));
    for (int s : {1, 2, 17, 30}) {
      const int rarity = c.withRarity ? s % 4 : 0;
      const auto want = c.stored
                            ? std::tuple(s * 10, s * 10 + 1, s * 10 + 2, s * 10 + 3, s * 10 + 4, s * 10 + 5, rarity)
                            : std::tuple(0, 0, 0, 0, 0, 0, 0);
      EXPECT_EQ(bank(s), want) << c.what << ", slot " << s;
    }
  }
}

TEST_F(InventoryPackets, AnItemPutOnTheMapBouncesAndATakenOneVanishes) {
  testsupport::TempProgramFolder folder;
  platform::RecordingSoundDevice* device = nullptr;
  testsupport::startRecordingSound(device, folder, {"coin.wav"});
  ASSERT_NE(device, nullptr);
  // Tells whether the coin sound is playing in one of the buffers 2 to 7. It also stops each of
  // them, so the next call reports only what was started after this one.
  const auto coin = [&device] {
    bool heard = false;
    for (int b = 2; b <= 7; ++b) {
      heard = heard || device->sounding(b) == "coin.wav";
      device->stop(b);
    }
    return heard;
  };

  EXPECT_EQ(PickUpHintState, 0);
  HandleData(inbound("8", {"2", "3", "5", "6", "9", "12", "1", "2", "3", "1"}));
  const MapItemRec& m = MapItem[2];
  EXPECT_EQ(std::tuple(m.Num, m.Value, m.Field3, m.X, m.Y, m.Bonus1, m.Bonus2, m.Bonus3, m.Rarity),
            std::tuple(3, 5, 6, 9, 12, 1, 2, 3, 1));
  // A newly placed item starts its bounce at 60 and rising. The packet itself carries none of
  // these three values.
  EXPECT_EQ(std::tuple(m.DropSpin, m.DropRising, m.DropDone), std::tuple(60, true, false));
  EXPECT_EQ(PickUpHintState, 1);
  // The item lies at (9, 12), 4 and 7 tiles from the player and so within hearing. It is silent
  // because it is item 3; the ringing packets below carry item 1.
  EXPECT_FALSE(coin());

  // Item 0 means the item was taken. The record keeps its number and tile while the vanishing
  // runs, so the handler must not clear it here.
  HandleData(inbound("8", {"2", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(std::tuple(m.VanishSpin, m.VanishRising, m.VanishDone), std::tuple(0, true, false));
  EXPECT_EQ(std::tuple(m.Num, m.X), std::tuple(3, 9));

  // Coins ring within 7 tiles on both axes of the local player at (5, 5).
  struct Case {
    int x, y;
    bool rings;
  } cases[] = {{9, 5, true}, {12, 12, true}, {13, 5, false}, {5, 13, false}};
  for (const Case& c : cases) {
    HandleData(inbound("8", {"3", "1", "100", "0", std::to_string(c.x), std::to_string(c.y), "0", "0", "0", "0"}));
    EXPECT_EQ(coin(), c.rings) << c.x << "," << c.y;
  }

  // A negative item changes nothing but the hint; the hint is not reset.
  gui::testing::tutorialHints().PickUpHintState = 0;
  HandleData(inbound("8", {"4", "-1", "1", "0", "1", "1", "0", "0", "0", "0"}));
  EXPECT_EQ(MapItem[4].Num, 0);
  EXPECT_EQ(PickUpHintState, 1);
  // The hint moves from 0 to 1 but a later state stays: with 2 set beforehand, another item leaves
  // it at 2.
  gui::testing::tutorialHints().PickUpHintState = 2;
  HandleData(inbound("8", {"4", "3", "1", "0", "1", "1", "0", "0", "0", "0"}));
  EXPECT_EQ(PickUpHintState, 2);
  // A slot past MaxMapItems or a tile past 255 is malformed.
  HandleData(inbound("8", {"7", "3", "1", "0", "1", "1", "0", "0", "0", "0"}));
  HandleData(inbound("8", {"5", "3", "1", "0", "256", "1", "0", "0", "0", "0"}));
  EXPECT_EQ(MapItem[5].Num, 0);
  // The sound state and the device factory outlive this test, so both are put back before the next
  // one runs.
  core::resetSound();
  platform::setSoundDeviceFactory(nullptr);
}

TEST_F(InventoryPackets, WornItemsSkipFieldsNineToTwelve) {
  std::vector<std::string> f = {"4"};
  // Field k carries k * 100, which lets the expected values name their source: WornItem7 is 800
  // from field 8, and WornItem12 is 1300 from field 13. The values 900 to 1200 must turn up
  // nowhere.
  for (int k = 2; k <= 15; ++k) f.push_back(std::to_string(k * 100));
  HandleData(inbound("25", f));
  const PlayerRec& p = Player[4];
  EXPECT_EQ(std::tuple(p.WornItem1, p.WornWeapon, p.WornItem3, p.WornItem4, p.WornItem5, p.WornItem6, p.WornItem7,
                       p.WornItem12, p.WornItem13, p.WornItem14),
            std::tuple(200, 300, 400, 500, 600, 700, 800, 1300, 1400, 1500));
  // With only 8 fields after the name the packet is malformed.
  f = {"5", "1", "2", "3", "4", "5", "6", "7"};
  HandleData(inbound("25", f));
  EXPECT_EQ(Player[5].WornItem1, 0);
}

}  // namespace
