/*
 * Edits one quest stage by stage and dialog by dialog, and lets the quest administrator load,
 * accept or reject quests of others. The local quest file is the lasting copy: ZapiszEtap gathers
 * the controls into one set of values and writes it, and WczytajQuestScroll reads a stage and
 * dialog back into the controls through WypelnijQuestScroll. ShownQuestStage and ShownQuestDialog
 * tell which place the controls belong to, so a save has to come before they change. Many
 * reactions run for changes made by code as well as by the user, which makes the order of filling
 * the controls matter.
 */
#include "quest/frmQuestEdytor.h"

#include <tarvolis_settings.h>

#include <QCloseEvent>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <initializer_list>
#include <utility>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "net/file_transfer.h"
#include "net/modClientTCP.h"
#include "net/quest_packets.h"
#include "platform/codepage.h"
#include "platform/kept_windows.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "quest/quest_upload.h"
#include "quest/selected_entry.h"

Q_LOGGING_CATEGORY(lcQuestEditor, "tarvolis.quest.editor", QtWarningMsg)

namespace frmQuestEdytor {

QuestEditorState state;

namespace {

namespace s = quest::scroll;
using quest::numberOf;

void putBackAsMade(Window& w);
platform::KeptWindow<Window> instance(&putBackAsMade);

constexpr int FirstGiver = 132;  // Tial; the five quest givers are 132 to 136
constexpr int LastGiver = 136;
// The position here plus FirstGiver is the NPC number that is stored: Atina, at 2, is 134.
// SetFaces runs in the same order, so a change to one needs the same change in the other.
const char* const Givers[] = {"Tial", "Kaid", "Atina", "Zolton", "Trives"};
// The face of each face set, in the givers' order.
constexpr int SetFaces[] = {19, 5, 2, 1, 6};
// The order is part of the stored format, because actionCode saves the position plus 1:
// "Ukończenie zadania", at position 3, is stored as 4.
const char* const Actions[] = {"Zamknięcie okna dialogowego", "Akceptacja zadania", "Odrzucenie zadania",
                               "Ukończenie zadania",          "Akceptacja etapu",   "Otwarcie nowego dialogu"};
constexpr int OpenDialogAction = 5;  // its list position; stored as 10 + the dialog number
const char* const ListKinds[] = {"Przeglądaj oczekujące zadania", "Przeglądaj oficjalnie dodane zadania"};
const char* const Reasons[] = {
    "Niepoprawna składnia zadania.", "Zadanie jest zbyt krótkie.", "W zadaniu są nieodpowiednie dialogi.",
    "Zadanie jest zbyt trudne.",     "Zadanie jest zbyt łatwe.",   "Zadanie nie pasuje do klimatu gry.",
    "Nie nadaje się do gry."};
const char* const CheatSheet[] = {"Ściąga dla akcji:",
                                  "1 - zamknięcie okna dialogowego",
                                  "2 - akceptacja zadania",
                                  "3 - odrzucenie zadania",
                                  "4 - ukończenie zadania",
                                  "5 - aktualizacja etapu",
                                  "> 10 - otwarcie nowego dialogu"};
// Ordinary text in the link box, not a Qt placeholder, so code has to put it back whenever a link
// is dropped.
constexpr const char* LinkPrompt = "Podaj nr dialogu";
// Doubles as a marker: while Label21 holds this text, no quest has been loaded since the list was
// requested, and Command3_Click refuses to accept or reject.
constexpr const char* LoginPlaceholder = "Login";

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString q(const std::string& cp1250) { return platform::toUnicode(cp1250); }
std::string text(const QLineEdit* box) { return platform::fromUnicode(box->text()); }
std::string text(const QLabel* label) { return platform::fromUnicode(label->text()); }
std::string num(long long v) { return std::to_string(v); }

void say(const char* utf8) { platform::messageBoxAsync(platform::cp(utf8), GameName, platform::MbOkOnly); }

// A position outside the list leaves nothing chosen, so a value that does not
// fit (from a packet or a hand-edited file) keeps the list usable.
void choose(QComboBox* c, long long position) {
  // The range is checked in 64 bits before the value is narrowed to int. A stored 0 for "none"
  // arrives here as -1 and clears the choice.
  c->setCurrentIndex(position >= 0 && position < c->count() ? static_cast<int>(position) : -1);
}
int pos(const QComboBox* c) { return c->currentIndex(); }
// isHidden looks at the widget's own flag. isVisible would also be false while the whole window is
// hidden, and a save can happen then.
bool shown(const QWidget* w) { return !w->isHidden(); }

// Widgets placed by hand, as the window's designer laid them out.
template <class W>
W* at(W* w, int x, int y, int width, int height) {
  w->setGeometry(x, y, width, height);
  return w;
}
QLabel* label(QWidget* parent, const char* caption, int x, int y, int w = 100, int h = 16) {
  return at(new QLabel(u(caption), parent), x, y, w, h);
}
QLineEdit* box(QWidget* parent, int x, int y, int w, int maxLength = 0) {
  auto* e = at(new QLineEdit(parent), x, y, w, 20);
  // 0 leaves Qt's own limit in place.
  if (maxLength > 0) e->setMaxLength(maxLength);
  return e;
}
QComboBox* list(QWidget* parent, int x, int y, int w) { return at(new QComboBox(parent), x, y, w, 20); }
QGroupBox* frame(QWidget* parent, const char* caption, int x, int y, int w, int h) {
  return at(new QGroupBox(u(caption), parent), x, y, w, h);
}
QScrollBar* bar(QWidget* parent, Qt::Orientation o, int min, int max, int x, int y, int w, int h) {
  auto* b = at(new QScrollBar(o, parent), x, y, w, h);
  b->setRange(min, max);
  // A click beside the slider moves by one; Qt's default page of ten would jump over stages and
  // dialogs.
  b->setPageStep(1);
  return b;
}

// The small icon at the start of a frame caption that begins with blanks.
void captionIcon(QGroupBox* f, QColor colour) {
  // Call this once the frame has its title and size, since the icon's place is worked out from
  // both.
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(colour);
  g.setPen(colour.darker(160));
  g.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
  g.setPen(Qt::white);
  g.drawLine(5, 8, 11, 8);
  g.end();
  // Over the blanks, where the style begins the caption.
  QStyleOptionGroupBox o;
  o.initFrom(f);
  o.text = f->title();
  o.textAlignment = f->alignment();
  o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect caption = f->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, f);
  // Half of the 16 pixel icon is taken from the caption's middle. A caption centred at 7 would
  // give -1, and max then keeps the icon inside the frame.
  auto* icon = at(new QLabel(f), caption.left(), std::max(0, caption.center().y() - 8), 16, 16);
  icon->setPixmap(p);
}

// A filled arrow of the given corners on a clear square picture.
QPixmap arrowPixmap(int size, std::initializer_list<QPointF> corners, QColor colour) {
  QPixmap p(size, size);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QPainterPath a;
  // The first corner is read without a check, so the list must hold at least one point.
  a.moveTo(*corners.begin());
  for (auto c = corners.begin() + 1; c != corners.end(); ++c) a.lineTo(*c);
  a.closeSubpath();
  g.fillPath(a, colour);
  // Ended by hand, because the painter would otherwise still be active on the pixmap when it is
  // returned.
  g.end();
  return p;
}

// The green hint arrow, pointing right.
QPixmap arrowPixmap() {
  return arrowPixmap(16, {{2, 5}, {9, 5}, {9, 1}, {15, 8}, {9, 15}, {9, 11}, {2, 11}}, QColor(40, 150, 40));
}

// The landscape with the words "Edytor Zadań".
QPixmap landscape(int w, int h) {
  QPixmap p(w, h);
  QPainter g(&p);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(120, 170, 230));
  sky.setColorAt(0.6, QColor(220, 235, 250));
  g.fillRect(0, 0, w, h, sky);
  g.setRenderHint(QPainter::Antialiasing);
  QPainterPath hills;
  hills.moveTo(0, h * 0.7);
  hills.cubicTo(w * 0.3, h * 0.5, w * 0.5, h * 0.8, w, h * 0.62);
  hills.lineTo(w, h);
  hills.lineTo(0, h);
  hills.closeSubpath();
  g.fillPath(hills, QColor(70, 140, 60));
  QFont f = g.font();
  f.setBold(true);
  f.setPointSize(15);
  g.setFont(f);
  g.setPen(QColor(60, 40, 20));
  g.drawText(QRect(0, 12, w, 40), Qt::AlignHCenter, u("Edytor Zadań"));
  g.end();
  return p;
}

