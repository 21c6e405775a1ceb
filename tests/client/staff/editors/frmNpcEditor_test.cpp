// The NPC editor: what it shows of a record, what its buttons fill in, what
// its drop bars write into the record, where its edits go while a step waits
// for the server, and the "savenpc" it sends.
#include "editors/frmNpcEditor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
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

// Box texts arrive as QString and the expected values are std::string, so both sides have to be in
// the client's code page. A literal with Polish letters needs platform::cp around it to match.
std::string cp(const QString& s) { return platform::fromUnicode(s); }

// "editnpc" fields after the number: name, speech, then every number in wire order.
struct Wire {
  // The defaults fit the controls, and behavior 1 keeps the script bar at 0, so a record opened
  // with them raises no message box. Tests change just the fields they are about.
  std::string name = "Wilk", say = "Grr";
  int sprite = 3, spawn = 30, behavior = 1, range = 5, str = 11, def = 12, magDef = 13, magic = 14, big = 0, hp = 150,
      exp = 40, spawnTime = 0, element = 1, tall = 1, level = 8;
  // Rows count from 0 here and Drop counts from 1 in the record, so drops[2] arrives as slot 3.
  int drops[10][3] = {};  // chance, item, value
  int standing = 0;
  // The order of the list is the order of the packet, and "savenpc" uses the same one, so a number
  // moved here would be taken for another field. The result has 49 fields: number, name and
  // speech, 15 numbers, 30 for the ten drops and 1 for standing.
  Strings fields(int n) const {
    Strings f = {std::to_string(n), name, say};
    for (int v :
         {sprite, spawn, behavior, range, str, def, magDef, magic, big, hp, exp, spawnTime, element, tall, level})
      f.push_back(std::to_string(v));
    for (const auto& d : drops)
      for (int v : d) f.push_back(std::to_string(v));
    f.push_back(std::to_string(standing));
    return f;
  }
};

// The tests lean on the small limits set here: item 4 is the first beyond the table, NPC 3 is the
// last one, and element 2 is the highest the bar can show. Changing a limit changes what several
// tests expect.
class NpcEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    MaxItems = 3;
    MaxNpcs = 3;
    MaxElements = 2;
    // The limits are set before this call and the items after it, because Item can be written only
    // once the tables exist.
    core::createLimitTables();
    Item[1].Name = core::fixedText(platform::cp("Złoto"), 30);
    Item[2].Name = core::fixedText("Miecz", 30);
    // A real message box would wait for somebody to press a button. The handler answers OK at once
    // and keeps the text, so a test can check both what was said and how often.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return platform::MbOk;
    });
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
    // connected client.
    ASSERT_TRUE(testsupport::startClientOn(server));
  }
  // The client stops while the handler is still in place, so a message raised on the way down
  // cannot open a real box. The handler holds a pointer to the fixture and has to be gone before
  // the fixture is.
  void TearDown() override {
    testsupport::stopClient();
    platform::setMessageBoxHandler({});
    ResetClientState();
  }
  // The server's "editnpc" for n, with EditorIndex on n, once the client has stored it.
  void open(int n, const Wire& w = {}) {
    EditorIndex = n;
    // The "?" marks the record as not yet answered, and the wait ends when the packet has replaced
    // it. A Wire whose name is "?" would therefore run into the timeout even if the packet came.
    Npc[n].Name = "?";
    server.send("editnpc", w.fields(n));
    ASSERT_TRUE(testsupport::waitFor([n] { return Npc[n].Name != "?"; }));
  }
  // Ask for the window anew each time instead of keeping the reference, because Cancel unloads it
  // and the next open makes another.
  static frmNpcEditor::Window& win() { return frmNpcEditor::form(); }
  // Takes the packets out of the server's list, so a second call sees just what came after the
  // first. With 0 expected, the result must be empty, which shows that the client sent nothing.
  Strings sent(size_t expected) { return testsupport::takeReceived(server, expected); }
  TestServer server;
  Strings boxes;
};

