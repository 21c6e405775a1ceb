// The bag window and its equipment panel as the recording renderer sees
// them: the slot rectangles of both pages, the worn marks, the placeholders,
// the stall caption and the tooltip of a hovered slot; and the drop of the
// selected item.
#include "gui/bag_window.h"

#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "game/world_fixture.h"  // tests/game
#include "gui/bank_window.h"
#include "gui/equipment_panel.h"
#include "gui/input_box.h"
#include "gui/screen_position.h"
#include "gui/slot_bar.h"
#include "mainwindow/client_state.h"
#include "platform/codepage.h"
#include "support/gui_state.h"
#include "support/loopback.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using worldtest::argb;

// Goes with GuiX 113 and GuiY 94 from SetUp, 446 pixels right of and 245 below them; changing
// those moves every expected position in this file.
constexpr int32_t Ox = 559, Oy = 339;  // the window's corner
constexpr int32_t IconSheet = 291;

class Bag : public worldtest::World {
 protected:
  void SetUp() override {
    // Has to come first, since it resets the client state and sets the item limit to 10, which is
    // raised below.
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
    gui::testing::bagWindow().InvWindow = true;
    // Bag slots past MaxItems read as empty, so the limit covers the bag.
    MaxItems = 50;
    // 51 entries give indices 0 to 50, matching the limit of 50.
    Item.create(51);
    // The types matter to the tests: 15 is currency, which is never marked as worn, while 1 is the
    // sword and 4 the shield. The last number picks the icon's column on the sheet.
    define(1, "Złoto", 15, 0);
    define(2, "Miecz", 1, 1);
    define(4, "Tarcza", 4, 2);
  }
  // Names go through platform::cp because the client keeps its texts in a code page, not in the
  // encoding of these literals.
  static void define(int n, const char* name, uint8_t type, int32_t pic) {
    ItemRec& r = Item[static_cast<size_t>(n)];
    r.Name = platform::cp(name);
    r.Type = type;
    r.Pic = pic;
    r.Data1 = 10;
  }
  static void give(int32_t slot, int32_t item, int32_t value = 1) {
    SetPlayerInvItemNum(1, slot, item);
    SetPlayerInvItemValue(1, slot, value);
  }
  // Effect 64 in this entry is what opens the second bag page, slots 25 to 48.
  static void bigBackpack() { ActiveEffect[3].EffectId = 64; }
  // Clears first, so that each check sees the quads and texts of a single frame.
  void draw() {
    clear();
    DrawBagWindow();
  }
  // Plain coloured rectangles with exactly this corner, in drawing order. Comparing floats with ==
  // works because the positions are whole pixels.
  std::vector<DrawnQuad> rectsAt(float x, float y) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : quads)
      if (q.slot == 0 && q.x == x && q.y == y) out.push_back(q);
    return out;
  }
  std::vector<DrawnQuad> iconsAt(float x, float y) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : on(IconSheet))
      if (q.x == x && q.y == y) out.push_back(q);
    return out;
  }
  // The window sheet's quads taken from row 480 (the placeholders).
  std::vector<DrawnQuad> placeholders() const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : on(37))
      if (q.srcY == 480) out.push_back(q);
    return out;
  }
};

// Four slots to a row, 36 pixels apart: cell 23 is column 3 of row 5, so its corner lies at 190 +
// 3 * 36 = 298 and 50 + 5 * 36 = 230.
TEST_F(Bag, SlotRectanglesOfBothPagesFillTheSameGrid) {
  const struct {
    bool big;
    uint8_t page;
    int32_t first, end;
    // Without the big backpack a page of 1 is put back to 0 by the drawing itself, as the second
    // row expects.
    uint8_t pageAfter;
  } rows[] = {{false, 0, 0, 24, 0}, {false, 1, 0, 24, 0}, {true, 0, 0, 24, 0}, {true, 1, 24, 48, 1}};
  for (const auto& r : rows) {
    ActiveEffect[3].EffectId = r.big ? 64 : 0;
    gui::testing::bagWindow().BagPage = r.page;
    draw();
    EXPECT_EQ(std::tuple(BagFirstSlot, BagSlotEnd, BagPage), std::tuple(r.first, r.end, r.pageAfter))
        << r.big << int(r.page);
    const struct {
      int k, left, top;
    } cells[] = {{0, Ox + 190, Oy + 50}, {3, Ox + 298, Oy + 50}, {4, Ox + 190, Oy + 86}, {23, Ox + 298, Oy + 230}};
    for (const auto& c : cells) {
      // InvRow counts from 0 and bag slots from 1, so row 24 belongs to bag slot 25.
      const InvRowRec& row = InvRow[static_cast<size_t>(r.first + c.k)];
      EXPECT_EQ(std::tuple(row.Left, row.Top, row.Right, row.Bottom),
                std::tuple(c.left, c.top, c.left + 36, c.top + 36))
          << r.big << int(r.page) << " " << c.k;
    }
  }
  // The rows of the page not shown keep what the last frame that showed it left.
  gui::testing::bankWindow().InvRow[0].Left = 7;
  // The loop ended on the second page, so this frame computes rows 24 to 47 anew and leaves the 7
  // in row 0 alone.
  draw();
  EXPECT_EQ(std::tuple(InvRow[0].Left, InvRow[24].Left), std::tuple(7, Ox + 190));
}

