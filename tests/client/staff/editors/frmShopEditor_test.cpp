// The shop editor: what "editshop" shows in it, what its goods buttons do to
// the list and the entries, and the "saveshop" it sends.
#include "editors/frmShopEditor.h"

#include <gtest/gtest.h>

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "mainwindow/client_state.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

namespace {

using Strings = std::vector<std::string>;

struct Good {
  int item, amount, price;
};

// "editshop" for shop 2: its head, then the goods, then empty slots up to `slotCount`.
Strings shopFields(const std::vector<Good>& goods, size_t slotCount, const std::string& flags = "1") {
  Strings f = {"2", "Kram", flags, "0", "1", "1"};
  for (size_t i = 0; i < slotCount; ++i) {
    const Good g = i < goods.size() ? goods[i] : Good{0, 0, 0};
    for (int v : {g.item, g.amount, g.price}) f.push_back(std::to_string(v));
  }
  return f;
}

class ShopEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return static_cast<int>(platform::MbOk);
    });
    // The limits come before the tables and the tables before the items. Six items make item 9 one
    // that does not exist, which a later test uses.
    MaxItems = 6;
    MaxShops = 3;
    core::createLimitTables();
    // Type 15 marks a currency, here items 1 and 6. Whether an item is stackable decides if its
    // line in the list starts with the amount.
    const struct {
      const char* name;
      int type, stackable, price;
    } items[] = {{"Złoto", 15, 1, 1},  {"Miecz", 1, 0, 7},    {"Strzała", 0, 1, 2},
                 {"Tarcza", 4, 0, 30}, {"Mikstura", 8, 1, 5}, {"Perła", 15, 1, 50}};
    for (int n = 1; n <= 6; ++n) {
      Item[n].Name = core::fixedText(platform::cp(items[n - 1].name), 30);
      Item[n].Type = static_cast<uint8_t>(items[n - 1].type);
      Item[n].Stackable = items[n - 1].stackable;
      Item[n].Price = items[n - 1].price;
    }
    // The same shop number that shopFields writes into the packet.
    EditorIndex = 2;
    ASSERT_TRUE(server.listen());
    // The counter goes up after HandleData has returned, so a test that sees it move also sees the
    // finished window and record.
    net::clientHooks().HandlePacket = [this](const std::string& packet) {
      HandleData(packet);
      ++handled;
    };
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    // Drops whatever connecting has sent, because savedShop looks at the first packet in the list.
    server.clearReceived();
  }
  // The server's packet, once the client has handled it.
  void serve(const std::string& name, const Strings& fields) {
    // Read before sending; read afterwards, it might already include the packet being waited for.
    const int before = handled;
    server.send(name, fields);
    ASSERT_TRUE(testsupport::waitFor([&] { return handled > before; }));
  }
  void TearDown() override {
    // The socket closes before the hook goes, and the hook and the box handler go before the
    // fixture they point to.
    Socket().close();
    net::clientHooks() = {};
    platform::setMessageBoxHandler({});
    ResetClientState();
  }
  static frmShopEditor::Window& w() { return frmShopEditor::form(); }
  static Strings lines() {
    Strings out;
    for (int i = 0; i < w().lstItems.count(); ++i) out.push_back(platform::fromUnicode(w().lstItems.item(i)->text()));
    return out;
  }
  // Item, amount and price of every entry the save takes.
  static std::vector<std::vector<int>> entries() {
    // The window's getters count goods from 1, while the rows of the list count from 0.
    std::vector<std::vector<int>> out;
    for (int n = 1; n <= w().lstItems.count(); ++n)
      out.push_back({w().GetShopItemNum(n), w().GetShopItemAmt(n), w().GetShopItemPrice(n)});
    return out;
  }
  // The fields of the one "saveshop" the server received, once it is in.
  Strings savedShop() {
    // Without a packet the result is empty, and the comparison in the test fails instead of the
    // front of an empty list being read. A test that saves more than once has to call
    // clearReceived in between.
    if (!server.waitForPackets(1, 2000)) return {};
    const auto& p = server.received().front();
    EXPECT_EQ(p.name, "saveshop");
    EXPECT_TRUE(p.extraSep);
    Strings f = p.fields;
    // The separator at the end of the packet leaves an empty last field. Without it a save has 606
    // fields, 6 for the head and 3 for each of the 200 slots.
    if (!f.empty() && f.back().empty()) f.pop_back();
    return f;
  }
  Strings boxes;
  int handled = 0;
  testserver::TestServer server;
};

