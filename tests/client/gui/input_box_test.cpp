// The input box: as the recording renderer sees it, the pixel conversion,
// its close, its buttons' presses and what each opener's accept takes and
// refuses.
#include "gui/input_box.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <string>

#include "gui/bag_window.h"
#include "gui/drawing_fixture.h"  // tests/gui
#include "gui/exit_routine.h"
#include "gui/gui_buttons.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "gui/shop_window.h"
#include "gui/stats_window.h"
#include "gui/trade_window.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::Presses;
using render::DrawnQuad;
using render::DrawnText;
using windowtest::colour;
using windowtest::InputBoxDrawing;

TEST_F(InputBoxDrawing, TheDimmingOutlivesTheBoxAndThePanelIsTwoQuadsOfUnequalWidth) {
  gui::testing::inputBox().InputBoxAlpha = 60;
  draw();
  ASSERT_EQ(quads.size(), 1u) << "a closed box draws only the fading dimming";
  EXPECT_EQ(quads[0].w, 1024);
  EXPECT_EQ(quads[0].h, 768);
  EXPECT_EQ(colour(quads[0].argb), 0x3C000000u);
  EXPECT_FALSE(GuiButton[22].Shown);

  gui::testing::inputBox().InputBoxAlpha = 0;
  OpenInputBox("Upu\x9c\xe6", "Ile?", true, 3, &gui::acceptDropAmount);
  gui::testing::inputBox().InputBoxText = "12";
  draw();
  const std::vector<DrawnQuad> panel = on(118);
  ASSERT_EQ(panel.size(), 2u);
  EXPECT_EQ(panel[0].x, 280);
  EXPECT_EQ(panel[0].y, 230);
  EXPECT_EQ(panel[0].w, 513);
  EXPECT_EQ(panel[0].h, 195);
  EXPECT_EQ(panel[1].y, 380);
  EXPECT_EQ(panel[1].w, 512);
  EXPECT_EQ(panel[1].srcY, 488);
  // The field, then each text in black one pixel off and then in its colour.
  ASSERT_GE(texts.size(), 6u);
  EXPECT_EQ(texts[0].text, "12");
  EXPECT_EQ(texts[0].left, 421);
  EXPECT_EQ(texts[1].left, 420);
  EXPECT_EQ(texts[1].format, 2);
  EXPECT_EQ(colour(texts[0].colour), 0xFF000000u);
  EXPECT_EQ(texts[3].text, "Upu\x9c\xe6");
  EXPECT_EQ(texts[3].face, "Georgia");
  EXPECT_EQ(colour(texts[3].colour), 0xFFFFFF00u);
  EXPECT_EQ(texts[5].format, 17);
  // Both buttons are live at their places.
  EXPECT_TRUE(GuiButton[21].Shown && GuiButton[22].Shown);
  EXPECT_EQ(GuiButton[21].X, 340);
  EXPECT_EQ(GuiButton[22].X, 550);
  EXPECT_EQ(GuiButton[22].Y, 400);

  // Without a field no field text is drawn, even with text typed.
  gui::testing::inputBox().InputBoxHasField = false;
  draw();
  EXPECT_EQ(texts[0].text, "Upu\x9c\xe6");
}

TEST(PixelsToTwips, ConvertsByTheScreensResolutionAlongTheAskedAxis) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(PixelsToTwips(0, 0), 0);
  EXPECT_EQ(PixelsToTwips(96, 0), static_cast<int32_t>(std::lround(96 / screen->logicalDotsPerInchX() * 1440)));
  EXPECT_EQ(PixelsToTwips(37, 1), static_cast<int32_t>(std::lround(37 / screen->logicalDotsPerInchY() * 1440)));
}

TEST(InputBox, ClosingKeepsTheFadeAndTheParameterAndEmptiesTheRest) {
  ClearInputBox();
  OpenInputBox("Wyjście", "?", true, 41, &gui::acceptStallGoodAmount);
  gui::testing::inputBox().InputBoxText = "abc";
  gui::testing::inputBox().InputBoxAlpha = 120;
  CloseInputBox();
  EXPECT_FALSE(InputBoxOpen);
  EXPECT_EQ(InputBoxCaption + InputBoxPrompt + InputBoxText, "");
  EXPECT_FALSE(InputBoxAccept);
  EXPECT_FALSE(InputBoxHasField);
  EXPECT_EQ(InputBoxAlpha, 120);
  EXPECT_EQ(InputBoxParam, 41);
  ClearInputBox();
}

TEST_F(Presses, TheInputBoxTakesItsButtonsAndLetsOtherPressesThrough) {
  OpenInputBox("T", "P", false, 0, &gui::acceptQuit);
  ResetGuiButtons();
  DrawInputBox();
  // A press beside the buttons reaches the bag button below the dimming.
  down(GuiX + 680.0f, GuiY + 640.0f);
  EXPECT_TRUE(InvWindow);
  EXPECT_TRUE(InputBoxOpen);
  // One on a button ends there: the bag button under it is not pressed.
  gui::testing::guiButtons().GuiButton[22].X = gui::testing::screenPosition().GuiX + 670,
  gui::testing::guiButtons().GuiButton[22].Y = gui::testing::screenPosition().GuiY + 625;
  down(GuiX + 680.0f, GuiY + 640.0f);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(InvWindow);
  // "Zaakceptuj" on a closed box does nothing.
  CloseInputBox();
  HandleGuiCommand(22);
  EXPECT_EQ(quits, 1);
}