TEST_F(Bag, TheTabStripGoesUnderTheBackgroundOnlyWithTheBigBackpack) {
  draw();
  ASSERT_FALSE(on(37).empty());
  EXPECT_EQ(std::tuple(on(37)[0].x, on(37)[0].y, on(37)[0].srcX, on(37)[0].srcY, on(37)[0].w),
            std::tuple(float(Ox), float(Oy), 0.0f, 515.0f, 362));
  bigBackpack();
  draw();
  // Quads are recorded in drawing order: index 0 is the strip, and the background at index 1
  // covers part of it.
  const DrawnQuad strip = on(37)[0];
  EXPECT_EQ(std::tuple(strip.x, strip.y, strip.w, strip.h, strip.srcX, strip.srcY),
            std::tuple(float(Ox + 247), float(Oy + 267), 111, 33, 655.0f, 0.0f));
  EXPECT_EQ(on(37)[1].srcY, 515.0f);
}

TEST_F(Bag, WornSlotsAreRedExceptCurrencyAndEmptySlotsDrawNothing) {
  give(1, 2);      // worn sword
  give(2, 1, 50);  // worn gold: no red
  give(3, 4);      // a shield in the bag
  // Equipment positions store bag slot numbers: the weapon points to slot 1 with the sword,
  // position 9 to slot 2 with the gold.
  SetPlayerWeaponSlot(1, 1);
  SetPlayerEquipSlot9(1, 2);
  SetPlayerEquipSlot4(1, 6);  // points to an empty slot
  draw();
  const auto colours = [&](float x, float y) {
    std::vector<uint32_t> out;
    for (const DrawnQuad& q : rectsAt(x, y)) out.push_back(static_cast<uint32_t>(q.argb));
    return out;
  };
  // A taken slot gets a dark rectangle, and a worn one a red rectangle over it.
  EXPECT_EQ(colours(Ox + 190, Oy + 50), (std::vector<uint32_t>{argb(120, 0, 0, 0), argb(120, 255, 0, 0)}));
  EXPECT_EQ(colours(Ox + 226, Oy + 50), (std::vector<uint32_t>{argb(120, 0, 0, 0)}));
  EXPECT_EQ(colours(Ox + 262, Oy + 50), (std::vector<uint32_t>{argb(120, 0, 0, 0)}));
  EXPECT_TRUE(colours(Ox + 190, Oy + 86).empty()) << "slot 6 is empty";
  EXPECT_EQ(iconsAt(Ox + 262, Oy + 50).size(), 1u);
  // Position 4 holds a slot number, so no placeholder, and its empty slot gives no icon.
  EXPECT_TRUE(iconsAt(Ox + 129, Oy + 131).empty());
  // Fourteen positions less the three that hold a slot number, whether or not that slot has an
  // item.
  EXPECT_EQ(placeholders().size(), 11u);
}