TEST_F(ShopEditor, BothFormsOfTheEditPacketShowEveryGoodInSlotOrderAndSkipEmptySlots) {
  // 200 goods form: slots 1, 3 and 200 used; 25 goods form: slots 1 and 25.
  Strings full = shopFields({{3, 5, 10}, {0, 0, 0}, {2, 1, 99}}, 200);
  // The last three fields are slot 200, the furthest one the long form can reach.
  full[full.size() - 3] = "5", full[full.size() - 2] = "2", full[full.size() - 1] = "8";
  serve("editshop", full);
  ASSERT_TRUE(frmShopEditor::loaded());
  EXPECT_TRUE(w().isVisible());
  EXPECT_TRUE(editors::editorOpen(EditorKind::Shop));
  EXPECT_EQ(lines(), (Strings{platform::cp("5 Strzała za 10 "), "Miecz za 99 ", "2 Mikstura za 8 "}));
  // The entries close up: the goods of slots 1, 3 and 200 become entries 1, 2 and 3, and the empty
  // slots leave no gap.
  EXPECT_EQ(entries(), (std::vector<std::vector<int>>{{3, 5, 10}, {2, 1, 99}, {5, 2, 8}}));
  EXPECT_EQ(platform::fromUnicode(w().txtName.text()), "Kram");
  EXPECT_TRUE(w().chkFixesItems.isChecked());
  EXPECT_FALSE(w().chkSellsItems.isChecked());
  EXPECT_TRUE(w().chkShow.isChecked());
  EXPECT_EQ(w().cmbCurrency.count(), 2);  // the two items of type 15
  EXPECT_EQ(platform::fromUnicode(w().cmbCurrency.currentText()), platform::cp("1 - Złoto"));
  EXPECT_EQ(w().cmbItemList.count(), 6);
  EXPECT_FALSE(w().frmAddEditItem.isVisibleTo(&w()));

  Strings shortForm = shopFields({{4, 1, 30}}, 25);
  shortForm[shortForm.size() - 3] = "6", shortForm[shortForm.size() - 2] = "3", shortForm[shortForm.size() - 1] = "4";
  serve("editshop", shortForm);
  // Filled anew from the record: the short form wrote slots 1 to 25, and
  // slot 200 keeps the good the first packet put there.
  EXPECT_EQ(lines(), (Strings{"Tarcza za 30 ", platform::cp("3 Perła za 4 "), "2 Mikstura za 8 "}));
  EXPECT_EQ(entries(), (std::vector<std::vector<int>>{{4, 1, 30}, {6, 3, 4}, {5, 2, 8}}));
  // Both neighbours of the valid range 1 to 3 answer 0 instead of reading outside the list.
  EXPECT_EQ(w().GetShopItemNum(0), 0);
  EXPECT_EQ(w().GetShopItemNum(4), 0);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ShopEditor, OkAfterTheShortFormSendsBackTheGoodsBeyondTheTwentyFifthUnchanged) {
  Strings whole = shopFields({{3, 5, 10}}, 200);
  for (size_t slot : {26u, 120u, 200u}) {
    // Slot 26 starts at field 81, the first one the short form does not have. The price repeats
    // the slot number, so each good can be recognised in the save.
    const size_t k = 6 + 3 * (slot - 1);
    whole[k] = "2", whole[k + 1] = "1", whole[k + 2] = std::to_string(slot);
  }
  // Brings the whole record in first. The short form then replaces slots 1 to 25 and has to leave
  // the three later goods in place.
  serve("20", whole);
  serve("editshop", shopFields({{4, 1, 30}}, 25));
  w().cmdOk.click();
  Strings expected = {"2", "Kram", "1", "0", "1", "1", "4", "1", "30"};
  for (int price : {26, 120, 200}) expected.insert(expected.end(), {"2", "1", std::to_string(price)});
  // The three goods move up to slots 2 to 4 behind the single one of the short form, so the zeros
  // begin at slot 5.
  for (int i = 5; i <= 200; ++i) expected.insert(expected.end(), {"0", "0", "0"});
  EXPECT_EQ(savedShop(), expected);
}

