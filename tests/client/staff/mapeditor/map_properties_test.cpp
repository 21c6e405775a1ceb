// The map properties dialog: what it opens with, what Apply writes back, and
// the refusals that keep a record whole.
#include "mapeditor/map_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <functional>

#include "editor_fixture.h"
#include "mapeditor/frmMapEditor.h"

namespace {

using edtest::EditorFixture;

// Tests of the dialog against a record holding values that its controls cannot show. Each opening
// builds the controls from the record, and the record changes only when cmdOk_Click succeeds, so
// the tests compare the record before and after Apply, Cancel or a refusal.
class MapProperties : public EditorFixture {
 protected:
  // The limits come first because createLimitTables sizes the tables from them; only then is there
  // an Npc[2] to name.
  void setLimits() override {
    MaxPlayers = 1;
    MaxNpcs = 3;
    core::createLimitTables();
    Npc[2].Name = core::fixedText("Wilk", 20);
  }
  void SetUp() override {
    EditorFixture::SetUp();
    MapRec& m = map();
    // 26 characters, more than the 20 that can be typed. The music below is likewise no entry of
    // the list, so Apply must keep both without a control that holds them normally.
    m.Name = core::fixedText(platform::cp("Polana nad rzeką pod lasem"), 40);
    m.Up = 4, m.Down = -2, m.Left = 0, m.Right = 7;
    m.Moral = 2;
    m.BootMap = 3, m.BootX = 5, m.BootY = 6;
    m.Indoors = 1;
    m.Weather = 3;
    m.Music = core::fixedText("http://radio.example/stream", 40);
    m.Npc[1] = 2, m.NpcX[1] = 4, m.NpcY[1] = 1;
    m.Npc[2] = 9;  // above MaxNpcs
    m.NpcX[3] = 30;  // beyond the map
    // A lower-case file name, and beside it a folder that must not be listed.
    folder.write("Music/las nocą.mid", "x");
    std::filesystem::create_directories(folder.file("Music/stare"));
  }
  void TearDown() override {
    // Some tests end with the dialog open, as after a refused Apply, so it is closed before the
    // client state is reset.
    frmMapProperties::Unload();
    EditorFixture::TearDown();
  }
  // Opens the dialog from the record as it is now, so a test sets the record first and calls this
  // again after each Apply.
  static QDialog& dialog() {
    OpenMapProperties();
    return *frmMapProperties::dialog();
  }
  template <typename T>
  static T& child(const char* name) {
    return *frmMapProperties::dialog()->findChild<T*>(name);
  }
  // NPC, X, Y of every row in turn.
  static std::vector<QComboBox*> rows() {
    std::vector<QComboBox*> all;
    for (int k = 0; k < 100; ++k)
      for (const char* list : {"cmbNpc", "cmbNpcX", "cmbNpcY"})
        all.push_back(frmMapProperties::dialog()->findChild<QComboBox*>(list + QString::number(k)));
    return all;
  }
};

TEST_F(MapProperties, ApplyWithoutChangesKeepsEveryFieldEvenThoseNoListShows) {
  const MapRec before = map();
  dialog();
  EXPECT_EQ(child<QLineEdit>("txtMapName").text(), QString::fromUtf8("Polana nad rzeką pod lasem"));
  EXPECT_EQ(child<QLineEdit>("txtDown").text(), "-2");
  // A number that is not negative is shown with a space where the minus sign would stand.
  EXPECT_EQ(child<QLineEdit>("txtLeft").text(), " 0");
  EXPECT_EQ(child<QListWidget>("lstMusic").currentRow(), -1);
  const std::vector<QComboBox*> r = rows();
  ASSERT_EQ(r.size(), 300u);
  EXPECT_EQ(r[0]->currentText(), "2: Wilk");
  // The lists and the record hold a coordinate plus one: the stored 4 is entry 4, which reads 3.
  EXPECT_EQ(r[1]->currentText(), "3");
  // Index -1 means that no entry matches; Apply must then leave the stored number, here 9, as it
  // is.
  EXPECT_EQ(r[3]->currentIndex(), -1) << "an NPC above the limit";
  EXPECT_EQ(r[7]->currentIndex(), -1) << "a coordinate beyond the map";
  ASSERT_TRUE(frmMapProperties::cmdOk_Click());
  EXPECT_EQ(frmMapProperties::dialog(), nullptr);
  const MapRec& after = map();
  EXPECT_EQ(after.Name, before.Name) << "a name past 20 characters stays whole";
  EXPECT_EQ(after.Music, before.Music) << "music that is no list entry stays";
  EXPECT_EQ(after.Npc, before.Npc);
  EXPECT_EQ(after.NpcX, before.NpcX);
  EXPECT_EQ(after.NpcY, before.NpcY);
  EXPECT_EQ(std::tie(after.Up, after.Down, after.Left, after.Right, after.Moral, after.BootMap, after.BootX,
                     after.BootY, after.Indoors, after.Weather),
            std::tie(before.Up, before.Down, before.Left, before.Right, before.Moral, before.BootMap, before.BootX,
                     before.BootY, before.Indoors, before.Weather));
}

// The limit stops a name from growing past 20 characters but does not shorten one: the
// 26-character name takes a replaced letter or a Backspace, and refuses one more letter. At
// exactly 20, Backspace makes room for the ? and the x after it is refused.
TEST_F(MapProperties, TypingStopsAtTwentyCharactersWhileAStoredLongerNameIsEditedWhole) {
  using Keys = std::function<void(QLineEdit&)>;
  const Keys backspace = [](QLineEdit& b) { QTest::keyClick(&b, Qt::Key_Backspace); };
  const struct {
    const char* stored;
    Keys keys;  // typed at the end of the name
    const char* shown;
  } rows[] = {
      {"Polana nad rzeką pod lasem", [](QLineEdit& b) { QTest::keyClicks(&b, "x"); }, "Polana nad rzeką pod lasem"},
      {"Polana nad rzeką pod lasem", backspace, "Polana nad rzeką pod lase"},
      {"Polana nad rzeką pod lasem",
       [](QLineEdit& b) {
         QTest::keyClick(&b, Qt::Key_Home);
         QTest::keyClick(&b, Qt::Key_Right, Qt::ShiftModifier);
         QTest::keyClicks(&b, "p");
       },
       "polana nad rzeką pod lasem"},
      {"Dwadzieścia znaków!!", [](QLineEdit& b) { QTest::keyClicks(&b, "x"); }, "Dwadzieścia znaków!!"},
      {"Dwadzieścia znaków!!",
       [&](QLineEdit& b) {
         backspace(b);
         QTest::keyClicks(&b, "?x");
       },
       "Dwadzieścia znaków!?"},
      {"", [](QLineEdit& b) { QTest::keyClicks(&b, "abcdefghijklmnopqrstuv"); }, "abcdefghijklmnopqrst"},
  };
  for (const auto& r : rows) {
    map().Name = core::fixedText(platform::cp(r.stored), 40);
    dialog();
    QLineEdit& name = child<QLineEdit>("txtMapName");
    QTest::keyClick(&name, Qt::Key_End);
    r.keys(name);
    EXPECT_EQ(name.text(), QString::fromUtf8(r.shown)) << r.stored;
    ASSERT_TRUE(frmMapProperties::cmdOk_Click());
    EXPECT_EQ(map().Name, core::fixedText(platform::cp(r.shown), 40)) << r.stored;
  }
}

TEST_F(MapProperties, TheMusicListHoldsOnlyFilesInProperCase) {
  dialog();
  QListWidget& list = child<QListWidget>("lstMusic");
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(0)->text(), "None");
  // Each word gets a capital and the extension stays small. This changed spelling, not the one on
  // disk, is what Apply stores.
  EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("Las Nocą.mid"));
  list.setCurrentRow(1);
  ASSERT_TRUE(frmMapProperties::cmdOk_Click());
  EXPECT_EQ(map().Music, core::fixedText(platform::cp("Las Nocą.mid"), 40));
}

