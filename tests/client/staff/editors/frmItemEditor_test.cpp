// The item editor window: its frames by type, the sprite picker over the five
// sheet pages, the calculation and "Auto" buttons, and the record it sends.
#include "editors/frmItemEditor.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <filesystem>

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "mainwindow/client_state.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using Strings = std::vector<std::string>;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Builds a packet to hand straight to HandleData, without the server: four characters, the name,
// then a NUL before each field. HandleData has finished when it returns, so tests using this need
// no wait.
std::string inbound(const std::string& name, const Strings& fields) {
  std::string out = "1234" + name;
  for (const auto& f : fields) out += std::string(1, '\0') + f;
  return out;
}

// The colour of a sheet cell: page, column and row each in one channel.
QRgb cellColour(int page, int col, int row) { return qRgb(50 * page, 40 * col, 4 * row); }

// Message boxes are caught in messages instead of being shown, so a test can count them and look
// for field names in their text. The server is a member, so it is there before SetUp connects the
// client and until after TearDown stops it.
class ItemEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    MaxItems = 12;
    MaxSpells = 3;
    MaxClasses = 2;
    core::createLimitTables();
    // Classes count from 0, so a MaxClasses of 2 needs three records.
    Class.assign(3, ClassRec{});
    Class[2].Name = core::fixedText("Mag", 20);
    StatName1 = platform::cp("Siła");
    StatName2 = "Obrona";
    StatName3 = platform::cp("Szybkość");
    Spell[3].Name = core::fixedText(platform::cp("Ogień"), 20);
    // Each arrow has its own name, and its second value is n % 4, so arrow 3 has 3. The bow box
    // test finds that number again in the position of picBow.
    for (int n = 1; n <= MaxArrows; ++n)
      Arrow[static_cast<size_t>(n)] = ArrowRec{"Strzala" + std::to_string(n), n % 4, 10, 1};
    // The handler holds this fixture's address, so TearDown has to take it out before the fixture
    // goes. Answering Ok at once keeps a box from blocking the test.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      messages.push_back(r.text);
      return platform::MbOk;
    });
    ASSERT_TRUE(testsupport::startClientOn(server));
  }
  void TearDown() override {
    testsupport::stopClient();
    platform::setMessageBoxHandler({});
    ResetClientState();
  }
  // Item n, made from the fields as "edititem" carries them, opened in the editor.
  void open(int n) {
    // ItemEditorInit takes the record to show from EditorIndex, so that is set first. No packet is
    // involved, and InItemEditor is not set here.
    EditorIndex = n;
    ItemEditorInit();
    ASSERT_TRUE(frmItemEditor::loaded());
  }
  frmItemEditor::Window& w() { return frmItemEditor::form(); }
  // The packets the server got since the last call, each byte for byte (prefix aside).
  Strings sentPackets(size_t expected) {
    // A shortage is not reported here; it shows up when the caller compares the list. With 0
    // expected there is nothing to wait for, and the short pump gives an unwanted packet time to
    // arrive. Clearing at the end makes the next call start afresh.
    if (expected) server.waitForPackets(expected, 1000);
    TestServer::pump(20);
    Strings out;
    for (const auto& p : server.received()) {
      std::string body = p.name;
      for (const auto& f : p.fields) body += std::string(1, '\0') + f;
      out.push_back(body);
    }
    server.clearReceived();
    return out;
  }
  Strings messages;
  TestServer server;
};

// ---- frames by type --------------------------------------------------------