// In these rows the hit points are five times strength plus defence, and the experience is a
// seventh of that sum, rounded. Level 10 gives 77 + 57 = 134, so 670 and 19. An empty level counts
// as 0, and a negative one still gives values.
TEST_F(NpcEditor, AutoStatFillsTheFightingValuesFromTheLevelAndStoresNothing) {
  struct Row {
    const char* level;
    const char *str, *def, *hp, *exp;
  } rows[] = {
      {"10", "77", "57", "670", "19"}, {"1", "48", "36", "420", "12"},
      {"", "46", "34", "400", "11"},   {"12abc", "82", "62", "720", "21"},  // the leading number, 12
      {"-3", "35", "27", "310", "9"},
  };
  open(1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    win().Text11.setText(QString::fromLatin1(r.level));
    // These two are spoiled in each round. Otherwise the 20 and the 4 checked below could be left
    // over from the row before.
    win().txtSpawnSecs.setText(QStringLiteral("99"));
    win().scrlRange.setValue(0);
    QTest::mouseClick(&win().Command12, Qt::LeftButton);
    EXPECT_EQ(cp(win().Text1.text()), r.str);
    EXPECT_EQ(cp(win().Text9.text()), r.str);
    EXPECT_EQ(cp(win().Text2.text()), r.def);
    EXPECT_EQ(cp(win().Text10.text()), r.def);
    EXPECT_EQ(cp(win().Text3.text()), r.hp);
    EXPECT_EQ(cp(win().Text4.text()), r.exp);
    EXPECT_EQ(cp(win().txtSpawnSecs.text()), "20");
    EXPECT_EQ(cp(win().lblRange.text()), "4");
  }
  // 11, 150 and 5 are the values the packet brought: the button fills boxes, and the record waits
  // for Apply.
  EXPECT_EQ(Npc[1].Strength, 11);
  EXPECT_EQ(Npc[1].MaxHP, 150);
  EXPECT_EQ(Npc[1].Range, 5);
}

TEST_F(NpcEditor, TheCopyAndMultiplyButtonsFillTheirBoxes) {
  Wire below;
  below.str = 70;
  below.hp = 900;
  // NPC 1 is opened first so that its record is stored when NPC 2 is shown. The copy buttons read
  // that record, not a window.
  open(1, below);
  open(2);
  win().Text5.setText(QStringLiteral("3"));
  win().Text7.clear();  // an empty factor gives 0
  win().Text4.setText(QStringLiteral("2.5"));
  win().Text8.setText(QStringLiteral("2x"));
  // Each product goes back into the box it was read from: 11 x 3 = 33, 150 x nothing = 0, and 2.5
  // x 2 = 5, where "2x" counts as its leading 2.
  QTest::mouseClick(&win().Command8, Qt::LeftButton);
  QTest::mouseClick(&win().Command10, Qt::LeftButton);
  QTest::mouseClick(&win().Command11, Qt::LeftButton);
  EXPECT_EQ(cp(win().Text1.text()), "33");
  EXPECT_EQ(cp(win().Text3.text()), "0");
  EXPECT_EQ(cp(win().Text4.text()), "5");
  QTest::mouseClick(&win().Command3, Qt::LeftButton);
  QTest::mouseClick(&win().Command5, Qt::LeftButton);
  EXPECT_EQ(cp(win().Text1.text()), "70");
  EXPECT_EQ(cp(win().Text3.text()), "900");

  // NPC 1 has nothing below it: the buttons leave the boxes alone.
  open(1);
  // 5 differs from the 11 of the record and from the 70 copied before, so a button that wrote
  // either would be noticed.
  win().Text1.setText(QStringLiteral("5"));
  QTest::mouseClick(&win().Command3, Qt::LeftButton);
  QTest::mouseClick(&win().Command7, Qt::LeftButton);
  EXPECT_EQ(cp(win().Text1.text()), "5");
}

