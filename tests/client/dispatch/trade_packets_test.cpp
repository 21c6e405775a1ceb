// The packets where items change hands: the NPC shop opening, a viewed stall
// and its goods, the item of the day and the steps of a trade.
#include "dispatch/trade_packets.h"

#include <gtest/gtest.h>

#include <tuple>

#include "dispatch/dispatch_fixture.h"
#include "gui/bag_window.h"
#include "gui/premium_shop.h"
#include "gui/shop_window.h"
#include "gui/trade_window.h"
#include "support/gui_state.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;

// Most of these packets are all or nothing: one malformed field leaves the earlier state whole.
// The tests therefore put recognisable values in place first and check that they survive.
class TradePackets : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    // The limit has to be set before the tables are created, because the shop test writes to
    // Shop[3].
    MaxShops = 5;
    core::createLimitTables();
  }
  static PlayerRec& me() { return Player[static_cast<size_t>(LocalPlayerIndex)]; }
  // Leaves out the record's X, which belongs to the window's layout and is checked separately.
  static std::tuple<int, int, std::string, int, int, int, int, int> good(int g) {
    const StallItemRec& r = me().Stall[static_cast<size_t>(g)];
    return {r.Num, r.Price, r.Text, r.Amount, r.Bonus1, r.Bonus2, r.Bonus3, r.Rarity};
  }
  // Good g of a list, each field telling its good and place.
  static std::vector<std::string> goodFields(int g, bool withRarity) {
    // Each good has its own ten numbers, so a shifted or swapped field shows at once: good 2 gives
    // 20, 21, "t2", 23, 24, 25, 26, and rarity 2 when asked for.
    std::vector<std::string> f = {std::to_string(g * 10),     std::to_string(g * 10 + 1), "t" + std::to_string(g),
                                  std::to_string(g * 10 + 3), std::to_string(g * 10 + 4), std::to_string(g * 10 + 5),
                                  std::to_string(g * 10 + 6)};
    if (withRarity) f.push_back(std::to_string(g % 5));
    return f;
  }
  // The order matches the fields of "updatetradeitem" after its line number, so expected tuples
  // can be read straight off the packet.
  static std::tuple<int, int, int, int, int, int, int> line(const TradeOfferRec& r) {
    return {r.BagSlot, r.Num, r.Amount, r.Bonus1, r.Bonus2, r.Bonus3, r.Rarity};
  }
};

TEST_F(TradePackets, GoShopOpensTheShopOnItsFirstPage) {
  Shop[3].BuysItems = 1;
  // A page other than the first, so that the reset to 0 can be seen.
  gui::testing::shopWindow().ShopPage = 2;
  HandleData(inbound("goshop", {"3"}));
  EXPECT_EQ(ShopWindow, 1);
  EXPECT_EQ(ShopNum, 3);
  EXPECT_EQ(SellShopNum, 3);
  EXPECT_EQ(ShopPage, 0);
  EXPECT_TRUE(ShopBuys);
  // A shop number past 16 bits is malformed and changes nothing.
  HandleData(inbound("goshop", {"70000"}));
  EXPECT_EQ(ShopNum, 3);
}

TEST_F(TradePackets, ViewingAStallReplacesTheOwnStallWindow) {
  // The own stall starts open; otherwise its closing would go unnoticed.
  me().StallOpen = true;
  HandleData(inbound("ogladajsklepik"));
  EXPECT_TRUE(StallViewOpen);
  EXPECT_FALSE(me().StallOpen);
}

