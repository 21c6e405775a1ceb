// The item packets: bag, equipment, bank and its window, worn items and the
// items put on and taken from the map.
#include "dispatch/inventory_packets.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/modConfig.h"
#include "core/modSound.h"
#include "dispatch/dispatch_fixture.h"
#include "gui/bank_window.h"
#include "gui/tutorial_hints.h"
#include "platform/codepage.h"
#include "platform/sound_device.h"
#include "support/gui_state.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;

class InventoryPackets : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    MaxMapItems = 6;
    // The bag getter compares the slot number with MaxItems: room for all 48.
    MaxItems = 60;
    core::createLimitTables();
    for (int n = 1; n <= MaxPlayers; ++n) ClearPlayer(n);
    place(1, 5, 5);
    Item[3].Name = "Miecz";
    Item[4].Name = "Tarcza";
  }
  static std::tuple<int, int, int, int, int, int, int> bag(int p, int s) {
    const InvSlotRec& r = Player[static_cast<size_t>(p)].Inv[static_cast<size_t>(s)];
    return {r.Num, r.Value, r.Field3, r.Bonus1, r.Bonus2, r.Bonus3, r.Rarity};
  }
  static std::tuple<int, int, int, int, int, int, int> bank(int s) {
    const InvSlotRec& r = Player[1].Bank[static_cast<size_t>(s)];
    return {r.Num, r.Value, r.Field3, r.Bonus1, r.Bonus2, r.Bonus3, r.Rarity};
  }
  // Slot s of a list: s, s + 100, ..., each field telling its slot and place.
  static std::vector<std::string> slotFields(int s, bool withRarity = true) {
    std::vector<std::string> f;
    for (int k = 0; k < 6; ++k) f.push_back(std::to_string(s * 10 + k));
    if (withRarity) f.push_back(std::to_string(s % 4));
    return f;
  }
};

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
  HandleData(inbound("22", dispatchtest::take(zeros, zeros.size() - 1)));
  EXPECT_EQ(std::get<0>(bag(2, 48)), 480);
  HandleData(inbound("22", zeros));
  for (int s : {1, 48}) EXPECT_EQ(bag(2, s), std::tuple(0, 0, 0, 0, 0, 0, 0)) << s;

  // Field 6 of "30" is not read: bonus 1 comes from field 7.
  HandleData(inbound("30", {"2", "9", "3", "50", "7", "999", "1", "2", "8", "3"}));
  EXPECT_EQ(bag(2, 9), std::tuple(3, 50, 7, 1, 2, 8, 3));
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
    for (int s = 1; s <= 30; ++s) Player[1].Bank[static_cast<size_t>(s)] = {};
    std::vector<std::string> f;
    for (int s = 1; s <= 30; ++s)
      for (const std::string& v : slotFields(s, c.withRarity)) f.push_back(v);
    if (c.extra > 0) f.push_back("");
    if (c.extra < 0) f.pop_back();
    HandleData(inbound("23", f));
    for (int s : {1, 2, 17, 30}) {
      const int rarity = c.withRarity ? s % 4 : 0;
      const auto want = c.stored
                            ? std::tuple(s * 10, s * 10 + 1, s * 10 + 2, s * 10 + 3, s * 10 + 4, s * 10 + 5, rarity)
                            : std::tuple(0, 0, 0, 0, 0, 0, 0);
      EXPECT_EQ(bank(s), want) << c.what << ", slot " << s;
    }
  }
}

