// The local player's trade offer: lines added from the bag, removed, and the
// whole offer sent after every change.
#include <gtest/gtest.h>

#include "gui/trade_window.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::InGame;

class TradeOffers : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
    gui::beginTrade("Ola");
    for (int s = 1; s <= 10; ++s) give(s, 10 + s, 1);
    Player[1].Inv[3].Bonus1 = 4;
    Player[1].Inv[3].Bonus2 = 5;
    Player[1].Inv[3].Bonus3 = 6;
    Player[1].Inv[3].Rarity = 2;
  }
  // The eight lines as sent: "updatetradeinv|line|slot|amount".
  static Strings offerSent(const std::vector<std::pair<int, int>>& lines) {
    Strings out;
    for (int l = 1; l <= 8; ++l) {
      const auto [slot, amount] =
          l <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(l - 1)] : std::pair(0, 0);
      out.push_back("updatetradeinv|" + std::to_string(l) + "|" + std::to_string(slot) + "|" + std::to_string(amount));
    }
    return out;
  }
};

TEST_F(TradeOffers, AnOfferedSlotIsCopiedFromTheBagAndTheWholeOfferSent) {
  AddTradeOffer(3, 1);
  const TradeOfferRec& o = TradeOffer[1];
  EXPECT_EQ(std::tuple(o.BagSlot, o.Num, o.Amount, o.Bonus1, o.Bonus2, o.Bonus3, int(o.Rarity)),
            std::tuple(3, 13, 1, 4, 5, 6, 2));
  EXPECT_EQ(sent(), offerSent({{3, 1}}));
  // The copy stays when the bag changes.
  give(3, 40, 1);
  EXPECT_EQ(TradeOffer[1].Num, 13);
}

TEST_F(TradeOffers, TheSameSlotTwiceSendsNothingEvenAfterARemoval) {
  AddTradeOffer(3, 1);
  AddTradeOffer(4, 2);
  RemoveTradeOffer(1);
  EXPECT_EQ(sent().size(), 24u);
  AddTradeOffer(4, 1);
  EXPECT_TRUE(sent().empty());
  // The removed line is the first empty one again.
  AddTradeOffer(3, 1);
  EXPECT_EQ(sent(), offerSent({{3, 1}, {4, 2}}));
}

TEST_F(TradeOffers, ANinthItemChangesNothingButSendsTheEightAgain) {
  for (int s = 1; s <= 8; ++s) AddTradeOffer(s, 1);
  sent();
  AddTradeOffer(9, 1);
  EXPECT_EQ(sent(), offerSent({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
}

TEST_F(TradeOffers, NothingIsOfferedWithoutBothWindows) {
  for (const auto& [trade, bag] : {std::pair(false, true), std::pair(true, false)}) {
    gui::testing::tradeWindow().TradeWindow = trade;
    gui::testing::bagWindow().InvWindow = bag;
    AddTradeOffer(3, 1);
    EXPECT_EQ(TradeOffer[1].BagSlot, 0);
    EXPECT_TRUE(sent().empty());
  }
}

TEST_F(TradeOffers, ABagClickDuringATradeOffersThePieceInsteadOfUsingIt) {
  gui::testing::bagWindow().InvWindow = true;
  down(midX(2), midY(2));
  up(midX(2), midY(2));
  EXPECT_EQ(TradeOffer[1].BagSlot, 3);
  EXPECT_EQ(sent(), offerSent({{3, 1}}));
}

TEST_F(TradeOffers, TheWindowsButtonsAndOwnLinesTakePressesStrictlyInside) {
  // GuiX 113, GuiY 94: the button row spans 567 to 590, "Usuń" 157 to 272,
  // "Wymiana" 286 to 399, "Anuluj" 416 to 530; the own lines 153 to 313.
  AddTradeOffer(3, 1);
  AddTradeOffer(4, 1);
  sent();
  const struct {
    float x, y;
    Strings packets;
    int selected;  // TradeSelected after the press, from 2
  } rows[] = {
      {157, 580, {}, 2},             // on the bound of "Usuń"
      {300, 580, {"swapitems"}, 2},  // "Wymiana"
      {408, 580, {}, 2},             // between the buttons
      {450, 567, {}, 2},             // on the row's top bound
      {450, 580, {"qtrade"}, 2},     // "Anuluj"
      {154, 409.5f, {}, 1},          // own line 1
      {312.9f, 528.9f, {}, 8},       // own line 8
      {153, 430, {}, 2},             // on a line's left bound
      {313, 430, {}, 2},             // on its right bound
      {360, 430, {}, 2},             // a partner line
  };
  for (const auto& r : rows) {
    gui::testing::tradeWindow().SelectedOwnOffer = 2;
    gui::testing::tradeWindow().TradeSwapSent = false;
    down(r.x, r.y);
    up(r.x, r.y);
    EXPECT_EQ(sent(), r.packets) << r.x << "," << r.y;
    EXPECT_EQ(TradeSelected, r.selected) << r.x << "," << r.y;
    EXPECT_EQ(TradeConfirmed, !r.packets.empty() && r.packets[0] == "swapitems") << r.x;
  }
}

TEST_F(TradeOffers, RemoveEmptiesTheSelectedLineAndKeepsTheSelection) {
  AddTradeOffer(3, 1);
  AddTradeOffer(4, 2);
  sent();
  // With no line ever selected nothing is sent.
  down(200, 580);
  up(200, 580);
  EXPECT_TRUE(sent().empty());
  down(154, 409.5f);  // own line 1
  up(154, 409.5f);
  down(200, 580);
  up(200, 580);
  EXPECT_EQ(sent(), offerSent({{0, 0}, {4, 2}}));
  EXPECT_EQ(TradeSelected, 1);
  // Two clicks on "Wymiana" send twice; with no trade the window takes nothing.
  down(300, 580);
  down(300, 580);
  EXPECT_EQ(sent(), (Strings{"swapitems", "swapitems"}));
  gui::testing::tradeWindow().TradeWindow = false;
  down(300, 580);
  down(200, 580);
  EXPECT_TRUE(sent().empty());
}

TEST_F(TradeOffers, ThePartnerLineUnderThePointer) {
  // GuiX 113, GuiY 94: the partner lines span x 349 to 545, line 1 y 409 to 424.
  for (const auto& [x, y, row] : {std::tuple(350.0f, 410.0f, 1), std::tuple(544.0f, 528.0f, 8),
                                  std::tuple(349.0f, 410.0f, 0), std::tuple(300.0f, 410.0f, 0)}) {
    move(x, y);
    EXPECT_EQ(TradeHoverRow, row) << x << "," << y;
  }
  // Without a trade the mark goes too.
  move(350, 410);
  gui::testing::tradeWindow().TradeWindow = false;
  move(350, 410);
  EXPECT_EQ(TradeHoverRow, 0);
}

}  // namespace
