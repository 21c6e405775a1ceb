// The quest editor's entry window "Edytor Zadań": the guidelines for quest
// writers, a status line that says where the player stands, and the buttons
// into the editor that the server allows. The server's "pozwolnaquest" opens
// it; either button opens the editor and hides this window.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <string>

namespace frmPrzedQuestem {

class Window : public QDialog {
 public:
  Window();
  QTextBrowser* RichTextBox1;  // the guidelines
  QLabel* Label1;              // the status line
  QPushButton* Command2;       // "Guzik admina (wejscie)"
  QPushButton* Command1;       // "Otwórz edytor zadań"

 protected:
  void closeEvent(QCloseEvent* event) override;
};

Window& form();
bool loaded();

// What "pozwolnaquest" shows: the buttons hidden, the administrator's shown
// to the quest administrator, the window shown, then the status by the
// state (1: the quest waits), the kind (1 or 2: the server's text and the
// editor button; 3: its text alone) or the first quest's welcome.
void ShowPermission(int32_t questState, const std::string& message, int32_t kind);

void Command1_Click();
void Command2_Click();

// Back to program start: no window.
void clearState();

}  // namespace frmPrzedQuestem
