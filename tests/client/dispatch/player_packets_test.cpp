// Who a player is and how the player looks.
#include "dispatch/player_packets.h"

#include "actions/key_actions.h"
#include "core/modGameLogic.h"
#include "dispatch_fixture.h"
#include "net/modClientTCP.h"

namespace {

using dispatchtest::inbound;

// Feeds whole packets to HandleData and reads the results from the global Player table. Slot 1 is
// the local player, and slot 2 is the other player whom most records describe.
class PlayerPackets : public dispatchtest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    maxInfo();
    LocalPlayerIndex = 1;
    // Maps are indexed by their number, hence one element more than MaxMapStore. Map 3 gets limits
    // of 30 so that the record's tile 12, 13 lies inside it.
    Map.assign(MaxMapStore + 1, MapRec{});
    Map[3].MaxX = Map[3].MaxY = 30;
  }
  // A whole "37" for slot 2 on map 3; field n of the packet is record[n - 1].
  static std::vector<std::string> record(int slot = 2) {
    // Each field starts as "0", so a field that a test does not care about still reads as a
    // number. The full record is 55 fields long.
    std::vector<std::string> f(55, "0");
    f[0] = std::to_string(slot);
    f[1] = "Ala";
    f[2] = "4";
    f[3] = "3";
    f[4] = "12";
    f[5] = "13";
    f[6] = "2";
    f[7] = "1";
    f[9] = "Kruki";
    f[10] = "2";
    f[11] = "5";
    f[16] = "17";
    f[17] = "1";
    f[19] = "250";
    f[22] = "0";
    f[23] = "1";
    f[24] = "Miecze";
    f[26] = "0";
    // Fills f[27] to f[48] with 101 to 122. With a different number in each field, a handler that
    // reads one place off gives a wrong value: FaceShape must be 101, the first, and ExtraB 122,
    // the last.
    for (int k = 1; k <= 22; ++k) f[26 + static_cast<size_t>(k)] = std::to_string(100 + k);
    f[49] = "3";
    f[51] = "9";
    f[52] = "10";
    f[53] = "11";
    f[54] = "12";
    return f;
  }
};

TEST_F(PlayerPackets, APlayersRecordStandsStillOnItsTile) {
  // A half-finished step is set up beforehand, so the zeros expected for XOffset and MoveState
  // must come from the packet.
  Player[2].XOffset = 16;
  Player[2].MoveState = 1;
  HandleData(inbound("37", record()));
  const PlayerRec& p = Player[2];
  EXPECT_EQ(GetPlayerName(2), "Ala");
  EXPECT_EQ(p.Sprite, 4);
  EXPECT_EQ(p.Map, 3);
  EXPECT_EQ(p.X, 12);
  EXPECT_EQ(p.Y, 13);
  EXPECT_EQ(p.Dir, 2);
  EXPECT_EQ(p.Access, 1);
  EXPECT_EQ(p.Guild, "Kruki");
  EXPECT_EQ(p.GuildAccess, 2);
  EXPECT_EQ(p.Class, 5);
  EXPECT_EQ(p.Level, 17);
  EXPECT_EQ(p.Gender, 1);
  EXPECT_EQ(p.AncientCoins, 250);
  EXPECT_TRUE(p.StallSign);
  EXPECT_EQ(p.StallSignText, "Miecze");
  EXPECT_EQ(p.FaceShape, 101);
  EXPECT_EQ(p.ExtraB, 122);
  EXPECT_EQ(p.AlchemyLevel, 3);
  EXPECT_EQ(p.PvpRanking, 9);
  EXPECT_EQ(p.PvpKills, 12);
  EXPECT_EQ(p.XOffset, 0);
  EXPECT_EQ(p.MoveState, 0);
}

TEST_F(PlayerPackets, TheLocalPlayersRecordLetsGoOfTheHeldKeys) {
  DirUp = DirRight = true;
  // Another player's record leaves the held keys alone; the same record for slot 1, the local
  // player, releases them.
  HandleData(inbound("37", record(2)));
  EXPECT_TRUE(DirUp);
  HandleData(inbound("37", record(1)));
  EXPECT_FALSE(DirUp || DirDown || DirLeft || DirRight);
}

