// The player stall: what its packets leave, what it draws, its good under
// the pointer, buying from a viewed stall and putting a bag item into the own
// stall through the input box's accept.
#include "gui/player_stall.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/modTypes.h"
#include "dispatch/dispatch_fixture.h"  // tests/dispatch
#include "dispatch/packet_fixtures.h"   // tests/dispatch
#include "gui/chat_tabs.h"
#include "gui/drawing_fixture.h"  // tests/gui
#include "gui/gui_buttons.h"
#include "gui/input_box.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using dispatchtest::inbound;
using dispatchtest::TradePackets;
using menutest::Strings;
using pointertest::InGame;
using render::DrawnText;
using windowtest::ItemWindows;
using worldtest::argb;

class StallPurchase : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
    Player[1].Stall[7].Amount = 1;
    Player[1].Stall[9].Amount = 12;
  }
  // The prompt the press on good `slot` opened, accepted with `typed`.
  static void accept(uint8_t slot, void (*action)(const std::string&), const std::string& typed) {
    OpenInputBox("Kup", "Ile?", action != &gui::acceptStallGoodOne, 0, action);
    gui::testing::playerStall().StallBuySlot = slot;
    gui::testing::inputBox().InputBoxText = typed;
    HandleGuiCommand(22);
  }
};

TEST_F(StallPurchase, OnePieceIsBoughtOnlyWhileTheGoodHasOnePiece) {
  accept(7, &gui::acceptStallGoodOne, "");
  EXPECT_EQ(sent(), (Strings{"kupsklepik|7|1|0"}));
  EXPECT_FALSE(InputBoxOpen);
  EXPECT_EQ(StallBuySlot, 0);
  // The title, prompt and action stay until the next opening.
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptStallGoodOne));
  EXPECT_EQ(InputBoxCaption, "Kup");
  // The good grew in the meantime: nothing is sent and the question stays.
  accept(9, &gui::acceptStallGoodOne, "");
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(InputBoxOpen);
  EXPECT_EQ(StallBuySlot, 9);
}

TEST_F(StallPurchase, TheAmountGoesOutUnchecked) {
  // More than the good holds is the server's to refuse.
  for (const auto& [typed, packet] : {std::pair("3", "kupsklepik|9|3|0"), std::pair("40", "kupsklepik|9|40|0")}) {
    accept(9, &gui::acceptStallGoodAmount, typed);
    EXPECT_EQ(sent(), (Strings{packet})) << typed;
    EXPECT_FALSE(InputBoxOpen) << typed;
    EXPECT_EQ(std::pair(int(StallBuySlot), StallBuyAmount), std::pair(0, 0)) << typed;
  }
  // The box takes no amount below 1; the sender itself checks nothing.
  accept(9, &gui::acceptStallGoodAmount, "0");
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(InputBoxOpen);
  BuyStallGoodAmount();
  EXPECT_EQ(sent(), (Strings{"kupsklepik|9|0|0"}));
  EXPECT_FALSE(InputBoxOpen);
}

TEST_F(StallPurchase, AGoodGoesIntoTheOwnStallOnlyWhileItIsClosed) {
  gui::testing::playerStall().StallAddSlot = 4;
  gui::testing::playerStall().StallAddAmount = 2;
  gui::testing::playerStall().StallAddPrice = 150;
  AddItemToStall();
  EXPECT_EQ(sent(), (Strings{"dodajdosklepu|4|150|2"}));
  // A price or amount of 0 sends nothing and shows nothing.
  for (const auto& [price, amount] : {std::pair(0, 2), std::pair(150, 0)}) {
    gui::testing::playerStall().StallAddPrice = price;
    gui::testing::playerStall().StallAddAmount = amount;
    AddItemToStall();
  }
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(boxes.empty());
  // Open to buyers: refused, and said so.
  gui::testing::playerStall().StallAddPrice = 150;
  gui::testing::playerStall().StallAddAmount = 2;
  Player[1].StallSign = true;
  AddItemToStall();
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(boxes, std::vector<std::string>{platform::cp("Aby dodać przedmiot musisz zamknąć sklep")});
}