void showFace(int face) {
  Window& w = *instance;
  // That file only: Qt, not finding a file, would try its name with each
  // picture suffix appended ("19.bmp.png").
  QFile file(
      QString::fromStdString(platform::programPath("GFX\\twarzenpc\\" + std::to_string(face) + ".bmp").string()));
  QImage picture;
  if (file.open(QIODevice::ReadOnly)) picture = QImageReader(&file).read();
  // The canvas is fixed at 49 by 49: a smaller picture leaves black to its right and below, and a
  // larger one is cut off.
  QPixmap p(49, 49);
  // A missing face leaves the box black.
  p.fill(Qt::black);
  if (!picture.isNull()) {
    QPainter g(&p);
    g.drawImage(0, 0, picture);
  }
  w.Picture1->setPixmap(p);
}

// The action code of a row: list position + 1, the sixth as 10 + its dialog.
std::string actionCode(int k) {
  const Window& w = *instance;
  // Nothing chosen is position -1 and gives "0"; position 3 gives "4"; position 5 with link 7
  // gives 6 at first and then "17". The sum is made in 64 bits, so a link at the 32-bit limit does
  // not overflow.
  long long code = pos(w.Combo4[static_cast<size_t>(k)]) + 1;
  if (code == OpenDialogAction + 1) code = 10LL + numberOf(text(w.LinkBox[static_cast<size_t>(k)]));
  // A link counts only while its box is on view; otherwise the row is saved as empty text.
  if (code > 10 && w.LinkBox[static_cast<size_t>(k)]->isHidden()) return "";
  return num(code);
}

std::string reason() {
  const Window& w = *instance;
  return pos(w.Combo7) >= 0 ? platform::fromUnicode(w.Combo7->currentText()) : "";
}

void refuseSend(const char* utf8) {
  platform::messageBox(platform::cp(utf8), GameName, platform::MbOkOnly | platform::MbExclamation);
}

// The load sequence: the fixed lists and the local quest at stage 1, dialog 1.
void loadSequence(Window& w) {
  w.Frame8->setVisible(IsQuestAdmin());
  w.VScroll1->setValue(19);
  showFace(19);
  for (const char* k : ListKinds) w.Combo6->addItem(u(k));
  w.Combo6->setCurrentIndex(0);
  for (const char* r : Reasons) w.Combo7->addItem(u(r));
  w.Combo7->setCurrentIndex(-1);
  // The lists are filled before the quest is read, because choose finds nothing in an empty list
  // and would clear the choice.
  w.List1->clear();
  // Entry n stands at position n - 1, which is why a save stores the position plus 1. The size
  // test covers a table shorter than MaxItems.
  for (int32_t n = 1; n <= MaxItems && static_cast<size_t>(n) < Item.size(); ++n) {
    const QString entry =
        q(std::to_string(n) + ": " + platform::trim(std::as_const(Item)[static_cast<size_t>(n)].Name));
    for (QComboBox* c : {w.Combo3_0, w.Combo3_1, w.Combo3_2}) c->addItem(entry);
  }
  for (QComboBox* c : {w.Combo2_0, w.Combo2_1, w.Combo2_5, w.Combo2_3})
    for (const char* g : Givers) c->addItem(u(g));
  for (int32_t n = 1; n <= MaxNpcs && static_cast<size_t>(n) < Npc.size(); ++n) {
    const QString entry = q(platform::trim(std::as_const(Npc)[static_cast<size_t>(n)].Name));
    for (QComboBox* c : {w.Combo2_2, w.Combo2_4}) c->addItem(entry);
  }
  for (QComboBox* c : w.Combo4) {
    for (const char* a : Actions) c->addItem(u(a));
    c->setCurrentIndex(-1);
  }
  for (const char* g : Givers) w.Combo5->addItem(u(g));
  // A combo selects its first entry when it is filled from empty, so the choices are cleared after
  // the filling and before the quest is loaded.
  for (QComboBox* c : {w.Combo2_0, w.Combo2_1, w.Combo2_5, w.Combo2_3, w.Combo2_2, w.Combo2_4, w.Combo3_0, w.Combo3_1,
                       w.Combo3_2, w.Combo5})
    c->setCurrentIndex(-1);
  WczytajQuestScroll(w.HScroll1_0->value(), w.HScroll1_1->value());
  // Both bars stand at their minimum, 1, when the window is loaded, so these numbers agree with
  // what was just read.
  ShownQuestStage = 1;
  ShownQuestDialog = 1;
}