TEST_F(NpcEditor, TheDropBarsWriteTheShownSlotIntoTheRecordAtOnceAndCancelKeepsIt) {
  Wire w;
  w.drops[0][0] = 50, w.drops[0][1] = 2, w.drops[0][2] = 3;  // slot 1: chance 50, item 2, value 3
  w.drops[2][1] = 1;
  w.drops[4][1] = 600;  // slot 5: an item number beyond the bar
  open(2, w);
  EXPECT_EQ(win().scrlDropItem.value(), 1);
  EXPECT_EQ(win().scrlDropItem.maximum(), 10);
  EXPECT_EQ(win().scrlNum.value(), 2);
  EXPECT_EQ(win().scrlValue.value(), 3);
  EXPECT_EQ(win().scrlChance.value(), 50);
  EXPECT_EQ(cp(win().lblItemName.text()), "Miecz");
  EXPECT_EQ(cp(win().lblChance.text()), "1 In 50");

  // Moving the slot bar refills the other bars from slot 3, whose item 1 was set above. From here
  // on their changes belong to slot 3.
  win().scrlDropItem.setValue(3);
  EXPECT_EQ(cp(win().lblDropItem.text()), "3");
  EXPECT_EQ(cp(win().lblItemName.text()), platform::cp("Złoto"));
  win().scrlNum.setValue(2);
  win().scrlValue.setValue(7);
  win().scrlChance.setValue(4);
  EXPECT_EQ(Npc[2].Drop[3].ItemNum, 2);
  EXPECT_EQ(Npc[2].Drop[3].ItemValue, 7);
  EXPECT_EQ(Npc[2].Drop[3].Chance, 4);
  // Beyond the item table: neither the label nor the record moves.
  win().scrlNum.setValue(3 + 1);
  // MaxItems is 3, so the move to 4 is turned down and the last accepted item stays.
  EXPECT_EQ(cp(win().lblNum.text()), "2");
  EXPECT_EQ(Npc[2].Drop[3].ItemNum, 2);
  // Showing a slot the bar cannot hold does not clamp the record.
  win().scrlDropItem.setValue(5);
  // The bar ends at 500 and the record holds 600. Filling the bar moves it, and that move must not
  // be taken for an edit, or merely looking at slot 5 would change the NPC.
  EXPECT_EQ(win().scrlNum.value(), 500);
  EXPECT_EQ(Npc[2].Drop[5].ItemNum, 600);
  EXPECT_EQ(Npc[2].Drop[1].ItemNum, 2);

  QTest::mouseClick(&win().cmdCancel, Qt::LeftButton);
  EXPECT_FALSE(frmNpcEditor::loaded());
  EXPECT_FALSE(InNpcEditor);
  // Cancel sends nothing, but it does not undo the drops either, since the bars had already
  // written them.
  EXPECT_EQ(Npc[2].Drop[3].ItemValue, 7);
  EXPECT_EQ(sent(0), Strings{});
}

TEST_F(NpcEditor, TheDropCopyTakesEverySlotOfTheNpcBelowAndShowsTheSelectedOne) {
  Wire below;
  // Chance, item and value differ from slot to slot, so a slot copied to the wrong place shows up.
  // i % 4 keeps the items within 0 to 3, the numbers the item table knows.
  for (int i = 0; i < 10; ++i) below.drops[i][0] = 10 + i, below.drops[i][1] = i % 4, below.drops[i][2] = 100 + i;
  open(1, below);
  open(2);
  win().scrlDropItem.setValue(4);
  QTest::mouseClick(&win().Command7, Qt::LeftButton);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Npc[2].Drop[i].Chance, 9 + i);
    EXPECT_EQ(Npc[2].Drop[i].ItemNum, (i - 1) % 4);
    EXPECT_EQ(Npc[2].Drop[i].ItemValue, 99 + i);
  }
  // Slot 4 stays selected and its bars follow the new record: 10 + 3 = 13 and 100 + 3 = 103.
  EXPECT_EQ(win().scrlChance.value(), 13);
  EXPECT_EQ(win().scrlValue.value(), 103);
}