TEST_F(StallPurchase, APressOnAViewedGoodAsksHowTheGoodIsSold) {
  StallViewOpen = true;
  Player[1].Stall[7] = {.Num = 3, .Amount = 1, .X = 200, .Y = 300};
  Player[1].Stall[9] = {.Num = 4, .Amount = 12, .X = 240, .Y = 300};
  Player[1].Stall[10] = {.Num = 4, .Amount = 0, .X = 280, .Y = 300};
  down(216, 316);
  EXPECT_EQ(std::tuple(int(StallBuySlot), guitest::inputBoxAccepts(&gui::acceptStallGoodOne), InputBoxHasField),
            std::tuple(7, true, false));
  EXPECT_EQ(InputBoxPrompt, platform::cp("Czy na pewno chcesz kupić Rzecz3?"));
  down(256, 316);
  EXPECT_EQ(std::tuple(int(StallBuySlot), guitest::inputBoxAccepts(&gui::acceptStallGoodAmount), InputBoxHasField),
            std::tuple(9, true, true));
  EXPECT_EQ(InputBoxPrompt, platform::cp("Ile Rzecz4 chcesz kupić?"));
  // No pieces, or on the cell's edge: nothing asked.
  CloseInputBox();
  for (const auto& [x, y] : {std::pair(296.0f, 316.0f), std::pair(200.0f, 316.0f)}) {
    down(x, y);
    EXPECT_FALSE(InputBoxOpen) << x;
  }
  EXPECT_TRUE(sent().empty());
}

TEST_F(StallPurchase, TheOwnStallsGoodsAndRows) {
  Player[1].StallOpen = true;
  Player[1].Stall[2] = {.Num = 3, .Amount = 1, .X = 200, .Y = 300};
  gui::testing::playerStall().StallTitle = "Tanio";
  gui::testing::playerStall().StallEmoticon = 4;
  down(216, 316);
  EXPECT_EQ(sent(), (Strings{"usunzesklepu|2|0|0"}));
  EXPECT_FALSE(InputBoxOpen);
  // GuiX 113, GuiY 94: the rows span x 433 to 551.
  const struct {
    float y;
    Strings packets;
    bool focus;
  } rows[] = {
      {380, {}, true},
      {385, {}, false},  // on the title field's bound
      {420, {"usunwszystkozesklepu|25|0|0"}, false},
      {440, {"otworzsklepik|Tanio|4|0"}, false},
      {460, {"zamknijsklepik|25|0|0"}, false},
  };
  for (const auto& r : rows) {
    down(500, r.y);
    EXPECT_EQ(sent(), r.packets) << r.y;
    EXPECT_EQ(StallTitleFocus, r.focus) << r.y;
  }
  // The emoticon row opens and closes the emoticon window, and the press ends there.
  down(500, 396);
  EXPECT_TRUE(EmoticonWindow);
  EXPECT_TRUE(sent().empty());
  down(500, 396);
  EXPECT_FALSE(EmoticonWindow);
  // Outside the column nothing is sent; a viewed stall has no rows.
  down(433, 420);
  StallViewOpen = true;
  down(500, 420);
  EXPECT_TRUE(sent().empty());
}