TEST_F(Bag, EmptyPositionsShowTheirPlaceholderAndWornOnesTheIcon) {
  give(5, 4);
  SetPlayerEquipSlot1(1, 5);
  SetPlayerEquipSlot12(1, 5);  // two positions may show one slot
  draw();
  // Position, cell and placeholder of every empty position.
  const struct {
    int position;
    int32_t x, y;
    float src;
  } rows[] = {{2, 34, 131, 0},     {3, 82, 57, 128},   {4, 129, 131, 32}, {5, 82, 131, 96},
              {6, 34, 168, 192},   {7, 129, 57, 224},  {8, 34, 207, 192}, {9, 129, 168, 192},
              {10, 129, 207, 192}, {11, 129, 94, 224}, {13, 34, 94, 256}, {14, 82, 168, 160}};
  const std::vector<DrawnQuad> shown = placeholders();
  // Stops the test on a wrong count, since the loop below uses one index for both lists. The rows
  // stand in drawing order, by position.
  ASSERT_EQ(shown.size(), std::size(rows));
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto& r = rows[i];
    EXPECT_EQ(std::tuple(shown[i].x, shown[i].y, shown[i].srcX, shown[i].w, static_cast<uint32_t>(shown[i].argb)),
              std::tuple(float(Ox + r.x), float(Oy + r.y), r.src, 32, argb(130, 255, 255, 255)))
        << r.position;
  }
  EXPECT_EQ(iconsAt(Ox + 82, Oy + 94).size(), 1u);   // position 1
  EXPECT_EQ(iconsAt(Ox + 82, Oy + 207).size(), 1u);  // position 12
  // Picture 2 times the icon width of 32 gives column 64 of the sheet.
  EXPECT_EQ(iconsAt(Ox + 82, Oy + 94)[0].srcX, 64.0f);
}

TEST_F(Bag, TheStallCaptionFollowsTheOwnStallWindow) {
  for (bool shown : {false, true}) {
    Player[1].StallOpen = shown;
    draw();
    const std::string caption = shown ? "Ukryj sklep" : platform::cp("Otwórz sklep");
    std::vector<std::tuple<int32_t, int32_t, uint32_t>> drawn;
    for (const DrawnText& t : texts)
      if (t.text == caption) drawn.emplace_back(t.left, t.top - 1, static_cast<uint32_t>(t.colour));
    // The caption is drawn twice, first in black one pixel to the right and below, then in white
    // on top. A recorded top is one more than the position asked for, hence the - 1 above.
    EXPECT_EQ(drawn, (std::vector<std::tuple<int32_t, int32_t, uint32_t>>{
                         {Ox + 75, Oy + 246, argb(255, 0, 0, 0)}, {Ox + 74, Oy + 245, argb(255, 255, 255, 255)}}))
        << shown;
  }
}

TEST_F(Bag, TheBankWindowClosesTheBagAndAClosedBagDrawsNothing) {
  give(1, 2);
  gui::testing::bankWindow().BankWindow = 1;
  // Drawing has a side effect here: finding the bank open, it switches the bag's own flag off, so
  // closing the bank later does not bring the bag back.
  draw();
  EXPECT_FALSE(InvWindow);
  EXPECT_TRUE(quads.empty());
  gui::testing::bankWindow().BankWindow = 0;
  draw();
  EXPECT_TRUE(quads.empty()) << "it stays closed";
}

TEST_F(Bag, AHoveredSlotGetsTheTooltipOfItsItem) {
  // Slot 30 is row 29, which lies on the second page and is hidden without the big backpack.
  give(30, 2, 1);
  SetPlayerInvItemRarity(1, 30, 3);
  // The first bonus becomes the +2 after the name. In the other two the hundreds choose the kind
  // and the rest is the amount: 215 reads as 15 Krytycznych, 401 as 1 Siły.
  SetPlayerInvItemBonus1(1, 30, 2);
  SetPlayerInvItemBonus2(1, 30, 215);
  SetPlayerInvItemBonus3(1, 30, 401);
  Item[2].Desc = "  Ostry.  ";
  draw();
  EXPECT_TRUE(texts.size() == 2) << "only the stall caption without a hovered slot";
  // The hidden page's flag left at 1 still shows its tooltip.
  gui::testing::bankWindow().InvRow[29].Hover = 1;
  draw();
  // Skips the black copies, so a match means the text itself stands at that place and not just its
  // shadow.
  const auto has = [&](int32_t x, int32_t y, const std::string& text) {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
      return t.left == x && t.top - 1 == y && t.text == text && static_cast<uint32_t>(t.colour) != argb(255, 0, 0, 0);
    });
  };
  // The box at the anchor (166, 0): (447, 175).
  EXPECT_TRUE(has(447 + 23, 175 + 15, platform::cp("Legendarny Miecz +2")));
  EXPECT_TRUE(has(447 + 23, 175 + 160, "15 Krytycznych"));
  EXPECT_TRUE(has(447 + 23, 175 + 177, platform::cp("1 Siły")));
  // The description loses its surrounding spaces, and the durability follows it without a line
  // break.
  EXPECT_TRUE(has(447 + 23, 175 + 220, platform::cp("Waga: lekki\r\nOstry.Wytrzymałość: 10\r\n")));
  EXPECT_TRUE(has(447 + 23, 175 + 330, platform::cp("Wartość: 0 zł.")));
  EXPECT_TRUE(has(447 + 23, 175 + 55, platform::cp("Ilość: 1")));
}