// The scheme is looked for in small letters only, so one typed in capitals gets a second in front.
// The last address has its scheme already and just loses what follows its 40th character.
TEST_F(MapProperties, TheAddressGetsItsSchemeAndIsCutToForty) {
  const struct {
    const char* typed;
    std::string stored;
  } rows[] = {{"radio.pl/a", "http://radio.pl/a"},
              {"HTTP://radio.pl", "http://HTTP://radio.pl"},
              {"http://a.pl/bardzo/dluga/sciezka/do/muzyki.mp3", "http://a.pl/bardzo/dluga/sciezka/do/muzy"}};
  for (const auto& r : rows) {
    dialog();
    child<QCheckBox>("chkURL").setChecked(true);
    child<QLineEdit>("txtURL").setText(r.typed);
    ASSERT_TRUE(frmMapProperties::cmdOk_Click());
    EXPECT_EQ(platform::trim(map().Music), r.stored) << r.typed;
  }
}

TEST_F(MapProperties, NumbersAreReadFromTheirStartAndOnesThatDoNotFitRefuseApply) {
  // Reading stops at the first character that cannot belong to the number, and text without a
  // number gives 0. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  for (auto [typed, stored] : {std::pair{"12abc", 12}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}}) {
    dialog();
    child<QLineEdit>("txtUp").setText(typed);
    ASSERT_TRUE(frmMapProperties::cmdOk_Click());
    EXPECT_EQ(map().Up, stored) << typed;
  }
  dialog();
  child<QLineEdit>("txtBootX").setText("300");
  child<QLineEdit>("txtUp").setText("8");
  EXPECT_FALSE(frmMapProperties::cmdOk_Click());
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_NE(frmMapProperties::dialog(), nullptr) << "stays open";
  // This 4 was stored by the 3.5 row. The 8 typed beside the refused 300 is good by itself, yet it
  // is not written: one bad number holds back the whole record.
  EXPECT_EQ(map().Up, 4);
  EXPECT_EQ(map().BootX, 5);
}

