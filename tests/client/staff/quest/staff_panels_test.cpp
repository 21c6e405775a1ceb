// The staff panels: the administration panel's access checks, requests and
// "paneladmina" commands byte for byte, its statistics templates; the guard
// panel's kick and ban; the map report; the quest editor's entry window.
#include <tarvolis_settings.h>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest/QTest>
#include <cstdlib>
#include <functional>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include "core/modText.h"
#include "core/ui_flags.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/keyboard_events.h"
#include "quest/frmAdmin.h"
#include "quest/frmMapReport.h"
#include "quest/frmPanelPomocnika.h"
#include "quest/frmPrzedQuestem.h"
#include "quest/frmQuestEdytor.h"
#include "quest_fixture.h"

namespace {

using questtest::inbound;
using questtest::QuestTest;
using questtest::Strings;
using questtest::wire;

// Window texts are QStrings and the literals with Polish letters are UTF-8, hence the explicit
// conversion.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// "paneladmina", the sub-command, its eight arguments and the closing empty field.
std::string panel(const std::string& sub, Strings args) {
  Strings parts = {"paneladmina", sub};
  // Fills up with "0" and would cut after eight. A single argument "Ola " therefore becomes "Ola "
  // and seven zeros, while an empty string given explicitly stays an empty field.
  args.resize(8, "0");
  parts.insert(parts.end(), args.begin(), args.end());
  parts.push_back("");
  return wire(parts);
}

// Index 1 is taken as the newest line. Tests that expect silence clear the log first, so that an
// empty text means nothing was said.
std::string lastChatLine() { return ChatLog[1].Text; }

// Opens the administration panel on top of the shared fixture, which has already connected the
// client to the recording server.
class AdminPanel : public QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    frmAdmin::Show();
    // Opening the panel asks for the player list once. Taking that packet here empties the record,
    // so later checks see just what the test itself caused.
    ASSERT_EQ(sent(1), Strings{panel("listagraczy", {})});
  }
  frmAdmin::Window& w() { return frmAdmin::form(); }
};

TEST_F(AdminPanel, ItIsMadeWithItsTabsAndTheWholeItemNamesAndClosingDestroysIt) {
  frmAdmin::Window& p = w();
  EXPECT_EQ(p.windowTitle(), " Administration Panel");
  ASSERT_EQ(p.SSTab1->count(), 3);
  EXPECT_EQ(p.SSTab1->tabText(0), "Player");
  EXPECT_EQ(p.SSTab1->tabText(2), "Editor");
  EXPECT_EQ(p.SSTab1->currentIndex(), 0);
  ASSERT_EQ(p.List1->count(), 6);
  // The fixture pads the item names to 30 characters, and the list must not trim them.
  EXPECT_EQ(p.List1->item(0)->text().size(), 30);  // trailing blanks kept
  HandleData(inbound("graczeonline", {"Ala", "", "Ola"}));
  // The empty name in the middle keeps a row of its own, so three fields give three rows.
  EXPECT_EQ(p.List2->count(), 3);
  HandleData(inbound("sendpaneladminadata", {"nowestaty", "1", "2", "3", "4", "5", "6", "<i>7</i>"}));
  EXPECT_EQ(p.Text[6]->text(), "<i>7</i>");
  p.close();
  EXPECT_FALSE(frmAdmin::loaded());
  EXPECT_FALSE(frmAdmin::Visible);
  // Closing also empties the list kept outside the window. Otherwise the next panel would start
  // with the names of the last one.
  EXPECT_TRUE(frmAdmin::state.List2.empty());
  frmAdmin::Show();
  EXPECT_EQ(w().List2->count(), 0);
  EXPECT_EQ(sent(1), Strings{panel("listagraczy", {})});
}