TEST_F(ItemEditor, EveryTypeShowsItsFramesAndCaption) {
  // The bow frame depends on the type chosen before, so each type is reached by two routes: from a
  // type that shows the frame and from type 0. Equipment types other than the weapon leave the
  // frame as they find it, while the rest hide it.
  struct Row {
    int type;
    bool equipment, bowAfterWeapon, vitals, spell, script, stackable;
    const char* label3;  // nullptr: the caption stays as it was
  };
  const Row rows[] = {
      {0, false, false, false, false, false, true, nullptr},
      {1, true, true, false, false, false, false, "Damage :"},
      {2, true, true, false, false, false, false, "Obrona :"},
      {3, true, true, false, false, false, false, "Obrona :"},
      {4, true, true, false, false, false, false, "Obrona :"},
      {5, true, true, false, false, false, false, "Obrona :"},
      {6, true, true, false, false, false, false, "Damage :"},
      {7, true, true, false, false, false, false, "Damage :"},
      {8, false, false, true, false, false, true, nullptr},
      {9, false, false, true, false, false, true, nullptr},
      {10, false, false, true, false, false, true, nullptr},
      {11, false, false, true, false, false, true, nullptr},
      {12, false, false, true, false, false, true, nullptr},
      {13, false, false, true, false, false, true, nullptr},
      {14, false, false, false, false, false, true, nullptr},
      {15, false, false, false, false, false, true, nullptr},
      {16, false, false, false, true, false, false, nullptr},
      {17, false, false, false, false, true, true, nullptr},
      {18, true, true, false, false, false, false, "Damage :"},
      {19, true, true, false, false, false, false, "Damage :"},
      {20, true, true, false, false, false, false, "Damage :"},
  };
  open(1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    // Through the weapon, so that the bow frame shows, to another
    // equipment type that keeps it, so that choosing the type is a change.
    w().cmbType->setCurrentIndex(1);
    // A combo box reports only a change of index. Type 20 therefore goes by way of 2, since coming
    // from 20 itself would run no handler.
    w().cmbType->setCurrentIndex(r.type == 20 ? 2 : 20);
    // A marker text tells a caption left alone from one written again with the same words.
    w().Label3->setText(u("before"));
    w().cmbType->setCurrentIndex(r.type);
    // isHidden gives the frame's own setting, whereas isVisible would also depend on whether the
    // window around it is shown.
    EXPECT_EQ(!w().fraEquipment->isHidden(), r.equipment);
    EXPECT_EQ(!w().fraAttributes->isHidden(), r.equipment);
    EXPECT_EQ(!w().fraBow->isHidden(), r.bowAfterWeapon);
    EXPECT_EQ(!w().fraVitals->isHidden(), r.vitals);
    EXPECT_EQ(!w().fraSpell->isHidden(), r.spell);
    EXPECT_EQ(!w().fraScript->isHidden(), r.script);
    EXPECT_EQ(!w().chkStackable->isHidden(), r.stackable);
    EXPECT_EQ(w().Label3->text(), r.label3 ? u(r.label3) : u("before"));
    // From a type without the bow frame only the weapon shows it.
    w().cmbType->setCurrentIndex(0);
    w().cmbType->setCurrentIndex(r.type);
    EXPECT_EQ(!w().fraBow->isHidden(), r.type == 1);
  }
}

TEST_F(ItemEditor, ValueLabelsEchoTheirBars) {
  open(1);
  w().scrlClassReq->setValue(2);
  EXPECT_EQ(w().Label16->text(), u("2 - Mag"));
  // -1 stands for no class; 0 would be a class record of its own.
  w().scrlClassReq->setValue(-1);
  EXPECT_EQ(w().Label16->text(), u("None"));
  w().scrlAccessReq->setValue(1);
  EXPECT_EQ(w().Label17->text(), u("1 - Moniters"));
  w().scrlAddEXP->setValue(25);
  EXPECT_EQ(w().lblAddEXP->text(), u("25%"));
  w().scrlStrReq->setValue(5);
  w().scrlAddStr->setValue(5);
  // The requirement label keeps a space in front of the number, while the bonus label for the same
  // value has none.
  EXPECT_EQ(w().Label11->text(), u(" 5"));
  EXPECT_EQ(w().lblAddStr->text(), u("5"));
  w().scrlSpell->setValue(3);
  EXPECT_EQ(w().lblSpellName->text(), u("Ogień"));
  // The table ends at MaxSpells, 3 here, yet the bar goes further. The label must go blank instead
  // of reading beyond the table.
  w().scrlSpell->setValue(200);  // past the spell table
  EXPECT_EQ(w().lblSpellName->text(), QString());
  EXPECT_EQ(w().Label8->text(), u("Siła Req:"));
  EXPECT_EQ(w().Label21->text(), u("Add Obrona:"));
}

// ---- the sprite picker -----------------------------------------------------