TEST_F(Bag, AnItemNumberPastTheLimitGetsNoIconAndNoTooltip) {
  MaxItems = 8;  // the server's limit; the table is larger
  // The entry is a complete copy of the sword in a table of 51, so nothing but the limit of 8 can
  // keep it from being drawn.
  Item[9] = Item[2];
  give(1, 9);
  gui::testing::bankWindow().InvRow[0].Hover = 1;
  draw();
  EXPECT_EQ(rectsAt(Ox + 190, Oy + 50).size(), 1u) << "the slot is taken";
  EXPECT_TRUE(iconsAt(Ox + 190, Oy + 50).empty());
  // The two texts are the stall caption and its shadow.
  EXPECT_EQ(texts.size(), 2u) << "no tooltip";
}

using testserver::TestServer;

// Works without a device or window: it needs item tables, a filled bag and a connected test server
// that records the packets sent.
class DropItem : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    MaxPlayers = 2;
    MaxItems = 5;
    // Comes after the limits and before the items, because the tables filled below are made here.
    core::createLimitTables();
    LocalPlayerIndex = 1;
    Item[1].Name = core::fixedText("Miecz", 30);
    Item[2].Name = core::fixedText(platform::cp("Strzały"), 30);
    Item[2].Stackable = 1;
    Item[3].Name = core::fixedText(platform::cp("Złoto"), 30);
    Item[3].Type = 15;
    Item[4].Bound = 1;
    // Slot n holds one piece of item n: 1 is plain, 2 stackable, 3 currency and 4 bound.
    for (int slot = 1; slot <= 4; ++slot) {
      SetPlayerInvItemNum(1, slot, slot);
      SetPlayerInvItemValue(1, slot, 1);
    }
    SetPlayerInvItemNum(1, 5, 6);  // beyond MaxItems
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    // Closes the client's side while the server member still exists.
    Socket().close();
    ResetClientState();
  }
  // Gives a packet sent by mistake 50 ms to arrive before counting; without the wait a count of
  // zero would prove little.
  size_t dropsReceived() {
    TestServer::pump(50);
    return server.received().size();
  }
  TestServer server;
};

TEST_F(DropItem, ASinglePieceGoesAtOnceAndHeapsAskHowMany) {
  // A value other than 0, so that the check below shows the drop resetting it.
  gui::testing::slotBar().DragId = -1;
  SelectedInvSlot = 1;
  DropSelectedItem();
  ASSERT_TRUE(server.waitForPackets(1, 1000));
  EXPECT_EQ(server.received()[0].name, "mapdropitem");
  EXPECT_EQ(server.received()[0].fields, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(DragId, 0);
  EXPECT_FALSE(InputBoxOpen);

  for (int slot : {2, 3}) {  // stackable and currency, even an amount of 1
    // Closed again for each slot, or the second pass would find the box left open by the first.
    gui::testing::inputBox().InputBoxOpen = false;
    SelectedInvSlot = slot;
    DropSelectedItem();
    EXPECT_TRUE(InputBoxOpen) << slot;
    EXPECT_EQ(InputBoxCaption, platform::cp("Upuść"));
    // The box keeps the function to call on acceptance and the slot as its parameter, so the drop
    // can be finished later.
    EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptDropAmount));
    EXPECT_TRUE(InputBoxHasField);
    EXPECT_EQ(InputBoxParam, slot);
  }
  // The loop ended on slot 3, so the prompt names the gold, without the padding of the stored name
  // and with the amount held in brackets.
  EXPECT_EQ(InputBoxPrompt, platform::cp("Ile Złoto(1) chcesz upuścić?"));
  // Still only the packet of the single piece: opening the box sends nothing.
  EXPECT_EQ(dropsReceived(), 1u);
}

TEST_F(DropItem, BoundAndUnknownItemsStayWithoutAWord) {
  // Slot 4 holds the bound item, slot 5 an item number above the limit of 5, and slot 6 is empty.
  for (int slot : {4, 5, 6}) {
    SelectedInvSlot = slot;
    DropSelectedItem();
  }
  EXPECT_FALSE(InputBoxOpen);
  EXPECT_EQ(dropsReceived(), 0u);
  EXPECT_TRUE(ChatLog[1].Text.empty());
}

}  // namespace
