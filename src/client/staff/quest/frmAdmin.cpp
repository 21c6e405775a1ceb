/*
 * Builds the staff panel in code, keeps its single window in instance and turns button presses
 * into packets. form makes the window on demand, fills it from state and runs loadStep, which asks
 * the server for the players online. AddOnlinePlayers and SetStats store what they are given in
 * state first and touch the controls only if a window exists. The click handlers read the boxes
 * through instance, so they may run only while the window exists. Hide keeps window and contents,
 * while clearState drops both.
 */
#include "quest/frmAdmin.h"

#include <QCloseEvent>
#include <QLabel>
#include <cmath>
#include <cstdio>

#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "editors/editor_toolkit.h"
#include "net/staff_packets.h"
#include "platform/codepage.h"
#include "platform/kept_windows.h"
#include "platform/text.h"
#include "platform/window_place.h"
#include "quest/frmQuestEdytor.h"
#include "quest/panel_window.h"
#include "quest/selected_entry.h"

namespace frmAdmin {

bool Visible = false;
// Kept apart from the controls so that lines and statistics arriving while there is no window are
// still there when form makes one.
AdminPanelState state;

namespace {

// Declared ahead because instance takes its address here, while the body needs helpers defined
// further down.
void putBackAsMade(Window& w);
// A control that gains changeable content in the constructor also needs a line in putBackAsMade,
// or a window that is put back would show old content.
platform::KeptWindow<Window> instance(&putBackAsMade);

// Use u for literals of this file, which are UTF-8, and q for stored or received strings, which
// are in code page 1250. Swapping them garbles the Polish letters.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString q(const std::string& cp1250) { return platform::toUnicode(cp1250); }
std::string text(const QLineEdit* box) { return platform::fromUnicode(box->text()); }
// Dereferences instance without a test, so it is for handlers of the open window only.
std::string name() { return text(instance->txtPlayerName); }

constexpr int RefusalColour = 12;

// The refusal of a button whose level the local player lacks.
bool allowed(int needs) {
  // The level is read at each call, so a change of access while the panel is open counts from the
  // next press. With needs 3 and a level of 2 the chat line appears and the caller must send
  // nothing.
  if (GetPlayerAccess(LocalPlayerIndex) >= needs) return true;
  AddText("You are not authorized to carry out that action.", RefusalColour, true);
  return false;
}

double numberOf(const std::string& t) { return editors::leadingNumber(t); }
// The number of a box as the commands send it: a whole number as its digits,
// a fraction with a decimal point.
std::string numberText(const std::string& t) {
  const double v = numberOf(t);
  // An infinity or NaN has no whole-number cast and would print as a word, so it goes out as 0.
  if (!std::isfinite(v)) return "0";
  // Below 9.0e15 a double holds whole numbers exactly and the cast cannot overflow. The branch
  // also keeps 16-digit numbers whole: 1234567890123456 stays as it is, where "%.15g" would round
  // it and use an exponent.
  if (v == std::floor(v) && std::fabs(v) < 9.0e15) return std::to_string(static_cast<long long>(v));
  char out[40];
  // At most 15 significant digits with sign, point and exponent fit well within the 40 characters;
  // 2.50 becomes "2.5".
  std::snprintf(out, sizeof out, "%.15g", v);
  return out;
}
std::string boxNumber(const QLineEdit* b) { return numberText(text(b)); }

// Arguments are told apart by position alone. Those a caller leaves out go as "0", so eight are
// passed on whatever the command.
void command(const char* sub, const std::string& a1 = "0", const std::string& a2 = "0", const std::string& a3 = "0",
             const std::string& a4 = "0", const std::string& a5 = "0", const std::string& a6 = "0",
             const std::string& a7 = "0", const std::string& a8 = "0") {
  SendAdminPanelCommand(sub, a1, a2, a3, a4, a5, a6, a7, a8);
}

template <class W>
W* at(W* w, int x, int y, int width, int height) {
  // Returning the pointer with its own type lets a control be created, placed and assigned in one
  // expression.
  w->setGeometry(x, y, width, height);
  return w;
}
QPushButton* button(QWidget* parent, const char* caption, int x, int y, int w, int h = 23) {
  return at(new QPushButton(u(caption), parent), x, y, w, h);
}
QLabel* label(QWidget* parent, const char* caption, int x, int y, int w, int h = 16) {
  return at(new QLabel(u(caption), parent), x, y, w, h);
}
QLineEdit* box(QWidget* parent, int x, int y, int w, const char* start = "") {
  auto* e = at(new QLineEdit(u(start), parent), x, y, w, 20);
  e->setAlignment(Qt::AlignCenter);
  return e;
}
template <class F>
void onClick(QPushButton* b, F f) {
  // The button is sender and context at once, so the connection ends with it. The handler takes no
  // argument, and Qt drops the checked flag of the signal.
  QObject::connect(b, &QPushButton::clicked, b, f);
}

// The statistics templates: the level bonus b over the class's constants.
void statTemplate(int which) {
  // In each row the constants add up to 300 and the bonus counts six times, which is the budget 5
  // * level + 295 shown by Label13_Click, spread over the boxes. Level 7 gives b = 30 / 6 = 5 and
  // a sum of 330, equal to 35 + 295. A half goes to the even neighbour: level 10 gives 7.5, so b =
  // 8. With Check1 ticked b is 0 and the bare 300 remains.
  Window& w = *instance;
  const int32_t level = GetPlayerLevel(LocalPlayerIndex);
  const long long b =
      w.Check1->isChecked() ? 0 : static_cast<long long>(platform::roundHalfEven((5.0 * level - 5) / 6));
  const long long rows[3][7] = {{b + 100, 0, b + 70, b + 30, b + 30, b + 50, b + 20},
                                {0, 0, b + 50, 2 * b + 100, b + 80, b + 50, b + 20},
                                {0, b + 100, b + 70, b + 30, b + 30, b + 50, b + 20}};
  for (size_t k = 0; k < 7; ++k) w.Text[k]->setText(q(std::to_string(rows[which][k])));
  // Comes after the boxes are filled, since the caption is summed from their text.
  Label13_Click();
}

void warpTo() {
  if (!allowed(2)) return;
  const std::string t = text(instance->txtMap);
  if (t.empty()) return;
  const double map = numberOf(t);
  if (map == GetPlayerMap(LocalPlayerIndex)) {
    AddText("You are already on this map. You cannot warp to it.", RefusalColour, true);
    return;
  }
  // The player's present coordinates are sent as the place on the target map, as the panel has
  // boxes for the map number only.
  SendWarpTo(static_cast<int32_t>(platform::roundHalfEven(map)), GetPlayerX(LocalPlayerIndex),
             GetPlayerY(LocalPlayerIndex));
}

void setAccess() {
  if (!allowed(4)) return;
  const std::string who = name(), value = text(instance->txtValue);
  if (who.empty() || value.empty()) return;
  // Only a number as a whole is a level; any other text gets the range line.
  const auto level = editors::strictReading(value);
  // The range is tested before the rounding, so 5.2 is refused and not rounded down to 5. The test
  // for a missing reading must come first, as the others dereference it.
  if (!level || *level < 0 || *level > 5) {
    AddText("Valid access range is between 0 and 5.", RefusalColour, true);
    return;
  }
  SendSetAccess(who, static_cast<uint8_t>(platform::roundHalfEven(*level)));
}

void colourFilter() {
  Window& w = *instance;
  for (QLineEdit* b : w.Text11) {
    const double v = numberOf(text(b));
    // A single value outside 0 to 255 stops the whole command without a message, so the four
    // values are sent together or not at all.
    if (v > 255 || v < 0) return;
  }
  // The order is that of the caption over the boxes: a, r, g, b.
  command("filtr", boxNumber(w.Text11[0]), boxNumber(w.Text11[1]), boxNumber(w.Text11[2]), boxNumber(w.Text11[3]));
}

// The load step: the request for the players online, then the item list.
void loadStep(Window& w) {
  command("listagraczy");
  // Items count from 1, so row 0 of List1 is item 1. An item with an empty name must keep its row
  // too, because Command11 works out the item number from the row. The second condition guards
  // against an Item table shorter than MaxItems.
  for (int32_t n = 1; n <= MaxItems && static_cast<size_t>(n) < Item.size(); ++n)
    w.List1->addItem(q(std::as_const(Item)[static_cast<size_t>(n)].Name));
}

// What the constructor left in every control that the code or the user
// changes; the making fills the lists again.
void putBackAsMade(Window& w) {
  w.List2->clear();
  w.List1->clear();
  // A box's clear() is an edit that can be undone; a new box has none.
  for (QLineEdit* b : {w.txtPlayerName, w.txtValue, w.txtMap, w.Text8, w.Text9, w.Text10}) b->setText(QString());
  // Emptying a filled box here also empties its entry in state.Text, through the textChanged
  // connection made in the constructor.
  for (QLineEdit* b : w.Text) b->setText(QString());
  for (QLineEdit* b : w.Text11) b->setText(QString());
  w.Text14->setText(u("1"));
  for (QLineEdit* b : {w.Text12, w.Text13, w.Text15, w.Text16}) b->setText(u("0"));
  for (QLineEdit* b : w.Text19) b->setText(u("0"));
  w.Label13->setText(u("Staty"));
  // setChecked does not emit clicked, so the handler of chkAlwaysTop stays silent and the window
  // flag has to be taken off separately below.
  for (QCheckBox* c : {w.chkAlwaysTop, w.Check1}) c->setChecked(false);
  if (w.windowFlags() & Qt::WindowStaysOnTopHint) w.setWindowFlag(Qt::WindowStaysOnTopHint, false);
  w.SSTab1->setCurrentIndex(0);
  platform::centreOnScreen(w);
}

void setAlwaysOnTop(Window& w, bool on) {
  // Visibility and position are read before the flag changes, because afterwards the window is
  // hidden and may have lost its place.
  const bool wasShown = w.isVisible();
  const QPoint place = w.pos();
  w.setWindowFlag(Qt::WindowStaysOnTopHint, on);
  w.move(place);
  // Changing a window's flags hides it.
  if (wasShown) w.show();
}

}  // namespace

Window::Window() {
  setWindowTitle(u(" Administration Panel"));
  // CustomizeWindowHint turns off the default frame buttons, leaving the title and the close box
  // named here.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(703, 420);
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSizeF(8.25);
  setFont(tahoma);

  // Controls belong to their Qt parent and go with it, so the pointers kept in Window are never
  // deleted by hand.
  SSTab1 = at(new QTabWidget(this), 4, 4, 569, 385);
  // The pages start without a parent; addTab hands them to the tab widget, which then owns them.
  auto* player = new QWidget;
  auto* world = new QWidget;
  auto* editor = new QWidget;
  SSTab1->addTab(player, u("Player"));
  SSTab1->addTab(world, u("World"));
  SSTab1->addTab(editor, u("Editor"));

  label(this, "Gracze online:", 580, 8, 118);
  List2 = at(new QListWidget(this), 580, 26, 118, 270);
  btnWarpMeTo = button(this, "Przenieś mnie do", 580, 300, 118);
  btnWarpToMe = button(this, "Przenieś go do mnie", 580, 326, 118);
  btnKick = button(this, "Kick", 580, 352, 118);
  btnBan = button(this, "Ban", 580, 378, 118);
  chkAlwaysTop = at(new QCheckBox(u("Zawsze na wierzchu"), this), 8, 396, 200, 18);

  // "Player": the player tools on the left, statistics and items beside them.
  label(player, "Nazwa gracza:", 8, 8, 120);
  txtPlayerName = box(player, 8, 26, 110);
  Command13 = button(player, "<", 122, 26, 20, 20);
  label(player, "Wartość:", 8, 52, 120);
  txtValue = box(player, 8, 70, 134);
  Command17 = button(player, "Ustaw poziom", 8, 98, 134);
  Command17->setStyleSheet(QStringLiteral("background-color: #ffd8a0;"));
  Command15 = button(player, "Spawn NPC", 8, 124, 134);
  Command14 = button(player, "Ustaw dośw.", 8, 150, 134);
  Command8 = button(player, "Niewidzialność", 8, 176, 134);
  Command12 = button(player, "Ustaw klasę", 8, 202, 134);
  btnSetAccess = button(player, "Access", 8, 228, 134);
  Command6 = button(player, "Ustaw profesję", 8, 254, 134);

  Frame1 = at(new QGroupBox(u("Statystyki"), player), 150, 4, 180, 350);
  const char* const statNames[] = {"sila", "magia", "obrona", "cel.", "uniki", "wital.", "antyma."};
  for (size_t k = 0; k < 7; ++k) {
    // Rows are 26 pixels apart: the seventh box starts at 22 + 26 * 6 = 178 and ends at 198, just
    // above Label13 at 206. Another row would need the controls below moved.
    const int y = 22 + 26 * static_cast<int>(k);
    label(Frame1, statNames[k], 8, y + 2, 60);
    Text[k] = box(Frame1, 70, y, 100);
  }
  Label13 = at(new quest::ClickLabel(Frame1), 8, 206, 162, 16);
  Label13->setText(u("Staty"));
  Label13->setAlignment(Qt::AlignCenter);
  Command2 = button(Frame1, "Pobierz", 8, 226, 80);
  Command3 = button(Frame1, "Ustaw", 92, 226, 80);
  const char* const templates[] = {"Auto stat Wojownik", "Auto stat Lucznik", "Auto stat Mag"};
  for (size_t k = 0; k < 3; ++k)
    Command16[k] = button(Frame1, templates[k], 8, 254 + 24 * static_cast<int>(k), 164, 22);
  Check1 = at(new QCheckBox(u("Statystyki bazowe"), Frame1), 8, 326, 164, 18);

  Frame4 = at(new QGroupBox(u("Przedmioty"), player), 336, 4, 224, 350);
  List1 = at(new QListWidget(Frame4), 8, 20, 120, 270);
  const char* const itemLabels[] = {"Ilość:", "Opcja1:", "Opcja2:", "Opcja3:", "Typ:"};
  // Holds the addresses of the members, so the loop can assign them. The order follows the
  // captions and not the names: Text14, the amount, comes first and is the one that starts at 1.
  std::array<QLineEdit**, 5> itemBoxes = {&Text14, &Text12, &Text13, &Text15, &Text16};
  for (size_t k = 0; k < 5; ++k) {
    const int y = 20 + 40 * static_cast<int>(k);
    label(Frame4, itemLabels[k], 134, y, 84);
    *itemBoxes[k] = box(Frame4, 134, y + 16, 82, k == 0 ? "1" : "0");
  }
  Command11 = button(Frame4, "Chcę ten przedmiot!", 8, 296, 208, 44);

  // "World".
  label(world, "Map Number:", 8, 8, 120);
  txtMap = box(world, 8, 26, 120);
  btnWarpTo = button(world, "Warp To", 8, 50, 120);
  btnLocation = button(world, "Location", 8, 76, 120);
  btnRespawn = button(world, "Respawn", 8, 102, 120);
  btnSetNone = button(world, "None", 8, 128, 120);
  btnSetRain = button(world, "Rain", 8, 154, 120);
  btnSetThunder = button(world, "Thunder", 8, 180, 120);
  btnSetSnow = button(world, "Snow", 8, 206, 120);
  Command10 = button(world, "Pokazuj menu", 8, 232, 120);
  Frame6 = at(new QGroupBox(u("Wydarzenia"), world), 8, 260, 260, 94);
  Command20 = button(Frame6, "Rozpocznij!", 176, 18, 76, 22);
  label(Frame6, "Wydarzenie:", 8, 22, 70);
  label(Frame6, "Nagroda:", 8, 46, 70);
  label(Frame6, "Ilość:", 8, 70, 70);
  Text19[0] = box(Frame6, 80, 20, 90, "0");
  // Each pass makes one column: reward k in Text19[k] and its amount below it in Text19[k + 3].
  // The columns start at x 80, 138 and 196, and index 0 is the event box above.
  for (size_t k = 1; k <= 3; ++k) {
    Text19[k] = box(Frame6, 80 + 58 * static_cast<int>(k - 1), 44, 54, "0");
    Text19[k + 3] = box(Frame6, 80 + 58 * static_cast<int>(k - 1), 68, 54, "0");
  }
  Command4 = button(world, "Ulecz wszystkich", 140, 8, 150);
  Command9 = button(world, "Wojna miast", 140, 34, 150);
  Command9->setStyleSheet(QStringLiteral("background-color: #e04040; color: white;"));
  Frame2 = at(new QGroupBox(u("Przenieś wszystkich"), world), 140, 62, 150, 110);
  label(Frame2, "Mapa", 8, 22, 40);
  Text8 = box(Frame2, 50, 20, 90);
  label(Frame2, "X", 8, 46, 40);
  Text9 = box(Frame2, 50, 44, 90);
  label(Frame2, "Y", 8, 70, 40);
  Text10 = box(Frame2, 50, 68, 90);
  Command5 = button(Frame2, "Przenieś", 50, 90, 90, 18);
  Frame3 = at(new QGroupBox(u("Kolor świata gry"), world), 140, 176, 150, 80);
  label(Frame3, "    a         r          g        b", 6, 18, 140);
  for (size_t k = 0; k < 4; ++k) Text11[k] = box(Frame3, 6 + 35 * static_cast<int>(k), 34, 32);
  Command7 = button(Frame3, "Wyślij", 6, 56, 138, 20);
  Command18 = button(world, "Zmień Przedmiot Dnia", 300, 8, 160, 200);

  // "Editor".
  const std::array<std::pair<QPushButton**, const char*>, 9> editors = {{{&btnEditMap, "Edit Map"},
                                                                         {&btnEditSpell, "Edit Spells"},
                                                                         {&btnEditItem, "Edit Items"},
                                                                         {&btnEditShops, "Edit Shops"},
                                                                         {&btnEditNPC, "Edit NPCs"},
                                                                         {&btnEditArrow, "Edit Arrows"},
                                                                         {&btnEditEmoticon, "Edit Emoticons"},
                                                                         {&btnEditElement, "Edit Elements"},
                                                                         {&Command1, "Edytor Questów"}}};
  for (size_t k = 0; k < editors.size(); ++k)
    *editors[k].first = button(editor, editors[k].second, 8, 8 + 30 * static_cast<int>(k), 160, 26);

  // Each edit is copied to state.Text, so the texts can be put back into a new window. k is
  // captured by value because the handler outlives the loop.
  for (size_t k = 0; k < 7; ++k)
    connect(Text[k], &QLineEdit::textChanged, this,
            [k](const QString& t) { state.Text[k] = platform::fromUnicode(t); });

  // The editors and the map.
  const auto request = [](int needs, void (*send)()) {
    // The inner handler copies needs and send, since the parameters are gone by the time of a
    // press. The access check therefore runs at the press and not while the panel is built.
    return [needs, send] {
      if (allowed(needs)) send();
    };
  };
  onClick(btnEditMap, request(2, SendRequestEditMap));
  onClick(btnEditSpell, request(3, SendRequestEditSpell));
  onClick(btnEditItem, request(3, SendRequestEditItem));
  onClick(btnEditShops, request(3, SendRequestEditShop));
  onClick(btnEditNPC, request(3, SendRequestEditNpc));
  onClick(btnEditArrow, request(3, SendRequestEditArrow));
  onClick(btnEditEmoticon, request(3, SendRequestEditEmoticon));
  onClick(btnEditElement, request(3, SendRequestEditElement));
  onClick(Command1, [] {
    if (allowed(3)) frmQuestEdytor::Show();
  });
  onClick(btnWarpTo, warpTo);
  onClick(btnLocation, [] {
    if (allowed(2)) ShowLocation = !ShowLocation;
  });
  onClick(btnRespawn, request(2, SendMapRespawn));
  onClick(btnSetNone, [] { SendSetWeather("0"); });
  onClick(btnSetRain, [] { SendSetWeather("1"); });
  // The codes do not follow the order of the buttons: snow is 2 and thunder is 3.
  onClick(btnSetSnow, [] { SendSetWeather("2"); });
  onClick(btnSetThunder, [] { SendSetWeather("3"); });
  onClick(Command10, [] { ShowHud = !ShowHud; });
  onClick(btnSetAccess, setAccess);
  onClick(Command8, [] { SendToggleInvisible(name()); });
  onClick(Command13, [] { instance->txtPlayerName->setText(q(GetPlayerName(LocalPlayerIndex))); });
  onClick(btnWarpMeTo, [] {
    // The access check stands first, so a player without the level gets the refusal line even when
    // the name box is empty.
    if (allowed(2) && !name().empty()) SendWarpMeTo(name());
  });
  onClick(btnWarpToMe, [] {
    if (allowed(2) && !name().empty()) SendWarpToMe(name());
  });
  // The kick request needs a reason, which this panel has no box for: it goes empty.
  onClick(btnKick, [] {
    // Compares the level directly and not through allowed, so a press below level 1 leaves no line
    // in the chat.
    if (GetPlayerAccess(LocalPlayerIndex) >= 1 && !name().empty()) SendKickPlayer(name(), "");
  });
  onClick(btnBan, [] {
    if (allowed(3) && !name().empty()) SendBanPlayer(name());
  });
  // Puts the clicked line into the name box, which the other buttons read; the selection in List2
  // itself is not used by them.
  connect(List2, &QListWidget::itemClicked, this,
          [](QListWidgetItem* item) { instance->txtPlayerName->setText(item->text()); });
  connect(chkAlwaysTop, &QCheckBox::clicked, this,
          [] { setAlwaysOnTop(*instance, instance->chkAlwaysTop->isChecked()); });

  // The "paneladmina" commands: no access check; the server decides.
  onClick(Command17, [] { command("ustawpoziom", name(), boxNumber(instance->txtValue)); });
  onClick(Command15, [] { command("spawnnpc", name(), boxNumber(instance->txtValue)); });
  onClick(Command14, [] { command("ustawexp", name(), boxNumber(instance->txtValue)); });
  onClick(Command12, [] { command("ustawklase", name(), boxNumber(instance->txtValue)); });
  onClick(Command6, [] { command("ustawklase", name(), text(instance->txtValue)); });
  onClick(Command2, [] { command("pobierzstaty", name()); });
  onClick(Command3, [] {
    const Window& w = *instance;
    // The name and the seven statistics fill all eight arguments. The texts go as typed, without
    // numberText.
    command("ustawstaty", name(), text(w.Text[0]), text(w.Text[1]), text(w.Text[2]), text(w.Text[3]), text(w.Text[4]),
            text(w.Text[5]), text(w.Text[6]));
  });
  onClick(Command11, [] {
    const Window& w = *instance;
    // Reverses the numbering of loadStep: row 0 is item 1.
    const std::string item = std::to_string(quest::selectedRow(*w.List1) + 1);
    command("dajprzedmiot", item, boxNumber(w.Text14), boxNumber(w.Text12), boxNumber(w.Text13), boxNumber(w.Text15),
            boxNumber(w.Text16));
  });
  onClick(Command4, [] { command("uleczwszystkich", name()); });
  onClick(Command9, [] { command("wojnamiast"); });
  onClick(Command18, [] { command("pdnia", name()); });
  onClick(Command5, [] {
    const Window& w = *instance;
    // The "0" fills the place that holds the player's name in other commands, so map, X and Y
    // follow from the second argument on.
    command("przenieswszystkich", "0", text(w.Text8), text(w.Text9), text(w.Text10));
  });
  onClick(Command7, colourFilter);
  onClick(Command20, [] {
    const Window& w = *instance;
    command("wydarzenie", name(), boxNumber(w.Text19[0]), boxNumber(w.Text19[1]), boxNumber(w.Text19[2]),
            boxNumber(w.Text19[3]), boxNumber(w.Text19[4]), boxNumber(w.Text19[5]), boxNumber(w.Text19[6]));
  });
  for (int k = 0; k < 3; ++k) onClick(Command16[static_cast<size_t>(k)], [k] { statTemplate(k); });
  Label13->onClick = [] { Label13_Click(); };

  platform::centreOnScreen(*this);
}

void Window::closeEvent(QCloseEvent* event) {
  // Destroyed with what it held; the next F12 makes it afresh.
  quest::destroyOnClose(event, instance, Visible, state);
}

Window& form() {
  // Filling happens only when a window is made, so showing a hidden panel again neither repeats
  // the server request nor overwrites what was typed.
  if (!instance) {
    instance.make();
    // Stored lines and statistics go in before loadStep asks for the players online, whose names
    // are appended after them.
    for (const std::string& n : state.List2) instance->List2->addItem(q(n));
    for (size_t k = 0; k < 7; ++k) instance->Text[k]->setText(q(state.Text[k]));
    loadStep(*instance);
  }
  return *instance;
}

bool loaded() { return instance != nullptr; }

void Show() {
  Window& w = form();
  Visible = true;
  w.show();
  // show alone changes nothing for a panel already open behind other windows, so it is raised and
  // activated too.
  w.raise();
  w.activateWindow();
}

void Hide() {
  Visible = false;
  if (instance) instance->hide();
}

void AddOnlinePlayers(const std::vector<std::string>& names) {
  // Appends without looking for duplicates, so names arriving in several calls build up one list.
  state.List2.insert(state.List2.end(), names.begin(), names.end());
  // A closed panel keeps the lines for its opening: making it here would ask
  // the server for the list once more.
  if (!instance) return;
  for (const std::string& n : names) instance->List2->addItem(q(n));
}

void SetStats(const std::array<std::string, 7>& stats) {
  state.Text = stats;
  // As with the list: a closed panel gets them at its next making.
  if (!instance) return;
  // Each setText writes its own entry of state.Text again through textChanged, which leaves the
  // other entries alone. The "Staty" caption is not recomputed here.
  for (size_t k = 0; k < 7; ++k) instance->Text[k]->setText(q(stats[k]));
}

void Label13_Click() {
  // form makes the panel if there is none, which also sends the request for the players online.
  Window& w = form();
  double sum = 0;
  for (QLineEdit* b : w.Text) sum += numberOf(text(b));
  const int32_t level = GetPlayerLevel(LocalPlayerIndex);
  // The fractions are added first and rounded once: 1.5 and 1.5 count as 3, where rounding each
  // would give 4.
  const long long total = static_cast<long long>(platform::roundHalfEven(sum));
  // The 5LL makes the product 64 bits wide, so a large level cannot overflow. Boxes adding up to
  // 300 at level 10 show "300 / 345".
  w.Label13->setText(q(std::to_string(total) + " / " + std::to_string(5LL * level + 295)));
}

void clearState() {
  // The window goes before state is emptied, because its boxes write into state.Text when they
  // change.
  instance.reset();
  Visible = false;
  state = {};
}

}  // namespace frmAdmin