class SpritePicker : public ItemEditor {
 protected:
  // Writes five sheets of 6 by 64 cells, 32 pixels each, before any window is opened. Every cell
  // has a colour of its own: the largest channel values are 250 for page 5, 200 for column 5 and
  // 252 for row 63, so none overflows and one pixel identifies page, column and row.
  void SetUp() override {
    ItemEditor::SetUp();
    std::filesystem::create_directories(folder.file("GFXDecrypt"));
    for (int page = 1; page <= 5; ++page) {
      QImage sheet(192, 2048, QImage::Format_ARGB32);
      for (int row = 0; row < 64; ++row)
        for (int col = 0; col < 6; ++col)
          for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) sheet.setPixel(col * 32 + x, row * 32 + y, cellColour(page, col, row));
      ASSERT_TRUE(
          sheet.save(QString::fromStdString(folder.file("GFXDecrypt/Items" + std::to_string(page) + ".png").string())));
    }
  }
  testsupport::TempProgramFolder folder;
};

// The bar counts rows through all five pages, 64 to a page, and the stored picture number is 6 *
// row + column. For the second case the bar goes to 128 + 36 = 164 and the page moves up by 36
// rows. A click on row 40, column 4 gives row 168 and picture 1012, which the label shows counted
// from 1, as 1013.
TEST_F(SpritePicker, APictureClickedOnPagesTwoToFiveIsStoredShownAndSaved) {
  open(1);
  struct Case {
    int page, topRow, col, rowOnPage;
  };
  for (const Case c : {Case{2, 0, 1, 2}, Case{3, 36, 4, 40}, Case{4, 10, 5, 63}, Case{5, 63, 0, 63}}) {
    SCOPED_TRACE(c.page);
    w().VScroll1->setValue(64 * (c.page - 1) + c.topRow);
    ASSERT_TRUE(w().picItems->picture().has_value());
    EXPECT_EQ(w().picItems->y(), -32 * c.topRow);
    // The page drawn one pixel lower: its cell (col, row) starts a row down.
    EXPECT_EQ(w().picItems->picture()->pixel(c.col * 32 + 5, c.rowOnPage * 32 + 5),
              cellColour(c.page, c.col, c.rowOnPage));
    // The position is relative to picItems, which holds the whole page and is itself moved up, so
    // the scrolled rows are not subtracted.
    QTest::mousePress(w().picItems, Qt::LeftButton, {}, QPoint(c.col * 32 + 10, c.rowOnPage * 32 + 10));
    const int row = 64 * (c.page - 1) + c.rowOnPage;
    EXPECT_EQ(EditorItemX, c.col);
    EXPECT_EQ(EditorItemY, row);
    ASSERT_TRUE(w().picSelect->picture().has_value());
    // The two opposite corners prove that the preview is exactly the chosen cell, without the one
    // pixel shift of the page.
    EXPECT_EQ(w().picSelect->picture()->pixel(0, 0), cellColour(c.page, c.col, c.rowOnPage));
    EXPECT_EQ(w().picSelect->picture()->pixel(31, 31), cellColour(c.page, c.col, c.rowOnPage));
    EXPECT_EQ(w().Label5->text(), QString::number(6 * row + c.col + 1).prepend(u("nr p.: ")));
    // A right button keeps the cell.
    QTest::mousePress(w().picItems, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(EditorItemY, row);
    w().cmdOk->click();
    EXPECT_EQ(Item[1].Pic, 6 * row + c.col);
  }
  // 320 is 5 * 64, the first row after page 5. No page is taken off there, so the offset is the
  // full 320 * 32 = 10240 pixels.
  w().VScroll1->setValue(320);  // past the last page
  EXPECT_EQ(w().picItems->y(), -10240);
}

TEST_F(SpritePicker, LoadingAPictureOfALaterPageShowsThatPageAndPreview) {
  // The way back from number to cell: 6 * 133 + 2 is 800, whose remainder by 6 is column 2 and
  // whose quotient is row 133. Two full pages of 64 rows leave row 5 of page 3.
  Item[2].Pic = 6 * (128 + 5) + 2;  // page 3, row 5, column 2
  open(2);
  EXPECT_EQ(EditorItemX, 2);
  EXPECT_EQ(EditorItemY, 133);
  EXPECT_EQ(w().Label5->text(), u("Item Sprite :"));  // no number of the item shown before
  ASSERT_TRUE(w().picSelect->picture().has_value());
  EXPECT_EQ(w().picSelect->picture()->pixel(10, 10), cellColour(3, 2, 5));
  EXPECT_EQ(w().VScroll1->value(), 133);
  EXPECT_EQ(w().picItems->y(), -32 * 5);
  ASSERT_TRUE(w().picItems->picture().has_value());
  EXPECT_EQ(w().picItems->picture()->pixel(2 * 32 + 5, 5 * 32 + 5), cellColour(3, 2, 5));
  // A save without a click stores the same number back.
  w().cmdOk->click();
  EXPECT_EQ(Item[2].Pic, 6 * 133 + 2);
}

TEST_F(SpritePicker, AWindowMadeAfterCancelPicksFromItsOwnRecordsPageNotTheFormerWindows) {
  Item[1].Pic = 6 * 133 + 2;  // page 3
  open(1);
  w().cmdCancel->click();
  // Deferred deletions wait for the event loop, which the test does not run here. Sending them now
  // destroys the cancelled window before the next one is opened.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Setting a bar to the value it already has signals no change, so the new window cannot count on
  // that signal to learn its page. With page 3 left over, the click below would give row 132
  // instead of 4.
  Item[2].Pic = 1;  // row 0 of page 1, where a new window's bar already stands
  open(2);
  EXPECT_EQ(w().VScroll1->value(), 0);
  QTest::mousePress(w().picItems, Qt::LeftButton, {}, QPoint(3 * 32 + 10, 4 * 32 + 10));
  EXPECT_EQ(EditorItemX, 3);
  EXPECT_EQ(EditorItemY, 4);
  w().cmdOk->click();
  EXPECT_EQ(Item[2].Pic, 6 * 4 + 3);
}

// ---- "edititem" in, "saveitem" out ------------------------------------------

// The fields of "edititem" (number first) in its order.
struct ItemFields {
  std::string n, name, pic, type, data1, data2, data3, strReq, levelReq, defReq, speedReq, magicReq, classReq,
      accessReq, hp, mp, sp, str, def, magi, speed, exp, desc, attackSpeed, price, stackable, bound, weight, dodge;
  // All 29 fields in the order in which the client reads them.
  Strings edit() const {
    return {n,        name,     pic,      type,        data1, data2,     data3, strReq, levelReq, defReq,
            speedReq, magicReq, classReq, accessReq,   hp,    mp,        sp,    str,    def,      magi,
            speed,    exp,      desc,     attackSpeed, price, stackable, bound, weight, dodge};
  }
  // "saveitem" in its own order: the description full length, LevelReq late.
  std::string save() const {
    // Besides LevelReq, Speed and Magi also change places against "edititem", and the name goes
    // out without its padding.
    const Strings f = {n,           platform::trim(name),
                       pic,         type,
                       data1,       data2,
                       data3,       strReq,
                       defReq,      speedReq,
                       magicReq,    classReq,
                       accessReq,   hp,
                       mp,          sp,
                       str,         def,
                       speed,       magi,
                       exp,         core::fixedText(desc, 150),
                       attackSpeed, price,
                       stackable,   bound,
                       levelReq,    weight,
                       dodge};
    std::string out = "saveitem";
    for (const auto& x : f) out += std::string(1, '\0') + x;
    return out;
  }
};

// The values follow the member order of ItemFields. Neighbours differ, such as 105 for magi and
// 106 for speed, so two fields swapped on the way show up in the comparison. All of them fit the
// controls, so loading must raise no message.
ItemFields withEverySet(const std::string& n, const std::string& type) {
  return {n,
          platform::cp("Łuk elfi"),
          "7",
          type,
          "120",
          "35",
          "3",
          "10",
          "15",
          "11",
          "12",
          "13",
          "1",
          "2",
          "100",
          "101",
          "102",
          "103",
          "104",
          "105",
          "106",
          "25",
          platform::cp("Opis łuku"),
          "700",
          "450",
          "1",
          "1",
          "2",
          "-4"};
}
// What a potion, spell or scripted item keeps: the group's Data1 and the common fields.
ItemFields cleared(ItemFields f) {
  f.data2 = f.data3 = f.strReq = f.levelReq = f.defReq = f.speedReq = f.magicReq = "0";
  // No class is -1, so clearing this field to 0 would ask for class 0.
  f.classReq = "-1";
  f.accessReq = f.hp = f.mp = f.sp = f.str = f.def = f.magi = f.speed = f.exp = f.attackSpeed = f.dodge = "0";
  return f;
}

// A full round trip: the server sends the record, the window shows it, and Ok sends back what the
// window holds. Types 0, 14 and 15 show no frame for the requirements and bonuses but must still
// return them unchanged, whereas potions, spells and scripted items clear them.
TEST_F(ItemEditor, EachGroupSavesWhatItsWindowShowsByteForByte) {
  struct Case {
    const char* what;
    ItemFields in, out;
  };
  ItemFields weapon = withEverySet("4", "1");
  weapon.stackable = "0";  // the equipment window saves the box as loaded
  ItemFields potion = withEverySet("5", "8");
  ItemFields spell = withEverySet("6", "16");
  ItemFields scripted = withEverySet("7", "17");
  ItemFields none = withEverySet("8", "0");
  ItemFields key = withEverySet("9", "14");
  ItemFields currency = withEverySet("10", "15");
  const Case cases[] = {
      {"weapon with an arrow", weapon, weapon},
      {"armor without one",
       [] {
         // Stackable stays "1" here and is "0" for the weapon, so the hidden box is proved to keep
         // either value. Data3 of 0 means no arrow.
         auto f = withEverySet("3", "2");
         f.data3 = "0";
         return f;
       }(),
       [] {
         auto f = withEverySet("3", "2");
         f.data3 = "0";
         return f;
       }()},
      {"potion", potion, cleared(potion)},
      {"spell", spell, cleared(spell)},
      {"scripted", scripted, cleared(scripted)},
      {"none", none, none},
      {"key", key, key},
      {"currency", currency, currency},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    const int n = std::stoi(c.in.n);
    // The reply fills the window only when its number is the one being edited; otherwise the
    // record is just stored.
    EditorIndex = n;
    server.send("edititem", c.in.edit());
    // Each case has its own item number, so the wait cannot be met by the record of the case
    // before.
    ASSERT_TRUE(
        testsupport::waitFor([n] { return editors::windows.ShownRecord[static_cast<size_t>(EditorKind::Item)] == n; }));
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    w().cmdOk->click();
    EXPECT_EQ(sentPackets(1), Strings{c.out.save()});
  }
}

TEST_F(ItemEditor, ANewItemIsShownWithNothingOfThePreviousOne) {
  // Fills item 4 with values in every field, so anything left behind in the window would be seen
  // in item 9: 120, 35 and 3 in Data1 to Data3, or 700 as the attack speed.
  HandleData(inbound("edititem", withEverySet("4", "1").edit()));  // not the edited item: only stored
  open(4);
  ASSERT_TRUE(w().chkBow->isChecked());
  open(9);  // an empty record
  EXPECT_EQ(w().txtName->text(), QString());
  EXPECT_TRUE(w().fraBow->isHidden());
  w().cmbType->setCurrentIndex(1);  // made a weapon in the window
  w().cmdOk->click();
  const ItemRec& r = Item[9];
  EXPECT_EQ(r.Type, 1);
  EXPECT_EQ(r.Data1, 0);
  EXPECT_EQ(r.Data2, 0);
  EXPECT_EQ(r.Data3, 0);
  EXPECT_EQ(r.StrReq, 0);
  EXPECT_EQ(r.AddHP, 0);
  EXPECT_EQ(r.ClassReq, -1);
  // The attack speed is the one number here that does not come out as zero or as "none": a weapon
  // made from an empty record saves 600.
  EXPECT_EQ(r.AttackSpeed, 600);
  EXPECT_EQ(r.Price, 0);
}

TEST_F(ItemEditor, StoredValuesBeyondTheControlsAreShownClampedAndNamedOnce) {
  // Four values lie beyond their controls, and one message has to name them all. Data3 of 120 ends
  // at the last of the 100 arrows, which is index 99, and class 7 ends at MaxClasses, 2.
  ItemFields f = withEverySet("2", "1");
  f.strReq = "20000";
  f.exp = "150";
  f.data3 = "120";
  f.classReq = "7";
  EditorIndex = 2;
  HandleData(inbound("edititem", f.edit()));
  EXPECT_EQ(w().scrlStrReq->value(), 10000);
  EXPECT_EQ(w().cmbBow->currentIndex(), 99);
  ASSERT_EQ(messages.size(), 1u);
  for (const char* field : {"StrReq (20000 shown as 10000)", "AddEXP (150 shown as 100)", "Data3 (120 shown as 100)",
                            "ClassReq (7 shown as 2)"})
    EXPECT_NE(messages[0].find(field), std::string::npos) << field << " in " << messages[0];
  EXPECT_EQ(messages[0].find("Stackable"), std::string::npos);

  // A potion does not save the requirements: nothing to say about them.
  messages.clear();
  // Strength, experience, arrow and class are still out of range, but a potion saves them cleared,
  // so clamping them loses nothing. Data1 is saved for a potion, so the next packet does bring a
  // message.
  f.type = "8";
  HandleData(inbound("edititem", f.edit()));
  EXPECT_TRUE(messages.empty());
  f.data1 = "20000";
  HandleData(inbound("edititem", f.edit()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Data1 (20000 shown as 10000)"), std::string::npos);
}

TEST_F(ItemEditor, TypedNumbersSaveByTheirLeadingNumberAndBeyondALongNothingIsSent) {
  struct Case {
    const char* typed;
    int32_t saved;
  };
  open(1);
  // Spaces are skipped, reading stops at the first character that does not belong to a number, and
  // &H starts a hexadecimal one. Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
  // The last value is the largest that fits.
  for (const Case c : {Case{"12abc", 12}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"", 0}, Case{" - 7 x", -7},
                       Case{"&H10", 16}, Case{"2147483647", 2147483647}}) {
    SCOPED_TRACE(c.typed);
    w().txtPrice->setText(u(c.typed));
    w().cmdOk->click();
    EXPECT_EQ(Item[1].Price, c.saved);
  }
  ASSERT_EQ(sentPackets(7).size(), 7u);
  EXPECT_TRUE(messages.empty());

  // An equipment type saves the level in Text5 too, so two boxes are out of range at once: the
  // price by just one, the level by far. A single message names both and leaves out the
  // durability, which is fine.
  w().cmbType->setCurrentIndex(2);
  w().txtName->setText(u("Nowa"));
  w().txtPrice->setText(u("2147483648"));
  w().Text5->setText(u("-9e12"));
  w().cmdOk->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Sell Price"), std::string::npos);
  EXPECT_NE(messages[0].find("Wymagany poziom"), std::string::npos);
  EXPECT_EQ(messages[0].find("Durability"), std::string::npos);
  // The new name was valid, yet it is not stored either: all boxes are checked before the record
  // is touched.
  EXPECT_EQ(platform::trim(Item[1].Name), "");  // nothing written
  EXPECT_EQ(sentPackets(0), Strings{});
}

TEST_F(ItemEditor, ANameIsCutToThirtyAndTheWeightIsAFixedList) {
  open(1);
  w().txtName->setText(QString(40, 'n'));
  // With a fixed list the index itself is the stored weight, 0 to 2.
  EXPECT_FALSE(w().Waga->isEditable());
  EXPECT_EQ(w().Waga->count(), 3);
  EXPECT_EQ(w().Waga->itemText(2), u("Ciężka"));
  w().Waga->setCurrentIndex(1);
  w().cmdOk->click();
  EXPECT_EQ(Item[1].Name, std::string(30, 'n'));
  EXPECT_EQ(Item[1].Weight, 1);
}

// ---- calculations and "Auto" ----------------------------------------------

TEST_F(ItemEditor, CalculationsKeepTheIntegerPartAndRefuseWhatIsNoNumber) {
  open(1);
  w().cmbType->setCurrentIndex(1);
  w().txtPrice->setText(u("101"));
  w().Command6->click();
  EXPECT_EQ(w().txtPrice->text(), u("50"));
  w().Text1->setText(u("25"));
  w().Command4->click();
  EXPECT_EQ(w().Text6->text(), u("11"));
  w().Command1->click();
  EXPECT_EQ(w().Text1->text(), u("10"));
  w().Text1->setText(u("5"));
  w().Command5->click();
  EXPECT_EQ(w().scrlAddMagi->value(), 7);
  EXPECT_TRUE(messages.empty());

  struct Refused {
    QLineEdit* box;
    const char* typed;
    QPushButton* button;
    const char* named;
  };
  // Calculations are stricter than saving: "12abc" would be saved as 12 but is refused here, and
  // so is an empty box. 10000 is a number, but its result does not fit the magic bar. A refusal
  // names the field and leaves the typed text and all results alone.
  for (const Refused c :
       {Refused{w().Text2, "0.4", w().Command1, "factor"}, Refused{w().Text1, "12abc", w().Command4, "Damage"},
        Refused{w().txtPrice, "", w().Command6, "Sell Price"},
        Refused{w().Text1, "10000", w().Command5, "Bonus Magic"}}) {
    SCOPED_TRACE(c.typed);
    messages.clear();
    const QString before = c.box->text();
    const QString text6 = w().Text6->text();
    c.box->setText(u(c.typed));
    c.button->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(c.named), std::string::npos) << messages[0];
    EXPECT_EQ(c.box->text(), u(c.typed));
    EXPECT_EQ(w().Text6->text(), text6);
    EXPECT_EQ(w().scrlAddMagi->value(), 7);
    // Puts the valid text back, so the next case fails only through its own box.
    c.box->setText(before);
  }
}

TEST_F(ItemEditor, AutoButtonsDeriveFromTheirOwnSourceItem) {
  // With item 10 open, button 0 reads item 9 and takes seven tenths of its numbers without the
  // fraction: 25 gives 17, 100 gives 70 and 300 gives 210. Level and weight are copied as they
  // are.
  ItemRec& legsSource = Item[9];
  legsSource.Data2 = 25, legsSource.Data1 = 100, legsSource.Price = 300, legsSource.LevelReq = 12,
  legsSource.Weight = 2;
  open(10);
  w().Command3[0]->click();  // "Auto Spodnie"
  EXPECT_EQ(w().cmbType->currentIndex(), 5);
  EXPECT_EQ(w().Text1->text(), u("17"));
  EXPECT_EQ(w().Text4->text(), u("70"));
  EXPECT_EQ(w().Text5->text(), u("12"));
  EXPECT_EQ(w().txtPrice->text(), u("210"));
  EXPECT_EQ(w().Waga->currentText(), u("Ciężka"));

  // Levels 30 and 20 differ so that the two buttons below cannot pass by reading each other's
  // source.
  Item[3].Weight = 1, Item[3].LevelReq = 30, Item[3].Data2 = 10;
  Item[2].LevelReq = 20;
  w().Command3[6]->click();  // "Auto Naszyjnik": item 3
  EXPECT_EQ(w().Waga->currentIndex(), 1);
  EXPECT_EQ(w().Text5->text(), u("30"));
  w().Command3[7]->click();  // "Auto Pierścień": item 2
  EXPECT_EQ(w().Text5->text(), u("20"));

  Item[5].Data2 = 10;
  w().Command3[9]->click();  // "Auto Wand": item 5
  EXPECT_EQ(w().Text1->text(), u("6"));
  // The magic bonus is three times the source's Data2, so 10 gives 30. The wand also ticks the bow
  // box and picks index 1, which is arrow 2.
  EXPECT_EQ(w().scrlAddMagi->value(), 30);
  EXPECT_TRUE(w().chkBow->isChecked());
  EXPECT_EQ(w().cmbBow->currentIndex(), 1);
  EXPECT_EQ(w().lblName->text(), u("Strzala2"));
  EXPECT_TRUE(messages.empty());

  // A source whose values the window cannot take refuses the whole button.
  Item[5].Data2 = 4000;  // three times that is past the magic bar
  // The weight list ends at 2, so 7 has no line to select.
  Item[9].Weight = 7;
  for (int button : {9, 0}) {
    SCOPED_TRACE(button);
    messages.clear();
    w().Command3[static_cast<size_t>(button)]->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(button == 9 ? "Bonus Magic" : "weight"), std::string::npos) << messages[0];
    // Both values are still those of the wand made above. Button 0 would have set type 5, so the
    // source must be checked before the first control is changed.
    EXPECT_EQ(w().Text1->text(), u("6"));
    EXPECT_EQ(w().cmbType->currentIndex(), 1);
  }
}