// What the constructor left in every control that the code or the user
// changes; the load sequence fills the lists again.
void putBackAsMade(Window& w) {
  w.Frame8->hide();
  // loadSequence appends to these lists, so entries left in them would appear twice.
  for (QComboBox* c : {w.Combo2_0, w.Combo3_0, w.Combo6, w.Combo7, w.Combo5, w.Combo2_1, w.Combo2_2, w.Combo2_3,
                       w.Combo2_5, w.Combo3_2, w.Combo3_1, w.Combo2_4})
    c->clear();
  for (QComboBox* c : w.Combo4) c->clear();
  w.List1->clear();
  // A box's clear() is an edit that can be undone; a new box has none.
  for (QLineEdit* b : {w.Text1, w.Text11, w.Text12, w.Text13, w.Text6, w.Text9, w.Text18}) b->setText(QString());
  for (QLineEdit* b : w.Text14) b->setText(QString());
  w.Text2->setText(u("132"));
  for (QLineEdit* b : w.LinkBox) {
    b->setText(u(LinkPrompt));
    b->hide();
  }
  for (QLabel* l : {w.Label21, w.Label20, w.Label19}) l->clear();
  w.Label19->hide();
  w.Label4_0->setText(u("Etap 1:"));
  w.Label4_1->setText(u("Dialog 1:"));
  w.Frame5->setTitle(u("      Dialogi do etapu 1"));
  for (QScrollBar* b : {w.HScroll1_0, w.HScroll1_1, w.VScroll1, w.HScroll2}) b->setValue(b->minimum());
  w.VScroll1->hide();
  w.Picture1->clear();
  // An option of an exclusive group turns off only while it is not exclusive.
  for (QRadioButton* o : w.Option1) {
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
  for (QGroupBox* f : w.Frame7) f->hide();
}

// Runs at the end of a wait, when the window may be gone. Without the test, Command2_Click would
// make a new one through form().
void showListAgain() {
  if (loaded()) Command2_Click();
}

void finishDownload(const std::string& entry) {
  if (!loaded()) return;
  Window& w = *instance;
  // The author comes from the file, while Label21 takes the list entry. That replaces the
  // placeholder, so accept and reject become possible, and both send the entry back.
  w.Label20->setText(q(quest::readText("Autor")));
  w.Label21->setText(q(entry));
  WczytajQuestScroll(w.HScroll1_0->value(), w.HScroll1_1->value());
}

// The NPC box as a whole number, for the upload of an added quest.
bool wholeNpcNumber(const std::string& t, int32_t& out) {
  // A fraction shows when the number is cut to 32 bits and compared with itself: 133.5 becomes 133
  // and is refused. out is written only on success.
  const auto n = platform::strictNumber(platform::trim(t));
  if (!n || *n != static_cast<double>(static_cast<int32_t>(*n))) return false;
  out = static_cast<int32_t>(*n);
  return true;
}

}  // namespace