TEST_F(AdminPanel, OneF12AsksOnceAndAListForAClosedPanelIsKeptForIt) {
  HandleData(inbound("graczeonline", {"Ala", "", "Ola"}));
  EXPECT_EQ(w().List2->count(), 3);
  // The guard panel is not made by the list, so nothing asks again.
  EXPECT_FALSE(frmPanelPomocnika::loaded());
  // Without an expected count sent() just pumps events for a short while, which is how these tests
  // show that no packet went out.
  EXPECT_TRUE(sent().empty());
  frmPanelPomocnika::Show();
  frmPanelPomocnika::Window& g = frmPanelPomocnika::form();
  // The names came before this panel was made, so it has to fill itself from what was kept.
  ASSERT_EQ(g.List2->count(), 3);
  EXPECT_EQ(g.List2->item(2)->text(), "Ola");
  EXPECT_EQ(sent(1), Strings{panel("listagraczy", {})});
  // A list that comes while the administration panel is closed waits for its next making.
  w().close();
  HandleData(inbound("graczeonline", {"Ewa", "", ""}));
  EXPECT_FALSE(frmAdmin::loaded());
  // The guard panel stayed open and adds the new names to its old ones: 3 and 3 make 6. The
  // administration panel dropped its own at closing and so shows 3 below.
  EXPECT_EQ(g.List2->count(), 6);
  EXPECT_TRUE(sent().empty());
  frmAdmin::Show();
  ASSERT_EQ(w().List2->count(), 3);
  EXPECT_EQ(w().List2->item(0)->text(), "Ewa");
  EXPECT_EQ(sent(1), Strings{panel("listagraczy", {})});
}

// Statistics for a panel that is not open neither make it nor ask for the
// list; F12 then opens it as ever, with the last statistics in its boxes.
TEST_F(QuestTest, StatisticsForAClosedAdministrationPanelWaitForItsOpening) {
  HandleData(inbound("sendpaneladminadata", {"nowestaty", "9", "9", "9", "9", "9", "9", "9"}));
  // The second packet replaces the first completely. Its blanks, its empty field and its "x" must
  // reach the boxes unchanged, since they are kept as texts and not as numbers.
  HandleData(inbound("sendpaneladminadata", {"nowestaty", "1", " 2", "3 ", "", "5", "6", "x"}));
  EXPECT_FALSE(frmAdmin::loaded());
  EXPECT_FALSE(frmAdmin::Visible);
  EXPECT_TRUE(sent().empty());
  int16_t f12 = 123;
  // The key goes in through the main window's handler, so the path from F12 to the panel is
  // covered as well.
  frmHalcyra::Form_KeyUp(f12, 0);
  ASSERT_TRUE(frmAdmin::loaded());
  EXPECT_TRUE(frmAdmin::Visible);
  EXPECT_EQ(sent(1), Strings{panel("listagraczy", {})});
  const frmAdmin::Window& p = frmAdmin::form();
  const char* shown[] = {"1", " 2", "3 ", "", "5", "6", "x"};
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(p.Text[k]->text(), shown[k]) << k;
}