TEST_F(InventoryPackets, TheBankWindowOpensAndItsRowsFollowThePackets) {
  SetPlayerInvItemNum(1, 1, 3);
  SetPlayerInvItemRarity(1, 1, 3);
  SetPlayerInvItemNum(1, 48, 4);
  gui::testing::bankWindow().InvRow[48].Caption = "stare";
  gui::testing::bankWindow().BankRow[30].Caption = "stare";
  HandleData(inbound("openbank"));
  EXPECT_EQ(BankWindow, 1);
  EXPECT_EQ(InvRow[0].Caption, platform::cp("Legendarny Miecz"));
  EXPECT_EQ(InvRow[1].Caption, "Pusty");
  EXPECT_EQ(InvRow[47].Caption, "Tarcza");
  EXPECT_EQ(std::tuple(InvRow[48].Left, InvRow[48].Right, InvRow[48].Top, InvRow[48].Bottom, InvRow[48].Caption),
            std::tuple(230, 330, 120 + 11 * 48, 128 + 11 * 48, std::string("stare")));
  EXPECT_EQ(BankRow[0].Caption, "Pusty");
  EXPECT_EQ(BankRow[29].Caption, "Pusty");
  EXPECT_EQ(std::tuple(BankRow[30].Left, BankRow[30].Top, BankRow[30].Right, BankRow[30].Bottom, BankRow[30].Caption),
            std::tuple(420, 450, 520, 458, std::string("stare")));

  // An open window shows the new slot at once.
  HandleData(inbound("playerbankupdate", {"30", "4", "1", "0", "2", "0", "0", "2"}));
  EXPECT_EQ(bank(30), std::tuple(4, 1, 0, 2, 0, 0, 2));
  EXPECT_EQ(BankRow[29].Caption, platform::cp("Mityczny Tarcza"));
  // Slot 31 lies past the bank: no slot changes, the rows are renewed.
  gui::testing::bankWindow().BankRow[29].Caption = "x";
  HandleData(inbound("playerbankupdate", {"31", "3", "1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(BankRow[29].Caption, platform::cp("Mityczny Tarcza"));
  // Slot 0 is malformed.
  gui::testing::bankWindow().BankRow[29].Caption = "x";
  HandleData(inbound("playerbankupdate", {"0", "3", "1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(BankRow[29].Caption, "x");

  // Closed, the slot changes and the window stays closed and as it was.
  gui::testing::bankWindow().BankWindow = 0;
  HandleData(inbound("playerbankupdate", {"1", "3", "1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(std::get<0>(bank(1)), 3);
  EXPECT_EQ(BankWindow, 0);
  EXPECT_EQ(BankRow[0].Caption, "Pusty");
  std::vector<std::string> list;
  for (int s = 1; s <= 30; ++s)
    for (const std::string& v : slotFields(s)) list.push_back(s == 2 ? "4" : v);
  HandleData(inbound("23", list));
  EXPECT_EQ(BankWindow, 0);
  EXPECT_EQ(BankRow[1].Caption, "Pusty");
  gui::testing::bankWindow().BankWindow = 1;
  HandleData(inbound("23", list));
  EXPECT_EQ(BankRow[1].Caption, "Tarcza");  // rarity 4 has no prefix

  // The client's reset closes the window and forgets its rows.
  ResetClientState();
  EXPECT_EQ(std::tuple(BankWindow, BankRow[30].Top, InvRow[0].Caption), std::tuple(0, 0, std::string()));
}

TEST_F(InventoryPackets, AnItemPutOnTheMapBouncesAndATakenOneVanishes) {
  testsupport::TempProgramFolder folder;
  const std::string wave("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\0\0\0\0", 44);
  folder.write("sfx/coin.wav", wave);
  platform::RecordingSoundDevice* device = nullptr;
  testsupport::useRecordingSoundDevice(device);
  SoundOn = true;
  InitDirectSound();
  ASSERT_NE(device, nullptr);
  NextSoundBuffer = 2;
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
  EXPECT_EQ(std::tuple(m.DropSpin, m.DropRising, m.DropDone), std::tuple(60, true, false));
  EXPECT_EQ(PickUpHintState, 1);
  EXPECT_FALSE(coin());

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
  gui::testing::tutorialHints().PickUpHintState = 2;
  HandleData(inbound("8", {"4", "3", "1", "0", "1", "1", "0", "0", "0", "0"}));
  EXPECT_EQ(PickUpHintState, 2);
  // A slot past MaxMapItems or a tile past 255 is malformed.
  HandleData(inbound("8", {"7", "3", "1", "0", "1", "1", "0", "0", "0", "0"}));
  HandleData(inbound("8", {"5", "3", "1", "0", "256", "1", "0", "0", "0", "0"}));
  EXPECT_EQ(MapItem[5].Num, 0);
  core::resetSound();
  platform::setSoundDeviceFactory(nullptr);
}

TEST_F(InventoryPackets, WornItemsSkipFieldsNineToTwelve) {
  std::vector<std::string> f = {"4"};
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