// Two numbers are in play: EditorIndex moves to the requested NPC at once, while shownRecord
// changes when the reply fills the window. Edits and Apply have to follow the second, or NPC 1's
// values would be saved as NPC 2.
TEST_F(NpcEditor, AStepKeepsEditsOnTheShownNpcUntilTheReplyRefillsTheWindow) {
  open(1);
  win().scrlDropItem.setValue(3);
  QTest::mouseClick(&win().Command1, Qt::LeftButton);
  EXPECT_EQ(sent(1), Strings{"editnpc 2"});
  EXPECT_EQ(EditorIndex, 2);
  EXPECT_EQ(cp(win().Label4.text()), "2");

  // No reply yet: the window still shows NPC 1, and that is where edits go.
  win().scrlValue.setValue(9);
  win().txtName.setText(QStringLiteral("Wilczur"));
  QTest::mouseClick(&win().cmdOk, Qt::LeftButton);
  const Strings saved = sent(1);
  ASSERT_EQ(saved.size(), 1u);
  // rfind from position 0 tests the start of the string. The blank at the end of the pattern makes
  // sure the name stops there.
  EXPECT_EQ(saved[0].rfind("savenpc 1 Wilczur ", 0), 0u) << saved[0];
  EXPECT_EQ(Npc[1].Drop[3].ItemValue, 9);
  EXPECT_EQ(platform::trim(Npc[1].Name), "Wilczur");
  // Without a reply NPC 2 is still blank, so anything found here would have been written by the
  // edits above.
  EXPECT_EQ(Npc[2].Drop[3].ItemValue, 0);
  EXPECT_EQ(platform::trim(Npc[2].Name), "");

  // The reply: NPC 2 fills the window, on the same drop slot.
  Wire next;
  next.name = "Lis";
  next.drops[2][2] = 4;
  open(2, next);
  EXPECT_EQ(frmNpcEditor::shownRecord(), 2);
  EXPECT_EQ(cp(win().txtName.text()), "Lis");
  EXPECT_EQ(win().scrlDropItem.value(), 3);
  EXPECT_EQ(win().scrlValue.value(), 4);
  // Filling the bars with NPC 2's drops moves the value bar from 9 to 4. That move must not reach
  // NPC 1.
  EXPECT_EQ(Npc[1].Drop[3].ItemValue, 9);

  // The last NPC has no next, the first no previous: nothing is asked.
  open(3);
  QTest::mouseClick(&win().Command1, Qt::LeftButton);
  EXPECT_EQ(EditorIndex, 3);
  open(1);
  QTest::mouseClick(&win().Command2, Qt::LeftButton);
  EXPECT_EQ(EditorIndex, 1);
  EXPECT_EQ(sent(0), Strings{});
}

TEST_F(NpcEditor, ApplySendsTheWholeRecordWithTheLeadingNumbersOfItsBoxes) {
  Wire w;
  w.drops[0][0] = 50, w.drops[0][1] = 2, w.drops[0][2] = 3;
  w.drops[9][0] = 7, w.drops[9][1] = 1, w.drops[9][2] = 8;
  open(2, w);
  win().txtName.setText(QStringLiteral("  Wilk szary dlugi i zly  "));  // cut at 20 when stored
  win().txtAttackSay.setText(QStringLiteral("Auuu"));
  win().scrlSprite.setValue(40);
  win().cmbBehavior.setCurrentIndex(4);
  win().txtSpawnSecs.setText(QStringLiteral(" 12abc"));
  win().Text1.setText(QStringLiteral("2.5"));   // half to even: 2
  win().Text2.setText(QStringLiteral("3.5"));   // 4
  win().Text10.setText(QStringLiteral("7,9"));  // a decimal comma ends the number: 7
  win().Text9.clear();                          // 0
  // The &H prefix is read as hexadecimal, so the packet carries 16.
  win().Text3.setText(QStringLiteral("&H10"));
  win().Text4.setText(QStringLiteral("-8"));
  win().Text11.setText(QStringLiteral("9"));
  win().scrlRange.setValue(6);
  win().scrlElement.setValue(2);
  win().BigNpc.setChecked(true);
  win().Stojacy.setChecked(true);
  win().Opt32.setChecked(true);
  // Day alone is sent as 1. The opened record had 0, which shows as both ticked.
  win().chkNight.setChecked(false);
  QTest::mouseClick(&win().cmdOk, Qt::LeftButton);
  ASSERT_TRUE(server.waitForPackets(1));
  const auto& p = server.received().front();
  EXPECT_TRUE(p.prefixOk);
  EXPECT_EQ(p.name, "savenpc");
  // The number, the name and the speech come first, then the numbers in the order of Wire::fields.
  // Text10 (7) goes before Text9 (0), although Text9 comes first in number.
  Strings expected = {"2",    "Wilk szary dlugi i",
                      "Auuu", "40",
                      "12",   "4",
                      "6",    "2",
                      "4",    "7",
                      "0",    "1",
                      "16",   "-8",
                      "1",    "2",
                      "0",    "9",
                      "50",   "2",
                      "3"};
  for (int i = 2; i <= 9; ++i) expected.insert(expected.end(), {"0", "0", "0"});
  // Slot 10 is followed by the standing flag, and the packet ends in a separator, which gives the
  // empty last field.
  expected.insert(expected.end(), {"7", "1", "8", "1", ""});
  EXPECT_EQ(p.fields, expected);
  // The name is cut to 20 characters first, leading blanks included, and trimmed only for sending.
  // Trimmed first, it would have kept the "z" of the next word.
  EXPECT_EQ(Npc[2].Name, "  Wilk szary dlugi i");
  EXPECT_TRUE(frmNpcEditor::form().isVisible());  // Apply leaves the window open
}