TEST_F(AdminPanel, EveryServerCommandGoesByteForByte) {
  frmAdmin::Window& p = w();
  // The trailing blank shows that the name goes out untrimmed.
  p.txtPlayerName->setText("Ola ");
  // Tells apart the buttons that send a number from the one that sends the text: Command12 and
  // Command6 both use "ustawklase", but the first sends 12 and the second 12abc.
  p.txtValue->setText("12abc");
  for (size_t k = 0; k < 7; ++k) p.Text[k]->setText(QString::number(k + 1));
  p.Text[6]->setText("");
  // Rows count from 0 and items from 1, so row 2 has to go out as item 3.
  p.List1->setCurrentRow(2);
  p.Text14->setText("5");
  p.Text12->setText("x");
  p.Text8->setText("");
  p.Text9->setText("7");
  p.Text10->setText("");
  for (size_t k = 0; k < 4; ++k) p.Text11[k]->setText(QString::number(10 * k));
  for (size_t k = 0; k < 7; ++k) p.Text19[k]->setText(QString::number(k));
  // The event values are sent as typed: "4.5" must arrive uncut. With the name and seven boxes
  // this command fills all eight arguments.
  p.Text19[3]->setText("4.5");
  struct Row {
    QPushButton* button;
    std::string packet;
  };
  // Each row gives the button and the one packet its click must send. Arguments left out here are
  // the zeros that panel() adds; empty strings stand for boxes that are sent empty.
  const Row rows[] = {
      {p.Command17, panel("ustawpoziom", {"Ola ", "12"})},
      {p.Command15, panel("spawnnpc", {"Ola ", "12"})},
      {p.Command14, panel("ustawexp", {"Ola ", "12"})},
      {p.Command12, panel("ustawklase", {"Ola ", "12"})},
      {p.Command6, panel("ustawklase", {"Ola ", "12abc"})},
      {p.Command2, panel("pobierzstaty", {"Ola "})},
      {p.Command3, panel("ustawstaty", {"Ola ", "1", "2", "3", "4", "5", "6", ""})},
      {p.Command11, panel("dajprzedmiot", {"3", "5", "0", "0", "0", "0"})},
      {p.Command4, panel("uleczwszystkich", {"Ola "})},
      {p.Command9, panel("wojnamiast", {})},
      {p.Command18, panel("pdnia", {"Ola "})},
      {p.Command5, panel("przenieswszystkich", {"0", "", "7", ""})},
      {p.Command7, panel("filtr", {"0", "10", "20", "30"})},
      {p.Command20, panel("wydarzenie", {"Ola ", "0", "1", "2", "4.5", "4", "5", "6"})},
  };
  for (const Row& r : rows) {
    r.button->click();
    // The whole list is compared, so a click that sends a second packet within the wait fails too.
    EXPECT_EQ(sent(1), Strings{r.packet}) << r.button->text().toStdString();
  }
  // No item chosen: item 0, also while the current row stands on an entry
  // that nothing selected (the list reached by Tab). The colour filter
  // refuses a value past 255 without a word.
  p.List1->setCurrentRow(-1);
  p.List1->clearSelection();
  p.Command11->click();
  EXPECT_EQ(sent(1), Strings{panel("dajprzedmiot", {"0", "5", "0", "0", "0", "0"})});
  // NoUpdate moves the current row without selecting it. The expected item 0 shows that the button
  // goes by the selection, not by the current row.
  p.List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  ASSERT_EQ(p.List1->currentRow(), 0);
  p.Command11->click();
  EXPECT_EQ(sent(1), Strings{panel("dajprzedmiot", {"0", "5", "0", "0", "0", "0"})});
  // With 256 in one box the first click must send nothing. The second click, with the boxes empty,
  // sends four zeros, and the check after both expects that single packet.
  p.Text11[2]->setText("256");
  p.Command7->click();
  for (QLineEdit* b : p.Text11) b->clear();
  p.Command7->click();
  EXPECT_EQ(sent(1), Strings{panel("filtr", {"0", "0", "0", "0"})});
}

