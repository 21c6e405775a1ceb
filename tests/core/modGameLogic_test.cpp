/*
 * Checks the player accessors, the clearing of a player slot, item names, facing offsets,
 * inventory size, random numbers and range filling. Most tests share a fixture that rebuilds the
 * global tables and fills player slots 0 to 3 with known values, so a result of 0 or an empty text
 * comes from a guard and not from blank data. The accessor test drives a long table whose rows act
 * on that state and read it back. The random tests replace the number source with a fixed value
 * and put the built-in one back afterwards.
 */
#include "core/modGameLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/modDatabase.h"
#include "core/ui_flags.h"
#include "platform/codepage.h"
#include "platform/random.h"

namespace {

// Three players on a 10 x 20 map; MaxItems 30 so the inventory getter's
// comparison of the slot with MaxItems shows.
class PlayerTable : public ::testing::Test {
 protected:
  // The order matters: MaxPlayers and MaxItems are set before createLimitTables makes the tables,
  // and the slots are cleared before the loop fills them. The accessor test also calls this
  // directly to start each row afresh.
  void SetUp() override {
    core::resetGameState();
    MaxPlayers = 3;
    MaxItems = 30;
    core::createLimitTables();
    for (int n = 1; n <= MaxPlayers; ++n) ClearPlayer(n);
    core::createMapStore();
    Map[4].MaxX = 9;
    Map[4].MaxY = 19;
    LocalPlayerIndex = 1;
    for (int n = 0; n <= 3; ++n) {
      Player[n].Name = core::fixedText("Gracz" + std::to_string(n), 20);
      Player[n].Map = 4;
      Player[n].X = Player[n].Y = 5;
      Player[n].MaxHP = 100;
      // Each slot holds its own number as the item, so a getter that reads a neighbouring slot
      // returns a visibly wrong value.
      for (int s = 1; s <= 48; ++s) Player[n].Inv[s].Num = s;
      for (int s = 1; s <= 30; ++s) Player[n].Bank[s] = {s, s, 0, 0, 7, 0, 2};
      Player[n].Inv[31].Rarity = 3;
    }
  }
};

// One row of the accessor table. Results are widened to int64_t so that text lengths, bytes and
// signed numbers fit the same comparison.
struct AccessCase {
  const char* what;
  std::function<int64_t()> run;  // acts, then reads back what it should show
  int64_t expected;
};

}  // namespace

