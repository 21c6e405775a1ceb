// The trade window: as the recording renderer sees it (the offer boxes by
// the trade's state, the line texts, the selection bar and the "Wymiana"
// button), what the trade packets leave, and the local player's offer: lines
// added from the bag, removed, and the whole offer sent after every change.
#include "gui/trade_window.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/modTypes.h"
#include "dispatch/dispatch_fixture.h"  // tests/dispatch
#include "dispatch/packet_fixtures.h"   // tests/dispatch
#include "game/world_fixture.h"         // tests/game
#include "gui/bag_window.h"
#include "gui/screen_position.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::TradePackets;
using menutest::Strings;
using pointertest::InGame;
using render::DrawnQuad;
using render::DrawnText;
using worldtest::argb;

class TradeWindowDrawing : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
    Item[3].Name = "Miecz";
    Item[4].Name = "Tarcza";
    gui::beginTrade("Ola");
  }
  void draw() {
    clear();
    DrawTradeWindow();
  }
  // The untextured rectangles at a corner of the window.
  std::vector<DrawnQuad> rectsAt(int32_t dx, int32_t dy) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : quads)
      if (!q.textured && q.x == static_cast<float>(GuiX + dx) && q.y == static_cast<float>(GuiY + dy)) out.push_back(q);
    return out;
  }
  // The white texts at a place of the window (a text's recorded top is one below its place).
  std::vector<std::string> whiteAt(int32_t dx, int32_t dy) const {
    std::vector<std::string> out;
    for (const DrawnText& t : texts)
      if (t.left == GuiX + dx && t.top - 1 == GuiY + dy && static_cast<uint32_t>(t.colour) == argb(255, 255, 255, 255))
        out.push_back(t.text);
    return out;
  }
};

TEST_F(TradeWindowDrawing, OfferBoxesFollowTheTradesState) {
  const struct {
    uint8_t state;
    size_t boxes;
    uint32_t colour;
  } rows[] = {{0, 1, argb(100, 0, 0, 0)}, {1, 1, argb(100, 0, 100, 0)}, {2, 0, 0}};
  for (const auto& r : rows) {
    gui::testing::tradeWindow().TradeState = r.state;
    draw();
    for (int32_t dx : {30, 235}) {
      const auto boxes = rectsAt(dx, 313);
      ASSERT_EQ(boxes.size(), r.boxes) << int(r.state) << " " << dx;
      if (r.boxes) {
        EXPECT_EQ(static_cast<uint32_t>(boxes[0].argb), r.colour) << int(r.state);
        EXPECT_EQ(std::pair(boxes[0].w, boxes[0].h), std::pair(200, 150));
      }
    }
  }
}

TEST_F(TradeWindowDrawing, LinesShowTheAmountAboveOneAndTheSelectionBar) {
  gui::testing::tradeWindow().TradeOffer[1] = {5, 3, 1, 0, 0, 0, 0};
  gui::testing::tradeWindow().TradeOffer[8] = {6, 4, 5, 0, 0, 0, 0};
  gui::testing::tradeWindow().PartnerOffer[2] = {9, 4, 12, 0, 0, 0, 0};
  gui::testing::tradeWindow().SelectedOwnOffer = 8;
  draw();
  EXPECT_EQ(whiteAt(40, 315), std::vector<std::string>{"Miecz"});
  EXPECT_EQ(whiteAt(40, 420), std::vector<std::string>{"Tarcza (5)"});
  EXPECT_EQ(whiteAt(245, 330), std::vector<std::string>{"Tarcza (12)"});
  EXPECT_EQ(whiteAt(250, 292), std::vector<std::string>{"Ola"});
  const auto bar = rectsAt(30, 421);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(static_cast<uint32_t>(bar[0].argb), argb(100, 0, 50, 200));
  // Nothing at all once the trade is over.
  gui::testing::tradeWindow().TradeWindow = false;
  draw();
  EXPECT_TRUE(quads.empty());
  EXPECT_TRUE(texts.empty());
}

TEST_F(TradeWindowDrawing, WymianaIsDimmedWhileTheConfirmationStands) {
  for (const bool confirmed : {false, true}) {
    gui::testing::tradeWindow().TradeSwapSent = confirmed;
    draw();
    // The button face of "Wymiana" at (170, 470): drawn 2 lower on the window sheet.
    const auto it = std::find_if(quads.begin(), quads.end(), [&](const DrawnQuad& q) {
      return q.slot == 37 && q.x == static_cast<float>(GuiX + 170) && q.y == static_cast<float>(GuiY + 472);
    });
    ASSERT_NE(it, quads.end()) << confirmed;
    const uint32_t shade = confirmed ? 100 : 255;
    EXPECT_EQ(static_cast<uint32_t>(it->argb),
              argb(255, static_cast<int>(shade), static_cast<int>(shade), static_cast<int>(shade)))
        << confirmed;
  }
}

TEST_F(TradePackets, ANewTradeStartsFromEmptyOffers) {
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
  EXPECT_EQ(TradePartnerName, " Ala ");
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
  EXPECT_EQ(line(PartnerOffer[1]), std::tuple(12, 5, 3, 1, 2, 4, 7));
}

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
