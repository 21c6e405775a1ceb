// The tile attribute dialogs: what each opens with, what Ok and Cancel keep,
// and the script requests.
#include "mapeditor/attribute_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "dispatch/modHandleData.h"
#include "editor_fixture.h"
#include "mapeditor/frmMapEditor.h"
#include "net/modClientTCP.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

namespace {

using edtest::EditorFixture;
using namespace mapeditor;

class AttributeDialogs : public EditorFixture {
 protected:
  // The limits come first, then the tables made from them, then the names in those tables. The
  // small numbers are the upper ends the tests look for: shop bar 3, map numbers up to 10.
  void setLimits() override {
    MaxPlayers = 1;
    MaxItems = 4;
    MaxShops = 3;
    MaxMaps = 10;
    MaxClasses = 2;
    core::createLimitTables();
    Item[2].Name = core::fixedText("Klucz", 30);
    Item[3].Name = core::fixedText("Złoto", 30);
    // This type is what makes item 3 enable the cost bar in the sprite dialog; item 2 keeps its
    // default type and disables it.
    Item[3].Type = 15;
    Shop[2].Name = core::fixedText("Kram", 20);
    Class.assign(3, ClassRec{});
    Class[1].Name = core::fixedText("Mag", 20);
  }
  void SetUp() override { EditorFixture::SetUp(); }
  void TearDown() override {
    // Dialogs are dropped before the base clears its state. The sprite dialog is only hidden by
    // Ok, so without this it could reach the next test with its old contents.
    UnloadAttributeDialogs();
    EditorFixture::TearDown();
  }
  // The reference lasts as long as the dialog does. Ok and Cancel can destroy it, which is why the
  // tests open again and take a new reference before touching controls.
  static QDialog& open(uint8_t code) {
    OpenAttributeDialog(code);
    QDialog* d = AttributeDialog(code);
    EXPECT_NE(d, nullptr);
    return *d;
  }
  template <typename T>
  static T& child(QDialog& d, const char* name) {
    // The lookup goes by Qt object name and type, so renaming a control in a dialog breaks these
    // tests at run time and not when they are built.
    T* c = d.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  static QScrollBar& bar(QDialog& d, const char* name) { return child<QScrollBar>(d, name); }
  static QString text(QDialog& d, const char* name) { return child<QLabel>(d, name).text(); }
  static void ok(QDialog& d) { child<QPushButton>(d, "cmdOk").click(); }
  static void cancel(QDialog& d) { child<QPushButton>(d, "cmdCancel").click(); }
};

TEST_F(AttributeDialogs, TheWarpMapBoxFallsBackToOneAndOkRoundsIt) {
  // -3 lies below the bar's minimum of 0. Opening the dialog writes the raised value back, so even
  // Cancel leaves 0.
  EditorWarpX = -3;
  QDialog& d = open(AttrWarp);
  auto& txtMap = child<QLineEdit>(d, "txtMap");
  EXPECT_EQ(txtMap.text(), "1") << "a kept map of 0";
  EXPECT_EQ(bar(d, "scrlX").value(), 0);
  EXPECT_EQ(bar(d, "scrlX").maximum(), 200);
  // The four ways to be wrong: below the range, empty, not a number, and one above MaxMaps, which
  // is 10. Each is corrected as the text changes, before any button is pressed.
  for (const char* typed : {"0", "", "x", "11"}) {
    txtMap.setText(QString::fromUtf8(typed));
    EXPECT_EQ(txtMap.text(), "1") << typed;
  }
  cancel(d);
  EXPECT_EQ(EditorWarpX, 0) << "raised, and kept raised by Cancel";
  // The 1 shown in the box was never stored, unlike the raised X.
  EXPECT_EQ(EditorWarpMap, 0);
  QDialog& again = open(AttrWarp);
  // A fraction may stand in the box until Ok. It then becomes 2, where rounding halves upwards
  // would give 3.
  child<QLineEdit>(again, "txtMap").setText("2.5");
  bar(again, "scrlX").setValue(7);
  EXPECT_EQ(text(again, "lblX"), " 7");
  ok(again);
  EXPECT_EQ(EditorWarpMap, 2);
  EXPECT_EQ(EditorWarpX, 7);
  EXPECT_EQ(AttributeDialog(AttrWarp), nullptr) << "closed";
}

TEST_F(AttributeDialogs, TheItemDialogOpensAtItemOneWithTheKeptAmount) {
  EditorItemNum = 3, EditorItemValue = 12;
  QDialog& d = open(AttrItem);
  // Only the amount comes from the kept values; the item bar starts at 1 although 3 is kept.
  EXPECT_EQ(bar(d, "scrlItem").value(), 1);
  EXPECT_EQ(bar(d, "scrlValue").value(), 12);
  EXPECT_EQ(bar(d, "scrlValue").maximum(), 32759);
  bar(d, "scrlItem").setValue(2);
  EXPECT_EQ(text(d, "lblName"), "Klucz");
  cancel(d);
  EXPECT_EQ(EditorItemNum, 3);
  QDialog& again = open(AttrItem);
  bar(again, "scrlItem").setValue(2);
  ok(again);
  EXPECT_EQ(EditorItemNum, 2);
  // The amount bar was not moved, so Ok stores the 12 it opened with.
  EXPECT_EQ(EditorItemValue, 12);
}

TEST_F(AttributeDialogs, KeyShopAndClassChangeKeepTheirValuesOnlyThroughOk) {
  EditorKeyTake = 1, EditorKeyItem = 2;
  QDialog& key = open(AttrKey);
  EXPECT_TRUE(child<QCheckBox>(key, "chkTake").isChecked());
  child<QCheckBox>(key, "chkTake").setChecked(false);
  ok(key);
  EXPECT_EQ(EditorKeyTake, 0);
  // Ok writes the item as well as the tick, and the item bar had opened on the kept 2.
  EXPECT_EQ(EditorKeyItem, 2);

  QDialog& shop = open(AttrShop);
  EXPECT_EQ(bar(shop, "scrlNum").maximum(), 3);
  bar(shop, "scrlNum").setValue(2);
  EXPECT_EQ(text(shop, "lblNum"), "2 - Kram");
  ok(shop);
  EXPECT_EQ(EditorShopNum, 2);

  // -1 is a valid kept value here, shown as "None", and must not be raised to 0 by opening or by
  // Cancel.
  EditorClassChangeReq = -1;
  QDialog& change = open(AttrClassChange);
  EXPECT_EQ(text(change, "lblReqClass"), "-1 - None");
  bar(change, "scrlClass").setValue(1);
  EXPECT_EQ(text(change, "lblClass"), "1 - Mag");
  cancel(change);
  EXPECT_EQ(EditorClassChangeClass, 0);
  EXPECT_EQ(EditorClassChangeReq, -1);
}

TEST_F(AttributeDialogs, BlockClassAndArenaStoreAtOnceAndCancelZeroesThem) {
  QDialog& classes = open(AttrClassBlock);
  bar(classes, "scrlNum2").setValue(2);
  // The variable changes with the bar, before Ok. Cancel therefore has no old value to go back to
  // and writes 0, which also discards anything kept from earlier.
  EXPECT_EQ(EditorBlockClass2, 2);
  cancel(classes);
  EXPECT_EQ(EditorBlockClass2, 0);
  QDialog& again = open(AttrClassBlock);
  bar(again, "scrlNum3").setValue(1);
  ok(again);
  EXPECT_EQ(EditorBlockClass3, 1);

  QDialog& arena = open(AttrArena);
  EXPECT_EQ(bar(arena, "scrlX").maximum(), 9) << "the current map's size";
  EXPECT_EQ(bar(arena, "scrlY").maximum(), 7);
  EXPECT_EQ(bar(arena, "scrlMap").maximum(), 10);
  bar(arena, "scrlMap").setValue(4);
  bar(arena, "scrlX").setValue(3);
  EXPECT_EQ(text(arena, "lblMap"), "Map: 4");
  EXPECT_EQ(EditorArenaMap, 4);
  cancel(arena);
  // Map and X stood at 4 and 3, so a sum of 0 shows that Cancel cleared them and not merely closed
  // the window.
  EXPECT_EQ(EditorArenaMap + EditorArenaX + EditorArenaY, 0);
}

TEST_F(AttributeDialogs, SpriteChangeEnablesTheCostForCurrencyAndComesBackAtZeroAfterOk) {
  QDialog& d = open(AttrSprite);
  QScrollBar& item = bar(d, "scrlItem");
  QScrollBar& cost = bar(d, "scrlCost");
  EXPECT_FALSE(cost.isEnabled());
  item.setValue(3);
  EXPECT_TRUE(cost.isEnabled());
  cost.setValue(50);
  item.setValue(2);
  EXPECT_FALSE(cost.isEnabled());
  // Item 2 had just disabled the cost bar. Going from item 3 straight to 0 would leave it enabled,
  // since item 0 does not touch it.
  item.setValue(0);
  EXPECT_EQ(text(d, "lblItem"), "No Cost");
  EXPECT_FALSE(cost.isEnabled()) << "item 0 leaves the cost bar as it was";
  item.setValue(3);
  bar(d, "scrlSprite").setValue(6);
  ok(d);
  EXPECT_EQ(EditorSpriteChangeSprite, 6);
  EXPECT_EQ(EditorSpriteChangeItem, 3);
  // The 50 was set before the bar was disabled; switching items keeps the value.
  EXPECT_EQ(EditorSpriteChangeCost, 50);
  QDialog& again = open(AttrSprite);
  // As the same object is used again, its bars would still hold 6 and 50 unless they were put back
  // to 0.
  EXPECT_EQ(&again, &d) << "hidden, not closed";
  EXPECT_EQ(bar(again, "scrlSprite").value(), 0);
  EXPECT_EQ(bar(again, "scrlCost").value(), 0);
  EXPECT_EQ(text(again, "lblItem"), "No Cost");
}

TEST_F(AttributeDialogs, HouseAndGuildBlock) {
  QDialog& house = open(AttrHouse);
  bar(house, "scrlItem").setValue(3);
  bar(house, "scrlCost").setValue(9);
  ok(house);
  EXPECT_EQ(EditorHouseItem, 3);
  EXPECT_EQ(EditorHouseCost, 9);
  // The stored item is 3, so a bar at 0 shows that this dialog does not reopen on the kept values.
  EXPECT_EQ(bar(open(AttrHouse), "scrlItem").value(), 0);

  QDialog& guild = open(AttrGuildBlock);
  child<QLineEdit>(guild, "txtGuild").setText("Rycerze");
  ok(guild);
  EXPECT_EQ(EditorGuildName, "Rycerze");
  EXPECT_TRUE(child<QLineEdit>(open(AttrGuildBlock), "txtGuild").text().isEmpty());
}

// The script dialogs send a packet when their number changes, so these tests need a connected
// server on top of the dialog fixture.
class ScriptDialogs : public AttributeDialogs {
 protected:
  void SetUp() override {
    AttributeDialogs::SetUp();
    ASSERT_TRUE(server.listen());
    net::clientHooks().HandlePacket = [this](const std::string& packet) {
      HandleData(packet);
      ++handled;
    };
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    server.clearReceived();
  }
  void TearDown() override {
    // The connection and the hook, which captures this fixture, go first; the base then removes
    // the dialogs.
    Socket().close();
    net::clientHooks() = {};
    AttributeDialogs::TearDown();
  }
  std::vector<std::string> requests() const {
    std::vector<std::string> r;
    // Other packets are skipped, and a request without fields becomes an empty string so that it
    // still counts.
    for (const auto& p : server.received())
      if (p.name == "scripttile") r.push_back(p.fields.empty() ? "" : p.fields[0]);
    return r;
  }
  // The wait accepts more than n, so surplus requests show up in the comparison that follows and
  // not as a timeout.
  bool waitForRequests(size_t n) const { return testsupport::waitFor([&] { return requests().size() >= n; }); }
  testserver::TestServer server;
  int handled = 0;
};

TEST_F(ScriptDialogs, TheScriptDialogAsksForItsNumberAndShowsTheAnswer) {
  EditorScriptNum = 4;
  QDialog& d = open(AttrScripted);
  ASSERT_TRUE(waitForRequests(1));
  // The bar's change to the kept number asks, and the load asks once more.
  EXPECT_EQ(requests(), (std::vector<std::string>{"4", "4"}));
  const int before = handled;
  // The answer has the same packet name as the request; here its field is the text to show.
  server.send("scripttile", {"Skrypt 4: drzwi"});
  ASSERT_TRUE(testsupport::waitFor([&] { return handled > before; }));
  EXPECT_EQ(text(d, "lblScript"), "Skrypt 4: drzwi");
  bar(d, "scrlScript").setValue(5);
  ASSERT_TRUE(waitForRequests(3));
  EXPECT_EQ(requests().back(), "5");
  // The server has not answered for 5, so the label shows the bare number in place of the old
  // script's text.
  EXPECT_EQ(text(d, "lblScript"), "5");
  ok(d);
  EXPECT_EQ(EditorScriptNum, 5);
}

TEST_F(ScriptDialogs, TheOnClickDialogAsksForTheKeptNumberThenForEachChange) {
  // The kept number differs from the bar's starting value, so setting the bar signals a change and
  // asks once before the load asks again.
  EditorClickScript = 4;
  QDialog& d = open(AttrClick);
  ASSERT_TRUE(waitForRequests(2));
  bar(d, "scrlClick").setValue(5);
  ASSERT_TRUE(waitForRequests(3));
  EXPECT_EQ(requests(), (std::vector<std::string>{"4", "4", "5"}));
  cancel(d);
  EXPECT_EQ(EditorClickScript, 4);
}

}  // namespace

namespace {

TEST_F(AttributeDialogs, AMapArrivingClosesAShownWarpDialogWithoutStoring) {
  QDialog& d = open(AttrWarp);
  bar(d, "scrlX").setValue(9);
  frmMapWarp::UnloadIfVisible();
  EXPECT_EQ(AttributeDialog(AttrWarp), nullptr);
  // The bar stood at 9, so 0 shows that closing this way acts neither as Ok nor through the bar's
  // change.
  EXPECT_EQ(EditorWarpX, 0);
  frmMapWarp::UnloadIfVisible();  // none open: nothing
}

}  // namespace
