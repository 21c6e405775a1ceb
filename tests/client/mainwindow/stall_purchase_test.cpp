// Buying from a viewed stall and putting a bag item into the own stall,
// through the input box's accept.
#include <gtest/gtest.h>

#include "gui/chat_tabs.h"
#include "gui/gui_buttons.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::InGame;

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

}  // namespace
