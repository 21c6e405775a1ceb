// The quest editor window: a new window, every task kind and action code
// saved and loaded again, the face rules, the checks on actions and links,
// the server's fill, deleting and sending the quest, and the review.
#include "quest/frmQuestEdytor.h"

#include <tarvolis_settings.h>

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "net/file_transfer.h"
#include "platform/clock.h"
#include "platform/shell.h"
#include "quest/quest_file.h"
#include "quest/quest_upload.h"
#include "quest_fixture.h"

namespace {

using frmQuestEdytor::Window;
using questtest::inbound;
using questtest::QuestTest;
using questtest::Strings;
using questtest::wire;

// Works the quest editor from both sides, setting its controls and calling its click handlers as a
// user would and feeding it packets as the server would, then compares controls, quest file,
// messages and sent packets. Moving a scroll bar is the central step: it saves the shown stage and
// dialog to the file and loads the one moved to, so a move away and back proves that a value was
// stored. The window, the file, ShownQuestStage and ShownQuestDialog are shared state. The review
// tests add a fake clock, because their steps are parted by waits.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }
// The way back from a control's text to the program's byte strings, so that it can be compared
// with plain literals.
std::string cpOf(const QString& t) { return platform::fromUnicode(t); }

class QuestEditor : public QuestTest {
 protected:
  // The form is looked up at each call, because tests use clearState() or Unload() in between.
  // Take a reference after those calls, as the tests here do.
  Window& w() { return frmQuestEdytor::form(); }
  // A QScrollBar signals only a changed value. Calling this with the number already shown
  // therefore neither saves nor loads anything.
  void stage(int n) { w().HScroll1_0->setValue(n); }
  void dialog(int n) { w().HScroll1_1->setValue(n); }
  // To stage 2 and back, which saves stage 1 and loads it again.
  void saveAndReload() {
    stage(2);
    stage(1);
  }
  // A key missing from the file reads as empty text, while a saved zero reads as "0". The tests
  // tell an unwritten key from a cleared one by this.
  static std::string key(const std::string& k) { return quest::readText(k); }
};

TEST_F(QuestEditor, ANewWindowWithoutAQuestFileShowsNothingButTialsFace) {
  Window& e = w();
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(e.windowTitle(), u("Edytor Zadań"));
  EXPECT_EQ(e.Text1->text(), "");
  // -1 is Qt's index for a box with nothing chosen, as against 0 for the first entry.
  EXPECT_EQ(e.Combo2_0->currentIndex(), -1);
  for (QGroupBox* f : e.Frame7) EXPECT_TRUE(f->isHidden());
  EXPECT_EQ(e.VScroll1->value(), 19);
  // The colon belongs to the captions of a new window. The first move of a bar writes them again
  // without it, as in "Etap 2".
  EXPECT_EQ(e.Label4_0->text(), "Etap 1:");
  EXPECT_EQ(e.Label4_1->text(), "Dialog 1:");
  EXPECT_EQ(e.Frame5->title(), "      Dialogi do etapu 1");
  EXPECT_TRUE(e.Frame8->isHidden());
  EXPECT_EQ(e.Combo6->currentIndex(), 0);
  EXPECT_EQ(e.Combo7->currentIndex(), -1);
  ASSERT_EQ(e.Combo3_0->count(), 6);
  EXPECT_EQ(e.Combo3_0->itemText(0), "1: Przedmiot 1");
  ASSERT_EQ(e.Combo2_2->count(), 5);
  EXPECT_EQ(e.Combo2_2->itemText(4), "Potwor 5");
  EXPECT_EQ(e.Combo2_1->itemText(2), "Atina");
  EXPECT_EQ(e.Combo4[0]->itemText(5), u("Otwarcie nowego dialogu"));
  EXPECT_EQ(e.Label23->text(), QString::fromUtf8(settings::QuestGuidePage));
  EXPECT_EQ(ShownQuestStage, 1);
  EXPECT_EQ(ShownQuestDialog, 1);
}

TEST_F(QuestEditor, OnlyTheQuestAdministratorSeesTheReviewFrame) {
  struct Row {
    int access;
    std::string name;
    bool shown;
  };
  const std::string admin = settings::QuestAdminName;
  std::string other = admin;
  // In ASCII the bit 0x20 parts upper from lower case, so flipping it changes nothing but the
  // case.
  other[0] = static_cast<char>(other[0] ^ 0x20);  // the same name in another letter case
  // Each of the two false rows breaks one condition only, which shows that access 5 and the exact
  // name are both needed.
  const Row rows[] = {{5, admin, true}, {5, other, false}, {4, admin, false}};
  for (const Row& r : rows) {
    // The state is cleared before the player is changed and the form is asked for afterwards, so
    // the frame is judged by this row's player and not by the last one.
    frmQuestEdytor::clearState();
    SetPlayerAccess(1, r.access);
    SetPlayerName(1, r.name);
    EXPECT_EQ(!w().Frame8->isHidden(), r.shown) << r.access << " " << r.name;
  }
}

// ---- stages and dialogs -----------------------------------------------------

TEST_F(QuestEditor, EveryTaskKindSurvivesASaveAndALoad) {
  using Keys = std::map<std::string, std::string>;
  struct Row {
    const char* kind;
    std::function<void(Window&)> fill;
    Keys keys;  // the stage keys that are not 0
    std::function<void(Window&)> check;
  };
  // List positions are stored as numbers. A quest giver is 132 plus its position, so position 2
  // gives "134". Monsters and items are the position plus 1, so position 2 gives "3". Counts are
  // stored as typed.
  const Row rows[] = {
      {"Idź do",
       [](Window& e) {
         // The task is chosen before its fields are filled, because choosing one empties fields.
         // The same order holds in the rows below.
         e.Option1[0]->setChecked(true);
         e.Combo2_1->setCurrentIndex(2);
       },
       {{"_IdzDo", "134"}},
       [](Window& e) {
         EXPECT_TRUE(e.Option1[0]->isChecked());
         EXPECT_FALSE(e.Frame7[0]->isHidden());
         EXPECT_EQ(e.Combo2_1->currentIndex(), 2);
       }},
      {"Zabij",
       [](Window& e) {
         e.Option1[1]->setChecked(true);
         e.Combo2_2->setCurrentIndex(2);
         e.Text6->setText("7");
         e.Combo2_3->setCurrentIndex(1);
       },
       {{"_Zabij", "3"}, {"_ZabijIle", "7"}, {"_ZabijWrocDo", "133"}},
       [](Window& e) {
         EXPECT_TRUE(e.Option1[1]->isChecked());
         EXPECT_FALSE(e.Frame7[1]->isHidden());
         EXPECT_EQ(e.Combo2_2->currentIndex(), 2);
         EXPECT_EQ(e.Text6->text(), "7");
         EXPECT_EQ(e.Combo2_3->currentIndex(), 1);
       }},
      {"Przynieś przedmiot",
       [](Window& e) {
         e.Option1[2]->setChecked(true);
         e.Combo2_5->setCurrentIndex(4);
         e.Combo3_2->setCurrentIndex(1);
         e.Text9->setText("3");
       },
       {{"_PrzyniesKomu", "136"}, {"_PrzyniesCo", "2"}, {"_PrzyniesIle", "3"}},
       [](Window& e) {
         EXPECT_TRUE(e.Option1[2]->isChecked());
         EXPECT_FALSE(e.Frame7[2]->isHidden());
         // Both bring tasks use Frame7[2]; the one with a monster shows Frame7[3] as well.
         EXPECT_TRUE(e.Frame7[3]->isHidden());
         EXPECT_EQ(e.Combo2_5->currentIndex(), 4);
         EXPECT_EQ(e.Combo3_2->currentIndex(), 1);
         EXPECT_EQ(e.Text9->text(), "3");
       }},
      {"Przynieś przedmiot z potwora",
       [](Window& e) {
         e.Option1[3]->setChecked(true);
         e.Combo2_5->setCurrentIndex(0);
         e.Combo3_2->setCurrentIndex(3);
         // This comes after Combo3_2, whose choice is copied into this box. In the other order the
         // 4 set here would be replaced by 3.
         e.Combo3_1->setCurrentIndex(4);
         e.Combo2_4->setCurrentIndex(1);
         e.Text9->setText("2");
         e.Text18->setText("10");
       },
       {{"_PrzyniesKomu", "132"},
        {"_PrzyniesCo", "4"},
        {"_PrzyniesIle", "2"},
        {"_DropNpc", "5"},
        {"_NpcKtoryDrop", "2"},
        {"_SzansaDropNpc", "10"}},
       [](Window& e) {
         EXPECT_TRUE(e.Option1[3]->isChecked());
         EXPECT_FALSE(e.Frame7[2]->isHidden());
         EXPECT_FALSE(e.Frame7[3]->isHidden());
         EXPECT_EQ(e.Combo2_5->currentIndex(), 0);
         EXPECT_EQ(e.Combo3_2->currentIndex(), 3);
         EXPECT_EQ(e.Combo3_1->currentIndex(), 4);
         EXPECT_EQ(e.Combo2_4->currentIndex(), 1);
         EXPECT_EQ(e.Text9->text(), "2");
         EXPECT_EQ(e.Text18->text(), "10");
       }},
      {"Brak",
       [](Window& e) {
         // A kill task is filled in first, so that the empty task has something to clear.
         e.Option1[1]->setChecked(true);
         e.Combo2_2->setCurrentIndex(2);
         e.Option1[4]->setChecked(true);
         // Hidden fields filled afterwards still save as 0.
         e.Combo2_3->setCurrentIndex(1);
         e.Text18->setText("5");
       },
       {},
       [](Window& e) {
         EXPECT_TRUE(e.Option1[4]->isChecked());
         for (QGroupBox* f : e.Frame7) EXPECT_TRUE(f->isHidden());
         // The load puts the stored 0 over the 5 typed into the hidden box.
         EXPECT_EQ(e.Text18->text(), "0");
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    // The file and the window of the row before both have to go, or a value they left could pass
    // for one of this row's.
    quest::deleteQuestFile();
    frmQuestEdytor::clearState();
    r.fill(w());
    saveAndReload();
    // All stage suffixes are looked up, not just those of the row, so a field saved for a task
    // that was not chosen shows up as something other than 0.
    for (const char* suffix : quest::StageSuffixes) {
      const auto it = r.keys.find(suffix);
      EXPECT_EQ(key(quest::stageKey(1, suffix)), it == r.keys.end() ? "0" : it->second) << suffix;
    }
    r.check(w());
  }
}

TEST_F(QuestEditor, EveryActionCodeSurvivesASaveAndALoad) {
  struct Row {
    int position;
    const char* link;  // nullptr: the box keeps its prompt
    const char* stored;
    int reloaded;
    const char* reloadedLink;
  };
  // Nothing chosen is stored as 0 and positions 0 to 4 as the position plus 1. Position 5 opens
  // another dialog and carries the link in its code: link 3 is stored as "13". A box left at its
  // prompt is stored as "10" and comes back as link 0, not as the prompt.
  const Row rows[] = {{-1, nullptr, "0", -1, "Podaj nr dialogu"},
                      {0, nullptr, "1", 0, "Podaj nr dialogu"},
                      {1, nullptr, "2", 1, "Podaj nr dialogu"},
                      {2, nullptr, "3", 2, "Podaj nr dialogu"},
                      {3, nullptr, "4", 3, "Podaj nr dialogu"},
                      {4, nullptr, "5", 4, "Podaj nr dialogu"},
                      {5, "3", "13", 5, "3"},
                      {5, nullptr, "10", 5, "0"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    quest::deleteQuestFile();
    frmQuestEdytor::clearState();
    Window& e = w();
    e.Combo4[2]->setCurrentIndex(r.position);
    if (r.link) e.LinkBox[2]->setText(r.link);
    dialog(2);
    dialog(1);
    // Arrays count from 0 and keys from 1, so Combo4[2] is saved as Akcja3.
    EXPECT_EQ(key("Etap1_Akcja3_Dialog1"), r.stored);
    EXPECT_EQ(e.Combo4[2]->currentIndex(), r.reloaded);
    EXPECT_EQ(cpOf(e.LinkBox[2]->text()), r.reloadedLink);
    // Position 5 is the one action with a target, so the link box shows for it alone.
    EXPECT_EQ(e.LinkBox[2]->isHidden(), r.reloaded != 5);
  }
}

TEST_F(QuestEditor, NavigationSavesUnderTheShownNumbersAndRecaptions) {
  Window& e = w();
  e.Text1->setText("Zadanie");
  e.Text13->setText("Etap pierwszy");
  e.Text6->setText("-4");
  e.Option1[1]->setChecked(true);
  // Typed once more, because the task choice on the line above clears task fields.
  e.Text6->setText("-4");
  e.Text11->setText("-4");
  stage(2);
  EXPECT_EQ(e.Frame5->title(), "      Dialogi do etapu 2");
  EXPECT_EQ(e.Label4_0->text(), "Etap 2");
  EXPECT_EQ(e.Text13->text(), "");
  // The name belongs to the whole quest, so it stays in its box while the dialog's text is emptied
  // for stage 2.
  EXPECT_EQ(e.Text1->text(), "Zadanie");
  // The bar already stands at the new number when its handler runs. The save has to use the shown
  // numbers, or stage 1's text would land under stage 2.
  EXPECT_EQ(ShownQuestStage, 2);
  stage(1);
  EXPECT_EQ(e.Text13->text(), "Etap pierwszy");
  EXPECT_EQ(e.Label4_0->text(), "Etap 1");
  // A negative kill count is 0, a negative reward amount stays.
  EXPECT_EQ(key("Etap1_ZabijIle"), "0");
  EXPECT_EQ(key("Nagroda_Ilosc"), "-4");
  // The dialog bar rewrites both captions, not the frame's.
  dialog(3);
  EXPECT_EQ(e.Label4_0->text(), "Etap 1");
  EXPECT_EQ(e.Label4_1->text(), "Dialog 3");
  EXPECT_EQ(e.Frame5->title(), "      Dialogi do etapu 1");
  // Stage 4 opens at the same dialog number.
  stage(4);
  EXPECT_EQ(ShownQuestDialog, 3);
  // Closing saves what is shown.
  e.Text13->setText("Ostatnie slowa");
  // Stage 4 and dialog 3 are shown at this point, so the closing save writes the text under those
  // two numbers.
  frmQuestEdytor::Unload();
  EXPECT_FALSE(frmQuestEdytor::loaded());
  EXPECT_EQ(key("Etap4_Pytanie_Dialog3"), "Ostatnie slowa");
}

TEST_F(QuestEditor, TheStageAndDialogBarsActOnTheValueTheyAreLetGoAt) {
  Window& e = w();
  e.Text13->setText("Pierwszy");
  // A drag from stage 1 over 2 to 4 and back to 3, let go there.
  QScrollBar* bar = e.HScroll1_0;
  // With the slider down the bar counts as held by the mouse: its position moves, but nothing is
  // saved or loaded until it is let go.
  bar->setSliderDown(true);
  for (int passed : {2, 4, 3}) bar->setSliderPosition(passed);
  EXPECT_EQ(ShownQuestStage, 1);
  bar->setSliderDown(false);
  EXPECT_EQ(ShownQuestStage, 3);
  EXPECT_EQ(e.Label4_0->text(), "Etap 3");
  EXPECT_EQ(key("Etap1_Pytanie_Dialog1"), "Pierwszy");
  // The stages passed over were neither saved nor loaded.
  dialog(2);
  EXPECT_EQ(key("Etap3_Humor_Dialog1"), "1");
  // The raw bytes are searched, because reading a key cannot tell a missing one from an empty one.
  // The equals sign keeps Dialog1 from matching Dialog10.
  for (const char* passed : {"Etap2_Humor_Dialog1=", "Etap4_Humor_Dialog1=", "Etap2_IdzDo=", "Etap4_IdzDo="})
    EXPECT_EQ(questFileBytes().find(passed), std::string::npos) << passed;
  // The dialog bar the same way.
  e.HScroll1_1->setSliderDown(true);
  for (int passed : {5, 9, 7}) e.HScroll1_1->setSliderPosition(passed);
  e.HScroll1_1->setSliderDown(false);
  EXPECT_EQ(ShownQuestDialog, 7);
  // Dialog 2 was shown when the drag began, so letting go saves it, unlike dialogs 5 and 9.
  EXPECT_NE(questFileBytes().find("Etap3_Humor_Dialog2="), std::string::npos);
  for (const char* passed : {"Etap3_Humor_Dialog5=", "Etap3_Humor_Dialog9="})
    EXPECT_EQ(questFileBytes().find(passed), std::string::npos) << passed;
}

// ---- faces --------------------------------------------------------------------

TEST_F(QuestEditor, TheFaceSetFollowsTheStartingNpcOnStageOneOnly) {
  Window& e = w();
  e.Combo5->setCurrentIndex(1);  // Kaid
  EXPECT_EQ(e.VScroll1->value(), 5);
  EXPECT_EQ(e.Combo2_0->currentIndex(), 1);
  // On stage 1 the two boxes follow each other, so a change on either side leads to the same NPC
  // and the same face.
  e.Combo2_0->setCurrentIndex(4);  // Trives
  EXPECT_EQ(e.Combo5->currentIndex(), 4);
  EXPECT_EQ(e.VScroll1->value(), 6);
  stage(2);
  // On stage 2 this box moves the face alone. The starting NPC belongs to the whole quest and
  // stays at position 4.
  e.Combo5->setCurrentIndex(2);  // Atina
  EXPECT_EQ(e.VScroll1->value(), 2);
  EXPECT_EQ(e.Combo2_0->currentIndex(), 4);
}

TEST_F(QuestEditor, ALaterStageSpeaksWithTheFaceOfTheGiverThePreviousStageEndsAt) {
  Window& e = w();
  e.Option1[0]->setChecked(true);
  e.Combo2_1->setCurrentIndex(2);  // go to Atina
  // Stage 1 now ends at the giver in position 2, and the load of stage 2 takes both the speaker
  // and the face from there.
  stage(2);
  EXPECT_EQ(e.Combo5->currentIndex(), 2);
  EXPECT_EQ(e.VScroll1->value(), 2);
  // Whatever face a dialog of stage 2 stored.
  e.VScroll1->setValue(9);
  dialog(2);
  dialog(1);
  // File and bar differ here on purpose: the 9 is saved with the dialog, but the load puts the
  // giver's face 2 over it.
  EXPECT_EQ(key("Etap2_Twarz_Dialog1"), "9");
  EXPECT_EQ(e.VScroll1->value(), 2);
}

TEST_F(QuestEditor, ANeverSavedDialogKeepsTheFaceAndMoodShownBefore) {
  Window& e = w();
  e.VScroll1->setValue(7);
  e.HScroll2->setValue(3);
  e.Text13->setText("Dialog pierwszy");
  dialog(2);
  // A dialog without saved keys gets empty text and no action, but the face and mood bars are left
  // where they stand.
  EXPECT_EQ(e.Text13->text(), "");
  EXPECT_EQ(e.VScroll1->value(), 7);
  EXPECT_EQ(e.HScroll2->value(), 3);
  EXPECT_EQ(e.Combo4[0]->currentIndex(), -1);
  // Leaving dialog 2 saves the values it took over, so from here on they are its own.
  dialog(3);
  EXPECT_EQ(key("Etap1_Twarz_Dialog2"), "7");
  EXPECT_EQ(key("Etap1_Humor_Dialog2"), "3");
}

TEST_F(QuestEditor, TheFaceIsItsNumbersBitmapAndBlackWithoutIt) {
  const std::filesystem::path faces = folder.path() / "GFX" / "twarzenpc";
  std::filesystem::create_directories(faces);
  const auto picture = [&faces](const char* name, const char* format, QColor colour) {
    QImage face(49, 49, QImage::Format_RGB32);
    face.fill(colour);
    ASSERT_TRUE(face.save(QString::fromStdString((faces / name).string()), format));
  };
  // Both pictures are written before the form is first asked for, so its first face is already
  // looked up with them in place.
  picture("5.bmp", "BMP", Qt::red);
  // Beside face 19's missing file, a picture whose name only begins with it.
  picture("19.bmp.png", "PNG", Qt::green);
  Window& e = w();
  // Reads the middle of the 49 pixel square, well away from its edges.
  const auto shown = [&e] { return e.Picture1->pixmap().toImage().pixelColor(24, 24); };
  EXPECT_EQ(shown(), QColor(Qt::black)) << "face 19 has no file of its own";
  // This choice moves the face bar to 5, whose bitmap is the red one.
  e.Combo5->setCurrentIndex(1);  // Kaid
  EXPECT_EQ(shown(), QColor(Qt::red));
}

// ---- checks ---------------------------------------------------------------------

TEST_F(QuestEditor, TwoRowsMayNotHoldOneActionNorTwoLinksOneDialog) {
  Window& e = w();
  e.Combo4[0]->setCurrentIndex(1);
  e.Combo4[1]->setCurrentIndex(1);
  // The check runs when a box loses the focus, so the handler is called by hand with the number of
  // the row being left. That row is the one cleared, and the other keeps its action.
  frmQuestEdytor::Combo4_LostFocus(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], platform::cp("Nie może być dwóch takich samych akcji w jednym dialogu."));
  EXPECT_EQ(e.Combo4[1]->currentIndex(), -1);
  EXPECT_EQ(e.Combo4[0]->currentIndex(), 1);

  messages.clear();
  e.Combo4[0]->setCurrentIndex(5);
  e.Combo4[1]->setCurrentIndex(5);
  // Two rows may both open a dialog, because their links tell them apart. Only equal links are
  // refused, further down.
  frmQuestEdytor::Combo4_LostFocus(1);
  EXPECT_TRUE(messages.empty());
  e.LinkBox[0]->setText("3");
  e.LinkBox[1]->setText("3");
  // As with the actions, the row being left gives way: its link goes back to the prompt, while the
  // other row keeps 3.
  frmQuestEdytor::LinkBox_LostFocus(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], platform::cp("Odnośniki nie mogą się powtarzać w jednym dialogu"));
  EXPECT_EQ(e.LinkBox[1]->text(), "Podaj nr dialogu");
  EXPECT_EQ(e.LinkBox[0]->text(), "3");
  // Boxes not in use never clash.
  messages.clear();
  frmQuestEdytor::LinkBox_LostFocus(1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(QuestEditor, ChoosingATaskEmptiesItsFieldsButABringTargetShownSurvives) {
  Window& e = w();
  e.Option1[2]->setChecked(true);
  e.Combo2_5->setCurrentIndex(3);
  e.Combo3_2->setCurrentIndex(2);
  EXPECT_EQ(e.Combo3_1->currentIndex(), 2);
  e.Combo3_1->setCurrentIndex(4);
  EXPECT_EQ(e.Combo3_2->currentIndex(), 2);  // the copy goes one way only
  e.Text9->setText("4");
  e.Option1[1]->setChecked(true);
  // The bring frame was still showing when the kill task was chosen, and that saves the target. At
  // the next choice the frame is hidden, and the same target is emptied.
  EXPECT_EQ(e.Combo2_5->currentIndex(), 3);
  EXPECT_EQ(e.Combo3_2->currentIndex(), -1);
  EXPECT_EQ(e.Text9->text(), "");
  EXPECT_FALSE(e.Frame7[1]->isHidden());
  EXPECT_TRUE(e.Frame7[2]->isHidden());
  // Chosen with the bring frame hidden, the target goes too.
  e.Option1[3]->setChecked(true);
  EXPECT_EQ(e.Combo2_5->currentIndex(), -1);
  EXPECT_FALSE(e.Frame7[2]->isHidden());
  EXPECT_FALSE(e.Frame7[3]->isHidden());
}

TEST_F(QuestEditor, TheHintArrowsExplainAndTheGuideLinkOpensTheGuide) {
  std::vector<std::string> opened;
  platform::setShellOpenHandler([&opened](const std::string& t) {
    opened.push_back(t);
    return true;
  });
  for (auto* a : w().Arrow) a->onClick();
  // Strings(3, text) makes three equal entries, so each of the three arrows has to bring the
  // message exactly once.
  EXPECT_EQ(messages, Strings(3, platform::cp("Wykonanie tej akcji powoduje przejście do następnego etapu.")));
  w().Label23->onClick();
  // The handler refers to the local vector, so it is taken out before the vector goes out of
  // scope.
  platform::setShellOpenHandler({});
  EXPECT_EQ(opened, Strings{settings::QuestGuidePage});
}

// ---- the server's packets ----------------------------------------------------------

TEST_F(QuestEditor, TheServersDialogFillsTheControlsOfAHiddenWindowAndWritesNothing) {
  // The file gets 133 while the packet below brings 134, so Text2 shows which of the two it was
  // filled from.
  quest::writeText("PoczatkowyNPC", "133");
  // A full packet has 25 fields, and their numbers are turned into list positions as in a load:
  // 134 - 132 = 2 for the starting NPC and 3 - 1 = 2 for Combo3_0. The action 14 means position 5
  // with link 4.
  Strings f = {"Z pakietu", "cokolwiek", "134", "3", "2", "50",  "6", "2", "Pytanie?", "A", "B", "C", "14",
               "2",         "0",         "0",   "0", "0", "135", "4", "3", "2",        "1", "8", "0"};
  HandleData(inbound("questscrollodpowiedz", f));
  ASSERT_TRUE(frmQuestEdytor::loaded());
  Window& e = w();
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(e.Text1->text(), "Z pakietu");
  EXPECT_EQ(e.Combo2_0->currentIndex(), 2);
  EXPECT_EQ(e.Combo3_0->currentIndex(), 2);
  EXPECT_EQ(e.Text11->text(), "2");
  EXPECT_EQ(e.Text2->text(), "133");  // the file's starting NPC, not field 3
  EXPECT_EQ(e.VScroll1->value(), 6);
  EXPECT_EQ(e.Text14[2]->text(), "C");
  EXPECT_EQ(e.Combo4[0]->currentIndex(), 5);
  EXPECT_EQ(e.LinkBox[0]->text(), "4");
  EXPECT_EQ(e.Combo4[1]->currentIndex(), 1);
  EXPECT_EQ(e.Combo4[2]->currentIndex(), -1);
  // Both the bring fields and the drop fields are filled in this packet, and the drop fields
  // decide for the task with a monster.
  EXPECT_TRUE(e.Option1[3]->isChecked());
  EXPECT_EQ(e.Combo2_5->currentIndex(), 3);  // "Komu:" kept by the drop step
  EXPECT_EQ(e.Combo3_1->currentIndex(), 1);
  EXPECT_EQ(e.Combo2_4->currentIndex(), 0);
  EXPECT_EQ(e.Text18->text(), "8");
  // The packet fills controls only. The name reaches the file with the next save.
  EXPECT_EQ(key("Nazwa"), "");
  // Field 2 changes nothing; 24 values are too few.
  f[1] = "inny";
  f[0] = "Drugi";
  HandleData(inbound("questscrollodpowiedz", f));
  EXPECT_EQ(e.Text1->text(), "Drugi");
  f.pop_back();
  f[0] = "Trzeci";
  HandleData(inbound("questscrollodpowiedz", f));
  // A packet that is too short is dropped whole, so even its first field does not reach the
  // window.
  EXPECT_EQ(e.Text1->text(), "Drugi");
}

TEST_F(QuestEditor, TheServersNumbersShowAsSentAndTheirLimitsLeaveTheListsUsable) {
  namespace s = quest::scroll;
  // Twenty-five zeros make the plainest packet that is still accepted; the lines below change
  // single fields by name.
  Strings f(25, "0");
  f[s::NazwaQuesta] = "Liczby";
  // A leading blank with a tail, a fraction, a minus sign, nothing and an exponent: these texts
  // have to reach their boxes as they came, without passing through a number.
  f[s::Ilosc] = " 2x";
  f[s::Doswiadczenie] = "50.5";
  f[s::ZabijIle] = "-4";
  f[s::PrzyniesIle] = "";
  f[s::SzansaDropNpc] = "1e3";
  HandleData(inbound("questscrollodpowiedz", f));
  Window& e = w();
  EXPECT_EQ(e.Text11->text(), " 2x");
  EXPECT_EQ(e.Text12->text(), "50.5");
  EXPECT_EQ(e.Text6->text(), "-4");
  EXPECT_EQ(e.Text9->text(), "");
  EXPECT_EQ(e.Text18->text(), "1e3");
  // The 32-bit limits, and numbers past them, in every number that becomes
  // a list position or a link.
  for (const char* limit : {"-2147483648", "2147483647", "-1e300", "1e300"}) {
    SCOPED_TRACE(limit);
    Strings g(25, limit);
    g[s::NazwaQuesta] = "Granica";
    HandleData(inbound("questscrollodpowiedz", g));
    EXPECT_EQ(e.Text1->text(), "Granica");
    // Which entry is chosen does not matter here, only that each box still holds an index Qt can
    // work with.
    for (QComboBox* c : {e.Combo2_0, e.Combo3_0, e.Combo2_2, e.Combo3_2, e.Combo3_1, e.Combo2_4})
      EXPECT_GE(c->currentIndex(), -1);
    EXPECT_EQ(e.Text11->text(), limit);
  }
  // The window stays usable: a save and a reload go through.
  dialog(2);
  dialog(1);
  EXPECT_EQ(key("Nazwa"), "Granica");
}

TEST_F(QuestEditor, ReviewEntriesComeOnePerPacketAsPlainText) {
  HandleData(inbound("folderfile", {"Ola"}));
  HandleData(inbound("folderfile", {"<b>Bartek</b>"}));
  // A packet without a field adds no entry, so the count below stays at 2.
  HandleData(inbound("folderfile"));
  ASSERT_TRUE(frmQuestEdytor::loaded());
  ASSERT_EQ(w().List1->count(), 2);
  EXPECT_EQ(w().List1->item(1)->text(), "<b>Bartek</b>");
  EXPECT_FALSE(w().isVisible());
  // Left to itself a QLabel guesses whether its text is markup, and a login such as the one above
  // would be shown in bold.
  EXPECT_EQ(w().Label21->textFormat(), Qt::PlainText);
  EXPECT_EQ(w().Label20->textFormat(), Qt::PlainText);
}

// ---- delete and send ----------------------------------------------------------------

TEST_F(QuestEditor, DeletingRemovesTheFileAndEmptiesTheControlsAndDoesNothingWithoutOne) {
  Window& e = w();
  frmQuestEdytor::Command4_Click();
  EXPECT_TRUE(messages.empty());
  e.Text1->setText("Do usuniecia");
  // Leaving dialog 1 is the save that creates the quest file for the deletion below.
  dialog(2);
  e.Label21->setText("Ola");
  ASSERT_TRUE(quest::questFileExists());
  frmQuestEdytor::Command4_Click();
  EXPECT_FALSE(quest::questFileExists());
  EXPECT_EQ(e.Text1->text(), "");
  EXPECT_EQ(e.Label21->text(), "");
  // Deleting asks nothing and reports nothing, since a box of either kind would have been recorded
  // here.
  EXPECT_TRUE(messages.empty());
}

TEST_F(QuestEditor, SendingSavesTheShownStageFirstThenSendsEveryKeyWithAValueInOrder) {
  frmQuestEdytor::Show();
  Window& e = w();
  e.Text1->setText("Moje zadanie");
  // On stage 1 this also moves the face bar, which is why a face of 5 turns up among the packets
  // without being set.
  e.Combo2_0->setCurrentIndex(1);  // Kaid, face 5
  e.Text13->setText("Witaj");
  e.Text14[1]->setText("Dalej");
  e.Combo4[1]->setCurrentIndex(5);
  e.LinkBox[1]->setText("2");
  frmQuestEdytor::Command1_Click();
  // The last two fields are "0" and empty for a player's own quest. In the review they carry the
  // NPC of an added quest and the name of the reviewed entry.
  const auto k = [](const std::string& name, const std::string& value) {
    return wire({"wyslijzadanie", name, value, "0", ""});
  };
  // Keys of the whole quest come first, then those of the dialog. Fields left at 0 or empty are
  // not sent. Nobody typed the Autor value; the save fills it in from the player's name. The
  // action value 12 is the link to dialog 2.
  EXPECT_EQ(sent(8),
            (Strings{k("Nazwa", "Moje zadanie"), k("PoczatkowyNPC", "133"), k("Autor", "Gracz"),
                     k("Etap1_Twarz_Dialog1", "5"), k("Etap1_Humor_Dialog1", "1"), k("Etap1_Pytanie_Dialog1", "Witaj"),
                     k("Etap1_Odpowiedz2_Dialog1", "Dalej"), k("Etap1_Akcja2_Dialog1", "12")}));
  // The first message is the question whether to send, the second the report of success.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], platform::cp("Zadanie zostało wysłane."));
  EXPECT_FALSE(e.isVisible());
  // Sending hides the window without unloading it and keeps the file, so the quest is still there
  // when the editor is shown again.
  EXPECT_TRUE(frmQuestEdytor::loaded());
  EXPECT_TRUE(quest::questFileExists());
}

TEST_F(QuestEditor, AnsweringNoSendsNothingAndADroppedConnectionIsNoSuccess) {
  frmQuestEdytor::Show();
  Window& e = w();
  e.Text1->setText("Zadanie");
  answer = platform::MbNo;
  frmQuestEdytor::Command1_Click();
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(e.isVisible());
  // The question comes before the save, so answering no leaves even the file unwritten.
  EXPECT_FALSE(quest::questFileExists());

  // Creates the quest file, whose bytes the failed sending below must leave as they are.
  dialog(2);
  const std::string before = questFileBytes();
  answer = platform::MbYes;
  Socket().close();
  // Lets the closed connection be noticed before the click.
  testserver::TestServer::pump(20);
  messages.clear();
  frmQuestEdytor::Command1_Click();
  ASSERT_EQ(messages.size(), 2u);
  // Only the absence of the success text is checked, since what matters is that a lost connection
  // is not reported as a sent quest.
  EXPECT_NE(messages[1], platform::cp("Zadanie zostało wysłane."));
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(questFileBytes(), before);
}

TEST_F(QuestEditor, TheUploadWalksEveryStageAndDialogInOrderAndSendsNoZeroNorEmptyValue) {
  // The keys are written out of order, so the order in which they arrive has to come from the walk
  // over stages and dialogs.
  const std::pair<const char*, const char*> keys[] = {{"Etap2_Zabij", "4"},
                                                      {"Etap2_ZabijIle", "-3"},
                                                      {"Etap1_Akcja1_Dialog2", "12"},
                                                      {"Etap1_Pytanie_Dialog2", ""},
                                                      {"Etap1_Odpowiedz1_Dialog2", "Tak"},
                                                      {"Etap1_IdzDo", "134"},
                                                      {"Nagroda_Ilosc", "dwa"},
                                                      {"Nagroda_Przedmiot", "0"},
                                                      {"Autor", "Ktos"},
                                                      {"Nazwa", ""},
                                                      {"Etap20_Pytanie_Dialog20", "Koniec"}};
  for (const auto& [k, v] : keys) quest::writeText(k, v);
  ASSERT_TRUE(SendQuestFile(7, "Ola", "Autorka"));
  const auto k = [](const std::string& name, const std::string& value) {
    return wire({"wyslijzadanie", name, value, "7", "Ola"});
  };
  // Six of the eleven keys go out. The two empty texts, the 0, the -3 and the word in a number
  // field are left out, and Autor carries the third argument, not the file's "Ktos". Within a
  // dialog the answers come before the actions.
  EXPECT_EQ(sent(6),
            (Strings{k("Autor", "Autorka"), k("Etap1_IdzDo", "134"), k("Etap1_Odpowiedz1_Dialog2", "Tak"),
                     k("Etap1_Akcja1_Dialog2", "12"), k("Etap2_Zabij", "4"), k("Etap20_Pytanie_Dialog20", "Koniec")}));
  // Without a connection nothing goes, and the caller hears of it.
  Socket().close();
  testserver::TestServer::pump(20);
  EXPECT_FALSE(SendQuestFile(0, "", ""));
  EXPECT_TRUE(sent().empty());
}

// ---- review ----------------------------------------------------------------------------

class QuestReview : public QuestEditor {
 protected:
  // The player becomes the quest administrator before a test first asks for the form, because the
  // review frame is shown or hidden by access and name.
  void SetUp() override {
    QuestEditor::SetUp();
    SetPlayerAccess(1, 5);
    SetPlayerName(1, settings::QuestAdminName);
    // Plays the server's part. A download request has 2 or 3 in its first field and is answered
    // with a small quest of four keys; the decisions 0 and 1 get no answer.
    server.onPacket("zaakceptujodrzuc", [this](const testserver::ReceivedPacket& p, testserver::TestServer& s) {
      // Noted at the moment of the request, because the answers below make a new quest file.
      fileAtRequest = quest::questFileExists();
      if (p.fields.size() == 3 && (p.fields[0] == "2" || p.fields[0] == "3")) {
        s.send("wyslijzadanie", {"Nazwa", "Pobrane"});
        s.send("wyslijzadanie", {"Autor", "Ola"});
        s.send("wyslijzadanie", {"PoczatkowyNPC", "135"});
        s.send("wyslijzadanie", {"Etap1_Pytanie_Dialog1", "Z serwera"});
      }
    });
  }
  // The wait ends once the clock has passed it.
  void pass(uint32_t ms) {
    clock.advance(ms + 1);
    // Waits do not end by themselves under the fake clock, so those now due have to be run by
    // hand.
    net::runDuePauses();
  }
  // Selects an entry and fetches its quest into the file. The controls are filled only once the
  // wait is over, so a caller that reads them goes on with pass(1000), or with 2000 for an added
  // quest.
  void download(int row) {
    w().List1->setCurrentRow(row);
    frmQuestEdytor::Command3_Click(2);
    // This is the last key the server sends. Packets arrive in order, so the three before it are
    // in the file too.
    ASSERT_TRUE(testsupport::waitFor([] { return quest::readText("Etap1_Pytanie_Dialog1") == "Z serwera"; }));
  }
  // A packet begins with its name and a zero byte. Including that byte in the search keeps a name
  // from matching a longer one that starts the same way.
  static Strings named(const Strings& packets, const std::string& name) {
    Strings out;
    for (const auto& p : packets)
      if (p.rfind(name + '\0', 0) == 0) out.push_back(p);
    return out;
  }
  // Time stands still until pass() moves it, so a test can look at the state just before a wait
  // ends.
  platform::FakeClock clock;
  // Starts as true, so that the check for false fails if no request reached the server.
  bool fileAtRequest = true;
};

TEST_F(QuestReview, AWaitingQuestIsListedDownloadedAcceptedAndRejected) {
  Window& e = w();
  ASSERT_FALSE(e.Frame8->isHidden());
  // Left over from an older quest. The download has to remove the file first, or this key would
  // mix with the new ones.
  quest::writeText("Etap5_Zabij", "3");
  frmQuestEdytor::Command2_Click();
  EXPECT_EQ(sent(1), Strings{wire({"wyslijoczekujace", "0", "0", "0", "", ""})});
  // A new listing puts the label back to its prompt, and the prompt stands for no quest loaded.
  EXPECT_EQ(e.Label21->text(), "Login");
  // Entries arrive while nothing waits.
  server.send("folderfile", {"Ola"});
  server.send("folderfile", {"Bartek"});
  ASSERT_TRUE(testsupport::waitFor([&e] { return e.List1->count() == 2; }));

  // The index picks the action: 0 accepts, 1 rejects and 2 downloads. With the label still at its
  // prompt there is nothing to accept, so a message comes and nothing is sent.
  frmQuestEdytor::Command3_Click(0);
  EXPECT_EQ(messages, Strings{"Najpierw wczytaj zadanie gracza"});
  EXPECT_TRUE(sent().empty());

  e.Combo7->setCurrentIndex(1);
  download(0);
  EXPECT_FALSE(fileAtRequest);
  // The reason chosen in Combo7 goes along with the request, even for a download.
  EXPECT_EQ(sent(), Strings{wire({"zaakceptujodrzuc", "2", platform::cp("Zadanie jest zbyt krótkie."), "Ola"})});
  EXPECT_EQ(e.Label21->text(), "Login");  // not before the wait ends
  pass(1000);
  EXPECT_EQ(e.Label20->text(), "Ola");
  EXPECT_EQ(e.Label21->text(), "Ola");
  EXPECT_EQ(e.Text1->text(), "Pobrane");
  EXPECT_EQ(e.Text13->text(), "Z serwera");
  EXPECT_EQ(e.Text2->text(), "135");
  EXPECT_EQ(quest::readText("Etap5_Zabij"), "");  // nothing of the old quest

  // Accepting uploads under the author's login, then decides, then lists again.
  frmQuestEdytor::Command3_Click(0);
  const auto k = [](const std::string& name, const std::string& value) {
    return wire({"wyslijzadanie", name, value, "0", "Ola"});
  };
  EXPECT_EQ(sent(4), (Strings{k("Nazwa", "Pobrane"), k("PoczatkowyNPC", "135"), k("Autor", "Ola"),
                              k("Etap1_Pytanie_Dialog1", "Z serwera")}));
  // The decision follows a second after the upload and the new listing half a second after the
  // decision. The sent() calls in between would show a packet that came too early.
  pass(1000);
  EXPECT_EQ(sent(1), Strings{wire({"zaakceptujodrzuc", "1", platform::cp("Zadanie jest zbyt krótkie."), "Ola"})});
  pass(500);
  EXPECT_EQ(sent(1), Strings{wire({"wyslijoczekujace", "0", "0", "0", "", ""})});
  EXPECT_EQ(e.Label21->text(), "Login");

  server.send("folderfile", {"Ola"});
  // The listing emptied the list, so a single new entry brings the count to 1 and not to 3.
  ASSERT_TRUE(testsupport::waitFor([&e] { return e.List1->count() == 1; }));
  download(0);
  pass(1000);
  // Takes the download request out of the way, so that the next packet seen is the rejection.
  sent();
  e.Combo7->setCurrentIndex(4);
  frmQuestEdytor::Command3_Click(1);
  // A rejection uploads nothing, so its decision goes out at once and just the listing waits a
  // second.
  EXPECT_EQ(sent(1), Strings{wire({"zaakceptujodrzuc", "0", platform::cp("Zadanie jest zbyt łatwe."), "Ola"})});
  pass(1000);
  EXPECT_EQ(sent(1), Strings{wire({"wyslijoczekujace", "0", "0", "0", "", ""})});
}

TEST_F(QuestReview, TheReviewedAuthorGoesWithTheQuestNotOntoTheAdministratorsOwn) {
  Window& e = w();
  server.send("folderfile", {"Ola"});
  ASSERT_TRUE(testsupport::waitFor([&e] { return e.List1->count() == 1; }));
  download(0);
  pass(1000);
  ASSERT_EQ(e.Label20->text(), "Ola");
  sent();
  // Deleting the reviewed quest takes its author along; the own quest goes
  // out under the administrator's name.
  frmQuestEdytor::Command4_Click();
  EXPECT_EQ(e.Label20->text(), "");
  e.Text1->setText("Moje");
  frmQuestEdytor::Show();
  frmQuestEdytor::Command1_Click();
  const Strings own = sent(2);
  EXPECT_NE(std::find(own.begin(), own.end(), wire({"wyslijzadanie", "Autor", settings::QuestAdminName, "0", ""})),
            own.end());
  // The whole packet is searched, because the login could slip in either as the Autor value or as
  // the last field.
  for (const auto& p : own) EXPECT_EQ(p.find("Ola"), std::string::npos) << p;

  // A quest started with no quest file (one gone meanwhile) is the own one too.
  server.send("folderfile", {"Ola"});
  // No new listing was asked for, so the first entry may still be there, and one or more will do.
  ASSERT_TRUE(testsupport::waitFor([&e] { return e.List1->count() >= 1; }));
  download(0);
  pass(1000);
  ASSERT_EQ(e.Label20->text(), "Ola");
  // The file goes without the window being told. The next save finds none, takes the quest for a
  // new one and drops the reviewed author.
  quest::deleteQuestFile();
  dialog(2);
  EXPECT_EQ(e.Label20->text(), "");
  EXPECT_EQ(key("Autor"), settings::QuestAdminName);
}

TEST_F(QuestReview, ADownloadWithNoEntrySelectedSendsAnEmptyEntry) {
  Window& e = w();
  server.send("folderfile", {"Ola"});
  ASSERT_TRUE(testsupport::waitFor([&e] { return e.List1->count() == 1; }));
  // The list reached by Tab: a current row, nothing selected.
  e.List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  ASSERT_EQ(e.List1->currentRow(), 0);
  frmQuestEdytor::Command3_Click(2);
  // The entry is taken from the selection and not from the current row, so it is empty. The reason
  // is empty as well, because nothing is chosen in Combo7.
  EXPECT_EQ(sent(1), Strings{wire({"zaakceptujodrzuc", "2", "", ""})});
  pass(1000);
  EXPECT_EQ(e.Label21->text(), "");
}

TEST_F(QuestReview, PacketsThatArriveWhileTheAcceptWaitsAreHandledBeforeTheDecisionGoes) {
  Window& e = w();
  server.send("folderfile", {"Ola"});
  ASSERT_TRUE(testsupport::waitFor([&e] { return e.List1->count() == 1; }));
  download(0);
  pass(1000);
  sent();
  server.onPacket("wyslijzadanie", [](const testserver::ReceivedPacket& p, testserver::TestServer& s) {
    // Answers the name packet alone. Without this test each uploaded key would bring another entry
    // and another answer.
    if (p.fields.empty() || p.fields[0] != "Nazwa") return;
    s.send("folderfile", {"Nowy"});
    s.send("wyslijzadanie", {"Etap3_Pytanie_Dialog1", "Dopisane"});
  });
  frmQuestEdytor::Command3_Click(0);
  // Waiting here handles incoming packets but does not move the fake clock, so both answers arrive
  // while the accept is still waiting.
  ASSERT_TRUE(testsupport::waitFor([&e] { return e.List1->count() == 2; }));
  ASSERT_TRUE(testsupport::waitFor([] { return quest::readText("Etap3_Pytanie_Dialog1") == "Dopisane"; }));
  EXPECT_EQ(e.List1->item(1)->text(), "Nowy");
  // The upload's packets are in the same list, so it is narrowed down to decisions, of which there
  // must be none yet.
  EXPECT_EQ(named(sent(), "zaakceptujodrzuc"), Strings{});
  pass(1000);
  EXPECT_EQ(sent(1), Strings{wire({"zaakceptujodrzuc", "1", "", "Ola"})});
  pass(500);
  EXPECT_EQ(sent(1), Strings{wire({"wyslijoczekujace", "0", "0", "0", "", ""})});
  // The listing starts from an empty list, so even the entry that came during the wait is gone
  // until the server names it again.
  EXPECT_EQ(e.List1->count(), 0);
}

TEST_F(QuestReview, AnAddedQuestIsListedByItsNpcDownloadedAfterTwoSecondsAndSentAgainWithIt) {
  Window& e = w();
  e.Combo6->setCurrentIndex(1);
  e.Text2->setText("132");
  frmQuestEdytor::Command2_Click();
  // Position 1 of Combo6 asks for added quests, and the NPC typed into the box goes along to
  // narrow the list.
  EXPECT_EQ(sent(1), Strings{wire({"wyslijoczekujace", "1", "132", "0", "", ""})});
  server.send("folderfile", {"Zadanie_132_1"});
  ASSERT_TRUE(testsupport::waitFor([&e] { return e.List1->count() == 1; }));
  download(0);
  // Added quests are requested with 3 in place of 2, and the NPC takes the place of the reason.
  EXPECT_EQ(sent(), Strings{wire({"zaakceptujodrzuc", "3", "132", "Zadanie_132_1"})});
  pass(1000);
  // One second is enough for a waiting quest but not for an added one, so the label still shows
  // its prompt.
  EXPECT_EQ(e.Label21->text(), "Login");
  pass(1000);
  EXPECT_EQ(e.Label21->text(), "Zadanie_132_1");
  EXPECT_EQ(e.Text2->text(), "135");
  e.Text13->setText("Poprawione");
  // The NPC as the administrator typed it, though the save puts the file's back into the box.
  e.Text2->setText("136");
  frmQuestEdytor::Command3_Click(0);
  const Strings upload = sent(4);
  // Guards the access to the first and last element below.
  ASSERT_GE(upload.size(), 4u);
  EXPECT_EQ(upload[0], wire({"wyslijzadanie", "Nazwa", "Pobrane", "136", "Zadanie_132_1"}));
  EXPECT_EQ(upload.back(), wire({"wyslijzadanie", "Etap1_Pytanie_Dialog1", "Poprawione", "136", "Zadanie_132_1"}));
  EXPECT_EQ(e.Text2->text(), "135");
  pass(1000);
  // The upload carried the typed 136, but the save before it put the file's 135 back into the box,
  // and the listing reads the box. No decision is sent for an added quest.
  EXPECT_EQ(sent(1), Strings{wire({"wyslijoczekujace", "1", "135", "0", "", ""})});

  // A box that is no whole number is refused before anything goes.
  server.send("folderfile", {"Zadanie_132_1"});
  ASSERT_TRUE(testsupport::waitFor([&e] { return e.List1->count() == 1; }));
  download(0);
  pass(2000);
  sent();
  // Starts like a number, so reading that stopped at the first wrong character would take it for
  // 13.
  e.Text2->setText("13x");
  messages.clear();
  frmQuestEdytor::Command3_Click(0);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(sent().empty());
}

}  // namespace
