/*
 * Builds a staff window that gathers a player's name, a reason and a date, and turns button clicks
 * into kick and ban commands for the server. The names of the players online are kept in
 * state.List2 apart from the widgets, so they can arrive before the window exists; form() copies
 * them into a new window and then asks the server for the list. Show and Hide set Visible together
 * with the widget. The button handlers reach the controls through instance, which form() sets
 * before the window can be clicked.
 */
#include "quest/frmPanelPomocnika.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <memory>

#include "net/staff_packets.h"
#include "platform/codepage.h"
#include "platform/window_place.h"
#include "quest/panel_window.h"

namespace frmPanelPomocnika {

bool Visible = false;
GuardPanelState state;

namespace {

std::unique_ptr<Window> instance;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString q(const std::string& cp1250) { return platform::toUnicode(cp1250); }
std::string text(const QLineEdit* box) { return platform::fromUnicode(box->text()); }

const char* const ReadyReasons[] = {"Obraźliwe zachowanie",
                                    "Spamowanie czatu gry",
                                    "Nagminne groźby i szantaże",
                                    "Wprowadzanie innych graczy w błąd nieprawdziwymi informacjami",
                                    "Reklamowanie innych gier i portali internetowych",
                                    "Zbyt natarczywa kłótnia z innym graczem"};

template <class W>
W* at(W* w, int x, int y, int width, int height) {
  w->setGeometry(x, y, width, height);
  return w;
}

// Sends the boxes as text with nothing but padding applied, so a word or an impossible date goes
// out as typed. Text17 and paddedDate share one order: day, month, year, hour, minute.
void ban() {
  const Window& w = *instance;
  std::array<std::string, 5> typed;
  for (size_t k = 0; k < 5; ++k) typed[k] = text(w.Text17[k]);
  const auto d = paddedDate(typed);
  SendAdminPanelCommand("ban", text(w.Text1), d[0], d[1], d[2], d[3], d[4], text(w.Text18), "0");
}

// The load step: the request for the players online, then the moment of creation.
void loadStep(Window& w) {
  SendAdminPanelCommand("listagraczy", "0", "0", "0", "0", "0", "0", "0", "0");
  // One reading of the clock serves the five boxes, so they cannot straddle a minute or midnight.
  // The numbers go in unpadded, 5 for May, and get their zeros when Ban sends them.
  const QDateTime now = QDateTime::currentDateTime();
  const int parts[] = {now.date().day(), now.date().month(), now.date().year(), now.time().hour(), now.time().minute()};
  for (size_t k = 0; k < 5; ++k) w.Text17[k]->setText(QString::number(parts[k]));
}

}  // namespace

// Adds one prefix at most: {"5", "3", "24", "9", "7"} becomes {"05", "03", "2024", "09", "07"},
// and a part that is long enough stays as typed.
std::array<std::string, 5> paddedDate(const std::array<std::string, 5>& typed) {
  std::array<std::string, 5> out = typed;
  for (size_t k : {0u, 1u, 3u, 4u})
    if (out[k].size() < 2) out[k] = "0" + out[k];
  if (out[2].size() < 4) out[2] = "20" + out[2];
  return out;
}

Window::Window() {
  setWindowTitle(u("Panel Strażnika"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(452, 253);
  QFont bold = font();
  bold.setBold(true);

  Text1 = at(new QLineEdit(u("Nazwa gracza"), this), 8, 8, 180, 22);
  Command1 = at(new QPushButton(u("Kopnij z gry"), this), 192, 8, 100, 22);
  auto* Frame5 = at(new QGroupBox(u("Banowanie"), this), 8, 36, 284, 136);
  Frame5->setFont(bold);
  // Set as not bold, so that the frame's bold caption font does not reach its controls.
  QFont plain = font();
  plain.setBold(false);
  // It ends where the Ban button begins.
  auto* Label13 = at(new QLabel(u("D         M       R             Godz. Min."), Frame5), 8, 18, 180, 16);
  Label13->setFont(plain);
  const int x[] = {8, 40, 72, 124, 156};
  const int width[] = {28, 28, 48, 28, 28};
  for (size_t k = 0; k < 5; ++k) {
    Text17[k] = at(new QLineEdit(Frame5), x[k], 36, width[k], 20);
    Text17[k]->setFont(plain);
  }
  Command19 = at(new QPushButton(u("Ban"), Frame5), 192, 18, 84, 40);
  QFont big = bold;
  big.setPointSize(bold.pointSize() + 4);
  Command19->setFont(big);
  auto* Label14 = at(new QLabel(u("Powód:"), Frame5), 8, 66, 60, 16);
  Label14->setFont(plain);
  Text18 = at(new QLineEdit(Frame5), 8, 84, 268, 20);
  Text18->setFont(plain);
  Combo1 = at(new QComboBox(Frame5), 8, 108, 268, 20);
  Combo1->setFont(plain);
  Combo1->setEditable(true);
  for (const char* r : ReadyReasons) Combo1->addItem(u(r));
  // Adding the first entry to an empty combo selects it, so the choice is cleared here. The prompt
  // follows, because a change of index rewrites the edit text.
  Combo1->setCurrentIndex(-1);
  Combo1->setEditText(u("Wybierz gotowy powód"));
  Label1 = at(new QLabel(u("Informacja: Aby pisać na czacie jako strażnik przed wiadomością umieść znak ="), this), 8,
              176, 284, 34);
  Label1->setWordWrap(true);
  btnZamknij = at(new QPushButton(u("Zamknij"), this), 8, 214, 436, 30);
  btnZamknij->setFont(bold);
  auto* Label11 = at(new QLabel(u("Gracze online:"), this), 300, 8, 144, 16);
  Label11->setFont(bold);
  List2 = at(new QListWidget(this), 300, 26, 144, 184);

  // The reason box sits in the ban frame but serves the kick as well.
  connect(Command1, &QPushButton::clicked, this, [] { SendKickPlayer(text(instance->Text1), text(instance->Text18)); });
  connect(Command19, &QPushButton::clicked, this, [] { ban(); });
  // activated comes from the user's choice, not from the setup above, so the prompt does not reach
  // the reason box.
  connect(Combo1, &QComboBox::activated, this, [](int index) {
    if (index >= 0) instance->Text18->setText(instance->Combo1->itemText(index));
  });
  connect(List2, &QListWidget::itemClicked, this,
          [](QListWidgetItem* item) { instance->Text1->setText(item->text()); });
  connect(btnZamknij, &QPushButton::clicked, this, [] { Hide(); });
  platform::centreOnScreen(*this);
}

void Window::closeEvent(QCloseEvent* event) {
  // Destroyed: the next F11 makes it afresh, with a new request and date.
  quest::destroyOnClose(event, instance, Visible, state);
}

Window& form() {
  if (!instance) {
    instance = std::make_unique<Window>();
    for (const std::string& n : state.List2) instance->List2->addItem(q(n));
    loadStep(*instance);
  }
  return *instance;
}

bool loaded() { return instance != nullptr; }

void Show() {
  Window& w = form();
  Visible = true;
  w.show();
  w.raise();
  w.activateWindow();
}

// instance stays set, so the next Show reuses the window and loadStep does not run again.
void Hide() {
  Visible = false;
  if (instance) instance->hide();
}

void AddOnlinePlayers(const std::vector<std::string>& names) {
  state.List2.insert(state.List2.end(), names.begin(), names.end());
  // A closed panel keeps the lines for its opening: making it here would ask
  // the server for the list once more.
  if (!instance) return;
  for (const std::string& n : names) instance->List2->addItem(q(n));
}

// Deletes the window on the spot, so it must not run from one of the window's own handlers.
void clearState() {
  instance.reset();
  Visible = false;
  state = {};
}

}  // namespace frmPanelPomocnika