TEST_F(ShopEditor, OkSavesTheListedGoodsFromSlotOneAndZerosAfterAllTwoHundredSlots) {
  serve("editshop", shopFields({{3, 5, 10}, {0, 0, 0}, {2, 1, 99}}, 200));
  w().txtName.setText(QString(25, QChar('x')));
  w().chkSellsItems.setChecked(true);
  // Index 1 is the second currency, item 6. The save sends the item number, not the index.
  w().cmbCurrency.setCurrentIndex(1);
  w().cmdOk.click();
  Strings expected = {"2", std::string(20, 'x'), "1", "1", "1", "6", "3", "5", "10", "2", "1", "99"};
  for (int i = 3; i <= 200; ++i) expected.insert(expected.end(), {"0", "0", "0"});
  EXPECT_EQ(savedShop(), expected);
  EXPECT_EQ(Shop[2].Name, std::string(20, 'x'));
  // The record is closed up like the packet: item 2 came in slot 3 and is now in slot 2, and slot
  // 3 has been cleared.
  EXPECT_EQ(Shop[2].TradeItem[2].ItemNum, 2);
  EXPECT_EQ(Shop[2].TradeItem[3].ItemNum, 0);
  EXPECT_FALSE(InShopEditor);
  EXPECT_FALSE(frmShopEditor::loaded());
  EXPECT_FALSE(editors::editorOpen(EditorKind::Shop));
}