TEST_F(PlayerTable, AccessorsGuardTheirIndicesAndKeepInRangeRules) {
  const AccessCase cases[] = {
      // Player slot guard: 0 to MaxPlayers.
      {"name of slot 0 is empty", [] { return int64_t(GetPlayerName(0).size()); }, 0},
      {"name of MaxPlayers + 1 is empty", [] { return int64_t(GetPlayerName(4).size()); }, 0},
      {"name of MaxPlayers is trimmed", [] { return int64_t(GetPlayerName(3).size()); }, 6},
      {"map of slot 0", [] { return int64_t(GetPlayerMap(0)); }, 0},
      {"map of slot -3", [] { return int64_t(GetPlayerMap(-3)); }, 0},
      {"map of slot 4", [] { return int64_t(GetPlayerMap(4)); }, 0},
      {"level of slot 0 is readable",
       [] {
         // The level accessors accept slot 0, unlike the name and map getters above, which answer
         // empty or 0 for it although the fixture filled it.
         SetPlayerLevel(0, 7);
         return int64_t(GetPlayerLevel(0));
       },
       7},
      {"level setter past the table",
       [] {
         SetPlayerLevel(4, 7);
         return int64_t(GetPlayerLevel(4));
       },
       0},
      {"level setter below 0",
       [] {
         SetPlayerLevel(-1, 7);
         return int64_t(GetPlayerLevel(-1));
       },
       0},
      {"guild is trimmed",
       [] {
         SetPlayerGuild(2, "  Smoki ");
         return int64_t(GetPlayerGuild(2).size());
       },
       5},
      {"name is padded to 20",
       [] {
         SetPlayerName(2, "Ala");
         return int64_t(Player[2].Name.size());
       },
       20},
      {"name is cut to 20",
       [] {
         SetPlayerName(2, std::string(25, 'a'));
         return int64_t(GetPlayerName(2).size());
       },
       20},
      {"byte setter ignores 256",
       [] {
         SetPlayerAccess(2, 4);
         // 256 does not fit a byte. The call is dropped, so the earlier 4 stays; a plain
         // conversion would have stored 0.
         SetPlayerAccess(2, 256);
         return int64_t(GetPlayerAccess(2));
       },
       4},
      // Position setters test against the player's map.
      {"X at MaxX stores",
       [] {
         SetPlayerX(1, 9);
         return int64_t(GetPlayerX(1));
       },
       9},
      {"X past MaxX is ignored",
       [] {
         // A position outside the map is ignored and not clamped: X keeps the fixture's 5 and does
         // not become 9.
         SetPlayerX(1, 10);
         return int64_t(GetPlayerX(1));
       },
       5},
      {"X below 0 is ignored",
       [] {
         SetPlayerX(1, -1);
         return int64_t(GetPlayerX(1));
       },
       5},
      {"Y at MaxY stores",
       [] {
         SetPlayerY(1, 19);
         return int64_t(GetPlayerY(1));
       },
       19},
      {"Y past MaxY is ignored",
       [] {
         SetPlayerY(1, 20);
         return int64_t(GetPlayerY(1));
       },
       5},
      {"on map 0 only 0 is accepted",
       [] {
         SetPlayerMap(2, 0);
         // Map 0 has no size to allow a 1, so X stays at 5.
         SetPlayerX(2, 1);
         return int64_t(GetPlayerX(2));
       },
       5},
      {"map past the store tests as empty",
       [] {
         SetPlayerMap(2, 99);
         // A map number beyond the store counts as size 0, where 0 is still a valid position, so X
         // does change from 5 to 0.
         SetPlayerX(2, 0);
         return int64_t(GetPlayerX(2));
       },
       0},
      // Vitals are lowered to their maximum, with no lower bound.
      {"HP above MaxHP",
       [] {
         SetPlayerHP(1, 150);
         return int64_t(GetPlayerHP(1));
       },
       100},
      {"HP with MaxHP 0",
       [] {
         // A maximum of 0 is applied like any other and does not mean unlimited, so 150 becomes 0.
         Player[1].MaxHP = 0;
         SetPlayerHP(1, 150);
         return int64_t(GetPlayerHP(1));
       },
       0},
      {"HP below 0 stays",
       [] {
         SetPlayerHP(1, -5);
         return int64_t(GetPlayerHP(1));
       },
       -5},
      // Experience reaches the HUD only for the local player.
      {"exp of the local player",
       [] {
         SetPlayerExp(1, 321);
         return int64_t(HudExp);
       },
       321},
      {"exp of another player",
       [] {
         // Player 2 is not the local player, so HudExp keeps the 0 it has after the state is
         // rebuilt.
         SetPlayerExp(2, 321);
         return int64_t(HudExp);
       },
       0},
      // Facing is frozen while the local player's stall or a viewed one is open.
      {"dir while the own stall is open",
       [] {
         // The stall belongs to player 1, the local player, yet it freezes the facing of player 2
         // as well.
         Player[1].StallOpen = true;
         SetPlayerDir(2, 3);
         return int64_t(GetPlayerDir(2));
       },
       0},
      {"dir while viewing a stall",
       [] {
         StallViewOpen = true;
         SetPlayerDir(2, 3);
         return int64_t(GetPlayerDir(2));
       },
       0},
      {"dir otherwise",
       [] {
         SetPlayerDir(2, 3);
         return int64_t(GetPlayerDir(2));
       },
       3},
      // Inventory 1 to 48, and the slot number compared with MaxItems.
      {"inventory slot 0", [] { return int64_t(GetPlayerInvItemNum(1, 0)); }, 0},
      {"inventory slot 30", [] { return int64_t(GetPlayerInvItemNum(1, 30)); }, 30},
      {"inventory slot 31 past MaxItems", [] { return int64_t(GetPlayerInvItemNum(1, 31)); }, 0},
      {"inventory slot 49",
       [] {
         // Raised above 49, so that the refusal comes from the 48-slot limit and not from the
         // comparison with MaxItems.
         MaxItems = 100;
         return int64_t(GetPlayerInvItemNum(1, 49));
       },
       0},
      {"inventory of slot 4", [] { return int64_t(GetPlayerInvItemNum(4, 1)); }, 0},
      {"inventory rarity of slot 0", [] { return int64_t(GetPlayerInvItemRarity(1, 0)); }, 0},
      {"inventory rarity of slot 31", [] { return int64_t(GetPlayerInvItemRarity(1, 31)); }, 3},
      {"inventory setter at 49",
       [] {
         // Setter and getter both refuse slot 49, so the value is dropped and the answer is 0.
         SetPlayerInvItemValue(1, 49, 5);
         return int64_t(GetPlayerInvItemValue(1, 49));
       },
       0},
      {"inventory setter at 48",
       [] {
         SetPlayerInvItemValue(1, 48, 5);
         // The value getter answers for slot 48 although MaxItems is 30: the comparison with
         // MaxItems seen in the item number getter does not apply here, nor to the rarity of slot
         // 31.
         return int64_t(GetPlayerInvItemValue(1, 48));
       },
       5},
      {"inventory rarity setter",
       [] {
         SetPlayerInvItemRarity(1, 2, 2);
         return int64_t(GetPlayerInvItemRarity(1, 2));
       },
       2},
      // Bank 1 to 30.
      {"bank slot 0", [] { return int64_t(GetPlayerBankItemNum(1, 0)); }, 0},
      {"bank slot 30", [] { return int64_t(GetPlayerBankItemNum(1, 30)); }, 30},
      {"bank slot 31", [] { return int64_t(GetPlayerBankItemNum(1, 31)); }, 0},
      {"bank setter at 31",
       [] {
         SetPlayerBankItemNum(1, 31, 5);
         return int64_t(GetPlayerBankItemNum(1, 31));
       },
       0},
      {"bank setter at 0",
       [] {
         SetPlayerBankItemNum(1, 0, 5);
         return int64_t(GetPlayerBankItemNum(1, 0));
       },
       0},
      {"bank setter at -1",
       [] {
         // A negative slot has to be refused by the same guard as 0 and 31, since it would index
         // in front of the array.
         SetPlayerBankItemBonus2(1, -1, 5);
         return int64_t(GetPlayerBankItemBonus2(1, -1));
       },
       0},
      {"bank rarity", [] { return int64_t(GetPlayerBankItemRarity(2, 30)); }, 2},
      {"bank bonus 2",
       [] {
         SetPlayerBankItemBonus2(2, 3, 1064);
         return int64_t(GetPlayerBankItemBonus2(2, 3));
       },
       1064},
      // Equipment positions.
      {"weapon is position 2",
       [] {
         SetPlayerWeaponSlot(1, 12);
         return int64_t(GetPlayerWeaponSlot(1));
       },
       12},
      {"position 14",
       [] {
         SetPlayerEquipSlot14(3, 48);
         // Read from the field itself, so the row tests the setter alone.
         return int64_t(Player[3].EquipSlot14);
       },
       48},
      {"position setter past the table",
       [] {
         SetPlayerEquipSlot5(9, 1);
         return int64_t(GetPlayerEquipSlot5(9));
       },
       0},
      // Extras: players 1 to MaxPlayers only; the byte only for online players.
      {"extra at MaxPlayers",
       [] {
         SetPlayerExtra1(3, 8);
         return int64_t(Player[3].Extra1);
       },
       8},
      {"extra at slot 0",
       [] {
         // Slot 0 is refused here, in contrast to the level setter, which accepts it.
         SetPlayerExtra2(0, 8);
         return int64_t(Player[0].Extra2);
       },
       0},
      {"extra byte online",
       [] {
         SetPlayerExtraByte(2, 1);
         return int64_t(GetPlayerExtraByte(2));
       },
       1},
      {"extra byte offline",
       [] {
         // A name of blanks marks the slot as offline. The field is read directly below, so that a
         // guard in the getter cannot hide a value that was stored.
         Player[2].Name = std::string(20, ' ');
         SetPlayerExtraByte(2, 1);
         return int64_t(Player[2].ExtraByte);
       },
       0},
  };
  for (const auto& c : cases) {
    // Rows change shared state such as MaxItems, StallViewOpen and HudExp. Without rebuilding it,
    // the row with a viewed stall would keep the facing frozen for the next one, which expects 3.
    SetUp();
    EXPECT_EQ(c.run(), c.expected) << c.what;
  }
}