TEST_F(AdminPanel, TheButtonsWithALevelRefuseInTheChatLogBelowIt) {
  frmAdmin::Window& p = w();
  p.txtPlayerName->setText("Ola");
  p.txtMap->setText("3");
  struct Row {
    QPushButton* button;
    // The lowest access level at which the button sends its packet.
    int needs;
    std::string packet;
  };
  // Map 3 is not the map the player stands on, which the warp button would refuse. The 5 and 6 in
  // its packet are the player's own tile from the fixture.
  const Row rows[] = {
      {p.btnEditMap, 2, wire({"requesteditmap"})},
      {p.btnEditSpell, 3, wire({"requesteditspell"})},
      {p.btnEditItem, 3, wire({"requestedititem"})},
      {p.btnEditShops, 3, wire({"requesteditshop"})},
      {p.btnEditNPC, 3, wire({"requesteditnpc"})},
      {p.btnEditArrow, 3, wire({"requesteditarrow"})},
      {p.btnEditEmoticon, 3, wire({"requesteditemoticon"})},
      {p.btnEditElement, 3, wire({"requesteditelement"})},
      {p.btnWarpTo, 2, wire({"warpto", "3", "5", "6"})},
      {p.btnRespawn, 2, wire({"maprespawn"})},
      {p.btnWarpMeTo, 2, wire({"warpmeto", "Ola"})},
      {p.btnWarpToMe, 2, wire({"warptome", "Ola"})},
      {p.btnBan, 3, wire({"banplayer", "Ola"})},
  };
  // Each button is tried below, at and, where the levels allow, above its limit. A button that
  // needs 2 is refused at 1 and works at 2 and 3.
  for (int level : {1, 2, 3}) {
    SetPlayerAccess(1, level);
    for (const Row& r : rows) {
      SCOPED_TRACE(r.button->text().toStdString() + " at " + std::to_string(level));
      // Cleared before each click so that the refusal read below belongs to this button and not to
      // the one before.
      core::clearChatLog();
      r.button->click();
      if (level >= r.needs) {
        EXPECT_EQ(sent(1), Strings{r.packet});
      } else {
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(lastChatLine(), "You are not authorized to carry out that action.");
      }
    }
  }
  // The quest editor from 3.
  SetPlayerAccess(1, 2);
  // This button opens a local window and sends nothing, so the limit shows in whether the editor
  // gets loaded.
  p.Command1->click();
  EXPECT_FALSE(frmQuestEdytor::loaded());
  SetPlayerAccess(1, 3);
  p.Command1->click();
  EXPECT_TRUE(frmQuestEdytor::form().isVisible());
  // Weather and invisibility at any level.
  SetPlayerAccess(1, 0);
  p.txtPlayerName->clear();
  // The name box is empty by now, and the invisibility request still goes out with an empty field
  // for it.
  for (QPushButton* b : {p.btnSetNone, p.btnSetRain, p.btnSetSnow, p.btnSetThunder, p.Command8}) b->click();
  EXPECT_EQ(sent(5), (Strings{wire({"weather", "0"}), wire({"weather", "1"}), wire({"weather", "2"}),
                              wire({"weather", "3"}), wire({"niewidzialnosc", ""})}));
}

TEST_F(AdminPanel, WarpsAccessLevelsAndTheDisplayAids) {
  frmAdmin::Window& p = w();
  SetPlayerAccess(1, 4);
  // The fixture puts the player on map 2, so this warp is refused with a chat line before anything
  // is sent.
  p.txtMap->setText("2");
  p.btnWarpTo->click();
  EXPECT_EQ(lastChatLine(), "You are already on this map. You cannot warp to it.");
  p.txtMap->setText("12abc");
  p.btnWarpTo->click();
  p.txtMap->setText("abc");
  p.btnWarpTo->click();
  p.txtMap->clear();
  p.btnWarpTo->click();
  // Four warps were tried and two packets are expected: "12abc" goes as 12 and "abc" as 0, while
  // the own map and the empty box send nothing.
  EXPECT_EQ(sent(2), (Strings{wire({"warpto", "12", "5", "6"}), wire({"warpto", "0", "5", "6"})}));

  p.txtPlayerName->setText("Ola");
  // The second text is the level to be sent. A null pointer means the range message, and an empty
  // text means neither packet nor message. Unlike the map box, "3x" is refused here instead of
  // being cut to 3.
  const std::pair<const char*, const char*> values[] = {{"6", nullptr}, {"-1", nullptr}, {"5", "5"},
                                                        {"0", "0"},     {"3x", nullptr}, {"", ""}};
  for (const auto& [value, level] : values) {
    core::clearChatLog();
    p.txtValue->setText(value);
    p.btnSetAccess->click();
    if (level && *level) {
      EXPECT_EQ(sent(1), Strings{wire({"setaccess", "Ola", level})}) << value;
    } else {
      EXPECT_TRUE(sent().empty()) << value;
      EXPECT_EQ(lastChatLine(), level ? "" : "Valid access range is between 0 and 5.") << value;
    }
  }
  SetPlayerAccess(1, 3);
  p.txtValue->setText("5");
  // The value 5 was accepted above at access 4. At access 3 the same click sends nothing.
  p.btnSetAccess->click();
  EXPECT_TRUE(sent().empty());

  // The flags are compared with their value at this point, so the test does not depend on how they
  // start.
  const bool location = ShowLocation, hud = ShowHud;
  p.btnLocation->click();
  EXPECT_NE(ShowLocation, location);
  p.btnLocation->click();
  EXPECT_EQ(ShowLocation, location);
  p.Command10->click();
  EXPECT_NE(ShowHud, hud);

  p.Command13->click();
  EXPECT_EQ(p.txtPlayerName->text(), "Gracz");
  HandleData(inbound("graczeonline", {"Ala", "", "Ola"}));
  // Row 2 is Ola because the empty name before her has its own row. The signal is emitted
  // directly, in place of a mouse click.
  emit p.List2->itemClicked(p.List2->item(2));
  EXPECT_EQ(p.txtPlayerName->text(), "Ola");
  p.btnKick->click();
  // The kick goes out with an empty field after the name.
  EXPECT_EQ(sent(1), Strings{wire({"kickplayer", "Ola", ""})});
}

