// The guard panel "Panel Strażnika", opened with F11 by staff of access level
// 1 and above: a player removed from the game with a reason, or banned until
// a date and time with a reason. It checks nothing itself; the server decides.
// "Zamknij" hides it with what it holds; its close box destroys it.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

struct GuardPanelState {
  // The players online, one line per name that came (empty ones too), as
  // List2 shows them.
  std::vector<std::string> List2;
  bool operator==(const GuardPanelState&) const = default;
};

namespace frmPanelPomocnika {

class Window : public QDialog {
 public:
  Window();
  QLineEdit* Text1;                    // the player's name
  QPushButton* Command1;               // "Kopnij z gry"
  std::array<QLineEdit*, 5> Text17{};  // day, month, year, hour, minute
  QPushButton* Command19;              // "Ban"
  QLineEdit* Text18;                   // the reason
  QComboBox* Combo1;                   // the ready reasons
  QLabel* Label1;
  QPushButton* btnZamknij;
  QListWidget* List2;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Whether the panel is shown.
extern bool Visible;
extern GuardPanelState state;
// The panel, made on first use with its load step ("listagraczy" and the
// date boxes at that moment); it stays hidden until Show.
Window& form();
bool loaded();
void Show();
void Hide();
// Appends the names as lines of List2; a panel not made yet keeps them for
// its making, without being made.
void AddOnlinePlayers(const std::vector<std::string>& names);
// The date boxes padded ("0" before a day, month, hour or minute shorter
// than two characters, "20" before a year shorter than four), as "Ban" sends them.
std::array<std::string, 5> paddedDate(const std::array<std::string, 5>& typed);
// Back to program start: no panel, list empty.
void clearState();

}  // namespace frmPanelPomocnika