TEST_F(PlayerTable, AccessorsWithoutATableChangeNothing) {
  // Drops the tables that the fixture built. The getters must then answer with empty values, and
  // the setters and ClearPlayer must return without touching a slot.
  core::resetGameState();
  EXPECT_EQ(GetPlayerName(1), "");
  EXPECT_EQ(GetPlayerMap(1), 0);
  SetPlayerHP(1, 5);
  SetPlayerX(0, 1);
  ClearPlayer(0);
  EXPECT_EQ(GetPlayerInvItemNum(0, 1), 0);
}

TEST_F(PlayerTable, ClearPlayerEmptiesTheSlotAndKeepsAppearanceAndPoints) {
  PlayerRec& p = Player[2];
  p.SkinR = 200;
  p.ExtraB = 9;
  p.Points = 4;
  p.AncientCoins = 12;
  p.Guild = "Smoki";
  p.HP = 50;
  p.EquipSlot1 = p.WeaponSlot = p.EquipSlot9 = p.EquipSlot14 = 3;
  p.Inv[48].Bonus3 = 1;
  p.Bank[30].Rarity = 1;
  // Message ticks and the selected slot are shared, not part of a player. They are changed here to
  // show that clearing player 2 resets them even though player 1 is the local one.
  ScreenMessage[4].Tick = 999;
  SelectedInvSlot = 7;
  ClearPlayer(2);
  EXPECT_EQ(GetPlayerName(2), "");
  EXPECT_EQ(p.Name, std::string(20, ' '));
  EXPECT_EQ(p.Guild, "");
  EXPECT_EQ(p.HP, 0);
  EXPECT_EQ(p.Map, 0);
  EXPECT_EQ(p.EquipSlot1 + p.WeaponSlot + p.EquipSlot9 + p.EquipSlot14, 0);
  EXPECT_EQ(p.Inv[48].Bonus3, 0);
  EXPECT_EQ(p.Bank[30].Rarity, 0);
  // These fields use -1 for nothing, so clearing must not simply set them to 0.
  EXPECT_EQ(p.EmoticonNum, -1);
  EXPECT_EQ(p.FigureHidden, -1);
  EXPECT_EQ(p.InfoFlagA, -1);
  EXPECT_EQ(p.InfoFlagC, -1);
  EXPECT_EQ(p.SkinR, 200);
  // Appearance byte 22 is ExtraB, which must keep its 9 through the clearing.
  EXPECT_EQ(PlayerAppearanceByte(p, 22), 9);
  EXPECT_EQ(p.Points, 4);
  EXPECT_EQ(p.AncientCoins, 12);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(ScreenMessage[k].Used, 1);
    // The ticks restart as 1 to 10 by position, so the 999 in entry 4 becomes 4.
    EXPECT_EQ(ScreenMessage[k].Tick, k);
    EXPECT_EQ(BubbleMessage[k].Tick, k);
  }
  EXPECT_EQ(SelectedInvSlot, 1);
}

