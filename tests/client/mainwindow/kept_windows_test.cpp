// Windows kept from input to input (the packets fuzz target's way): after a
// road through a window and the client's reset, the kept window, opened
// again, reads control by control as a new window opened the same way.
#include "platform/kept_windows.h"

#include <tarvolis_settings.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>

#include "core/modDatabase.h"
#include "editors/frmIndex.h"
#include "game/frmSendGetData.h"
#include "game/menu_requests.h"
#include "mapeditor/frmMapEditor.h"
#include "quest/frmAdmin.h"
#include "quest/frmPrzedQuestem.h"
#include "quest/frmQuestEdytor.h"
#include "quest/quest_fixture.h"
#include "support/window_state.h"

namespace {

using questtest::inbound;
using questtest::QuestTest;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Each test hands expectKeptReadsAsNew two callbacks: a road that leaves traces in the window and
// an opening that shows it. Both openings that are compared follow a reset and a fresh world(), so
// a difference between the two state strings points at the window and not at the game data.
class KeptWindows : public QuestTest {
 protected:
  void TearDown() override {
    // Done here as well as in the helper, because a failed ASSERT there returns before its own
    // switch-off and the setting would reach the next test.
    platform::setWindowsKept(false);
    QuestTest::TearDown();
  }

  // Plays `road` with windows kept, resets, opens the window with `open` and
  // holds what it shows against a window made anew and opened the same way.
  void expectKeptReadsAsNew(const std::function<void()>& road, const std::function<QWidget&()>& open) {
    platform::setWindowsKept(true);
    road();
    // A QPointer turns null when its widget is destroyed, so the check after the resets can tell a
    // destroyed window from a kept one without touching freed memory.
    const QPointer<QWidget> used = &open();
    // A reset in which the window was not used keeps it too.
    ResetClientState();
    ResetClientState();
    world();
    ASSERT_TRUE(used) << "the resets kept the window";
    QWidget& kept = open();
    EXPECT_EQ(&kept, used.data()) << "the next use took the kept window again";
    const std::string keptState = testsupport::windowState(kept);
    // The kept window's state is already copied into a string, so the window may go now. Keeping
    // has to be off before the reset: otherwise the last open() would get the same window again
    // and compare it with itself.
    platform::setWindowsKept(false);
    ResetClientState();
    world();
    const std::string newState = testsupport::windowState(open());
    // An empty difference means the two states match; otherwise the returned text becomes the
    // failure message.
    EXPECT_EQ(testsupport::stateDifference(newState, keptState), "");
  }

