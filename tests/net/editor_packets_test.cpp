// The save packets byte for byte, from fixture records.
#include "net/editor_packets.h"

#include <gtest/gtest.h>

#include "core/modTypes.h"

namespace {

// name, then '\0' and each field, then the end marker.
std::string wire(const std::string& name, const std::vector<std::string>& fields, bool trailingSep = false) {
  // The separator is built with an explicit length because a plain "\0" literal would be read as
  // an empty string. The trailing separator, used by the npc and shop packets, stands before the
  // end marker.
  std::string out = name;
  for (const auto& f : fields) out += std::string(1, '\0') + f;
  if (trailingSep) out += '\0';
  return out + '\xED';
}

std::vector<std::string> numbers(std::initializer_list<long long> values) {
  std::vector<std::string> out;
  for (long long v : values) out.push_back(std::to_string(v));
  return out;
}

// Lets a test write texts and numbers in the order they travel. The left list is taken by value,
// so the caller's own list is not changed.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class SavePackets : public ::testing::Test {
 protected:
  void SetUp() override {
    // The limits are set after the reset and before the tables are created. They are small so that
    // the first number past a table, such as item 4 or npc 3, is easy to try.
    core::resetGameState();
    MaxItems = 3;
    MaxNpcs = 2;
    MaxShops = 2;
    MaxSpells = 2;
    MaxElements = 2;
    MaxEmoticons = 2;
    core::createLimitTables();
  }
  void TearDown() override { core::resetGameState(); }
};

// The requirements and bonuses have distinct values, so a swapped pair shows up. MagicReq (24)
// travels before ClassReq, and AddSpeed (37) before AddMagi (36). The name is trimmed at both
// ends, while the description keeps its padding: 6 characters and 144 spaces make 150.
TEST_F(SavePackets, ItemTravelsReorderedWithItsFullDescriptionAndTrimmedName) {
  ItemRec& r = Item[2];
  r.Name = core::fixedText(" Miecz", 30);
  r.Desc = core::fixedText("Ostry.", 150);
  r.Pic = 7, r.Type = 1, r.Data1 = 11, r.Data2 = 12, r.Data3 = 13;
  r.StrReq = 21, r.DefReq = 22, r.SpeedReq = 23, r.ClassReq = -1, r.AccessReq = 4;
  r.AddHP = 31, r.AddMP = 32, r.AddSP = 33, r.AddStr = 34, r.AddDef = 35, r.AddMagi = 36, r.AddSpeed = 37;
  r.AddEXP = 38, r.AttackSpeed = 600, r.Price = 41, r.Stackable = 1, r.Bound = 2, r.MagicReq = 24;
  r.LevelReq = 25, r.Weight = 2, r.AddDodge = -5;
  const auto expected = wire(
      "saveitem", numbers({2}) + std::vector<std::string>{"Miecz"} +
                      numbers({7, 1, 11, 12, 13, 21, 22, 23, 24, -1, 4, 31, 32, 33, 34, 35, 37, 36, 38}) +
                      std::vector<std::string>{"Ostry." + std::string(144, ' ')} + numbers({600, 41, 1, 2, 25, 2, -5}));
  EXPECT_EQ(net::saveItemPacket(2), expected);
}

// Drop is numbered from 1 to 10 and each entry goes out as chance, item, amount. Standing comes
// after the drops, and Spare (99) is not sent.
TEST_F(SavePackets, NpcSendsEachDropChanceFirstAndEndsWithASeparator) {
  NpcRec& r = Npc[1];
  r.Name = core::fixedText("Wilk", 20);
  r.AttackSay = core::fixedText("  Grr ", 100);
  r.Sprite = 3, r.SpawnSecs = 60, r.Behavior = 5, r.Range = 7, r.Strength = 8, r.Defense = 9;
  r.MagicDefense = 10, r.Magic = 11, r.Big = 1, r.MaxHP = 200, r.Exp = 50, r.SpawnTime = 2, r.Spare = 99;
  r.Element = 3, r.TallSprite = 1, r.Level = 12, r.Standing = 1;
  for (int i = 1; i <= 10; ++i) r.Drop[i] = NpcDropRec{.ItemNum = 100 + i, .ItemValue = 200 + i, .Chance = i};
  std::vector<std::string> f = numbers({1}) + std::vector<std::string>{"Wilk", "Grr"} +
                               numbers({3, 60, 5, 7, 8, 9, 10, 11, 1, 200, 50, 2, 3, 1, 12});
  for (int i = 1; i <= 10; ++i) f = f + numbers({i, 100 + i, 200 + i});
  f = f + numbers({1});
  EXPECT_EQ(net::saveNpcPacket(1), wire("savenpc", f, true));
}

