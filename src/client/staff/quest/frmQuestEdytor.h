// The quest editor "Edytor Zadań": one quest of up to 20 stages with up to 20
// dialogs each, shown one stage and one dialog at a time and kept in the
// local quest file; its send button uploads the quest, and the review frame
// "Administracja zadaniami", shown only to the quest administrator, lists,
// downloads, accepts and rejects the quests waiting on the server. Modeless;
// closing it saves the shown stage and dialog.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "quest/click_label.h"
#include "quest/quest_file.h"

struct QuestEditorState {
  // The stage and dialog whose values the controls hold; the save writes
  // under them, navigation sets them after saving.
  int32_t ShownQuestStage = 1;
  int32_t ShownQuestDialog = 1;
  bool operator==(const QuestEditorState&) const = default;
};

namespace frmQuestEdytor {
extern QuestEditorState state;
}  // namespace frmQuestEdytor

inline int32_t& ShownQuestStage = frmQuestEdytor::state.ShownQuestStage;
inline int32_t& ShownQuestDialog = frmQuestEdytor::state.ShownQuestDialog;

namespace frmQuestEdytor {

using quest::ClickLabel;

class Window : public QDialog {
 public:
  Window();

  QGroupBox* Frame1;
  // Left column.
  QGroupBox* Frame3;  // "      Podstawowe"
  QComboBox* Combo2_0;
  QLineEdit* Text1;
  QGroupBox* Frame2;  // the reward
  QComboBox* Combo3_0;
  QLineEdit* Text11;
  QLineEdit* Text12;
  QPushButton* Command4;  // "Usuń to zadanie"
  QLabel* Picture3;
  std::array<QLabel*, 7> Label13{};  // the cheat sheet under the picture
  // The review frame.
  QGroupBox* Frame8;
  QComboBox* Combo6;
  QPushButton* Command2;                   // "Pokaż listę zadań"
  QLabel* Label21;                         // the quest under review
  QLabel* Label20;                         // its author
  std::array<QPushButton*, 3> Command3{};  // accept, reject, download
  QLineEdit* Text2;                        // "NPC"
  QComboBox* Combo7;                       // the reasons
  QListWidget* List1;
  // Right column.
  QGroupBox* Frame4;
  QScrollBar* HScroll1_0;  // the stage
  QLabel* Label4_0;
  QGroupBox* Frame5;
  QScrollBar* HScroll1_1;  // the dialog
  QLabel* Label4_1;
  QComboBox* Combo5;  // the face set
  QLabel* Picture1;   // the face
  QScrollBar* VScroll1;
  QLabel* Label19;
  QScrollBar* HScroll2;  // the mood
  QLineEdit* Text13;     // what the NPC says
  std::array<QLineEdit*, 3> Text14{};
  std::array<QComboBox*, 3> Combo4{};
  std::array<QLineEdit*, 3> LinkBox{};  // Text15, Text16, Text17
  QGroupBox* Frame6;
  std::array<QRadioButton*, 5> Option1{};
  std::array<QGroupBox*, 4> Frame7{};
  QComboBox* Combo2_1;                 // "Dojdź do:"
  QComboBox* Combo2_2;                 // "Nazwa celu"
  QLineEdit* Text6;                    // "Ilość do zabicia"
  QComboBox* Combo2_3;                 // "Potem wróć do"
  QComboBox* Combo2_5;                 // "Komu:"
  QLineEdit* Text9;                    // "Ile:"
  QComboBox* Combo3_2;                 // "Co:"
  QComboBox* Combo3_1;                 // "Jaki przedmiot:"
  QComboBox* Combo2_4;                 // "Wypada z:"
  QLineEdit* Text18;                   // "Szansa" "1 /"
  std::array<ClickLabel*, 3> Arrow{};  // Picture2(8), (9), (10)
  QLabel* Label17;
  ClickLabel* Label23;  // the guide page
  QLabel* Label3;
  QPushButton* Command1;  // "Wyślij to zadanie na serwer"

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The window, made on first use with its load sequence; it stays hidden
// until Show.
Window& form();
bool loaded();
void Show();
void Hide();
// The close box: saves the shown stage and dialog, then the window goes.
void Unload();

void ZapiszEtap();
void WczytajQuestScroll(int32_t etap, int32_t dialog);
void WypelnijQuestScroll(const QuestScrollValues& v);

// Handlers, for the controls and for tests.
void HScroll1_Change(int index);
void Option1_Click(int k);
void Combo5_Click();
void Combo2_0_Click();
void VScroll1_Change();
void Combo3_2_Click();
void Combo4_Click(int k);
void Combo4_LostFocus(int k);
void LinkBox_LostFocus(int k);
void Arrow_Click();
void Label23_Click();
void Command4_Click();  // delete the local quest
void Command1_Click();  // send it
// The review.
void Command2_Click();           // show the list
void Command3_Click(int index);  // 0 accept, 1 reject, 2 download
// Adds one entry at the end of the review list ("folderfile").
void AddReviewEntry(const std::string& entry);

// Whether the local player is the quest administrator: access above 4 and
// the name QuestAdminName exactly.
bool IsQuestAdmin();

// Back to program start: no window, nothing saved.
void clearState();

}  // namespace frmQuestEdytor