TEST_F(PlayerTable, ItemDisplayNames) {
  MaxItems = 230;
  // The fixture sized the tables for 30 items; they are made again so that items up to 230 can be
  // indexed.
  core::createLimitTables();
  Item[5].Name = core::fixedText("  Miecz", 30);
  Item[229].Name = core::fixedText(platform::cp("Zwój"), 30);
  SkillDef(64).Name = platform::cp("Wielki plecak");
  SkillDef(100).Name = "Ostatni";
  // Rarity 1 to 3 puts a word in front of the trimmed name, other values add nothing. For item 229
  // a bonus above 1000 names a skill by the remainder: 1064 gives skill 64 and 1100 gives skill
  // 100, while 1000, 1101 and 2000000 leave the plain name. Item 5 ignores the same bonus.
  const struct {
    int item, rarity, bonus;
    const char* expected;
  } cases[] = {
      {0, 3, 0, ""},
      {-1, 0, 0, ""},
      {231, 0, 0, ""},
      {5, 0, 0, "Miecz"},
      {5, 1, 0, "Antyczny Miecz"},
      {5, 2, 0, "Mityczny Miecz"},
      {5, 3, 0, "Legendarny Miecz"},
      {5, 4, 0, "Miecz"},
      {5, 0, 1064, "Miecz"},
      {229, 0, 1064, "Zwój: Wielki plecak"},
      {229, 2, 1100, "Mityczny Zwój: Ostatni"},
      {229, 0, 1000, "Zwój"},
      {229, 0, 1101, "Zwój"},
      {229, 0, 2000000, "Zwój"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetItemDisplayName(c.item, c.rarity, c.bonus), platform::cp(c.expected))
        << c.item << "/" << c.rarity << "/" << c.bonus;
}

TEST_F(PlayerTable, DirectionOffsetsStepAlongTheFacing) {
  // Directions 0 and 1 move along y, up being negative, and 2 and 3 along x. An unknown direction
  // such as 7 gives no offset on either axis.
  const struct {
    int dir, x, y;
  } rows[] = {{0, 0, -4}, {1, 0, 4}, {2, -4, 0}, {3, 4, 0}, {7, 0, 0}};
  for (const auto& r : rows) {
    Player[2].Dir = static_cast<uint8_t>(r.dir);
    EXPECT_EQ(DirOffsetX(2, 4), r.x) << r.dir;
    EXPECT_EQ(DirOffsetY(2, 4), r.y) << r.dir;
  }
}

TEST_F(PlayerTable, InventorySizeDoublesWithTheBigBackpack) {
  EXPECT_EQ(GetInventorySize(), 24);
  // The last effect slot used here is 20, so the search must look beyond the first entries. Effect
  // 64 doubles 24 to 48; its neighbour 63 does not.
  ActiveEffect[20].EffectId = 64;
  EXPECT_TRUE(HasActiveEffect(64));
  EXPECT_EQ(GetInventorySize(), 48);
  ActiveEffect[20].EffectId = 63;
  EXPECT_EQ(GetInventorySize(), 24);
}

namespace {

class RandomNumbers : public ::testing::Test {
 protected:
  // The source is global; an empty function selects the built-in generator again, so a fixed value
  // does not leak into later tests.
  void TearDown() override { platform::setRandomSource({}); }
  void next(double r) {
    // Captured by value, because the source is called after next has returned and its parameter is
    // gone.
    platform::setRandomSource([r] { return r; });
  }
};

TEST_F(RandomNumbers, RandomIntTakesTheFloorOfItsShareOfTheRange) {
  // The result is low plus the floor of r times (high - low). For 1 to 150 and r = 0.99999 that is
  // 1 + floor(148.99) = 149. With 10 to 0 and r = 0.05 the share is -0.5, whose floor is -1,
  // giving 9; rounding towards zero would give 10. The last row spans more than an int32_t can
  // hold, so the difference needs a wider type.
  struct Case {
    int32_t low, high;
    double r;
    int32_t want;
  } cases[] = {
      {1, 2, 0.999999, 1},     // high itself never comes
      {1, 150, 0.0, 1},        //
      {1, 150, 0.99999, 149},  //
      {5, 5, 0.7, 5},          // an empty range gives low
      {10, 0, 0.0, 10},        // high below low: low only for r = 0
      {10, 0, 0.05, 9},        //
      {10, 0, 0.99, 0},        //
      {-3, 3, 0.5, 0},         //
      {INT32_MIN, INT32_MAX, 0.99999999999, INT32_MAX - 1},
  };
  for (const auto& c : cases) {
    next(c.r);
    EXPECT_EQ(RandomInt(c.low, c.high), c.want) << c.low << ".." << c.high << " r=" << c.r;
  }
}

TEST_F(RandomNumbers, TheGeneratorGivesTheSameSequenceAtEveryStart) {
  platform::setRandomSource({});
  std::vector<int32_t> first;
  for (int i = 0; i < 200; ++i) first.push_back(RandomInt(0, 6));
  // Setting the empty source again restarts the generator, so the second run must repeat the
  // first.
  platform::setRandomSource({});
  std::vector<int32_t> again;
  for (int i = 0; i < 200; ++i) again.push_back(RandomInt(0, 6));
  EXPECT_EQ(first, again);
  // Within 200 draws both ends of 0 to 5 must turn up; 6 is the exclusive upper bound.
  EXPECT_EQ(*std::min_element(first.begin(), first.end()), 0);
  EXPECT_EQ(*std::max_element(first.begin(), first.end()), 5);
}

TEST(FillRange, SetsTheInclusiveRangeAndLeavesTheRest) {
  const std::vector<int32_t> values = {1, 2, 3, 4, 5};
  // Positions count from 0, so 1 to 3 replaces the second to fourth values. The input is const and
  // the filled list comes back as the result.
  EXPECT_EQ(FillRange(values, 9, 1, 3), (std::vector<int32_t>{1, 9, 9, 9, 5}));
  EXPECT_EQ(FillRange(values, 9, 3, 1), values);  // first above last: unchanged
  // Bounds outside the list are cut to it: -2 to 9 fills the five elements and adds none.
  EXPECT_EQ(FillRange(values, 0, -2, 9), (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

}  // namespace