TEST_F(NpcEditor, AScriptedNpcSavesItsScriptBarAndTheNextNpcStartsFromTheDesignValues) {
  Wire scripted;
  scripted.behavior = 5;
  scripted.spawn = 12;
  scripted.spawnTime = 1;
  scripted.big = 1;
  open(1, scripted);
  // For behavior 5 the spawn field carries the script number, so the 12 appears in the box and on
  // the bar, and the save takes the bar.
  EXPECT_EQ(cp(win().txtSpawnSecs.text()), " 12");
  EXPECT_EQ(win().scrlScript.value(), 12);
  EXPECT_TRUE(win().scrlScript.isEnabled());
  EXPECT_TRUE(win().chkDay.isChecked());
  EXPECT_FALSE(win().chkNight.isChecked());
  win().scrlScript.setValue(33);
  QTest::mouseClick(&win().cmdOk, Qt::LeftButton);
  EXPECT_EQ(Npc[1].SpawnSecs, 33);

  Wire plain;
  plain.spawnTime = 2;
  open(2, plain);
  // The record's spawn is 30, but with behavior 1 that is no script, so the bar goes back to 0 and
  // is disabled.
  EXPECT_EQ(win().scrlScript.value(), 0);  // not NPC 1's script
  EXPECT_FALSE(win().scrlScript.isEnabled());
  EXPECT_FALSE(win().BigNpc.isChecked());
  // The global follows the cleared tick. Left at 1 by NPC 1, it would make the preview draw NPC 2
  // from the wrong sheet.
  EXPECT_EQ(BigSprites, 0);
  EXPECT_FALSE(win().chkDay.isChecked());
  EXPECT_TRUE(win().chkNight.isChecked());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(NpcEditor, ValuesTheControlsCannotHoldAreShownClampedAndNamedInOneMessage) {
  Wire odd;
  odd.sprite = 700;
  // 9 is clamped to 5, the scripted behavior, which is why the spawn of 20000 ends up on the
  // script bar and is reported as "Script".
  odd.behavior = 9;
  odd.spawn = 20000;
  odd.range = 40;
  odd.element = 99;
  odd.tall = 2;
  odd.spawnTime = 7;
  open(1, odd);
  EXPECT_EQ(win().scrlSprite.value(), 500);
  EXPECT_EQ(win().cmbBehavior.currentIndex(), 5);
  EXPECT_EQ(win().scrlScript.value(), 10000);
  EXPECT_EQ(win().scrlRange.value(), 30);
  EXPECT_EQ(win().scrlElement.value(), 2);
  EXPECT_TRUE(win().Opt64.isChecked());
  EXPECT_TRUE(win().chkDay.isChecked() && win().chkNight.isChecked());
  ASSERT_EQ(boxes.size(), 1u);
  for (const char* field : {"Sprite", "Behavior", "Sight", "Script", "Element", "Sprite size", "Spawn Time"})
    EXPECT_NE(boxes[0].find(field), std::string::npos) << field << " in " << boxes[0];
  EXPECT_EQ(boxes[0].find("Strength"), std::string::npos);
  EXPECT_EQ(Npc[1].Sprite, 700);  // nothing changes before Apply

  // A spawn time whose text is longer than the box takes.
  Wire slow;
  // Here the behavior is 1, so the same field is reported under "Spawn Rate". The second box shows
  // that each opened record gets a message of its own.
  slow.spawn = 2147483647;
  open(2, slow);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].find("Spawn Rate"), std::string::npos) << boxes[1];
  EXPECT_EQ(boxes[1].find("Sprite"), std::string::npos) << boxes[1];
}