TEST_F(TradePackets, TheStallListWithAndWithoutRarities) {
  struct Case {
    const char* what;
    bool withRarity;
    int extra;  // fields added after the list
    bool stored;
  } cases[] = {
      {"eight fields a good", true, 0, true},
      {"seven fields a good: rarity 0", false, 0, true},
      {"eight a good and a trailing empty field", true, 1, true},
      {"seven a good, one field short", false, -1, false},
  };
  // The field count tells the layouts apart: 48 goods make 384 fields with rarities and 336
  // without. A trailing empty field, 385, is tolerated, but 335 is refused and stores nothing.
  for (const Case& c : cases) {
    for (auto& g : me().Stall) g = {};
    // Set after the loop above, which resets whole records and would wipe it.
    me().Stall[2].X = 77;
    std::vector<std::string> f;
    for (int g = 1; g <= 48; ++g)
      for (const std::string& v : goodFields(g, c.withRarity)) f.push_back(v);
    if (c.extra > 0) f.push_back("");
    if (c.extra < 0) f.pop_back();
    HandleData(inbound("wyslijsklepik", f));
    // The first two goods, a middle one and the last: an error in the stride between goods grows
    // with the index, so good 48 shows it best.
    for (int g : {1, 2, 25, 48}) {
      const int rarity = c.withRarity ? g % 5 : 0;
      const auto want = c.stored ? std::tuple(g * 10, g * 10 + 1, "t" + std::to_string(g), g * 10 + 3, g * 10 + 4,
                                              g * 10 + 5, g * 10 + 6, rarity)
                                 : std::tuple(0, 0, std::string(), 0, 0, 0, 0, 0);
      EXPECT_EQ(good(g), want) << c.what << ", good " << g;
    }
    // The window's own coordinates stay.
    EXPECT_EQ(me().Stall[2].X, 77) << c.what;
  }
}

TEST_F(TradePackets, OneStallGoodAndItsBounds) {
  HandleData(inbound("wyslijprzedmiotsklepik", {"48", "7", "150", "dla ciebie", "3", "1", "2", "4", "9"}));
  // The first field picks the good and the others follow in the order of good(). A rarity of 9 is
  // accepted, as the bound is the byte and not the values 0 to 4 used in the list test.
  EXPECT_EQ(good(48), std::tuple(7, 150, std::string("dla ciebie"), 3, 1, 2, 4, 9));
  // The nearest numbers on either side of the valid 1 to 48.
  for (const char* g : {"0", "49"}) {
    HandleData(inbound("wyslijprzedmiotsklepik", {g, "8", "1", "", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(std::get<0>(good(1)), 0) << g;
  }
  // A rarity past 255 is malformed.
  HandleData(inbound("wyslijprzedmiotsklepik", {"5", "8", "1", "", "1", "0", "0", "0", "256"}));
  EXPECT_EQ(std::get<0>(good(5)), 0);
}

TEST_F(TradePackets, TheItemOfTheDayTakesOnlyStrictNumbers) {
  HandleData(inbound("pdnia", {"12", "3", "4", "5", "2", "0", "900"}));
  EXPECT_EQ(std::tuple(DailyItemNum, DailyItemUpgrade, DailyItemBonus1, DailyItemBonus2, int(DailyItemRarity),
                       int(DailyItemStock), DailyItemPrice),
            std::tuple(12, 3, 4, 5, 2, 0, 900));
  // Each bad packet starts with a valid 13, so a handler that stored fields while reading them
  // would be caught: the number must still be 12. This differs from the "11" packet, which keeps
  // the steps that succeed.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"13", "3", "4", "5", "2", "x", "900"},    // not a number
           {"13", "3", "4", "5", "256", "1", "900"},  // rarity past a byte
           {"13", "3", "4", "5", "2", "1"},           // no price
       }) {
    HandleData(inbound("pdnia", bad));
    EXPECT_EQ(DailyItemNum, 12);
    EXPECT_EQ(DailyItemPrice, 900);
  }
}

TEST_F(TradePackets, ANewTradeStartsFromEmptyOffers) {
  // Leftovers of an earlier trade on both sides, with the flags set and the bag closed, so each
  // reset below has something to undo.
  gui::testing::tradeWindow().TradeOffer[3] = {5, 6, 7, 1, 1, 1, 1};
  gui::testing::tradeWindow().PartnerOffer[8] = {2, 2, 2, 2, 2, 2, 2};
  gui::testing::tradeWindow().TradeState = 1;
  gui::testing::tradeWindow().TradeSwapSent = true;
  gui::testing::bagWindow().InvWindow = false;
  HandleData(inbound("pptrading", {" Ala "}));
  EXPECT_TRUE(TradeWindow);
  EXPECT_TRUE(InvWindow);
  EXPECT_EQ(TradeState, 0);
  EXPECT_FALSE(TradeSwapSent);
  // The name is kept as sent, with its spaces.
  EXPECT_EQ(TradePartnerName, " Ala ");
  // Offer lines count from 1 to 8.
  for (int l = 1; l <= 8; ++l) {
    EXPECT_EQ(line(TradeOffer[static_cast<size_t>(l)]), line({})) << l;
    EXPECT_EQ(line(PartnerOffer[static_cast<size_t>(l)]), line({})) << l;
  }
}

TEST_F(TradePackets, PartnerOfferLines) {
  HandleData(inbound("pptrading", {"Ola"}));
  HandleData(inbound("updatetradeitem", {"8", "12", "5", "3", "1", "2", "4", "7"}));
  EXPECT_EQ(line(PartnerOffer[8]), std::tuple(12, 5, 3, 1, 2, 4, 7));
  // A changed offer takes back the local confirmation.
  gui::testing::tradeWindow().TradeSwapSent = true;
  // The change is to another line, yet the confirmation falls: it covers the whole offer, not a
  // single line.
  HandleData(inbound("updatetradeitem", {"2", "4", "9", "1", "0", "0", "0", "0"}));
  EXPECT_FALSE(TradeSwapSent);
  // Bag slot 0 (or below) empties the line, whatever item it names.
  for (const char* slot : {"0", "-1"}) {
    HandleData(inbound("updatetradeitem", {"8", slot, "5", "3", "1", "2", "4", "7"}));
    EXPECT_EQ(line(PartnerOffer[8]), line({})) << slot;
  }
  // Malformed: a line outside 1 to 8, a lenient item number, a missing rarity.
  gui::testing::tradeWindow().TradeSwapSent = true;
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"0", "4", "9", "1", "0", "0", "0", "0"},
           {"9", "4", "9", "1", "0", "0", "0", "0"},
           {"3", "4", "9x", "1", "0", "0", "0", "0"},
           {"3", "4", "9", "1", "0", "0", "0"},
       })
    HandleData(inbound("updatetradeitem", bad));
  // Refused packets must have no side effect either, so the flag set before the loop is checked as
  // well as the line.
  EXPECT_EQ(line(PartnerOffer[3]), line({}));
  EXPECT_TRUE(TradeSwapSent);
}