TEST_F(MapProperties, ApplyOnAnotherMapWritesNothing) {
  dialog();
  child<QLineEdit>("txtUp").setText("8");
  // The player changes maps while the dialog is open. Its values belong to map 3, so Apply must
  // write them neither there nor to map 4.
  Player[1].Map = 4;
  EXPECT_FALSE(frmMapProperties::cmdOk_Click());
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(map().Up, 4);
  EXPECT_EQ(Map[4].Up, 0);
}

TEST_F(MapProperties, TheNpcButtonsAndCancel) {
  Player[1].X = 3, Player[1].Y = 2;
  dialog();
  // Puts the player's position into row 1: x 3 and y 2 become entries 4 and 3. The copy that
  // follows takes over only the NPC of row 0, since Y keeps entry 3 where row 0 has 1.
  frmMapProperties::Command1_Click(1);
  frmMapProperties::cmdCopy_Click(0);
  frmMapProperties::cmdCopy_Click(99);  // the last row: nothing
  std::vector<QComboBox*> r = rows();
  EXPECT_EQ(r[3]->currentText(), "2: Wilk");
  EXPECT_EQ(r[4]->currentIndex(), 4);
  EXPECT_EQ(r[5]->currentIndex(), 3);
  child<QComboBox>("cmbWeather").setCurrentIndex(1);
  frmMapProperties::cmdCancel_Click();
  EXPECT_EQ(map().Weather, 3);
  EXPECT_EQ(map().Npc[2], 9);
  dialog();
  frmMapProperties::cmdClear_Click();
  ASSERT_TRUE(frmMapProperties::cmdOk_Click());
  // Clearing differs from having no matching entry: the 9 and the 30, which Apply otherwise keeps,
  // become 0 as well.
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(map().Npc[k] + map().NpcX[k] + map().NpcY[k], 0) << k;
}

}  // namespace

namespace {

TEST_F(MapProperties, AMapArrivingClosesTheShownDialogWithoutApplying) {
  dialog();
  child<QLineEdit>("txtUp").setText("8");
  frmMapProperties::UnloadIfVisible();
  EXPECT_EQ(frmMapProperties::dialog(), nullptr);
  EXPECT_EQ(map().Up, 4);
  OpenMapProperties();
  // The 8 typed before is gone, so no text of the closed dialog was kept.
  EXPECT_EQ(child<QLineEdit>("txtUp").text(), " 4") << "built anew from the record";
}

}  // namespace
