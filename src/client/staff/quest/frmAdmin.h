// The administration panel " Administration Panel", opened with F12 by staff
// of access level 2 and above: editor requests, warps, weather, access levels,
// bans, two display aids and the server's "paneladmina" commands. Some
// buttons check the local player's access level and refuse in the chat log;
// the server decides the rest. Modeless; its close box destroys it with what
// its controls held.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <string>
#include <vector>

#include "quest/click_label.h"

struct AdminPanelState {
  // The players online, one line per name that came (empty ones too), as
  // List2 shows them.
  std::vector<std::string> List2;
  // Text1 to Text7: "sila", "magia", "obrona", "cel.", "uniki", "wital.", "antyma.".
  std::array<std::string, 7> Text{};
  bool operator==(const AdminPanelState&) const = default;
};

namespace frmAdmin {

class Window : public QDialog {
 public:
  Window();
  QTabWidget* SSTab1;
  QListWidget* List2;  // "Gracze online:"
  QPushButton *btnWarpMeTo, *btnWarpToMe, *btnKick, *btnBan;
  QCheckBox* chkAlwaysTop;
  // "Player"
  QLineEdit* txtPlayerName;
  QPushButton* Command13;  // "<"
  QLineEdit* txtValue;
  QPushButton *Command17, *Command15, *Command14, *Command8, *Command12, *btnSetAccess, *Command6;
  QGroupBox* Frame1;  // "Statystyki"
  std::array<QLineEdit*, 7> Text{};
  quest::ClickLabel* Label13;  // "Staty"
  QPushButton *Command2, *Command3;
  std::array<QPushButton*, 3> Command16{};
  QCheckBox* Check1;
  QGroupBox* Frame4;   // "Przedmioty"
  QListWidget* List1;  // the items
  QLineEdit *Text14, *Text12, *Text13, *Text15, *Text16;
  QPushButton* Command11;
  // "World"
  QLineEdit* txtMap;
  QPushButton *btnWarpTo, *btnLocation, *btnRespawn, *btnSetNone, *btnSetRain, *btnSetThunder, *btnSetSnow, *Command10;
  QGroupBox* Frame6;  // "Wydarzenia"
  QPushButton* Command20;
  std::array<QLineEdit*, 7> Text19{};
  QPushButton *Command4, *Command9, *Command18;
  QGroupBox* Frame2;  // "Przenieś wszystkich"
  QLineEdit *Text8, *Text9, *Text10;
  QPushButton* Command5;
  QGroupBox* Frame3;  // "Kolor świata gry"
  std::array<QLineEdit*, 4> Text11{};
  QPushButton* Command7;
  // "Editor"
  QPushButton *btnEditMap, *btnEditSpell, *btnEditItem, *btnEditShops, *btnEditNPC, *btnEditArrow, *btnEditEmoticon,
      *btnEditElement, *Command1;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Whether the panel is shown.
extern bool Visible;
extern AdminPanelState state;
// The panel, made on first use with its load step ("listagraczy" and the
// item list); it stays hidden until Show.
Window& form();
bool loaded();
void Show();
void Hide();
// Appends the names as lines of List2; a panel not made yet keeps them for
// its making, without being made.
void AddOnlinePlayers(const std::vector<std::string>& names);
// Puts the seven statistics into Text1 to Text7 as they came; a panel not
// made yet keeps them for its making, without being made.
void SetStats(const std::array<std::string, 7>& stats);
// The "Staty" caption: the seven boxes' sum, " / ", the local level's budget.
void Label13_Click();
// Back to program start: no panel, lists and boxes empty.
void clearState();

}  // namespace frmAdmin