TEST_F(SavePackets, ShopCarriesAll605FieldsWithTheAmountBeforeThePrice) {
  ShopRec& r = Shop[2];
  r.Name = core::fixedText("Kram", 20);
  r.FixesItems = 1, r.BuysItems = 0, r.ShowInfo = 1, r.CurrencyItem = 9;
  r.TradeItem[1] = ShopItemRec{.ItemNum = 4, .Price = 150, .Amount = 3};
  r.TradeItem[200] = ShopItemRec{.ItemNum = 5, .Price = 70000, .Amount = 1};
  std::vector<std::string> f = numbers({2}) + std::vector<std::string>{"Kram"} + numbers({1, 0, 1, 9, 4, 3, 150});
  // Unused trades are sent as zeros, so the packet's length does not depend on how many are
  // filled: the name, 4 numbers and 200 * 3 trade fields make 605.
  for (int i = 2; i < 200; ++i) f = f + numbers({0, 0, 0});
  f = f + numbers({5, 1, 70000});
  ASSERT_EQ(f.size(), 606u);  // the number and 605 fields
  EXPECT_EQ(net::saveShopPacket(2), wire("saveshop", f, true));
}

// The spare values 77 and 88 must not appear in the packet. Type and the three data fields move
// ahead of MPCost (4) and Sound (3), and Huge goes last.
TEST_F(SavePackets, SpellLeavesOutItsSpareFields) {
  SpellRec& r = Spell[1];
  r.Name = core::fixedText("Ogień", 20);
  r.ClassReq = 1, r.LevelReq = 2, r.Sound = 3, r.MPCost = 4, r.Type = 5, r.Data1 = 6, r.Data2 = 7, r.Data3 = 8;
  r.Range = 9, r.SpellAnim = 10, r.SpellTime = 11, r.SpellDone = 12, r.AreaEffect = 1, r.Big = 1, r.Element = 2;
  r.Spare1 = 77, r.Huge = 1, r.Spare2 = 88;
  EXPECT_EQ(net::saveSpellPacket(1),
            wire("savespell", numbers({1}) + std::vector<std::string>{"Ogień"} +
                                  numbers({1, 2, 5, 6, 7, 8, 4, 3, 9, 10, 11, 12, 1, 1, 2, 1})));
}

// Emoticons and elements are numbered from 0 and arrows from 1 to 100, so the lowest or highest
// number is used here. The emoticon's command goes before its picture, and texts are trimmed.
TEST_F(SavePackets, SmallRecordsAreNumberedAsTheirTables) {
  Emoticons[0] = EmoticonRec{.Pic = 4, .Command = " /hi "};
  Element[0] = ElementRec{.Name = core::fixedText("Woda", 20), .Strong = 1, .Weak = 2};
  Arrow[100] = ArrowRec{.Name = "Strzała ", .Pic = 3, .Range = 255, .Amount = 500};
  EXPECT_EQ(net::saveEmoticonPacket(0), wire("saveemoticon", {"0", "/hi", "4"}));
  EXPECT_EQ(net::saveElementPacket(0), wire("saveelement", {"0", "Woda", "1", "2"}));
  EXPECT_EQ(net::saveArrowPacket(100), wire("savearrow", {"100", "Strzała", "3", "255", "500"}));
}

TEST_F(SavePackets, ANumberOutsideItsTableBuildsNothing) {
  const struct {
    const char* what;
    // The builders share one signature, which lets a single table cover them. An empty optional
    // means that no packet was built.
    std::optional<std::string> (*build)(int32_t);
    int32_t n;
  } rows[] = {
      {"item 0", net::saveItemPacket, 0},         {"item past MaxItems", net::saveItemPacket, 4},
      {"npc 3", net::saveNpcPacket, 3},           {"shop -1", net::saveShopPacket, -1},
      {"spell 3", net::saveSpellPacket, 3},       {"emoticon -1", net::saveEmoticonPacket, -1},
      {"emoticon 3", net::saveEmoticonPacket, 3}, {"element 3", net::saveElementPacket, 3},
      {"arrow 0", net::saveArrowPacket, 0},       {"arrow 101", net::saveArrowPacket, 101},
  };
  for (const auto& row : rows) EXPECT_FALSE(row.build(row.n).has_value()) << row.what;
}

TEST_F(SavePackets, WireMarksInATextCannotSplitThePacket) {
  // The length 4 is given because the text holds a zero byte. Both the separator and the end
  // marker turn into '?', so the packet keeps its five fields and its single end.
  Arrow[1].Name = std::string("a\0b\xED", 4);
  EXPECT_EQ(net::saveArrowPacket(1), wire("savearrow", {"1", "a?b?", "0", "0", "0"}));
}

}  // namespace
