// Presses on the crafting buttons, the GUI buttons and the input box, the
// HUD, the skill bar and the bag, at and beside their bounds.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "core/modText.h"
#include "gui/bag_window.h"
#include "gui/chat_panel.h"
#include "gui/exit_routine.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "gui/shop_window.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/stats_window.h"
#include "gui/trade_window.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::InGame;

class Presses : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
  }
  // The box drawn once, so that its buttons are live, then a press on one.
  void pressBox(bool accept) {
    ResetGuiButtons();
    DrawInputBox();
    down(accept ? 560.0f : 350.0f, 410.0f);
    up(accept ? 560.0f : 350.0f, 410.0f);
  }
};

TEST_F(Presses, TheCraftingButtonsTakePressesStrictlyInside) {
  gui::testing::craftWindow().CraftWindow = true;
  const struct {
    float x, y;
    Strings packets;
    bool create, clear;
  } rows[] = {
      // the mode goes out as the grid's match left it: this grid matches
      // nothing, so an old mode is not sent with it
      {396, 580, {}, false, false}, {397, 580, {"16||0"}, true, false}, {510.5f, 590.5f, {"16||0"}, true, false},
      {511, 580, {}, false, false}, {450, 539, {}, false, true},        {450, 560, {}, false, false}};
  for (const auto& r : rows) {
    gui::testing::craftWindow().CraftCreatePressed = gui::testing::craftWindow().CraftClearPressed = false;
    CraftSlot[1].Id = 3;
    gui::testing::craftWindow().CraftMode = 2;
    gui::testing::craftWindow().CraftResultText = "x";
    down(r.x, r.y);
    EXPECT_EQ(sent(), r.packets) << r.x << "," << r.y;
    EXPECT_EQ(CraftCreatePressed, r.create);
    EXPECT_EQ(CraftClearPressed, r.clear);
    const bool acted = r.create || r.clear;
    EXPECT_EQ(CraftSlot[1].Id, acted ? 0 : 3);
    EXPECT_EQ(CraftMode, acted ? 0 : 2);
    EXPECT_EQ(CraftResultText, acted ? "" : "x");
  }
}

TEST_F(Presses, AGuiButtonTakesAPressFromItsCornerOnlyWhileDrawn) {
  gui::testing::shopWindow().ShopWindow = 1;
  gui::testing::guiButtons().GuiButton[23] = {.X = 300, .Y = 100, .Shown = true};
  down(302, 103);
  EXPECT_FALSE(SellMode);
  down(303, 103);
  EXPECT_TRUE(SellMode && InvWindow && GuiButton[23].Pressed);
  // After a frame that did not draw it, it takes nothing.
  gui::testing::shopWindow().SellMode = false;
  ResetGuiButtons();
  down(310, 110);
  EXPECT_FALSE(SellMode);
  // "Napraw" sets its mode and leaves the other.
  gui::testing::shopWindow().SellMode = true;
  gui::testing::guiButtons().GuiButton[24] = {.X = 300, .Y = 200, .Shown = true};
  down(310, 210);
  EXPECT_TRUE(RepairMode && SellMode);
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

TEST_F(Presses, TheActionBarsRangesAreDisjointAsTheirShadesAreDrawn) {
  gui::testing::hud().ActionBarOffset = 70;
  Player[3].Name = "Obcy";
  const struct {
    float x;
    Strings packets;
  } rows[] = {{11, {}},
              {12, {"pptrade|Obcy"}},
              {70, {"pptrade|Obcy"}},
              {70.5f, {"party|Obcy"}},
              {139.5f, {"party|Obcy"}},
              {140, {}},
              {141, {"wojnagildiipytanie|3"}}};
  for (const auto& r : rows) {
    MyTarget = -3;
    down(r.x, 85);
    EXPECT_EQ(sent(), r.packets) << r.x;
  }
  EXPECT_EQ(MyTarget, 0) << "the guild-war question drops the target";
  MyTarget = 4;  // an NPC: the bar sliding away asks nobody
  down(50, 85);
  EXPECT_TRUE(sent().empty());
}

TEST_F(Presses, BagRowsOfferForTheStallDropAndEndOnAnEmptySlot) {
  gui::testing::bagWindow().InvWindow = true;
  give(1, 2, 1);
  give(2, 3, 7);
  Player[1].StallOpen = true;
  down(midX(0), midY(0));
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptStallPrice));
  EXPECT_EQ(StallAddAmount, 1);
  EXPECT_EQ(InputBoxCaption, "Cena Rzecz2");
  down(midX(1), midY(1));
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptStallAmount));
  EXPECT_EQ(StallAddSlot, 2);
  EXPECT_EQ(InputBoxPrompt, platform::cp("Ile Rzecz3(7) chcesz sprzedać?"));
  // A right press drops and ends: the drag never starts, the held flags stay down.
  MouseHeld = false;
  down(midX(1), midY(1), 2);
  EXPECT_EQ(sent(), Strings{"mapdropitem|2|1"});
  EXPECT_EQ(SelectedInvSlot, 2);
  EXPECT_FALSE(MouseHeld);
  // An empty slot ends the press before anything else.
  gui::testing::slotBar().DragId = 0;
  down(midX(3), midY(3));
  EXPECT_FALSE(MouseHeld);
  EXPECT_EQ(DragId, 0);
  // The second page's row 30 is slot 31.
  give(31, 4, 1);
  gui::testing::bagWindow().BagFirstSlot = 24, gui::testing::bagWindow().BagSlotEnd = 48;
  Player[1].StallOpen = false;
  down(midX(30), midY(30));
  EXPECT_EQ(DragId, -31);
}

