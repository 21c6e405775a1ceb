// What the trade packets leave in the trade window and the premium shop is
// forgotten by the client's reset.
#include "dispatch/trade_packets.h"

#include <gtest/gtest.h>

#include <tuple>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/packet_fixtures.h"
#include "gui/premium_shop.h"
#include "gui/trade_window.h"
#include "support/walk_world.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::TradePackets;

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