TEST_F(ItemWindows, StallDrawsItsLinesByStateAndPlacesItsGoods) {
  Player[1].Stall[1] = {.Num = 3, .Amount = 2, .Price = 15};
  Player[1].Stall[6] = {.Num = 4, .Amount = 0};
  Player[1].Stall[24].X = 7;
  // Neither the own stall nor a viewed one: nothing, and the places stay.
  draw(DrawStallWindow);
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(Player[1].Stall[24].X, 7);
  const int32_t sx = GuiX + 160, sy = GuiY + 260;
  const uint32_t dark = argb(255, 50, 50, 50), bright = argb(255, 255, 255, 255);
  const auto colourOf = [&](const std::string& text) {
    for (const DrawnText& t : texts)
      if (t.text == text) return static_cast<uint32_t>(t.colour);
    return 0u;
  };
  Player[1].StallOpen = true;  // the own stall is shown
  for (const bool open : {false, true}) {
    Player[1].StallSign = open;
    draw(DrawStallWindow);
    EXPECT_EQ(colourOf("Zamknij sklep"), open ? bright : dark);
    EXPECT_EQ(colourOf(platform::cp("Otwórz sklep")), open ? dark : bright);
  }
  EXPECT_EQ(std::pair(Player[1].Stall[6].X, Player[1].Stall[6].Y), std::pair(sx + 8 + 34, sy + 14 + 34));
  EXPECT_EQ(std::pair(Player[1].Stall[24].X, Player[1].Stall[24].Y), std::pair(sx + 8 + 34 * 3, sy + 14 + 34 * 5));
  EXPECT_TRUE(textAt("2", Player[1].Stall[1].X, Player[1].Stall[1].Y, 1));
  EXPECT_FALSE(textAt("0", Player[1].Stall[6].X, Player[1].Stall[6].Y, 1));
  // A viewed stall: the goods without the lines.
  Player[1].StallOpen = false;
  StallViewOpen = true;
  draw(DrawStallWindow);
  EXPECT_FALSE(hasText("Zamknij sklep"));
  EXPECT_EQ(rectsAt(sx + 160, sy + 15).size(), 0u);
  EXPECT_EQ(rectsAt(sx + 8, sy + 14).size(), 1u);
  // The tooltip ends in the price of one piece, not the item's worth; an empty good has none.
  const std::string price = platform::cp("Cena: 15 zł."), worth = platform::cp("Wartość: 40 zł.");
  draw([] { DrawStallGoodTooltip(1); });
  EXPECT_TRUE(hasText(price));
  EXPECT_FALSE(hasText(worth));
  draw([] { DrawStallGoodTooltip(2); });
  EXPECT_TRUE(texts.empty() && quads.empty());
  // Walking away closes the view, and the good's tooltip goes with it, though
  // the pointer has not moved off the good's place.
  StallViewOpen = false;
  draw([] { DrawStallGoodTooltip(1); });
  EXPECT_TRUE(texts.empty() && quads.empty());
  // The own stall shows its goods' tooltips while it is shown, and not after.
  Player[1].StallOpen = true;
  draw([] { DrawStallGoodTooltip(1); });
  EXPECT_TRUE(hasText(price));
  Player[1].StallOpen = false;
  draw([] { DrawStallGoodTooltip(1); });
  EXPECT_TRUE(texts.empty() && quads.empty());
}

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
    HandleData(inbound("wyslijsklepik", dispatchtest::listFields(48, c.withRarity, c.extra, goodFields)));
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

TEST_F(InGame, AStallGoodIsUnderThePointerOnlyWhileAStallIsShownAndTheBagReachesIt) {
  Player[1].Stall[3].X = 400, Player[1].Stall[3].Y = 300;
  Player[1].Stall[30].X = 500, Player[1].Stall[30].Y = 300;  // past the 24-slot bag
  move(410.0f, 310.0f);
  EXPECT_EQ(StallHoverSlot, 0) << "no stall is shown";
  Player[1].StallOpen = true;
  const struct {
    float x, y;
    uint8_t slot;
  } points[] = {{410, 310, 3}, {400.5f, 300.5f, 3}, {400, 310, 0}, {432, 310, 0}, {410, 332, 0}, {510, 310, 0}};
  for (const auto& p : points) {
    move(p.x, p.y);
    EXPECT_EQ(StallHoverSlot, p.slot) << p.x << ", " << p.y;
  }
  Player[1].StallOpen = false;
  StallViewOpen = true;
  move(410.0f, 310.0f);
  EXPECT_EQ(StallHoverSlot, 3) << "a viewed stall counts as well";
}

}  // namespace