TEST_F(Presses, EveryInputBoxAcceptsWhatItMayAndRefusesTheRest) {
  give(5, 3, 7);
  gui::testing::playerStall().StallAddSlot = 5;
  gui::testing::tradeWindow().TradeAmountSlot = 5;
  gui::testing::shopWindow().SellShopNum = 2, gui::testing::shopWindow().SellAmountItem = 3,
  gui::testing::shopWindow().SellAmountSlot = 5;
  Player[1].X = 4, Player[1].Y = 6, Player[1].Dir = 3;
  using Accept = void (*)(const std::string&);
  const Accept one = &gui::acceptStallGoodOne, pieces = &gui::acceptStallGoodAmount,
               stallAmount = &gui::acceptStallAmount, price = &gui::acceptStallPrice, quit = &gui::acceptQuit,
               tradeAmount = &gui::acceptTradeAmount, sell = &gui::acceptSellAmount, drop = &gui::acceptDropAmount,
               pvpLock = &gui::acceptPvpLock;
  const struct {
    Accept accept;
    std::string typed;
    Strings packets;
    bool staysOpen;
    Accept acceptAfter;  // what the box accepts with afterwards
    int messageBoxes;
    int quits;
  } rows[] = {
      {one, "", {}, true, one, 0, 0},  // no good of a single piece is chosen: the box waits
      {pieces, "3", {"kupsklepik|0|3|0"}, false, pieces, 0, 0},
      {pieces, "0", {}, true, pieces, 0, 0},
      {stallAmount, "7", {}, true, price, 0, 0},  // on to the price prompt
      {stallAmount, "8", {}, false, nullptr, 1, 0},
      {stallAmount, "2.5", {}, true, stallAmount, 0, 0},
      {stallAmount, " ", {}, true, stallAmount, 0, 0},
      {price, "12", {"dodajdosklepu|5|12|8"}, false, nullptr, 0, 0},  // the amount the last amount row kept
      {quit, "", {}, true, quit, 0, 1},
      {tradeAmount, "7", {}, false, nullptr, 0, 0},
      {tradeAmount, "8", {}, false, nullptr, 1, 0},
      {tradeAmount, "-1", {}, true, tradeAmount, 0, 0},
      {sell, "4", {"sellitem|2|3|5|4"}, false, nullptr, 0, 0},
      {sell, " 2 ", {"sellitem|2|3|5|2"}, false, nullptr, 0, 0},  // blanks around the digits are allowed
      {sell, "0", {}, true, sell, 0, 0},
      {sell, "", {}, true, sell, 0, 0},
      {drop, "7", {"mapdropitem|5|7"}, false, nullptr, 0, 0},
      {drop, "8", {}, true, drop, 0, 0},  // more than the slot holds
      {drop, "abc", {}, true, drop, 0, 0},
      {drop, "1e2", {}, true, drop, 0, 0},
      {pvpLock, "", {"load_skill|65|4|6|3"}, false, nullptr, 0, 0},
  };
  for (const auto& r : rows) {
    const size_t row = static_cast<size_t>(&r - rows);
    boxes.clear();
    quits = 0;
    OpenInputBox("T", "P", true, 5, r.accept);
    for (const char c : r.typed) HandleKeyPresses(static_cast<int16_t>(static_cast<uint8_t>(c)));
    pressBox(true);
    const Strings packets = sent();
    EXPECT_EQ(packets.size(), r.packets.size()) << row << " " << r.typed;
    for (size_t i = 0; i < std::min(packets.size(), r.packets.size()); ++i)
      EXPECT_EQ(packets[i].substr(0, r.packets[i].size()), r.packets[i]) << row << " " << r.typed;
    EXPECT_EQ(InputBoxOpen, r.staysOpen) << row << " " << r.typed;
    if (r.acceptAfter)
      EXPECT_TRUE(guitest::inputBoxAccepts(r.acceptAfter)) << row << " " << r.typed;
    else
      EXPECT_FALSE(InputBoxAccept) << row << " " << r.typed;
    EXPECT_EQ(static_cast<int>(boxes.size()), r.messageBoxes) << row << " " << r.typed;
    EXPECT_EQ(quits, r.quits) << row;
    // "Odrzuć" closes every box and keeps the typed text.
    OpenInputBox("T", "P", true, 5, r.accept);
    HandleKeyPresses('9');
    pressBox(false);
    EXPECT_FALSE(InputBoxOpen) << row;
    EXPECT_FALSE(InputBoxAccept) << row;
    EXPECT_EQ(InputBoxText, "9");
  }
  EXPECT_EQ(StallAddPrice, 12);
  // The PVP lock queues its skill; the pending cast's own number is not touched.
  EXPECT_EQ(QueuedSkill, 65);
  EXPECT_EQ(CastSkillNumber, 0);
}

}  // namespace
