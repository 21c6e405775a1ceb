// The packets where items change hands: the item of the day.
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