TEST_F(PlayerPackets, StallConcealmentAndHidingComeFromTheirFields) {
  auto f = record();
  f[22] = "1";  // hidden: not drawn
  f[23] = "0";  // no stall
  f[26] = "7";
  HandleData(inbound("37", f));
  EXPECT_EQ(Player[2].FigureHidden, 1);
  EXPECT_FALSE(Player[2].StallSign);
  EXPECT_EQ(Player[2].Hidden, 7);
}

// The handler has to accept the whole record before it stores anything, since one bad field late
// in the packet must not leave slot 2 half filled.
TEST_F(PlayerPackets, ABadRecordChangesNothing) {
  struct Case {
    const char* what;
    size_t field;
    const char* value;
  } cases[] = {{"slot past the table", 0, "11"}, {"stall not a number", 23, "1x"}, {"mark past a byte", 26, "256"}};
  for (const Case& c : cases) {
    // Starts from a good record each time, so exactly one field is wrong in each case.
    auto f = record();
    f[c.field] = c.value;
    HandleData(inbound("37", f));
    EXPECT_FALSE(IsPlayerOnline(2)) << c.what;
  }
  // 54 fields is one fewer than a full record, and the packet is dropped although the fields
  // present are good.
  HandleData(inbound("37", dispatchtest::take(record(), 54)));
  EXPECT_FALSE(IsPlayerOnline(2)) << "a field short";
}

TEST_F(PlayerPackets, SpriteNameColourMarksAndStall) {
  HandleData(inbound("37", record()));
  HandleData(inbound("updatesprite", {"2", "12"}));
  EXPECT_EQ(Player[2].Sprite, 12);
  HandleData(inbound("checksprite", {"2", "13"}));
  EXPECT_EQ(Player[2].Sprite, 13);
  // This packet carries no player slot; the colour goes to the local player, slot 1.
  HandleData(inbound("namecolor", {"17"}));
  EXPECT_EQ(Player[1].NameColor, 17);
  HandleData(inbound("ukrycie", {"2", "1"}));
  EXPECT_EQ(Player[2].Hidden, 1);
  // A mark that is not a number drops the packet and leaves the earlier 1 in place.
  HandleData(inbound("ukrycie", {"2", "x"}));
  EXPECT_EQ(Player[2].Hidden, 1);
  HandleData(inbound("blokadapvp", {"2", "1"}));
  EXPECT_EQ(Player[2].PvpBlock, 1);

  struct Case {
    const char* open;
    // The flag may be a word in any mix of letter cases or a number, where 0 means closed and 2
    // counts as open.
    bool shown;
  } stalls[] = {{"True", true}, {"fAlSe", false}, {"2", true}, {"0", false}};
  for (const Case& c : stalls) {
    HandleData(inbound("dodatkoweinfo", {"2", c.open, "Tarcze"}));
    EXPECT_EQ(Player[2].StallSign, c.shown) << c.open;
    EXPECT_EQ(Player[2].StallSignText, "Tarcze");
  }
  // "tak" is neither a known word nor a number, so the packet is dropped as a whole and the sign
  // keeps its previous text.
  HandleData(inbound("dodatkoweinfo", {"2", "tak", "Inne"}));
  EXPECT_EQ(Player[2].StallSignText, "Tarcze");
}

TEST_F(PlayerPackets, APlayerWhoLeftIsClearedAndAnEmptySlotStaysEmpty) {
  HandleData(inbound("37", record()));
  HandleData(inbound("left", {"2"}));
  EXPECT_FALSE(IsPlayerOnline(2));
  EXPECT_EQ(Player[2].Map, 0);
  // Slot 3 was not filled before, so clearing an empty slot has to be harmless.
  HandleData(inbound("left", {"3"}));
  EXPECT_FALSE(IsPlayerOnline(3));
}

}  // namespace