  // What the reset clears and the fixture had set: the tables and the player.
  void world() {
    // The four limits are set before the tables are created, and the loops below then fill slots 1
    // to MaxItems and 1 to MaxNpcs. Slot 0 gets no name.
    MaxPlayers = 3;
    MaxItems = 6;
    MaxNpcs = 5;
    MaxMaps = 3;
    core::createLimitTables();
    for (int n = 1; n <= MaxItems; ++n)
      Item[static_cast<size_t>(n)].Name = core::fixedText("Przedmiot " + std::to_string(n), 30);
    for (int n = 1; n <= MaxNpcs; ++n)
      Npc[static_cast<size_t>(n)].Name = core::fixedText("Potwor " + std::to_string(n), 20);
    LocalPlayerIndex = 1;
    SetPlayerName(1, settings::QuestAdminName);
    SetPlayerAccess(1, 5);
    SetPlayerLevel(1, 7);
    // The player stands on map 2 at (5, 6), which lies inside the 10 by 8 grid the map editor's
    // test builds for that map.
    SetPlayerMap(1, 2);
    Player[1].X = 5;
    Player[1].Y = 6;
  }
};

TEST_F(KeptWindows, TheQuestEditorComesBackAsNew) {
  world();
  expectKeptReadsAsNew(
      [] {
        frmQuestEdytor::Show();
        frmQuestEdytor::Window& w = frmQuestEdytor::form();
        // Every task kind, a link, a face and a mood from the server.
        HandleData(inbound("questscrollodpowiedz",
                           {"Wilki", "133", "2",  "4",   "50", "1", "2",   "7", "3", "Witaj", "Tak", "Nie", "Hm",
                            "12",    "2",   "13", "134", "3",  "2", "135", "5", "4", "1",     "3",   "9"}));
        HandleData(inbound("folderfile", {"1: Wilki"}));
        HandleData(inbound("folderfile", {"2: Smoki"}));
        // From here on the controls are changed directly. Qt's setters emit their change signals
        // when the value differs, so handlers connected to those signals run too, and their
        // effects must be gone after the reset as well.
        w.Text13->setFocus();
        w.Text13->setText(u("Coś nowego"));
        w.Combo6->setCurrentIndex(1);
        w.Combo7->setCurrentIndex(3);
        w.List1->setCurrentRow(1);
        w.HScroll2->setValue(3);
        w.VScroll1->setValue(7);
        w.HScroll1_0->setValue(3);
        w.HScroll1_1->setValue(4);
        w.Option1[3]->setChecked(true);
        w.Combo4[1]->setCurrentIndex(5);
        w.Label21->setText(u("Login"));
      },
      []() -> QWidget& {
        frmQuestEdytor::Show();
        return frmQuestEdytor::form();
      });
}

TEST_F(KeptWindows, TheQuestEditorsEntryWindowComesBackAsNew) {
  world();
  expectKeptReadsAsNew(
      [] {
        HandleData(inbound("pozwolnaquest", {"0", "Tekst serwera", "1"}));
        frmPrzedQuestem::Window& w = frmPrzedQuestem::form();
        w.RichTextBox1->selectAll();
        w.RichTextBox1->verticalScrollBar()->setValue(40);
        w.move(3, 4);
      },
      []() -> QWidget& {
        // All three fields differ from the road's packet, so a window that kept anything from the
        // first one would not read as new.
        HandleData(inbound("pozwolnaquest", {"1", "0", "0"}));
        return frmPrzedQuestem::form();
      });
}

TEST_F(KeptWindows, TheIndexChooserComesBackAsNew) {
  world();
  expectKeptReadsAsNew(
      [] {
        // Two requests go through the same chooser with a different row picked each time, and
        // open() then uses a third kind. A row or list left from either request would show there.
        HandleData(inbound("itemeditor"));
        frmIndex::form().lstIndex.setCurrentRow(4);
        HandleData(inbound("npceditor"));
        frmIndex::form().lstIndex.setCurrentRow(2);
        frmIndex::form().move(5, 5);
      },
      []() -> QWidget& {
        HandleData(inbound("spelleditor"));
        return frmIndex::form();
      });
}

TEST_F(KeptWindows, TheAdministrationPanelComesBackAsNew) {
  world();
  expectKeptReadsAsNew(
      [] {
        frmAdmin::Show();
        frmAdmin::Window& w = frmAdmin::form();
        HandleData(inbound("listagraczy", {"Ola", "Jan"}));
        HandleData(inbound("sendpaneladminadata", {"1", "2", "3", "4", "5", "6", "7"}));
        w.SSTab1->setCurrentIndex(1);
        w.txtMap->setText(u("3"));
        w.Text19[2]->setText(u("9"));
        w.SSTab1->setCurrentIndex(0);
        w.txtPlayerName->setFocus();
        w.txtPlayerName->setText(u("Ola"));
        w.Text14->setText(u("5"));
        w.List1->setCurrentRow(2);
        w.List2->setCurrentRow(0);
        w.Check1->setChecked(true);
        // click() also emits clicked(), which setChecked() does not, so a handler bound to the
        // click itself runs here.
        w.chkAlwaysTop->click();
        w.Label13->setText(u("5 / 330"));
        w.move(40, 50);
        // The road leaves the panel on tab 2 after visiting 1 and 0, so the chosen tab is one more
        // thing that must not survive.
        w.SSTab1->setCurrentIndex(2);
      },
      []() -> QWidget& {
        frmAdmin::Show();
        return frmAdmin::form();
      });
}

TEST_F(KeptWindows, TheMapEditorComesBackAsNew) {
  world();
  // MaxX and MaxY are the last tile indexes, 9 and 7, so the grid is one larger each way: 10 by 8.
  // It is a lambda because open() builds the map again each time, whatever the reset did to it.
  const auto map = [] {
    core::createMapStore();
    Map[2].MaxX = 9;
    Map[2].MaxY = 7;
    Map[2].CreateGrid(10, 8);
  };
  map();
  expectKeptReadsAsNew(
      [] {
        MapEditorInit();
        QWidget& w = frmMapEditor::form();
        // Controls are found by object name. findChild returns null when no child has that name
        // and type, and the result is used at once, so a control renamed in the window must be
        // renamed here too.
        w.findChild<QCheckBox*>("chkAlwaysTop")->click();
        w.findChild<QRadioButton*>("TypSkaly1")->click();
        w.findChild<QCheckBox*>("Losuj")->click();
        w.findChild<QLineEdit*>("WysSkaly")->setText(u("5"));
        w.findChild<QPushButton*>("cmdtype2")->click();
        w.findChild<QScrollBar*>("scrlPicture")->setValue(40);
        w.move(30, 20);
      },
      [map]() -> QWidget& {
        map();
        MapEditorInit();
        return frmMapEditor::form();
      });
}

TEST_F(KeptWindows, TheLoadingWindowComesBackAsNew) {
  world();
  // The status text, the position and the focus are all changed before EnterGame(), so the window
  // has gone through the step into the game by the time open() shows it again.
  expectKeptReadsAsNew(
      [] {
        frmSendGetData::Show();
        SetMenuStatus("Logowanie...");
        frmSendGetData::form().move(10, 10);
        frmSendGetData::form().setFocus();
        EnterGame();
      },
      []() -> QWidget& {
        frmSendGetData::Show();
        return frmSendGetData::form();
      });
}

}  // namespace
