// The packets where items change hands: a viewed stall and its goods and the
// item of the day.
#include "dispatch/trade_packets.h"

#include <gtest/gtest.h>

#include <tuple>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/packet_fixtures.h"
#include "gui/bag_window.h"
#include "gui/premium_shop.h"
#include "gui/shop_window.h"
#include "gui/trade_window.h"
#include "support/gui_state.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::TradePackets;

TEST_F(TradePackets, ViewingAStallReplacesTheOwnStallWindow) {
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
  for (const Case& c : cases) {
    for (auto& g : me().Stall) g = {};
    me().Stall[2].X = 77;
    std::vector<std::string> f;
    for (int g = 1; g <= 48; ++g)
      for (const std::string& v : goodFields(g, c.withRarity)) f.push_back(v);
    if (c.extra > 0) f.push_back("");
    if (c.extra < 0) f.pop_back();
    HandleData(inbound("wyslijsklepik", f));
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
  EXPECT_EQ(good(48), std::tuple(7, 150, std::string("dla ciebie"), 3, 1, 2, 4, 9));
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

TEST_F(TradePackets, TheClientResetClearsTradeAndItemOfTheDay) {
  HandleData(inbound("pptrading", {"Ola"}));
  HandleData(inbound("updatetradeitem", {"1", "12", "5", "3", "1", "2", "4", "7"}));
  HandleData(inbound("pdnia", {"12", "3", "4", "5", "2", "1", "900"}));
  ResetClientState();
  EXPECT_EQ(line(PartnerOffer[1]), line({}));
  EXPECT_EQ(TradePartnerName, "");
  EXPECT_EQ(DailyItemNum, 0);
  EXPECT_EQ(DailyItemPrice, 0);
}

}  // namespace