// 3000000000 does not fit into 32 signed bits. The check has to come before the first write, so
// the valid new name is not stored either.
TEST_F(NpcEditor, ANumberBeyondItsFieldRefusesTheSaveAndNamesTheField) {
  open(1);
  win().Text3.setText(QStringLiteral("3000000000"));
  win().txtName.setText(QStringLiteral("Nowy"));
  QTest::mouseClick(&win().cmdOk, Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Hit Points:"), std::string::npos) << boxes[0];
  EXPECT_EQ(platform::trim(Npc[1].Name), "Wilk");
  EXPECT_EQ(Npc[1].MaxHP, 150);
  EXPECT_EQ(sent(0), Strings{});
}

TEST_F(NpcEditor, DayAndNightNeverAreBothUnticked) {
  open(1);
  // A spawn time of 0 opens with both ticked. Unticking day is allowed while night is left; the
  // click on night then has nothing to fall back on and the tick stays.
  win().chkDay.click();
  EXPECT_FALSE(win().chkDay.isChecked());
  win().chkNight.click();
  EXPECT_TRUE(win().chkNight.isChecked());
  EXPECT_FALSE(win().chkDay.isChecked());
}

TEST_F(NpcEditor, TheGoldEstimateLiesWithinItsRangeOfTheStoredExperience) {
  Wire w;
  w.exp = 1000;
  open(1, w);
  // With 5 as its source the estimate would fall far below 405. The bounds lie 95 to either side
  // of 500, half of the stored 1000.
  win().Text4.setText(QStringLiteral("5"));  // the box is not what it reads
  // Twenty clicks give a varying estimate twenty chances to leave its bounds, and each must put up
  // exactly one box.
  for (int i = 0; i < 20; ++i) QTest::mouseClick(&win().Command13, Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 20u);
  for (const std::string& b : boxes) {
    const int v = std::stoi(b);
    EXPECT_GE(v, 405);
    EXPECT_LE(v, 595);
  }
}

// Y is 64 times the row within the sheet. An unticked sprite 100 lies in Sprites3, which starts at
// 32, so (100 - 32) x 64 = 4352. Ticked with BigSprites at 0, Sprites1 reaches to 32, and 33 gives
// (33 - 32) x 64 = 64 in Sprites2.
TEST_F(NpcEditor, ThePreviewTakesItsSheetAndPointFromTheSpriteAndSize) {
  struct Row {
    bool big;
    int bigSprites;
    int sprite;
    const char* sheet;
    int x, y;
  } rows[] = {
      {false, 1, 15, "\\GFX\\Sprites1.png", 128, 960}, {false, 1, 16, "\\GFX\\Sprites2.png", 128, 0},
      {false, 1, 32, "\\GFX\\Sprites3.png", 128, 0},   {false, 1, 100, "\\GFX\\Sprites3.png", 128, 4352},
      {true, 1, 3, "\\GFX\\BigSprites.png", 192, 192}, {true, 0, 32, "\\GFX\\Sprites1.png", 192, 2048},
      {true, 0, 33, "\\GFX\\Sprites2.png", 192, 64},   {true, 0, 300, "\\GFX\\BigSprites.png", 192, 19200},
  };
  // The sheets as the editors read them, each 64 x 64 block in a colour of
  // its own: the sheet in red, the block's column in red too, its row in green and blue.
  testsupport::TempProgramFolder folder;
  // Each sheet ends right below the lowest block the rows ask for: 4352 + 64 = 4416 for Sprites3,
  // 19200 + 64 = 19264 for BigSprites.
  const struct {
    const char* name;
    int height;
  } sheets[] = {{"Sprites1", 2112}, {"Sprites2", 128}, {"Sprites3", 4416}, {"BigSprites", 19264}};
  // Green alone would repeat after 256 rows, so blue counts on: row 300 has green 44 and blue 1.
  // The sheets' reds start at 50, 100, 150 and 200, so the colour names the sheet too.
  const auto blockColour = [](int sheet, int x, int y) {
    return qRgb(50 * (sheet + 1) + x / 64, (y / 64) % 256, (y / 64) / 256);
  };
  std::filesystem::create_directories(folder.file("GFXDecrypt"));
  for (int k = 0; k < 4; ++k) {
    QImage sheet(256, sheets[k].height, QImage::Format_RGB32);
    QPainter paint(&sheet);
    for (int y = 0; y < sheet.height(); y += 64)
      for (int x = 0; x < sheet.width(); x += 64) paint.fillRect(x, y, 64, 64, QColor(blockColour(k, x, y)));
    paint.end();
    ASSERT_TRUE(
        sheet.save(QString::fromStdString(folder.file(std::string("GFXDecrypt/") + sheets[k].name + ".png").string())));
  }
  const auto sheetOf = [&](const std::string& path) {
    for (int k = 0; k < 4; ++k)
      if (path == std::string("\\GFX\\") + sheets[k].name + ".png") return k;
    // An unknown path gives a red of 2 or 3, which no sheet contains, so the pixel check fails
    // too.
    return -1;
  };
  open(1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sprite);
    win().BigNpc.setChecked(r.big);
    // Ticking the box also sets BigSprites, so the row's value has to be written after it.
    BigSprites = r.bigSprites;
    // A scroll bar signals a change only when its value differs. Going to 0 first makes sure that
    // the next line redraws the preview with the new size.
    win().scrlSprite.setValue(0);
    win().scrlSprite.setValue(r.sprite);
    EXPECT_EQ(frmNpcEditor::state.PreviewSheet, r.sheet);
    EXPECT_EQ(frmNpcEditor::state.PreviewX, r.x);
    EXPECT_EQ(frmNpcEditor::state.PreviewY, r.y);
    EXPECT_EQ(cp(win().lblSprite.text()), std::to_string(r.sprite));
    // What the box shows: that point of that sheet in its top-left corner.
    const QImage shown = win().picSprite.grab().toImage();
    ASSERT_FALSE(shown.isNull());
    const QRgb wanted = blockColour(sheetOf(r.sheet), r.x, r.y);
    EXPECT_EQ(shown.pixel(0, 0), wanted);
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), wanted) << "one figure fills the box";
  }
}