TEST_F(TradePackets, TradeStateAndTheEndOfATrade) {
  HandleData(inbound("pptrading", {"Ola"}));
  HandleData(inbound("updatetradeitem", {"1", "12", "5", "3", "1", "2", "4", "7"}));
  HandleData(inbound("trading", {"1"}));
  EXPECT_EQ(TradeState, 1);
  HandleData(inbound("trading", {"0"}));
  EXPECT_EQ(TradeState, 0);
  HandleData(inbound("trading", {"256"}));
  EXPECT_EQ(TradeState, 0);
  // The trade window closes; the bag window and the offer lines stay.
  HandleData(inbound("qtrade"));
  EXPECT_FALSE(TradeWindow);
  EXPECT_TRUE(InvWindow);
  // The lines outlive the trade; it is the next "pptrading" that empties them.
  EXPECT_EQ(line(PartnerOffer[1]), std::tuple(12, 5, 3, 1, 2, 4, 7));
}

TEST_F(TradePackets, TheClientResetClearsTradeAndItemOfTheDay) {
  HandleData(inbound("pptrading", {"Ola"}));
  HandleData(inbound("updatetradeitem", {"1", "12", "5", "3", "1", "2", "4", "7"}));
  HandleData(inbound("pdnia", {"12", "3", "4", "5", "2", "1", "900"}));
  // Both trade and daily item are filled first, since a reset of empty state would prove nothing.
  ResetClientState();
  EXPECT_EQ(line(PartnerOffer[1]), line({}));
  EXPECT_EQ(TradePartnerName, "");
  EXPECT_EQ(DailyItemNum, 0);
  EXPECT_EQ(DailyItemPrice, 0);
}

}  // namespace
