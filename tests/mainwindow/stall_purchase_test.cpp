// Buying from a viewed stall and putting a bag item into the own stall,
// through the input box's accept.
#include <gtest/gtest.h>

#include "gui/gui_buttons.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "platform/codepage.h"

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
  static void accept(uint8_t slot, int32_t mode, const std::string& typed) {
    OpenInputBox("Kup", "Ile?", mode, mode != 1, 0);
    StallBuySlot = slot;
    InputBoxText = typed;
    HandleGuiCommand(22);
  }
};

TEST_F(StallPurchase, OnePieceIsBoughtOnlyWhileTheGoodHasOnePiece) {
  accept(7, 1, "");
  EXPECT_EQ(sent(), (Strings{"kupsklepik|7|1|0"}));
  EXPECT_FALSE(InputBoxOpen);
  EXPECT_EQ(StallBuySlot, 0);
  // The title, prompt and mode stay until the next opening.
  EXPECT_EQ(InputBoxMode, 1);
  EXPECT_EQ(InputBoxCaption, "Kup");
  // The good grew in the meantime: nothing is sent and the question stays.
  accept(9, 1, "");
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(InputBoxOpen);
  EXPECT_EQ(StallBuySlot, 9);
}

TEST_F(StallPurchase, TheAmountGoesOutUnchecked) {
  // More than the good holds is the server's to refuse.
  for (const auto& [typed, packet] : {std::pair("3", "kupsklepik|9|3|0"), std::pair("40", "kupsklepik|9|40|0")}) {
    accept(9, 2, typed);
    EXPECT_EQ(sent(), (Strings{packet})) << typed;
    EXPECT_FALSE(InputBoxOpen) << typed;
    EXPECT_EQ(std::pair(int(StallBuySlot), StallBuyAmount), std::pair(0, 0)) << typed;
  }
  // The box takes no amount below 1; the sender itself checks nothing.
  accept(9, 2, "0");
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(InputBoxOpen);
  BuyStallGoodAmount();
  EXPECT_EQ(sent(), (Strings{"kupsklepik|9|0|0"}));
  EXPECT_FALSE(InputBoxOpen);
}

TEST_F(StallPurchase, AGoodGoesIntoTheOwnStallOnlyWhileItIsClosed) {
  StallAddSlot = 4;
  StallAddAmount = 2;
  StallAddPrice = 150;
  AddItemToStall();
  EXPECT_EQ(sent(), (Strings{"dodajdosklepu|4|150|2"}));
  // A price or amount of 0 sends nothing and shows nothing.
  for (const auto& [price, amount] : {std::pair(0, 2), std::pair(150, 0)}) {
    StallAddPrice = price;
    StallAddAmount = amount;
    AddItemToStall();
  }
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(boxes.empty());
  // Open to buyers: refused, and said so.
  StallAddPrice = 150;
  StallAddAmount = 2;
  Player[1].StallSign = true;
  AddItemToStall();
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(boxes, std::vector<std::string>{platform::cp("Aby dodać przedmiot musisz zamknąć sklep")});
}

}  // namespace
