// The item rules as tables of cases.
#include "gui/item_rules.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "game/world_fixture.h"  // tests/game
#include "platform/codepage.h"

namespace {

ItemRec& item(int n, uint8_t type, int32_t data1 = 0, int32_t data2 = 0, int32_t data3 = 0, int32_t magic = 0) {
  ItemRec& r = Item[static_cast<size_t>(n)];
  r.Type = type;
  r.Data1 = data1;
  r.Data2 = data2;
  r.Data3 = data3;
  r.AddMagi = magic;
  return r;
}

class ItemRules : public worldtest::World {};

TEST_F(ItemRules, BonusCodesNameTheirHundredAndGiveTheRemainder) {
  const struct {
    int32_t code;
    const char* text;
  } rows[] = {
      {5, "5 Regeneracji HP"},
      {99, "99 Regeneracji HP"},
      {101, "1 Regeneracji MP"},
      {215, "15 Krytycznych"},
      {350, "50 Obrony fizycznej"},
      {401, "1 Siły"},
      {550, "50 Magii"},
      {601, "1 Antymagii"},
      {777, "77 Celności"},
      {850, "50 Uników"},
      {999, "99 Witalności"},
      {0, ""},
      {100, ""},
      {300, ""},
      {500, ""},
      {900, ""},
      {1000, ""},
      {1005, ""},
      {-5, ""},
      {-105, ""},
  };
  for (const auto& r : rows) EXPECT_EQ(GetBonusAttributeText(r.code), platform::cp(r.text)) << r.code;
}

TEST_F(ItemRules, TheStatGrowsFivePercentALevelTimesTheRarityAndRoundsHalvesToEven) {
  const struct {
    int32_t base, upgrade;
    uint8_t rarity;
    int32_t stat;
  } rows[] = {
      {20, 10, 0, 30},
      {15, 10, 0, 22},  // 22.5 goes to the even 22
      {25, 10, 0, 38},  // 37.5 goes to the even 38
      {-15, 10, 0, -22},
      {10, 0, 1, 12},
      {10, 0, 2, 14},
      {10, 0, 3, 16},
      {10, 0, 4, 10},
      {10, 0, 255, 10},
      {0, 40, 3, 0},
      {17, 0, 0, 17},
      // 1.4 as a single-precision value lies just below 1.4: 2.5 * 1.4f stays under the half.
      {2, 5, 2, 3},
      {3, 5, 1, 5},
      {5, 10, 1, 9},
      {100, -3, 0, 100},
      {100, 300, 0, 1375},  // levels are clamped into 0 to 255
      // Past the 32-bit range the stat stops at its limit.
      {2000000000, 10, 0, INT32_MAX},
      {-2000000000, 10, 0, INT32_MIN},
      {INT32_MAX, 255, 3, INT32_MAX},
      {INT32_MIN, 0, 1, INT32_MIN},
      {INT32_MAX, 0, 0, INT32_MAX},
  };
  for (const auto& r : rows)
    EXPECT_EQ(CalcItemStat(r.base, r.upgrade, r.rarity), r.stat) << r.base << " " << r.upgrade << " " << int(r.rarity);
  EXPECT_EQ(GetQualityMultiplier(1), 1.2f);
  EXPECT_NE(static_cast<double>(GetQualityMultiplier(1)), 1.2);
}

TEST_F(ItemRules, TheStatLineFollowsTheType) {
  item(1, 1, 50, 20);        // a sword
  item(2, 1, 50, 20, 2, 0);  // a staff: arrow kind 2 fights with magic
  item(4, 1, 50, 20, 2, 9);  // a staff with magic
  item(5, 3, 50, 8);         // helmet
  item(6, 20, 0, 8);         // boots
  item(7, 7, 0, 6);          // necklace
  item(8, 9, 40, 99);        // a mana potion: its power, untouched
  item(9, 10, 40, 99);       // a stamina potion has no line
  item(10, 15, 0, 99);       // currency
  item(3, 1, 50, 2000000000);  // an attack the upgrade takes past 32 bits
  const struct {
    int32_t n, upgrade;
    uint8_t rarity;
    const char* line;
  } rows[] = {
      {1, 10, 0, "Atak: 30"},   {2, 0, 0, "Magia: 0"},
      {4, 0, 3, "Magia: 14"},   {5, 0, 1, "Obrona: 10"},
      {6, 20, 0, "Obrona: 16"}, {7, 0, 0, "Magiczna obrona: 6"},
      {8, 40, 3, "Moc: 40"},    {9, 0, 0, ""},
      {10, 0, 0, ""},           {0, 0, 0, ""},
      {11, 0, 0, ""},           {-3, 0, 0, ""},
      {3, 10, 0, "Atak: 2147483647"},
  };
  for (const auto& r : rows) EXPECT_EQ(GetItemStatLine(r.n, r.upgrade, r.rarity), r.line) << r.n;
}

TEST_F(ItemRules, DurabilityIsForEquipmentButNotTheAmmunition) {
  for (int n = 1; n <= 10; ++n) item(n, 1);
  EXPECT_FALSE(ItemShowsDurability(3));
  EXPECT_FALSE(ItemShowsDurability(6));
  EXPECT_TRUE(ItemShowsDurability(4));
  const struct {
    uint8_t type;
    bool shows;
  } rows[] = {{0, false},  {1, true},   {2, true},  {5, true},  {7, true},  {8, false},  {14, false},
              {15, false}, {17, false}, {18, true}, {19, true}, {20, true}, {21, false}, {255, false}};
  for (const auto& r : rows) {
    item(4, r.type);
    EXPECT_EQ(ItemShowsDurability(4), r.shows) << int(r.type);
  }
}

TEST_F(ItemRules, ItemNumbersOutsideTheLimitHaveNoStatsAndNoName) {
  item(7, 1, 50, 20).Name = "Miecz";
  MaxItems = 5;  // the table is larger than the limit the server set
  EXPECT_EQ(GetItemStatLine(7, 0, 0), "");
  EXPECT_FALSE(ItemShowsDurability(7));
  EXPECT_EQ(GetItemDisplayName(7, 0, 0), "");
  MaxItems = 10;
  EXPECT_EQ(GetItemDisplayName(7, 0, 0), "Miecz");
}

}  // namespace