TEST_F(NpcEditor, ABigNpcLoadedIsDrawnFromTheBigSheetAndANormalOneFromItsOwn) {
  const struct {
    int n, big, sprite;
    const char* sheet;
    int x, y;
  } rows[] = {{1, 1, 3, "\\GFX\\BigSprites.png", 192, 192},
              {2, 1, 5, "\\GFX\\BigSprites.png", 192, 320},
              {3, 0, 5, "\\GFX\\Sprites1.png", 128, 320},
              {1, 1, 3, "\\GFX\\BigSprites.png", 192, 192}};
  // NPC 2 and NPC 3 share sprite 5, so between them the sprite bar does not move and the preview
  // has to follow the size alone. The last row goes back from a normal NPC to a big one.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.n);
    Wire w;
    w.big = r.big, w.sprite = r.sprite;
    open(r.n, w);
    EXPECT_EQ(win().BigNpc.isChecked(), r.big == 1);
    EXPECT_EQ(frmNpcEditor::state.PreviewSheet, r.sheet);
    EXPECT_EQ(frmNpcEditor::state.PreviewX, r.x);
    EXPECT_EQ(frmNpcEditor::state.PreviewY, r.y);
    EXPECT_EQ(BigSprites, r.big);
  }
}

// The order of the clicks matters: where a big box lies depends on the size chosen before, as the
// two different places for a ticked BigNpc show.
TEST_F(NpcEditor, TheSizeControlsPlaceThePreviewBox) {
  open(1);  // tall: "64x32"
  EXPECT_EQ(win().picSprite.geometry(), QRect(240, 127, 32, 64));
  win().Opt32.setChecked(true);
  EXPECT_EQ(win().picSprite.geometry(), QRect(240, 144, 32, 32));
  win().BigNpc.setChecked(true);
  EXPECT_EQ(win().picSprite.geometry(), QRect(224, 127, 64, 64));
  EXPECT_EQ(BigSprites, 1);
  win().Opt64.setChecked(true);
  EXPECT_EQ(win().picSprite.geometry(), QRect(78, 53, 64, 64));
  win().Opt32.setChecked(true);  // a big box stays where it is
  EXPECT_EQ(win().picSprite.geometry(), QRect(78, 53, 64, 64));
  win().BigNpc.setChecked(false);
  EXPECT_EQ(win().picSprite.geometry(), QRect(240, 144, 32, 32));
  EXPECT_EQ(BigSprites, 0);
}