TEST_F(ShopEditor, DeleteRemovesTheSelectedGoodAndTheSaveShiftsTheRestUp) {
  const std::vector<Good> goods = {{2, 1, 11}, {3, 2, 22}, {4, 1, 33}, {5, 4, 44}};
  // The first, an inner and the last row, since each shifts a different number of goods.
  const struct {
    int row;
    std::vector<std::vector<int>> left;
  } cases[] = {
      {0, {{3, 2, 22}, {4, 1, 33}, {5, 4, 44}}},
      {2, {{2, 1, 11}, {3, 2, 22}, {5, 4, 44}}},
      {3, {{2, 1, 11}, {3, 2, 22}, {4, 1, 33}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // savedShop reads the first packet, which would otherwise be the save of the case before.
    server.clearReceived();
    serve("editshop", shopFields(goods, 25));
    w().lstItems.setCurrentRow(c.row);
    w().cmdDelItem.click();
    EXPECT_EQ(entries(), c.left);
    ASSERT_EQ(lines().size(), 3u);
    // The line of each entry still names its good.
    EXPECT_NE(lines()[1].find(platform::trim(Item[c.left[1][0]].Name)), std::string::npos);
    w().cmdOk.click();
    Strings f = savedShop();
    ASSERT_EQ(f.size(), 606u);
    for (size_t k = 0; k < 3; ++k)
      EXPECT_EQ(Strings(f.begin() + 6 + 3 * k, f.begin() + 9 + 3 * k),
                (Strings{std::to_string(c.left[k][0]), std::to_string(c.left[k][1]), std::to_string(c.left[k][2])}));
    // Fields 15 to 17 are slot 4. The packet had put a good there, so the save must clear it and
    // not just write the three that are left.
    EXPECT_EQ(Strings(f.begin() + 15, f.begin() + 18), (Strings{"0", "0", "0"}));
  }
  // The chosen good went, so no box says that only the last one did.
  EXPECT_EQ(boxes, Strings{});
  // Nothing selected: nothing goes, and nothing is said.
  serve("editshop", shopFields(goods, 25));
  w().lstItems.setCurrentRow(-1);
  w().cmdDelItem.click();
  EXPECT_EQ(lines().size(), 4u);
  EXPECT_EQ(boxes, Strings{});
}

TEST_F(ShopEditor, ThePanelAddsAndReplacesLinesAndRefusesWhatIsNoNumberOrTooBig) {
  serve("editshop", shopFields({{2, 1, 11}}, 25));
  w().cmdAdd_Click();
  EXPECT_TRUE(w().frmAddEditItem.isVisibleTo(&w()));
  EXPECT_EQ(w().frmAddEditItem.title(), "Add Item");
  // The index counts from 0, the items from 1.
  w().cmbItemList.setCurrentIndex(2);  // item 3, stackable
  w().txtNumber.setText("5");
  w().txtPrice.setText("10");
  w().cmdAddEdit_Click();
  EXPECT_FALSE(w().frmAddEditItem.isVisibleTo(&w()));
  EXPECT_EQ(lines().back(), platform::cp("5 Strzała za 10 "));

  // Replacing names the chosen currency; halves go to the even neighbour.
  w().lstItems.setCurrentRow(0);
  w().cmdEditItem_Click();
  EXPECT_EQ(w().cmbItemList.currentIndex(), 1);
  EXPECT_EQ(w().txtNumber.text(), "1");
  EXPECT_EQ(w().txtPrice.text(), "11");
  w().cmbCurrency.setCurrentIndex(1);
  // The comma counts as a decimal sign, and 2.5 goes to the even 2.
  w().txtPrice.setText("2,5");
  w().cmdAddEdit_Click();
  EXPECT_EQ(lines().front(), platform::cp("Miecz for 2 Perła"));
  EXPECT_EQ(entries().front(), (std::vector<int>{2, 1, 2}));

  // The amount has to fit into 16 bits and the price into 32. Text with a number only at its start
  // is refused, not cut. After a refusal the panel stays open, so the input can be corrected.
  const struct {
    const char* number;
    const char* price;
    const char* box;
  } refused[] = {
      {"12abc", "1", "Invalid input - please enter a number!"},
      {"", "1", "Invalid input - please enter a number!"},
      {"40000", "1", "Number must lie between -32768 and 32767!"},
      {"1", "3000000000", "Price must lie between -2147483648 and 2147483647!"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.number);
    boxes.clear();
    w().cmdAdd_Click();
    w().txtNumber.setText(r.number);
    w().txtPrice.setText(r.price);
    w().cmdAddEdit_Click();
    EXPECT_EQ(boxes, Strings{r.box});
    EXPECT_TRUE(w().frmAddEditItem.isVisibleTo(&w()));
    EXPECT_EQ(lines().size(), 2u);
  }
  // "Auto cena": twice the item's price, one piece.
  w().cmbItemList.setCurrentIndex(1);
  // Item 2 costs 7, so the box shows 14.
  w().Command1_Click();
  EXPECT_EQ(w().txtPrice.text(), "14");
  EXPECT_EQ(w().txtNumber.text(), "1");
  // Twice a price near the top of 32 bits is no price: the confirm refuses it.
  Item[2].Price = 2000000000;
  w().Command1_Click();
  // The doubled price is beyond 2147483647 and must appear in full. Had it wrapped around in 32
  // bits, the confirm would get a number it accepts.
  EXPECT_EQ(w().txtPrice.text(), "4000000000");
  boxes.clear();
  w().cmdAddEdit_Click();
  EXPECT_EQ(boxes, Strings{"Price must lie between -2147483648 and 2147483647!"});
  EXPECT_EQ(lines().size(), 2u);
}

TEST_F(ShopEditor, AddRefusesTheTwoHundredAndFirstGood) {
  std::vector<Good> goods(200, Good{2, 1, 5});
  serve("editshop", shopFields(goods, 200));
  ASSERT_EQ(lines().size(), 200u);
  w().cmdAdd_Click();
  EXPECT_EQ(boxes, Strings{"A shop holds at most 200 items!"});
  EXPECT_FALSE(w().frmAddEditItem.isVisibleTo(&w()));
  // With the panel already open in adding mode, its confirm refuses too.
  w().lstItems.setCurrentRow(199);
  w().cmdDelItem_Click();
  w().cmdAdd_Click();
  w().AddShopItem(3, 1, 1, 1);
  boxes.clear();
  w().cmbItemList.setCurrentIndex(3);
  w().txtNumber.setText("1");
  w().txtPrice.setText("1");
  w().cmdAddEdit_Click();
  EXPECT_EQ(boxes, Strings{"A shop holds at most 200 items!"});
  EXPECT_EQ(lines().size(), 200u);
}

TEST_F(ShopEditor, OutOfRangeValuesShowClampedAndOneBoxNamesThem) {
  // Fixes 2 shows ticked; a good of item 9 has no line and is dropped on save.
  Strings f = shopFields({{9, 1, 1}, {2, 1, 3}}, 25, "2");
  // The fixes flag of 2 can only be shown as a tick, so the save sends 1. The good of item 9
  // leaves no entry, and item 2 takes slot 1.
  serve("editshop", f);
  EXPECT_TRUE(w().chkFixesItems.isChecked());
  EXPECT_EQ(lines(), Strings{"Miecz za 3 "});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Shop Fixes Items"), std::string::npos);
  EXPECT_NE(boxes[0].find("Shop Items"), std::string::npos);
  w().cmdOk.click();
  Strings saved = savedShop();
  ASSERT_EQ(saved.size(), 606u);
  EXPECT_EQ(saved[2], "1");
  EXPECT_EQ(saved[6], "2");
}

TEST_F(ShopEditor, TheRefusalsOfTheWindow) {
  // No currency among the items: a box, and no window.
  Item[1].Type = 0;
  Item[6].Type = 0;
  // Set by hand, so that the refusal is seen to take it back.
  InShopEditor = true;
  serve("editshop", shopFields({{2, 1, 3}}, 25));
  EXPECT_EQ(boxes, Strings{"Please make at least one type of currency first!"});
  EXPECT_FALSE(InShopEditor);
  EXPECT_FALSE(editors::editorOpen(EditorKind::Shop));

  // A currency that is not one: nothing chosen, and Ok asks for one.
  Item[6].Type = 15;
  boxes.clear();
  serve("editshop", shopFields({{2, 1, 3}}, 25));
  EXPECT_EQ(w().cmbCurrency.currentIndex(), -1);
  w().cmdOk.click();
  EXPECT_EQ(boxes, Strings{"Please pick a currency item!"});
  EXPECT_TRUE(w().isVisible());
  boxes.clear();
  w().lstItems.setCurrentRow(-1);
  w().cmdEditItem_Click();
  EXPECT_EQ(boxes, Strings{"Select an item first!"});
  // Cancel writes and sends nothing.
  w().txtName.setText("Inny");
  w().cmdCancel.click();
  EXPECT_EQ(platform::trim(Shop[2].Name), "Kram");
  EXPECT_FALSE(frmShopEditor::loaded());
  // This covers the refused Ok as well: no packet has left the client during the whole test.
  EXPECT_EQ(testsupport::takeReceived(server, 0), Strings{});
}

}  // namespace