TEST_F(Presses, SellAndRepairModesLastOnePress) {
  gui::testing::shopWindow().SellShopNum = 2;
  const struct {
    bool sell, repair;
    int hover;
    Strings packets;
    bool sellAfter, repairAfter;
  } rows[] = {{false, true, 4, {"fixitem|2|4"}, false, false},
              {true, true, 4, {}, false, true},  // the sale takes the press
              {true, true, 0, {}, false, false},
              {false, true, 0, {}, false, false}};
  for (const auto& r : rows) {
    gui::testing::shopWindow().SellMode = r.sell, gui::testing::shopWindow().RepairMode = r.repair;
    gui::testing::bagWindow().HoverBagRow = r.hover;
    down(10, 100);  // below the players standing on tile (0, 0), whom the map would target
    EXPECT_EQ(sent(), r.packets);
    EXPECT_EQ(SellMode, r.sellAfter);
    EXPECT_EQ(RepairMode, r.repairAfter);
    EXPECT_EQ(HoverBagRow, 0);
  }
}

TEST_F(Presses, PagesTheBagButtonAndTheStallButton) {
  gui::testing::bagWindow().InvWindow = true;
  const struct {
    float x, y;
    int page;
  } rows[] = {{840, 607, 0}, {866, 628, 1}, {865, 620, 0}, {893, 620, 1}, {870, 606, 1}, {894, 620, 1}};
  for (const auto& r : rows) {
    down(r.x, r.y);
    EXPECT_EQ(BagPage, r.page) << r.x << "," << r.y;
  }
  gui::testing::craftWindow().CraftWindow = true;
  down(GuiX + 676.0f, GuiY + 652.0f);
  EXPECT_FALSE(InvWindow || CraftWindow);
  down(GuiX + 696.0f, GuiY + 631.0f);
  EXPECT_TRUE(InvWindow);
  // "Otwórz sklep" empties the goods every time; "Ukryj sklep" keeps them.
  Player[1].Stall[4].Num = 9;
  Player[1].Stall[4].X = 77;
  down(GuiX + 550.0f, GuiY + 500.0f);
  EXPECT_TRUE(Player[1].StallOpen);
  EXPECT_EQ(Player[1].Stall[4].Num, 0);
  EXPECT_EQ(Player[1].Stall[4].Text, "0");
  EXPECT_EQ(Player[1].Stall[4].X, 77);
  Player[1].Stall[4].Num = 9;
  down(GuiX + 550.0f, GuiY + 500.0f);
  EXPECT_FALSE(Player[1].StallOpen);
  EXPECT_EQ(Player[1].Stall[4].Num, 9);
  // The guild button asks the server unless the window is up.
  down(GuiX + 646.0f, GuiY + 633.0f);
  EXPECT_EQ(sent(), Strings{"ShowGildia"});
  gui::testing::guildWindow().GuildWindow = true;
  down(GuiX + 668.0f, GuiY + 653.0f);
  EXPECT_FALSE(GuildWindow);
  EXPECT_TRUE(sent().empty());
}

TEST_F(Presses, TheSkillWindowButtonAndDragsOutOfTheBar) {
  SkillList[5].Id = 8;
  down(GuiX + 590.0f, GuiY + 630.0f);
  EXPECT_TRUE(SkillWindow);
  EXPECT_EQ(SkillList[5].Id, 0);
  EXPECT_EQ(sent(), Strings{"open_windowskill|0|0"});
  // With the window open a skill leaves its bar slot; an item shortcut only with the bag open too.
  SkillBar[2].Id = 14;
  SkillBar[3].Id = -6;
  down(SkillBar[2].X + 16.0f, SkillBar[2].Y + 16.0f);
  EXPECT_EQ(DragId, 14);
  EXPECT_EQ(SkillBar[2].Id, 0);
  EXPECT_EQ(sent(), Strings{"saveskill|2|0"});
  down(SkillBar[3].X + 16.0f, SkillBar[3].Y + 16.0f);
  EXPECT_EQ(SkillBar[3].Id, -6);
  gui::testing::bagWindow().InvWindow = true;
  down(SkillBar[3].X + 16.0f, SkillBar[3].Y + 16.0f);
  EXPECT_EQ(SkillBar[3].Id, 0);
  EXPECT_EQ(DragId, -6);
  EXPECT_TRUE(sent().empty());
  down(GuiX + 583.0f, GuiY + 630.0f);
  EXPECT_TRUE(SkillWindow) << "the button's edge";
  down(GuiX + 596.0f, GuiY + 653.0f);
  EXPECT_FALSE(SkillWindow);
  EXPECT_TRUE(sent().empty());
}

TEST_F(Presses, AChatPressCopiesTheSevenNewestLinesOldestFirst) {
  for (const char* line : {"jeden", "dwa", "trzy"}) AddText(line, 1, true);
  ChatLineOpen = 0;
  down(GuiX + 10.0f, GuiY + 600.0f);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "jeden\r\ndwa\r\ntrzy\r\n");
  EXPECT_EQ(ClipboardNoticeAlpha, 200);
  EXPECT_EQ(ChatLineOpen, 1);
  for (int i = 4; i <= 9; ++i) AddText(platform::cp("wiersz ż") + std::to_string(i), 1, true);
  gui::testing::hud().ClipboardNoticeAlpha = 10;
  down(GuiX + 10.0f, GuiY + 600.0f);
  EXPECT_EQ(
      QGuiApplication::clipboard()->text(),
      QString::fromUtf8("trzy\r\nwiersz ż4\r\nwiersz ż5\r\nwiersz ż6\r\nwiersz ż7\r\nwiersz ż8\r\nwiersz ż9\r\n"));
  EXPECT_EQ(ClipboardNoticeAlpha, 200);
  EXPECT_EQ(ChatLineOpen, 0);
}

}  // namespace