TEST_F(ItemEditor, AutoWithoutASourceItemChangesNothing) {
  // Item 2 has a value that would show up in Text1 if a button read the record next to the one it
  // should.
  Item[2].Data2 = 50;
  open(3);
  w().txtPrice->setText(u("77"));
  w().Command3[2]->click();   // "Auto Kask": item 0
  w().Command3[10]->click();  // "Auto Gun"
  EXPECT_EQ(w().cmbType->currentIndex(), 0);
  EXPECT_EQ(w().txtPrice->text(), u("77"));
  EXPECT_EQ(w().Text1->text(), QString());
  EXPECT_TRUE(messages.empty());
}

TEST_F(ItemEditor, TheBowBoxListsTheArrowsOrNone) {
  open(1);
  w().cmbType->setCurrentIndex(1);
  w().chkBow->setChecked(true);
  ASSERT_EQ(w().cmbBow->count(), 100);
  EXPECT_EQ(w().cmbBow->itemText(0), u("1: Strzala1"));
  EXPECT_EQ(w().cmbBow->itemText(99), u("100: Strzala100"));
  EXPECT_TRUE(w().cmbBow->isEnabled());
  // List lines count from 0 and arrows from 1, so index 2 is arrow 3. Its value of 3 moves the
  // picture up three rows of 32 pixels, and 3 is what Data3 stores.
  w().cmbBow->setCurrentIndex(2);
  EXPECT_EQ(w().picBow->y(), -32 * 3);
  w().cmdOk->click();
  EXPECT_EQ(Item[1].Data3, 3);
  // Without a bow the list shrinks to "None", and Data3 must become 0 and not the 1 that index 0
  // means while arrows are listed.
  w().chkBow->setChecked(false);
  EXPECT_EQ(w().cmbBow->count(), 1);
  EXPECT_EQ(w().cmbBow->itemText(0), u("None"));
  EXPECT_FALSE(w().cmbBow->isEnabled());
  EXPECT_EQ(w().lblName->text(), QString());
  w().cmdOk->click();
  EXPECT_EQ(Item[1].Data3, 0);
}