TEST_F(AdminPanel, TheStatisticsTemplatesFollowTheLocalLevel) {
  frmAdmin::Window& p = w();
  struct Row {
    int level;
    // Whether Check1 is ticked, which leaves the template without the points for the level.
    bool base;
    int which;
    Strings boxes;
    const char* caption;
  };
  // The numbers fit a base of 300 and 5 points for each level above 1, dealt in six equal shares.
  // Level 7 has 30 points, 5 a share. Level 4 has 15, and 2.5 becomes 2, so 312 of 315 are used.
  // Level 10 has 45, and 7.5 becomes 8, so 348 stand against 345. Halves thus go to the even
  // number, and the sum may pass the limit.
  const Row rows[] = {
      {7, false, 0, {"105", "0", "75", "35", "35", "55", "25"}, "330 / 330"},
      {4, false, 1, {"0", "0", "52", "104", "82", "52", "22"}, "312 / 315"},
      {10, false, 2, {"0", "108", "78", "38", "38", "58", "28"}, "348 / 345"},
      {1, false, 0, {"100", "0", "70", "30", "30", "50", "20"}, "300 / 300"},
      {7, true, 0, {"100", "0", "70", "30", "30", "50", "20"}, "300 / 330"},
  };
  for (const Row& r : rows) {
    SetPlayerLevel(1, r.level);
    p.Check1->setChecked(r.base);
    p.Command16[static_cast<size_t>(r.which)]->click();
    Strings boxes;
    for (QLineEdit* b : p.Text) boxes.push_back(b->text().toStdString());
    EXPECT_EQ(boxes, r.boxes) << r.level;
    // The caption is the sum of the boxes and then the limit for the level. With Check1 ticked at
    // level 7 the sum stays 300, but the limit is still 330.
    EXPECT_EQ(p.Label13->text().toStdString(), r.caption) << r.level;
  }
  // The templates fill the boxes and tell the server nothing; that takes a separate button.
  EXPECT_TRUE(sent().empty());
}

// ---- the guard panel ---------------------------------------------------------------