TEST_F(NpcEditor, TheCaptionKeepsItsFirstNumberAndCancelMakesTheNextWindowAfresh) {
  open(2);
  EXPECT_EQ(win().windowTitle(), QStringLiteral("NPC Editor (Index: 2)"));
  win().scrlDropItem.setValue(4);
  open(3);
  EXPECT_EQ(win().windowTitle(), QStringLiteral("NPC Editor (Index: 2)"));
  EXPECT_EQ(win().scrlDropItem.value(), 4);
  // Set by hand, so that the false checked after Cancel is Cancel's doing.
  InNpcEditor = true;
  QTest::keyClick(&win(), Qt::Key_Escape);  // no key of the editor's
  EXPECT_TRUE(frmNpcEditor::loaded());
  win().cmdCancel.click();
  EXPECT_FALSE(InNpcEditor);
  EXPECT_FALSE(frmNpcEditor::loaded());
  EXPECT_FALSE(editors::editorOpen(EditorKind::Npc));
  open(3);
  EXPECT_EQ(win().windowTitle(), QStringLiteral("NPC Editor (Index: 3)"));
  EXPECT_EQ(win().scrlDropItem.value(), 1);
  // "Nr" is the label's design text. A step would have put a number there, so this shows that the
  // window is a new one.
  EXPECT_EQ(cp(win().Label4.text()), "Nr");
}

// The tick alone decides the left edge. The top is 64 per sprite if the tick or BigSprites is set
// and 32 otherwise, so sprite 5 gives 320 or 160.
TEST_F(NpcEditor, TheSpriteStripLiesBesideTheBoxByTheSizeAndTheSprite) {
  struct Row {
    bool big;
    int bigSprites, sprite, left, top;
  } rows[] = {
      {true, 0, 5, 3360, 320}, {false, 1, 5, 3600, 320}, {false, 0, 5, 3600, 160},
      {true, 1, 0, 3360, 0},   {false, 0, 0, 3600, 0},
  };
  open(1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sprite);
    win().BigNpc.setChecked(r.big);
    BigSprites = r.bigSprites;
    win().scrlSprite.setValue(r.sprite);
    // Called directly because neighbouring rows share a sprite, and an unmoved bar would not place
    // the strip again.
    NpcEditorBltSprite();
    EXPECT_EQ(frmNpcEditor::state.StripLeft, r.left);
    EXPECT_EQ(frmNpcEditor::state.StripTop, r.top);
  }
}

}  // namespace