TEST_F(ItemEditor, LoadAnotherAsksForTheSelectedItemAndCancelClosesWithoutSending) {
  open(1);
  EXPECT_EQ(w().lstIndex->count(), 12);
  // With no line selected the button must neither send nor move EditorIndex. The single packet
  // found further down proves that this first click sent nothing.
  w().lstIndex->setCurrentRow(-1);
  w().Command2->click();
  EXPECT_EQ(EditorIndex, 1);
  w().lstIndex->setCurrentRow(4);
  w().Command2->click();
  EXPECT_EQ(EditorIndex, 5);
  EXPECT_EQ(sentPackets(1), Strings{std::string("edititem") + '\0' + "5"});

  // Set by hand, because open() does not go through the packet that raises the flag, and Cancel
  // could otherwise not be seen to clear it.
  InItemEditor = true;
  w().cmdCancel->click();
  EXPECT_FALSE(InItemEditor);
  EXPECT_FALSE(frmItemEditor::loaded());
  EXPECT_FALSE(editors::editorOpen(EditorKind::Item));
  EXPECT_EQ(sentPackets(0), Strings{});
}

// Between request and reply EditorIndex is already 5 while the window still holds item 2. A save
// that went by EditorIndex would write the text of item 2 over item 5.
TEST_F(ItemEditor, UntilTheReplyArrivesSavesBelongToTheItemShown) {
  Item[1].Name = core::fixedText("Pierwszy", 30);
  Item[2].Name = core::fixedText("Drugi", 30);
  Item[5].Name = core::fixedText("Piaty", 30);
  open(2);
  w().lstIndex->setCurrentRow(4);
  w().Command2->click();  // asks for item 5; the window still shows item 2
  EXPECT_EQ(sentPackets(1), Strings{std::string("edititem") + '\0' + "5"});

  w().txtName->setText(u("Drugi zmieniony"));
  w().cmdOk->click();
  const Strings saved = sentPackets(1);
  ASSERT_EQ(saved.size(), 1u);
  // Eight letters, a NUL, the digit and another NUL make 11 characters. The closing NUL matters,
  // since without it number 20 would pass as 2.
  EXPECT_EQ(saved[0].substr(0, 11), std::string("saveitem") + '\0' + "2" + '\0');
  EXPECT_EQ(platform::trim(Item[2].Name), "Drugi zmieniony");
  EXPECT_EQ(platform::trim(Item[5].Name), "Piaty");

  // The reply refills the window with item 5; from then on the saves are its.
  Strings reply(29, "0");
  reply[0] = "5";
  reply[1] = "Piaty";
  server.send("edititem", reply);
  ASSERT_TRUE(
      testsupport::waitFor([] { return editors::windows.ShownRecord[static_cast<size_t>(EditorKind::Item)] == 5; }));
  w().txtName->setText(u("Piaty zmieniony"));
  w().cmdOk->click();
  const Strings later = sentPackets(1);
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].substr(0, 11), std::string("saveitem") + '\0' + "5" + '\0');
  // The second save must have gone to item 5 alone, so item 2 still has the name from the first.
  EXPECT_EQ(platform::trim(Item[2].Name), "Drugi zmieniony");
}

}  // namespace