TEST_F(QuestTest, TheGuardPanelKicksAndBansWithThePaddedDate) {
  // Taken before the panel is made, because its date boxes start with the current date.
  const QDateTime before = QDateTime::currentDateTime();
  frmPanelPomocnika::Show();
  EXPECT_EQ(sent(1), Strings{panel("listagraczy", {})});
  frmPanelPomocnika::Window& g = frmPanelPomocnika::form();
  EXPECT_EQ(g.windowTitle(), u("Panel Strażnika"));
  EXPECT_EQ(g.Text1->text(), "Nazwa gracza");
  EXPECT_EQ(g.Text17[2]->text(), QString::number(before.date().year()));
  EXPECT_EQ(g.Text17[0]->text(), QString::number(before.date().day()));

  // The name box goes out as it stands, even with the text it starts with.
  g.Command1->click();
  EXPECT_EQ(sent(1), Strings{wire({"kickplayer", "Nazwa gracza", ""})});

  // The order is day, month, year, hour, minute, as the ban packet has them.
  const std::array<std::string, 5> typed[] = {
      {"5", "3", "2026", "7", "4"}, {"", "12", "26", "", "ab"}, {"123", "3", "2027", "x", "59"}};
  const std::array<std::string, 5> padded[] = {
      {"05", "03", "2026", "07", "04"}, {"0", "12", "2026", "0", "ab"}, {"123", "03", "2027", "0x", "59"}};
  // Padding goes by length and checks no digits. A text shorter than two characters gets a "0" in
  // front, so "" becomes "0" and "x" becomes "0x"; "ab" and "123" stay. The year "26" becomes
  // "2026", and a year of four digits is kept.
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(frmPanelPomocnika::paddedDate(typed[k]), padded[k]);

  HandleData(inbound("graczeonline", {"Ala", "", "Ola"}));
  emit g.List2->itemClicked(g.List2->item(2));
  g.Combo1->setCurrentIndex(1);
  // Setting the index from code does not emit activated, the signal for a choice made by the user,
  // so it is sent by hand.
  emit g.Combo1->activated(1);
  EXPECT_EQ(g.Text18->text(), "Spamowanie czatu gry");
  const Strings date = {"5", "3", "26", "7", "4"};
  for (size_t k = 0; k < 5; ++k) g.Text17[k]->setText(QString::fromStdString(date[k]));
  g.Command19->click();
  // Name, five date fields, reason and a closing "0" are exactly the eight arguments, so panel()
  // fills in nothing here.
  EXPECT_EQ(sent(1), Strings{panel("ban", {"Ola", "05", "03", "2026", "07", "04", "Spamowanie czatu gry", "0"})});
  EXPECT_FALSE(frmAdmin::loaded());

  // "Zamknij" hides with everything kept; the close box destroys.
  g.btnZamknij->click();
  EXPECT_FALSE(frmPanelPomocnika::Visible);
  frmPanelPomocnika::Show();
  EXPECT_EQ(frmPanelPomocnika::form().Text1->text(), "Ola");
  // Showing the hidden window again does not make it anew, so the player list is not asked for a
  // second time.
  EXPECT_TRUE(sent().empty());
  frmPanelPomocnika::form().close();
  EXPECT_FALSE(frmPanelPomocnika::loaded());
}

// ---- the map report -------------------------------------------------------------------

TEST_F(QuestTest, TheMapReportListsTrimmedNamesAndWarpsOnADoubleClick) {
  frmHalcyra::Window& main = frmHalcyra::window();
  main.show();  // the report comes in the game
  // The names come in the code page, with blanks around the first one, and the third is nothing
  // but a blank.
  HandleData(inbound("mapreport", {platform::cp(" Łąka "), "Las", " "}));
  ASSERT_TRUE(frmMapReport::loaded());
  frmMapReport::Window& m = frmMapReport::form();
  EXPECT_TRUE(m.isVisible());
  // Modeless, owned by the main window, and a dialog: the kind of window
  // whose owner the window system is told of.
  EXPECT_FALSE(m.isModal());
  // Both handles are used right below, so a missing one has to end the test here.
  ASSERT_NE(m.windowHandle(), nullptr);
  ASSERT_NE(main.windowHandle(), nullptr);
  EXPECT_EQ(m.windowHandle()->transientParent(), main.windowHandle());
  EXPECT_EQ(m.windowHandle()->type(), Qt::Dialog);
  ASSERT_EQ(m.lstIndex->count(), 3);
  EXPECT_EQ(m.lstIndex->item(0)->text(), u("1: Łąka"));
  // A blank name still gets its row. The row number is the map number, so leaving one out would
  // shift the maps after it.
  EXPECT_EQ(m.lstIndex->item(2)->text(), "3: ");
  // Nothing is selected yet, and the double click then asks for map 0 instead of doing nothing.
  frmMapReport::lstIndex_DblClick();
  // A current row that nothing selected is no selected entry.
  m.lstIndex->setCurrentRow(2, QItemSelectionModel::NoUpdate);
  frmMapReport::lstIndex_DblClick();
  // Without a flag this call selects the row too. Row 1 is map 2, the player's own map, which the
  // administration panel refuses but the report sends.
  m.lstIndex->setCurrentRow(1);
  frmMapReport::lstIndex_DblClick();
  // The own map too: no comparison.
  EXPECT_EQ(sent(3), (Strings{wire({"warpto", "0", "5", "6"}), wire({"warpto", "0", "5", "6"}),
                              wire({"warpto", "2", "5", "6"})}));
  HandleData(inbound("mapreport", {"A", "B", "C"}));
  // A new report replaces the rows in the same window: three rows again, not six.
  EXPECT_EQ(m.lstIndex->count(), 3);
  EXPECT_EQ(m.lstIndex->item(0)->text(), "1: A");
  main.hide();
}