Window::Window() {
  setWindowTitle(u("Edytor Zadań"));
  // A fixed single border without minimize and maximize boxes.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(834, 551);
  Frame1 = frame(this, "Edytor Zadań", 4, 2, 826, 545);

  // Left column.
  Frame3 = frame(Frame1, "      Podstawowe", 8, 18, 272, 78);
  captionIcon(Frame3, QColor(200, 160, 40));
  label(Frame3, "Zaczyna się u:", 8, 24, 100);
  Combo2_0 = list(Frame3, 110, 22, 154);
  label(Frame3, "Nazwa zadania:", 8, 50, 100);
  Text1 = box(Frame3, 110, 48, 154, 30);
  Frame2 = frame(Frame1, "      Nagroda za wykonanie zadania", 8, 100, 272, 104);
  captionIcon(Frame2, QColor(220, 120, 40));
  label(Frame2, "Przedmiot:", 8, 24, 100);
  Combo3_0 = list(Frame2, 110, 22, 154);
  label(Frame2, "Ilość:", 8, 50, 100);
  Text11 = box(Frame2, 110, 48, 154);
  label(Frame2, "Doświadczenie:", 8, 76, 100);
  Text12 = box(Frame2, 110, 74, 154);
  Command4 = at(new QPushButton(u("Usuń to zadanie"), Frame1), 8, 208, 272, 24);
  for (size_t k = 0; k < Label13.size(); ++k)
    Label13[k] = label(Frame1, CheatSheet[k], 50, 250 + 18 * static_cast<int>(k), 200);
  // The picture covers the cheat sheet.
  Picture3 = at(new QLabel(Frame1), 40, 240, 209, 193);
  Picture3->setPixmap(landscape(209, 193));
  Picture3->raise();

  Frame8 = frame(Frame1, "Administracja zadaniami", 8, 236, 272, 300);
  // It covers the picture when shown.
  Frame8->setAutoFillBackground(true);
  Combo6 = list(Frame8, 8, 20, 160);
  Command2 = at(new QPushButton(u("Pokaż listę zadań"), Frame8), 8, 44, 160, 22);
  Label21 = at(new QLabel(Frame8), 8, 70, 160, 18);
  Label21->setAlignment(Qt::AlignCenter);
  Label21->setAutoFillBackground(true);
  Label21->setStyleSheet(QStringLiteral("background-color: #ffc0c0;"));
  Label20 = at(new QLabel(Frame8), 8, 92, 160, 18);
  Label20->setAlignment(Qt::AlignCenter);
  Label20->setStyleSheet(QStringLiteral("background-color: #e0e0e0;"));
  for (QLabel* l : {Label21, Label20}) l->setTextFormat(Qt::PlainText);
  Command3[2] = at(new QPushButton(u("Pobierz zadanie"), Frame8), 8, 114, 160, 22);
  label(Frame8, "NPC", 8, 144, 30);
  Text2 = box(Frame8, 40, 142, 128);
  Text2->setText(u("132"));
  Command3[0] = at(new QPushButton(u("Zaakceptuj zadanie"), Frame8), 8, 168, 160, 22);
  Combo7 = list(Frame8, 8, 194, 160);
  Command3[1] = at(new QPushButton(u("Odrzuć zadanie"), Frame8), 8, 218, 160, 22);
  List1 = at(new QListWidget(Frame8), 174, 20, 90, 270);
  QFont small(QStringLiteral("Arial"));
  small.setPointSizeF(6.75);
  List1->setFont(small);
  Frame8->hide();

  // Right column.
  Frame4 = frame(Frame1, "      Etapy zadania", 288, 18, 530, 424);
  captionIcon(Frame4, QColor(60, 120, 200));
  Label4_0 = label(Frame4, "Etap 1:", 10, 22, 60);
  HScroll1_0 = bar(Frame4, Qt::Horizontal, 1, quest::QuestStages, 72, 22, 446, 16);
  Frame5 = frame(Frame4, "      Dialogi do etapu 1", 8, 44, 514, 200);
  captionIcon(Frame5, QColor(150, 90, 190));
  Label4_1 = label(Frame5, "Dialog 1:", 10, 22, 60);
  HScroll1_1 = bar(Frame5, Qt::Horizontal, 1, quest::QuestDialogs, 72, 22, 432, 16);
  Combo5 = list(Frame5, 10, 46, 100);
  Picture1 = at(new QLabel(Frame5), 10, 70, 49, 49);
  // Hidden, yet it holds the stage's face number: Combo5_Click sets it, VScroll1_Change draws its
  // picture and ZapiszEtap saves it.
  VScroll1 = bar(Frame5, Qt::Vertical, 0, 22, 62, 70, 16, 49);
  VScroll1->hide();
  Label19 = label(Frame5, "", 80, 70, 30);
  Label19->hide();
  label(Frame5, "Nastrój:", 10, 126, 60);
  HScroll2 = bar(Frame5, Qt::Horizontal, 1, 3, 10, 144, 100, 16);
  Text13 = box(Frame5, 120, 46, 384, 200);
  for (int k = 0; k < 3; ++k) {
    const int y = 74 + 40 * k;
    const auto i = static_cast<size_t>(k);
    label(Frame5, ("Odp. " + std::to_string(k + 1)).c_str(), 120, y + 2, 44);
    Text14[i] = box(Frame5, 166, y, 338, 55);
    label(Frame5, ("Akcja " + std::to_string(k + 1)).c_str(), 120, y + 22, 44);
    Combo4[i] = list(Frame5, 166, y + 20, 200);
    LinkBox[i] = box(Frame5, 372, y + 20, 132);
    LinkBox[i]->setText(u(LinkPrompt));
    LinkBox[i]->hide();
  }

  Frame6 = frame(Frame4, "Zadanie w etapie", 8, 250, 514, 166);
  // The index carries the meaning in ZapiszEtap, Option1_Click and WypelnijQuestScroll, so new
  // options cannot be put in between without changing those: 0 go, 1 kill, 2 bring, 3 bring from a
  // monster, 4 none.
  const char* const options[] = {"Idź do", "Zabij", "Przynieś przedmiot", "Przynieś przedmiot z potwora", "Brak"};
  const int optionX[] = {6, 66, 120, 262, 454};
  const int optionW[] = {60, 54, 142, 192, 56};
  for (size_t k = 0; k < Option1.size(); ++k)
    Option1[k] = at(new QRadioButton(u(options[k]), Frame6), optionX[k], 20, optionW[k], 18);
  // The first two frames use the full width because they are shown alone. The last two stand side
  // by side, 8 to 254 and 260 to 506, because option 3 shows both.
  Frame7[0] = frame(Frame6, "      Idź do", 8, 40, 498, 120);
  Frame7[1] = frame(Frame6, "      Zabij", 8, 40, 498, 120);
  Frame7[2] = frame(Frame6, "      Przynieś", 8, 40, 246, 120);
  Frame7[3] = frame(Frame6, "      Przedmiot z potwora", 260, 40, 246, 120);
  captionIcon(Frame7[0], QColor(40, 150, 40));
  captionIcon(Frame7[1], QColor(190, 40, 40));
  captionIcon(Frame7[2], QColor(200, 160, 40));
  captionIcon(Frame7[3], QColor(120, 80, 40));
  label(Frame7[0], "Dojdź do:", 10, 26, 80);
  Combo2_1 = list(Frame7[0], 92, 24, 160);
  label(Frame7[1], "Nazwa celu", 10, 26, 100);
  Combo2_2 = list(Frame7[1], 120, 24, 200);
  label(Frame7[1], "Ilość do zabicia", 10, 52, 100);
  Text6 = box(Frame7[1], 120, 50, 80);
  label(Frame7[1], "Potem wróć do", 10, 78, 100);
  Combo2_3 = list(Frame7[1], 120, 76, 200);
  label(Frame7[2], "Komu:", 10, 26, 50);
  Combo2_5 = list(Frame7[2], 60, 24, 150);
  label(Frame7[2], "Ile:", 10, 52, 50);
  Text9 = box(Frame7[2], 60, 50, 60);
  label(Frame7[2], "Co:", 10, 78, 50);
  Combo3_2 = list(Frame7[2], 60, 76, 150);
  label(Frame7[3], "Jaki przedmiot:", 10, 26, 90);
  Combo3_1 = list(Frame7[3], 100, 24, 136);
  label(Frame7[3], "Wypada z:", 10, 52, 90);
  Combo2_4 = list(Frame7[3], 100, 50, 136);
  label(Frame7[3], "Szansa", 10, 78, 50);
  label(Frame7[3], "1 /", 80, 78, 20);
  Text18 = box(Frame7[3], 100, 76, 60);
  Arrow[0] = at(new ClickLabel(Frame7[0]), 258, 26, 16, 16);
  Arrow[1] = at(new ClickLabel(Frame7[1]), 326, 78, 16, 16);
  Arrow[2] = at(new ClickLabel(Frame7[2]), 214, 78, 16, 16);
  for (ClickLabel* a : Arrow) {
    a->setPixmap(arrowPixmap());
    a->onClick = [] { Arrow_Click(); };
  }
  for (QGroupBox* f : Frame7) f->hide();

  Label17 = label(Frame1, "Przed wysłaniem zadania zapoznaj się z poradnikiem:", 292, 448, 320, 34);
  Label17->setWordWrap(true);
  QFont bold = Label17->font();
  bold.setBold(true);
  Label17->setFont(bold);
  Label23 = at(new ClickLabel(Frame1), 292, 486, 320, 16);
  Label23->setTextFormat(Qt::PlainText);
  Label23->setText(q(settings::QuestGuidePage));
  Label23->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  Label23->setCursor(Qt::PointingHandCursor);
  Label23->onClick = [] { Label23_Click(); };
  Label3 = label(Frame1, "Wersja 1.3", 292, 520, 100);
  Command1 = at(new QPushButton(u("Wyślij to zadanie na serwer"), Frame1), 616, 450, 200, 80);
  const QPixmap upload =
      arrowPixmap(24, {{12, 2}, {22, 12}, {16, 12}, {16, 22}, {8, 22}, {8, 12}, {2, 12}}, QColor(40, 110, 200));
  Command1->setIcon(QIcon(upload));
  Command1->setIconSize(QSize(24, 24));

  // Reactions to a change, by the user or by code alike.
  // The stage and dialog bars act on the value they are let go at: each value
  // a drag passes over would save and load a stage and dialog of its own.
  for (QScrollBar* b : {HScroll1_0, HScroll1_1}) b->setTracking(false);
  connect(HScroll1_0, &QScrollBar::valueChanged, this, [] { HScroll1_Change(0); });
  connect(HScroll1_1, &QScrollBar::valueChanged, this, [] { HScroll1_Change(1); });
  for (int k = 0; k < 5; ++k)
    connect(Option1[static_cast<size_t>(k)], &QRadioButton::toggled, this, [k](bool on) {
      // toggled also comes from the option that goes off, so only the one turned on counts. An
      // option that is already on sends nothing, and setting it again leaves its frame and fields
      // alone.
      if (on) Option1_Click(k);
    });
  connect(Combo5, &QComboBox::currentIndexChanged, this, [] { Combo5_Click(); });
  connect(Combo2_0, &QComboBox::currentIndexChanged, this, [] { Combo2_0_Click(); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [] { VScroll1_Change(); });
  connect(Combo3_2, &QComboBox::currentIndexChanged, this, [] { Combo3_2_Click(); });
  for (int k = 0; k < 3; ++k) {
    connect(Combo4[static_cast<size_t>(k)], &QComboBox::currentIndexChanged, this, [k] { Combo4_Click(k); });
    Combo4[static_cast<size_t>(k)]->installEventFilter(this);
    LinkBox[static_cast<size_t>(k)]->installEventFilter(this);
  }
  connect(Command4, &QPushButton::clicked, this, [] { Command4_Click(); });
  connect(Command1, &QPushButton::clicked, this, [] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [] { Command2_Click(); });
  for (int k = 0; k < 3; ++k)
    connect(Command3[static_cast<size_t>(k)], &QPushButton::clicked, this, [k] { Command3_Click(k); });
}

// The checks run before the control sees its loss of focus. The base's answer is returned, so the
// control still handles the event itself.
bool Window::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    for (int k = 0; k < 3; ++k) {
      if (watched == Combo4[static_cast<size_t>(k)]) Combo4_LostFocus(k);
      if (watched == LinkBox[static_cast<size_t>(k)]) LinkBox_LostFocus(k);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Window::closeEvent(QCloseEvent* event) {
  // The window goes once the close is over; Unload saves first.
  event->ignore();
  Unload();
}

Window& form() {
  // instance has to hold the window before loadSequence runs: showFace reads it directly, and
  // WczytajQuestScroll calls form(), which would otherwise start the load again.
  if (!instance) loadSequence(instance.make());
  return *instance;
}

bool loaded() { return instance != nullptr; }

void Show() {
  Window& w = form();
  w.show();
  w.raise();
  w.activateWindow();
}

// Saves nothing; the controls keep their contents for the next Show.
void Hide() {
  if (instance) instance->hide();
}

// The save must come before release(), because ZapiszEtap reaches the window through form() and
// would make a new one afterwards. deleteLater is needed because closeEvent calls this from inside
// the window.
void Unload() {
  if (!instance) return;
  ZapiszEtap();
  Window* w = instance.release();
  w->hide();
  w->deleteLater();
}

// Both are required: access 5 or higher, and the exact name from the settings. The result decides
// whether Frame8 appears here and whether the entry window shows its administrator button.
bool IsQuestAdmin() {
  return GetPlayerAccess(LocalPlayerIndex) > 4 &&
         GetPlayerName(LocalPlayerIndex) == platform::cp(settings::QuestAdminName);
}

// Saves under ShownQuestStage and ShownQuestDialog, not under the bars, because HScroll1_Change
// calls this when the bars have already moved. The reload at the end uses the bars: after a move
// from stage 1 to 2, stage 1 is written and stage 2 fills the controls.
void ZapiszEtap() {
  Window& w = form();
  QuestSaveValues v;
  v.index = LocalPlayerIndex;
  v.NazwaQuesta = text(w.Text1);
  // Zolton, at position 3, is saved as 135, and nothing chosen as 0.
  v.NpcPoczatkowy = num(pos(w.Combo2_0) >= 0 ? pos(w.Combo2_0) + FirstGiver : 0);
  // No test is needed here: nothing chosen is -1, and adding 1 gives the stored 0.
  v.NumerPrzedmiotu = num(pos(w.Combo3_0) + 1);
  v.Ilosc = text(w.Text11);
  v.Doswiadczenie = text(w.Text12);
  v.Etap = ShownQuestStage;
  v.Dialog = ShownQuestDialog;
  v.Twarz = num(w.VScroll1->value());
  v.Humor = num(w.HScroll2->value());
  v.Pytanie = text(w.Text13);
  v.Odp1 = text(w.Text14[0]);
  v.Odp2 = text(w.Text14[1]);
  v.Odp3 = text(w.Text14[2]);
  v.Akcja1 = actionCode(0);
  v.Akcja2 = actionCode(1);
  v.Akcja3 = actionCode(2);
  const auto opt = [&w](int k) { return w.Option1[static_cast<size_t>(k)]->isChecked(); };
  const auto giver = [](const QComboBox* c) { return num(pos(c) >= 0 ? pos(c) + FirstGiver : 0); };
  const auto entry = [](const QComboBox* c) { return num(pos(c) >= 0 ? pos(c) + 1 : 0); };
  // A negative number is saved as "0"; other text is saved as it was typed.
  const auto count = [](const QLineEdit* b) { return numberOf(text(b)) >= 0 ? text(b) : std::string("0"); };
  // An item dropped by a monster must also be brought to someone, so option 3 fills the bring
  // values as well as the drop values.
  const bool bring = opt(2) || opt(3);
  const bool drop = shown(w.Frame7[3]);
  v.IdzDo = opt(0) ? giver(w.Combo2_1) : "0";
  v.ZabijNPC = opt(1) ? entry(w.Combo2_2) : "0";
  v.ZabijIle = opt(1) ? count(w.Text6) : "0";
  v.PrzyniesKomu = bring ? giver(w.Combo2_5) : "0";
  v.PrzyniesCo = bring ? entry(w.Combo3_2) : "0";
  v.PrzyniesIle = bring ? count(w.Text9) : "0";
  v.UzbierajCo = drop ? entry(w.Combo3_1) : "0";
  v.UzbierajZNpc = drop ? entry(w.Combo2_4) : "0";
  v.UzbierajSzansa = count(w.Text18);
  v.ZabijWrocDo = giver(w.Combo2_3);
  // The chance and the NPC to return to are gathered above whichever option is on, so "Brak" has
  // to set them to "0" along with the rest.
  if (opt(4)) {
    for (std::string* f : {&v.IdzDo, &v.ZabijNPC, &v.ZabijIle, &v.PrzyniesKomu, &v.PrzyniesCo, &v.PrzyniesIle,
                           &v.UzbierajCo, &v.UzbierajZNpc, &v.UzbierajSzansa, &v.ZabijWrocDo})
      *f = "0";
  }
  // A save with no quest file starts a quest of the local player's own: the
  // author of a quest reviewed before is not its author.
  if (!quest::questFileExists()) w.Label20->clear();
  // The test for the file has to come before this call, which writes it.
  ZapiszQuestLokalnie(v);
  WczytajQuestScroll(w.HScroll1_0->value(), w.HScroll1_1->value());
}

// At stage 1 the face set follows the quest's starting NPC. Later stages look at the keys of the
// stage before: at stage 3, a "_ZabijWrocDo" of 134 in stage 2 chooses position 2, Atina. If
// several keys name a giver, the last one in the list wins.
void WczytajQuestScroll(int32_t etap, int32_t dialog) {
  Window& w = form();
  WypelnijQuestScroll(readQuestScroll(etap, dialog));
  if (etap == 1) {
    choose(w.Combo5, pos(w.Combo2_0));
  } else if (etap > 1) {
    // The face set of a later stage is the quest giver at which the previous one ends.
    for (const char* suffix : {"_IdzDo", "_ZabijWrocDo", "_PrzyniesKomu"}) {
      const int32_t n = quest::readNumber(quest::stageKey(etap - 1, suffix));
      if (n < FirstGiver || n > LastGiver) continue;
      {
        // Blocked so that Combo5_Click runs once, from the call below, and also when the position
        // stays the same and Qt would send no signal.
        const QSignalBlocker quiet(w.Combo5);
        choose(w.Combo5, n - FirstGiver);
      }
      Combo5_Click();
    }
  }
}

// Setting a control here sets off its reaction. Option1_Click empties the task's lists and number
// boxes, so the options are switched first and their fields filled afterwards.
void WypelnijQuestScroll(const QuestScrollValues& v) {
  Window& w = form();
  // Numbers in 64 bits: a list position or link below a number read at the
  // 32-bit limit must not overflow.
  const auto number = [&v](s::Field f) -> long long { return numberOf(v[f]); };
  w.Text1->setText(q(v[s::NazwaQuesta]));
  const long long start = number(s::NpcPoczatkowy);
  // 0 means that the values name no giver, and the present choice is kept.
  if (start > 0) choose(w.Combo2_0, start - FirstGiver);
  choose(w.Combo3_0, number(s::NumerPrzedmiotu) - 1);
  // Number boxes show the value's text as it came; the file's reading gives
  // them decimal text already.
  w.Text11->setText(q(v[s::Ilosc]));
  w.Text12->setText(q(v[s::Doswiadczenie]));
  // The review's NPC box follows the file, also when the values come from a packet.
  w.Text2->setText(q(quest::readText("PoczatkowyNPC")));
  if (number(s::Twarz) > 0) w.VScroll1->setValue(numberOf(v[s::Twarz]));
  if (number(s::Humor) > 0) {
    w.HScroll2->setValue(numberOf(v[s::Humor]));
    // A bar sends no signal when its value stays the same, so the face is drawn here without
    // relying on VScroll1_Change.
    showFace(w.VScroll1->value());
  }
  w.Text13->setText(q(v[s::Pytanie]));
  w.Text14[0]->setText(q(v[s::Odp1]));
  w.Text14[1]->setText(q(v[s::Odp2]));
  w.Text14[2]->setText(q(v[s::Odp3]));
  const s::Field actions[] = {s::Akcja1, s::Akcja2, s::Akcja3};
  for (size_t k = 0; k < 3; ++k) {
    const long long a = number(actions[k]);
    // The reverse of actionCode: 17 chooses position 5 with link 7, 4 chooses position 3, and 0
    // becomes -1, nothing chosen. Combo4_Click shows or hides the link box in answer.
    if (a >= 10) {
      choose(w.Combo4[k], OpenDialogAction);
      w.LinkBox[k]->setText(q(num(a - 10)));
    } else {
      choose(w.Combo4[k], a - 1);
    }
  }
  const long long komu = number(s::PrzyniesKomu), drop = number(s::DropNpc), idz = number(s::IdzDo),
                  zabij = number(s::ZabijNPC), wroc = number(s::ZabijWrocDo);
  // "Brak" is chosen only when none of the five numbers is set; otherwise the blocks below pick
  // the option.
  if (komu == 0 && drop == 0 && idz == 0 && zabij == 0 && wroc == 0) w.Option1[4]->setChecked(true);
  // A drop stage passes through here first: with 134 as the receiver and a drop set, option 2 puts
  // Combo2_5 at position 2, and option 3 then takes over while that choice stays.
  if (komu > 0) {
    w.Option1[2]->setChecked(true);
    choose(w.Combo2_5, komu - FirstGiver);
  }
  if (drop > 0) {
    // The bring frame shows first, so the option's reaction keeps "Komu:".
    w.Frame7[2]->show();
    w.Option1[3]->setChecked(true);
    w.Frame7[3]->show();
  }
  if (idz > 0) {
    w.Option1[0]->setChecked(true);
    w.Frame7[0]->show();
    choose(w.Combo2_1, idz - FirstGiver);
  }
  if (zabij > 0) {
    w.Option1[1]->setChecked(true);
    w.Frame7[1]->show();
    if (wroc > 0) choose(w.Combo2_3, wroc - FirstGiver);
  }
  // These come after the options, whose reaction would have emptied them.
  choose(w.Combo2_2, zabij - 1);
  w.Text6->setText(q(v[s::ZabijIle]));
  choose(w.Combo3_2, number(s::PrzyniesCo) - 1);
  w.Text9->setText(q(v[s::PrzyniesIle]));
  // Has to follow Combo3_2, because a change there copies its position into Combo3_1 and would
  // overwrite the item set here.
  choose(w.Combo3_1, drop - 1);
  choose(w.Combo2_4, number(s::NpcKtoryDrop) - 1);
  w.Text18->setText(q(v[s::SzansaDropNpc]));
}

void HScroll1_Change(int index) {
  Window& w = form();
  // Stores the old place and loads the new one. The shown numbers may follow only after it; set
  // earlier, they would make the old texts overwrite the new stage or dialog.
  ZapiszEtap();
  const int stage = w.HScroll1_0->value(), dialog = w.HScroll1_1->value();
  if (index == 0) w.Frame5->setTitle(q("      Dialogi do etapu " + num(stage)));
  ShownQuestStage = stage;
  ShownQuestDialog = dialog;
  w.Label4_0->setText(q("Etap " + num(stage)));
  w.Label4_1->setText(q("Dialog " + num(dialog)));
}

// Empties the fields of every kind of task before showing the frames of option k, so a value from
// the former kind does not linger. Option 4 leaves the four frames hidden.
void Option1_Click(int k) {
  Window& w = form();
  // Options 2 and 3 share this list, so its choice survives a switch between them and is dropped
  // when the bring frame was not open.
  if (w.Frame7[2]->isHidden()) w.Combo2_5->setCurrentIndex(-1);
  for (QComboBox* c : {w.Combo3_2, w.Combo3_1, w.Combo2_4, w.Combo2_1, w.Combo2_2, w.Combo2_3}) c->setCurrentIndex(-1);
  for (QLineEdit* b : {w.Text9, w.Text18, w.Text6}) b->clear();
  for (QGroupBox* f : w.Frame7) f->hide();
  if (k >= 0 && k < 4) w.Frame7[static_cast<size_t>(k)]->show();
  if (k == 3) w.Frame7[2]->show();
}

void Combo5_Click() {
  Window& w = form();
  const int p = pos(w.Combo5);
  // Clearing the list also comes here, with -1, and must leave the face as it is.
  if (p < 0 || p >= static_cast<int>(std::size(SetFaces))) return;
  w.VScroll1->setValue(SetFaces[p]);
  showFace(SetFaces[p]);
  // At stage 1 the giver and the face set are one choice: Zolton, at 3, brings face 1 and becomes
  // the starting NPC. The two lists do not call each other without end, because Combo2_0_Click
  // blocks Combo5 and an unchanged index sends no signal.
  if (w.HScroll1_0->value() == 1) choose(w.Combo2_0, p);
}

void Combo2_0_Click() {
  Window& w = form();
  // At later stages the face set depends on where the stage before ends, so the starting NPC must
  // not change it.
  if (w.HScroll1_0->value() != 1) return;
  {
    const QSignalBlocker quiet(w.Combo5);
    choose(w.Combo5, pos(w.Combo2_0));
  }
  Combo5_Click();
}

void VScroll1_Change() {
  Window& w = form();
  w.Label19->setText(q(num(w.VScroll1->value())));
  showFace(w.VScroll1->value());
}

void Combo3_2_Click() {
  Window& w = form();
  // The item to bring is proposed as the item that drops; Combo3_1 can still be changed
  // afterwards.
  choose(w.Combo3_1, pos(w.Combo3_2));
}

void Combo4_Click(int k) {
  Window& w = form();
  QLineEdit* link = w.LinkBox[static_cast<size_t>(k)];
  if (pos(w.Combo4[static_cast<size_t>(k)]) == OpenDialogAction) {
    link->show();
  } else {
    link->hide();
    // The number goes with the choice, so a hidden box cannot clash with another row's link in
    // LinkBox_LostFocus.
    link->setText(u(LinkPrompt));
  }
}

void Combo4_LostFocus(int k) {
  Window& w = form();
  QComboBox* row = w.Combo4[static_cast<size_t>(k)];
  for (int i = 0; i < 3; ++i) {
    if (i == k) continue;
    const int other = pos(w.Combo4[static_cast<size_t>(i)]);
    // Two rows may both open a dialog, since their links tell them apart, and two empty rows do
    // not clash. On a match the row just left is the one that is cleared.
    if (other >= 0 && pos(row) != OpenDialogAction && other == pos(row)) {
      say("Nie może być dwóch takich samych akcji w jednym dialogu.");
      row->setCurrentIndex(-1);
      return;
    }
  }
}

void LinkBox_LostFocus(int k) {
  Window& w = form();
  QLineEdit* link = w.LinkBox[static_cast<size_t>(k)];
  const int32_t n = numberOf(text(link));
  // 0 counts as no link, so it may stand in several rows. With 7 in two rows, the box just left
  // goes back to the prompt and the other keeps its number.
  if (n == 0) return;
  for (int i = 0; i < 3; ++i) {
    if (i != k && numberOf(text(w.LinkBox[static_cast<size_t>(i)])) == n) {
      link->setText(u(LinkPrompt));
      say("Odnośniki nie mogą się powtarzać w jednym dialogu");
      return;
    }
  }
}

void Arrow_Click() { say("Wykonanie tej akcji powoduje przejście do następnego etapu."); }

void Label23_Click() {
  if (!platform::shellOpen(settings::QuestGuidePage, instance.get()))
    qCWarning(lcQuestEditor) << "the guide page did not open";
}

void Command4_Click() {
  if (!quest::questFileExists()) return;
  if (!quest::deleteQuestFile()) {
    say("Nie można usunąć pliku zadania.");
    return;
  }
  Window& w = form();
  // A reload without a save: ZapiszEtap at this point would write the deleted quest back from the
  // controls.
  WczytajQuestScroll(w.HScroll1_0->value(), w.HScroll1_1->value());
  w.Label21->clear();
  // The reviewed author goes with the quest, or the next own quest would go out under that name.
  w.Label20->clear();
}

void Command1_Click() {
  const int answer = platform::messageBox(
      platform::cp("Czy na pewno chcesz już wysłać to zadanie na serwer? Po wysłaniu nie będzie już możliwości jego "
                   "edycji. Kolejne zadanie będziesz mógł zrobić dopiero po sprawdzeniu aktualnego zadania przez "
                   "administratora."),
      GameName, platform::MbYesNo | platform::MbQuestion, instance.get());
  if (answer != platform::MbYes) return;
  if (!IsConnected()) {
    refuseSend("Zadanie nie zostało wysłane: brak połączenia z serwerem.");
    return;
  }
  // What was typed since the last save goes too.
  ZapiszEtap();
  // ZapiszEtap reports no result, so the presence of the file stands as the check on the save.
  if (!quest::questFileExists()) {
    refuseSend("Zadanie nie zostało wysłane: nie można zapisać pliku zadania.");
    return;
  }
  // Label20 is empty for the player's own quest and holds the author's name after a review
  // download.
  if (!SendQuestFile(0, "", text(form().Label20))) {
    refuseSend("Zadanie nie zostało wysłane w całości: połączenie z serwerem zostało przerwane.");
    return;
  }
  platform::messageBox(platform::cp("Zadanie zostało wysłane."), GameName, platform::MbOkOnly, instance.get());
  Hide();
}

void Command2_Click() {
  Window& w = form();
  // Emptied before the request, because the entries of the answer are appended through
  // AddReviewEntry.
  w.List1->clear();
  if (pos(w.Combo6) == 0) SendQuestListRequest("0", "0");
  if (pos(w.Combo6) == 1) SendQuestListRequest("1", text(w.Text2));
  // The entry loaded before no longer counts: accept and reject stay blocked until a quest is
  // downloaded from the new list.
  w.Label21->setText(u(LoginPlaceholder));
}

// index tells the button: 0 accepts, 1 rejects, 2 downloads. The list chosen in Combo6, waiting or
// already added quests, then decides which request is sent.
void Command3_Click(int index) {
  Window& w = form();
  const bool pending = pos(w.Combo6) == 0;
  if (index == 0 || index == 1) {
    if (text(w.Label21) == LoginPlaceholder) {
      say("Najpierw wczytaj zadanie gracza");
      return;
    }
  }
  if (index == 0 && pending) {
    if (!SendQuestFile(0, text(w.Label21), text(w.Label20))) {
      refuseSend("Zadanie nie zostało wysłane: brak połączenia z serwerem.");
      return;
    }
    // The decision follows the file after one second, and the fresh list half a second after that.
    // The window may close in between, so loaded() is tested before instance is read.
    Pause(1000, [] {
      if (!loaded()) return;
      SendQuestDecision("1", reason(), text(instance->Label21));
      Pause(500, showListAgain);
    });
  } else if (index == 0) {
    // The box as the administrator left it: the save's reload puts the file's NPC back into it.
    const std::string npcText = text(w.Text2);
    ZapiszEtap();
    int32_t npc = 0;
    // Tested before anything is sent: a wrong number stops the upload, while the edits are already
    // saved in the file.
    if (!wholeNpcNumber(npcText, npc)) {
      say("Pole NPC musi zawierać liczbę całkowitą.");
      return;
    }
    if (!SendQuestFile(npc, text(w.Label21), text(w.Label20))) {
      refuseSend("Zadanie nie zostało wysłane: brak połączenia z serwerem.");
      return;
    }
    Pause(1000, showListAgain);
  } else if (index == 1) {
    SendQuestDecision("0", reason(), text(w.Label21));
    Pause(1000, showListAgain);
  } else if (index == 2) {
    const int row = quest::selectedRow(*w.List1);
    // Copied before the wait, because List1 may be emptied meanwhile. With no row selected the
    // entry is empty text.
    const std::string entry = row >= 0 ? platform::fromUnicode(w.List1->item(row)->text()) : "";
    // The old file has to go before the request, or keys that the new quest does not bring would
    // remain from the old one.
    if (quest::questFileExists() && !quest::deleteQuestFile()) {
      say("Nie można usunąć pliku zadania.");
      return;
    }
    if (pending) {
      SendQuestDecision("2", reason(), entry);
    } else {
      SendQuestDecision("3", text(w.Text2), entry);
    }
    // The quest's keys arrive during the wait and are in the file when it ends.
    Pause(pending ? 1000 : 2000, [entry] { finishDownload(entry); });
  }
}

// With no editor open this makes one through form(), which loads it but leaves it hidden.
void AddReviewEntry(const std::string& entry) { form().List1->addItem(q(entry)); }

void clearState() {
  // Keys that came are the quest file's, whatever is reset.
  quest::writeQueuedKeys();
  // Unlike Unload, this saves nothing: what was typed since the last save is dropped with the
  // window.
  instance.reset();
  state = {};
}

}  // namespace frmQuestEdytor