// What the X server is told of the report's owner: checked in a process of
// its own on the X platform, on an X server of the test's own.
constexpr const char* OnXVariable = "TARVOLIS_MAP_REPORT_ON_X";

TEST(MapReportOnX, OneProcess) {
  // The variable is set by the test below for the process it starts. In an ordinary run this test
  // skips itself.
  if (!std::getenv(OnXVariable)) GTEST_SKIP() << "run by TheXServerIsToldTheMainWindowOwnsIt";
#if QT_CONFIG(xcb)
  // The interface is null when Qt runs on another platform than X, so this also proves that the
  // child process got the platform it was told to use.
  auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_NE(x, nullptr) << "not on X";
  // This test does not use the fixture, so it has to reset the client state itself, here and at
  // its end.
  ResetClientState();
  frmHalcyra::Window& main = frmHalcyra::window();
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  frmMapReport::ShowMapList({"Polana", "Las"});
  frmMapReport::Window& m = frmMapReport::form();
  // The server is asked once the window is really shown; before that the property may not be set.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  xcb_connection_t* c = x->connection();
  // The 0 keeps the property in place, and the last two numbers are offset and length in units of
  // four bytes. One unit is enough for the one window id expected.
  const xcb_get_property_cookie_t asked =
      xcb_get_property(c, 0, static_cast<xcb_window_t>(m.winId()), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
  // xcb hands over the reply as malloc memory, so free has to release it, also when one of the
  // assertions below leaves the test early.
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, asked, nullptr),
                                                                              &std::free);
  ASSERT_NE(reply, nullptr);
  // A property that is not set still gives a reply, but with length 0, so the length is checked
  // before the value is read.
  ASSERT_EQ(xcb_get_property_value_length(reply.get()), 4) << "WM_TRANSIENT_FOR: not found";
  EXPECT_EQ(*static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get())),
            static_cast<xcb_window_t>(main.winId()));
  ResetClientState();
  main.hide();
#else
  GTEST_SKIP() << "Qt without X11";
#endif
}

TEST(MapReportOnX, TheXServerIsToldTheMainWindowOwnsIt) {
  // Keeps the child process from starting a further server and child.
  if (std::getenv(OnXVariable)) GTEST_SKIP();
  const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (server.isEmpty()) GTEST_SKIP() << "no Xvfb to show the windows on";
  QProcess x;
  // A free display of its own; Xvfb writes its number once it listens.
  x.start(server, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
  ASSERT_TRUE(x.waitForStarted(5000));
  // The number may come in pieces, so it is collected until its line ends or no output comes for
  // ten seconds.
  QByteArray display;
  while (!display.contains('\n') && x.waitForReadyRead(10000)) display += x.readAllStandardOutput();
  display = display.trimmed();
  if (display.isEmpty()) {
    // A machine where Xvfb cannot run skips the test instead of failing it. The process is ended
    // first so that its error output is complete.
    x.kill();
    x.waitForFinished(5000);
    GTEST_SKIP() << "Xvfb did not start: " << x.readAllStandardError().toStdString();
  }
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child inherits the environment and gets three changes: the switch for the test above, the
  // X platform for Qt, and the display just started.
  env.insert(OnXVariable, "1");
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("DISPLAY", ":" + QString::fromLatin1(display));
  child.setProcessEnvironment(env);
  // Both output streams are read as one, so a failure shows everything the child wrote.
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=MapReportOnX.OneProcess"});
  const bool ended = child.waitForFinished(60000);
  const std::string out = child.readAll().toStdString();
  // The server is stopped before the assertions, because a failed one leaves the test at once.
  x.terminate();
  x.waitForFinished(5000);
  ASSERT_TRUE(ended) << out;
  EXPECT_EQ(child.exitCode(), 0) << out;
  // Exit code 0 is not enough, since a skipped test gives it too. The line with "1 test." appears
  // only if the test really ran and passed.
  EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos) << out;
}

// ---- the entry window ---------------------------------------------------------------------

TEST_F(QuestTest, TheEntryWindowShowsWhereThePlayerStands) {
  struct Row {
    Strings fields;
    const char* status;  // nullptr: as it was
    bool editorButton;
  };
  // The first field picks the text: 1 the waiting text whatever the second field says, 2 the
  // server's own text, and 0 the invitation when the second field is "0". With 2 the third field
  // decides on the button: 1 and 2 show it, 3 hides it.
  const Row rows[] = {
      {{"1", "cokolwiek", "2"}, "Twoje zadanie teraz oczekuje na akceptację administratora.", false},
      {{"0", "0", "0"}, "Możesz zacząć teraz tworzyć pierwsze zadanie do gry.", true},
      {{"2", "<b>Tekst serwera</b>", "1"}, "<b>Tekst serwera</b>", true},
      {{"2", "Inny tekst", "2"}, "Inny tekst", true},
      {{"2", "Bez przycisku", "3"}, "Bez przycisku", false},
      {{"0", "x", "0"}, nullptr, false},
  };
  QString last;
  for (const Row& r : rows) {
    HandleData(inbound("pozwolnaquest", r.fields));
    ASSERT_TRUE(frmPrzedQuestem::loaded());
    frmPrzedQuestem::Window& e = frmPrzedQuestem::form();
    EXPECT_TRUE(e.isVisible());
    // The server's text is shown as plain text, so the "<b>" above has to appear as typed and not
    // turn into bold letters.
    EXPECT_EQ(e.Label1->textFormat(), Qt::PlainText);
    // A row without a text must leave the label as the row before it set it, which is why the last
    // text is carried along.
    const QString expected = r.status ? u(r.status) : last;
    EXPECT_EQ(e.Label1->text(), expected) << r.fields[1];
    EXPECT_EQ(!e.Command1->isHidden(), r.editorButton) << r.fields[1];
    EXPECT_TRUE(e.Command2->isHidden());
    last = e.Label1->text();
  }
  // A field that is no number drops the packet.
  HandleData(inbound("pozwolnaquest", {"1x", "a", "1"}));
  HandleData(inbound("pozwolnaquest", {"1", "a"}));
  // A first field of 1 would have put up the waiting text, so the unchanged label shows that both
  // packets were dropped.
  EXPECT_EQ(frmPrzedQuestem::form().Label1->text(), last);

  // The administrator's button: access above 4 and the name exactly.
  SetPlayerAccess(1, 5);
  HandleData(inbound("pozwolnaquest", {"1", "", "0"}));
  // Access 5 alone is not enough while the player is still called Gracz.
  EXPECT_TRUE(frmPrzedQuestem::form().Command2->isHidden());
  SetPlayerName(1, settings::QuestAdminName);
  // The button is decided when the packet is handled, so the same packet is sent again after the
  // name has changed.
  HandleData(inbound("pozwolnaquest", {"1", "", "0"}));
  EXPECT_FALSE(frmPrzedQuestem::form().Command2->isHidden());

  frmPrzedQuestem::Command2_Click();
  // The entry window gives way to the editor, which opens here with Frame8 shown.
  EXPECT_FALSE(frmPrzedQuestem::form().isVisible());
  EXPECT_TRUE(frmQuestEdytor::form().isVisible());
  EXPECT_FALSE(frmQuestEdytor::form().Frame8->isHidden());
}

}  // namespace
