/*
 * Fills a window from one item record, lets staff change it, and writes it back before sending it
 * to the server. ItemEditorInit copies the record at EditorIndex into the controls, whose handlers
 * keep labels, frames and previews in step. The picked picture lives in the globals EditorItemX
 * and EditorItemY instead of a control. ItemEditorOk reads everything back, but into the item
 * recorded as shown, because EditorIndex can already point at the next one requested. Handlers
 * reach the window through form(), which makes one if none exists, so code that must not open a
 * window tests loaded() first.
 */
#include "editors/frmItemEditor.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "net/editor_packets.h"
#include "net/staff_packets.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/window_place.h"
#include "render/editor_pictures.h"

Q_LOGGING_CATEGORY(lcItemEditor, "tarvolis.editors.item", QtWarningMsg)

namespace frmItemEditor {

// VScroll1_Change leaves the current sheet page here for picItems_MouseDown. It outlives the
// window, which is why created() sets the page back to 0 for each new one.
ItemEditorState state;

namespace {

// Null while no editor is loaded. form() fills it, Unload destroys the window on the spot, and
// ItemEditorCancel releases it to a deferred deletion.
std::unique_ptr<Window> window;

constexpr int Cell = 32;
// With 6 pictures to a row, a page holds 64 * 6 = 384 of them: picture 383 is the last on
// Items1.png and picture 384 the first on Items2.png.
constexpr int PageRows = 64;
constexpr int PageCount = 5;
constexpr int SheetHeight = PageRows * PageCount * Cell;  // the five pages stacked
constexpr int BonusMax = 10000;

// The position in this list is the Type value stored in the record, so entries may be added at the
// end but not reordered. The type tests below and AutoRules use the same numbers.
const char* const TypeCaptions[] = {
    "None",     "Weapon",        "Armor",         "Helmet",        "Shield",        "Legs",          "Ring",
    "Necklace", "Potion Add HP", "Potion Add MP", "Potion Add SP", "Potion Sub HP", "Potion Sub MP", "Potion Sub SP",
    "Key",      "Currency",      "Spell",         "Scripted",      "Back",          "Glove",         "Buty"};
// Has to match the number of captions above. ItemEditorInit uses TypeCount - 1 = 20 as the highest
// row it may select.
constexpr int TypeCount = 21;
const char* const AccessCaptions[] = {"0 - Anyone", "1 - Moniters", "2 - Mappers", "3 - Developers", "4 - Admins"};

// The "Auto" buttons: the type set, how many places back the source item
// lies, the factors for Data2, Data1 and Price, and whether the weight is
// copied. Extras are in Command3_Click.
struct AutoRule {
  // UTF-8 text: the button takes it through u(), while a message passes it through platform::cp
  // before joining it to other strings.
  const char* caption;
  int type;
  int back;
  double a, b, c;
  bool weight;
};
// The first eight rows reach back 1 to 8 places, so eight consecutive items can all derive from
// the one before them: after item 100, item 101 uses the first row, item 102 the second and item
// 108 the eighth, each reading item 100. The last two rows reach back 5.
const AutoRule AutoRules[] = {
    {"Auto Spodnie", 5, 1, 0.7, 0.7, 0.7, true},   {"Auto Buty", 20, 2, 0.3, 0.3, 0.3, true},
    {"Auto Kask", 3, 3, 0.4, 0.4, 0.4, true},      {"Auto Rękawiczki", 19, 4, 0.2, 0.2, 0.2, true},
    {"Auto Tarcza", 4, 5, 0.3, 0.8, 0.8, true},    {"Auto Miecz", 1, 6, 1.8, 1.2, 1.2, true},
    {"Auto Naszyjnik", 7, 7, 0.5, 0.5, 0.5, true}, {"Auto Pierścień", 6, 8, 0.3, 0.3, 0.3, true},
    {"Auto Luk", 1, 5, 2.4, 1.2, 1.2, false},      {"Auto Wand", 1, 5, 0.6, 0.6, 0.6, true},
};
// These are positions in AutoRules and at the same time in Command3, so moving a row means
// changing them too. AutoGun is one past the last rule: a button without a row, which must never
// be used to index the table.
constexpr int AutoBow = 8;
constexpr int AutoWand = 9;
constexpr int AutoGun = 10;

// Decides which group of fields is loaded and saved. Key (14) and Currency (15) belong to neither
// this group nor the potions, spells or scripted items, so they have no frame of their own.
bool isEquipment(int t) { return (t >= 1 && t <= 7) || (t >= 18 && t <= 20); }
bool isPotion(int t) { return t >= 8 && t <= 13; }
constexpr int SpellType = 16;
constexpr int ScriptedType = 17;

// Two kinds of text meet here: literals in this code are UTF-8 and go through u(), while record
// strings use the game's code page and go through q(). Swapping the two would garble the Polish
// letters.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString q(const std::string& cp1250) { return platform::toUnicode(cp1250); }
std::string text(const QLineEdit* box) { return platform::fromUnicode(box->text()); }
void setNumber(QLineEdit* box, double value) { box->setText(q(editors::numberText(value))); }

void say(const std::string& cp1250) { platform::messageBoxAsync(cp1250, GameName, platform::MbOkOnly); }

// A caption without its trailing " :" or ":", to name the field in a message.
std::string fieldName(const QLabel* label) {
  // The caption is read at the moment of the message because cmbType_Click rewrites Label3:
  // "Damage :" gives "Damage" for a weapon, and the second stat's name for a helmet.
  std::string name = platform::trim(platform::fromUnicode(label->text()));
  while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
  return name;
}

// As with the other small makers below, the parent owns the new widget and deletes it, so the
// pointers kept in Window are never deleted by hand.
QLabel* label(QWidget* parent, const QString& caption, int x, int y, int w = 120, int h = 16) {
  auto* l = new QLabel(caption, parent);
  l->setGeometry(x, y, w, h);
  return l;
}
QScrollBar* bar(QWidget* parent, int min, int max, int x, int y, int w) {
  auto* s = new QScrollBar(Qt::Horizontal, parent);
  // Setting the range also pulls the starting value of 0 into it: scrlSpell, with 1 to 255, starts
  // at 1.
  s->setRange(min, max);
  s->setGeometry(x, y, w, 16);
  return s;
}
QLineEdit* box(QWidget* parent, int x, int y, int w) {
  auto* e = new QLineEdit(parent);
  e->setGeometry(x, y, w, 20);
  return e;
}
QPushButton* button(QWidget* parent, const QString& caption, int x, int y, int w, int h = 20) {
  auto* b = new QPushButton(caption, parent);
  b->setGeometry(x, y, w, h);
  return b;
}
QGroupBox* frame(QWidget* parent, const char* caption, int x, int y, int w, int h) {
  auto* g = new QGroupBox(u(caption), parent);
  g->setGeometry(x, y, w, h);
  return g;
}

std::string className(int v) {
  // The negative test comes before the cast, since -1 as a size_t would be a huge number. An
  // unknown class gives an empty name, leaving just "3 - " on the label.
  if (v < 0 || static_cast<size_t>(v) >= Class.size()) return {};
  return platform::trim(Class[static_cast<size_t>(v)].Name);
}
std::string spellName(int v) {
  // The bar runs to 255 whatever the table holds: no name past its end.
  if (v < 1 || static_cast<size_t>(v) >= Spell.size()) return {};
  return platform::trim(std::as_const(Spell)[static_cast<size_t>(v)].Name);
}
const ArrowRec& arrow(int n) {
  // A number outside the table gets this empty record, so callers can read Name and Pic without
  // testing first. It is static because a reference to it is returned.
  static const ArrowRec none{};
  return n >= 0 && n <= MaxArrows ? Arrow[static_cast<size_t>(n)] : none;
}

// The window's design values: what it shows before any item fills it.
void designValues(Window& w) {
  w.txtName->clear();
  w.txtDesc->clear();
  w.txtPrice->clear();
  w.chkStackable->setChecked(false);
  w.chkBound->setChecked(false);
  w.Waga->setCurrentIndex(-1);  // the start text "Waga"
  w.Text4->clear();
  w.Text1->clear();
  w.Text5->clear();
  w.Text6->clear();
  w.Text3->setText(u("600"));
  // Moving a bar runs its handler, so the value labels return to zero along with the bars. Two
  // controls are left out here: the factor in Text2 survives from item to item while the window
  // stays open, and cmbType is set by ItemEditorInit right after this call.
  for (QScrollBar* s :
       {w.scrlStrReq, w.scrlDefReq, w.scrlSpeedReq, w.scrlMagicReq, w.scrlAccessReq, w.scrlAddHP, w.scrlAddMP,
        w.scrlAddSP, w.scrlAddStr, w.scrlAddDef, w.scrlAddSpeed, w.scrlAddMagi, w.scrlAddEXP, w.scrlScript})
    s->setValue(0);
  w.scrlClassReq->setValue(-1);
  w.scrlVitalMod->setValue(1);
  w.scrlSpell->setValue(1);
  // Clearing a checked box runs chkBow_Click, which puts the arrow list back to a disabled "None".
  w.chkBow->setChecked(false);
  w.chkGrapple->setChecked(false);
  w.lblName->clear();
  w.Label3->setText(u("Damage Bonus :"));
  w.Label5->setText(u("Item Sprite :"));
  w.fraEquipment->show();
  w.fraAttributes->show();
  w.fraBow->hide();
  w.fraVitals->hide();
  w.fraSpell->hide();
  w.fraScript->hide();
  w.chkStackable->show();
}

// Window creation: the item list, the sheet's size and the stat labels.
void created(Window& w) {
  w.lstIndex->clear();
  // Item n stands in row n - 1; Command2_Click reverses this with row + 1.
  for (int32_t n = 1; n <= MaxItems; ++n)
    w.lstIndex->addItem(q(std::to_string(n) + ": " + platform::trim(std::as_const(Item)[static_cast<size_t>(n)].Name)));
  // The resize has to come before the two maximums, which are derived from it: 10240 / 32 = 320
  // rows and 192 / 32 = 6 columns. Loading a page later resizes the box to that picture, but the
  // bars keep these limits.
  w.picItems->resize(w.picItems->width(), SheetHeight);
  w.HScroll1->setMaximum(w.picItems->width() / Cell);
  w.VScroll1->setMaximum(w.picItems->height() / Cell);
  // The new bar stands at the first page; a page the former window showed
  // must not count a click's row.
  state.ShownPage = 0;
  w.Label8->setText(q(StatName1 + " Req:"));
  w.Label9->setText(q(StatName2 + " Req:"));
  w.Label10->setText(q(StatName3 + " Req:"));
  w.Label20->setText(q("Add " + StatName1 + ":"));
  w.Label21->setText(q("Add " + StatName2 + ":"));
}

// The chosen cell drawn from its own page.
void drawChosenPicture(Window& w) {
  // A negative row is caught before dividing, because -1 / 64 truncates to 0 and would pass for
  // the first page.
  const int32_t page = EditorItemY >= 0 ? EditorItemY / PageRows : -1;
  std::optional<QImage> picture;
  if (page >= 0 && page < PageCount && EditorItemX >= 0) {
    // The sheet is shifted so that the chosen cell lands in the corner of the small box. For row
    // 66, column 4, the page is 66 / 64 = 1, so Items2.png is drawn at x = -128 and y = -32 * (66
    // - 64) = -64.
    int32_t width = w.picSelect->width(), height = w.picSelect->height();
    render::LoadEditorPicture("\\GFX\\Items" + std::to_string(page + 1) + ".png", picture, -Cell * EditorItemX,
                              -Cell * (EditorItemY - PageRows * page), width, height);
  }
  // For a cell outside the five pages the picture is still empty here, and passing that on blanks
  // the preview instead of leaving the former item's picture.
  w.picSelect->setPicture(std::move(picture));
}

// What the load could not show as stored: "field (stored shown as shown)".
using Clamped = std::vector<std::string>;
// Collects one entry per field whose control could not take the stored value; equal values add
// nothing. ItemEditorInit joins the entries into one warning.
void note(Clamped& out, const char* field, long long stored, long long shown) {
  if (stored != shown)
    out.push_back(std::string(field) + " (" + std::to_string(stored) + " shown as " + std::to_string(shown) + ")");
}
void loadBar(QScrollBar* s, int32_t value, const char* field, Clamped* out) {
  // The bar clamps whatever it is given, so reading the value back reveals a loss: a StrReq of
  // 12000 leaves the bar at 10000 and is noted as "StrReq (12000 shown as 10000)". A null out
  // skips the report.
  s->setValue(value);
  if (out) note(*out, field, value, s->value());
}
void loadBox(QCheckBox* c, int32_t value, const char* field, Clamped* out) {
  // A check box can only give back 0 or 1, so a stored 2 appears checked and is noted as "2 shown
  // as 1".
  c->setChecked(value != 0);
  if (out) note(*out, field, value, c->isChecked() ? 1 : 0);
}

// The leading-number reading of a box, taken to the whole number; nothing
// when it lies beyond a Long.
std::optional<int32_t> wholeOf(const QLineEdit* box) {
  // Empty means the number does not fit in 32 bits, and ItemEditorOk treats that as a reason to
  // refuse the save. Reading by the leading number is looser than strictOf, which the calculating
  // buttons use for their main input.
  return platform::toInt32(editors::wholeNumber(editors::leadingNumber(text(box))));
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, bool autoSize) : QWidget(parent), autoSize_(autoSize) {}

void PictureBox::setPicture(std::optional<QImage> picture) {
  picture_ = std::move(picture);
  // With autoSize the widget takes on the picture's size, so clicks are received over the whole
  // picture. An empty picture leaves the former size standing.
  if (autoSize_ && picture_) resize(picture_->size());
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The background is painted by hand because automatic filling is switched off in pictureBox().
  // It covers what a smaller picture, or none, leaves free.
  painter.fillRect(rect(), palette().color(backgroundRole()));
  if (picture_) painter.drawImage(0, 0, *picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown(event->button(), event->position().toPoint());
}

namespace {
PictureBox* pictureBox(QWidget* parent, QColor colour, int x, int y, int w, int h, bool autoSize = false) {
  auto* p = new PictureBox(parent, autoSize);
  p->setAutoFillBackground(false);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Window, colour);
  p->setPalette(pal);
  p->setBackgroundRole(QPalette::Window);
  p->setGeometry(x, y, w, h);
  return p;
}
}  // namespace

Window::Window() {
  setWindowTitle(u("Item Editor"));
  // A fixed border without minimize, maximize or close box, off the task bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(878, 585);
  SSTab1 = new QTabWidget(this);
  SSTab1->setGeometry(4, 4, 870, 577);
  // Everything below is a child of this page or of a frame on it, so parents have to be made
  // before their children. addTab hands the page itself to the tab widget.
  auto* page = new QWidget;
  SSTab1->addTab(page, u("Edit Item"));
  const QColor windowColour = palette().color(QPalette::Window);

  // Left: name, type and weight, the sprite picker, the preview, the bow.
  label(page, u("Item Name :"), 8, 8);
  txtName = box(page, 8, 24, 218);
  cmbType = new QComboBox(page);
  cmbType->setGeometry(8, 50, 130, 22);
  for (const char* caption : TypeCaptions) cmbType->addItem(u(caption));
  Waga = new QComboBox(page);
  Waga->setGeometry(142, 50, 84, 22);
  // Shown while no entry is selected, which is index -1. ItemEditorOk stores that as weight 0, the
  // same as "Lekka".
  Waga->setPlaceholderText(u("Waga"));
  for (const char* entry : {"Lekka", "Średnia", "Ciężka"}) Waga->addItem(u(entry));
  picPic = pictureBox(page, Qt::black, 8, 80, 192, 144);
  // picPic clips this child, so the two bars scroll simply by moving it to negative positions. The
  // 192 x 144 opening shows 6 columns and 4.5 rows of 32-pixel cells.
  picItems = pictureBox(picPic, Qt::black, 0, 0, 192, 32, true);
  VScroll1 = new QScrollBar(Qt::Vertical, page);
  VScroll1->setGeometry(201, 80, 17, 144);
  HScroll1 = new QScrollBar(Qt::Horizontal, page);
  HScroll1->setGeometry(8, 225, 192, 17);
  Label5 = label(page, u("Item Sprite :"), 8, 256, 90);
  Picture1 = pictureBox(page, windowColour, 100, 246, 36, 36);
  picSelect = pictureBox(Picture1, Qt::black, 2, 2, 32, 32);

  fraBow = frame(page, "Bow", 8, 290, 218, 150);
  chkBow = new QCheckBox(u("Bow"), fraBow);
  chkBow->setGeometry(8, 20, 80, 18);
  cmbBow = new QComboBox(fraBow);
  cmbBow->setGeometry(8, 42, 200, 22);
  chkGrapple = new QCheckBox(u("Grapplehook"), fraBow);
  chkGrapple->setGeometry(100, 20, 110, 18);
  label(fraBow, u("Name :"), 8, 72, 44);
  lblName = label(fraBow, QString(), 54, 72, 150);
  Picture2 = pictureBox(fraBow, windowColour, 8, 96, 36, 36);
  Picture3 = pictureBox(Picture2, Qt::darkGray, 2, 2, 32, 32);
  picBow = pictureBox(Picture3, Qt::black, 0, 0, 128, 32);

  // Middle: the type frames, sharing one area.
  fraEquipment = frame(page, "Main Stats And Requirements", 236, 4, 262, 336);
  Label2 = label(fraEquipment, u("Durability :"), 8, 22, 100);
  Text4 = box(fraEquipment, 112, 20, 70);
  lblDurability = label(fraEquipment, u("Ind."), 188, 22, 30);
  Label3 = label(fraEquipment, u("Damage Bonus :"), 8, 46, 100);
  Text1 = box(fraEquipment, 112, 44, 70);
  Text2 = box(fraEquipment, 186, 44, 36);
  Text2->setText(u("0,4"));
  Command1 = button(fraEquipment, u("*"), 226, 44, 26);
  Label8 = label(fraEquipment, u("Strength Required :"), 8, 70, 180);
  Label11 = label(fraEquipment, u(" 0"), 200, 70, 54);
  scrlStrReq = bar(fraEquipment, 0, BonusMax, 8, 86, 246);
  Label9 = label(fraEquipment, u("Defense Required :"), 8, 104, 180);
  Label12 = label(fraEquipment, u(" 0"), 200, 104, 54);
  scrlDefReq = bar(fraEquipment, 0, BonusMax, 8, 120, 246);
  Label10 = label(fraEquipment, u("Speed Required :"), 8, 138, 180);
  Label13 = label(fraEquipment, u(" 0"), 200, 138, 54);
  scrlSpeedReq = bar(fraEquipment, 0, BonusMax, 8, 154, 246);
  Label31 = label(fraEquipment, u("Magic Required :"), 8, 172, 180);
  Label33 = label(fraEquipment, u(" 0"), 200, 172, 54);
  scrlMagicReq = bar(fraEquipment, 0, BonusMax, 8, 188, 246);
  Label34 = label(fraEquipment, u("Wymagany poziom :"), 8, 210, 120);
  Text5 = box(fraEquipment, 132, 208, 70);
  Label35 = label(fraEquipment, u("Dod. Uniki :"), 8, 234, 120);
  Text6 = box(fraEquipment, 132, 232, 70);
  Command4 = button(fraEquipment, u("/"), 206, 232, 26);
  Label14 = label(fraEquipment, u("Class Required :"), 8, 258, 120);
  Label16 = label(fraEquipment, u("None"), 132, 258, 122);
  // The upper end of 1 is provisional; ItemEditorInit widens it to MaxClasses before it loads a
  // ClassReq.
  scrlClassReq = bar(fraEquipment, -1, 1, 8, 274, 246);
  scrlClassReq->setValue(-1);
  Label15 = label(fraEquipment, u("Minimum Access :"), 8, 294, 120);
  Label17 = label(fraEquipment, u("0 - Anyone"), 132, 294, 122);
  scrlAccessReq = bar(fraEquipment, 0, 4, 8, 310, 246);

  fraVitals = frame(page, "Vitals Data", 236, 4, 262, 80);
  label(fraVitals, u("Vital Mod :"), 8, 22, 100);
  lblVitalMod = label(fraVitals, u("1"), 200, 22, 54);
  scrlVitalMod = bar(fraVitals, 0, BonusMax, 8, 42, 246);
  scrlVitalMod->setValue(1);

  fraSpell = frame(page, "Spell Data", 236, 4, 262, 100);
  label(fraSpell, u("Spell Name :"), 8, 22, 90);
  lblSpellName = label(fraSpell, QString(), 100, 22, 154);
  label(fraSpell, u("Spell Number :"), 8, 44, 90);
  lblSpell = label(fraSpell, u("1"), 100, 44, 54);
  scrlSpell = bar(fraSpell, 1, 255, 8, 66, 246);

  fraScript = frame(page, "Scripted Item", 236, 4, 262, 80);
  label(fraScript, u("Script Number"), 8, 22, 100);
  lblScript = label(fraScript, u("0"), 200, 22, 54);
  scrlScript = bar(fraScript, 0, 500, 8, 42, 246);

  // Right of them: the bonuses.
  fraAttributes = frame(page, "Item Bonuses", 506, 4, 200, 336);
  // Holds the addresses of Window's pointer fields, so that one loop can both create the widgets
  // and store them. Only the captions of Strength and Defence are kept, since created() renames
  // those two; the others go to the throwaway variable unused.
  struct BonusRow {
    const char* caption;
    QScrollBar** bar;
    QLabel** value;
    QLabel** caption_label;
    int max;
  };
  QLabel* unused = nullptr;
  const BonusRow rows[] = {
      {"Health Bonus :", &scrlAddHP, &lblAddHP, &unused, BonusMax},
      {"Mana Bonus :", &scrlAddMP, &lblAddMP, &unused, BonusMax},
      {"Stamina Bonus:", &scrlAddSP, &lblAddSP, &unused, BonusMax},
      {"Bonus Strength :", &scrlAddStr, &lblAddStr, &Label20, BonusMax},
      {"Bonus Defence :", &scrlAddDef, &lblAddDef, &Label21, BonusMax},
      {"Bonus Speed :", &scrlAddSpeed, &lblAddSpeed, &unused, BonusMax},
      {"Bonus Magic :", &scrlAddMagi, &lblAddMagi, &unused, BonusMax},
      {"Experience Modifier :", &scrlAddEXP, &lblAddEXP, &unused, 100},
  };
  int y = 20;
  for (const BonusRow& r : rows) {
    *r.caption_label = label(fraAttributes, u(r.caption), 8, y, 130);
    *r.value = label(fraAttributes, u("0"), 140, y, 52);
    *r.bar = bar(fraAttributes, 0, r.max, 8, y + 16, 184);
    y += 36;
  }
  lblAddEXP->setText(u("0%"));
  // The magic row's bar leaves room for its button.
  scrlAddMagi->setGeometry(8, 252, 154, 16);
  Command5 = button(fraAttributes, u("*"), 166, 250, 26, 18);
  label(fraAttributes, u("Szybkosc ataku :"), 8, y + 4, 110);
  Text3 = box(fraAttributes, 120, y + 2, 72);
  Text3->setText(u("600"));

  // Right edge: the item list and its load button.
  lstIndex = new QListWidget(page);
  lstIndex->setGeometry(710, 4, 156, 330);
  Command2 = button(page, u("Wczytaj ten przedmiot"), 710, 338, 156, 22);

  // Bottom: price, check boxes, description, the "Auto" buttons, save and cancel.
  label(page, u("Sell Price :"), 236, 350, 70);
  txtPrice = box(page, 308, 348, 90);
  Command6 = button(page, u("* 10"), 402, 348, 40);
  chkStackable = new QCheckBox(u("Stackable"), page);
  chkStackable->setGeometry(456, 350, 90, 18);
  chkBound = new QCheckBox(u("Bound"), page);
  chkBound->setGeometry(550, 350, 80, 18);
  label(page, u("Item Description :"), 236, 376, 120);
  txtDesc = box(page, 236, 392, 470);
  txtDesc->setMaxLength(150);
  // The captions come from AutoRules in order, so button i runs rule i. The extra last caption
  // belongs to the button without a rule.
  const char* const autoCaptions[AutoButtonCount] = {AutoRules[0].caption,
                                                     AutoRules[1].caption,
                                                     AutoRules[2].caption,
                                                     AutoRules[3].caption,
                                                     AutoRules[4].caption,
                                                     AutoRules[5].caption,
                                                     AutoRules[6].caption,
                                                     AutoRules[7].caption,
                                                     AutoRules[8].caption,
                                                     AutoRules[9].caption,
                                                     "Auto Gun"};
  // Six buttons to a line: button 7 lands at x = 8 + 1 * 116 = 124 and y = 452 + 28 = 480.
  for (int i = 0; i < AutoButtonCount; ++i)
    Command3[static_cast<size_t>(i)] = button(page, u(autoCaptions[i]), 8 + (i % 6) * 116, 452 + (i / 6) * 28, 112, 24);
  cmdOk = button(page, u("Save Item"), 714, 452, 146, 24);
  cmdCancel = button(page, u("Cancel"), 714, 480, 146, 24);

  cmbBow->addItem(u("None"));
  cmbBow->setEnabled(false);
  platform::centreOnScreen(*this);

  // The handlers, connected once the design values stand.
  onCancel = [] { ItemEditorCancel(); };
  // Handlers such as this one find the window through form(). Connected any earlier, filling the
  // combo boxes above would call form() while the window pointer is still null, and a second
  // Window would be started inside the first.
  connect(cmbType, &QComboBox::currentIndexChanged, this, [](int) { cmbType_Click(); });
  connect(cmbBow, &QComboBox::currentIndexChanged, this, [](int) { cmbBow_Click(); });
  editors::onChange(*chkBow, [] { chkBow_Click(); });
  editors::onChange(*VScroll1, [] { VScroll1_Change(); });
  editors::onChange(*HScroll1, [] { HScroll1_Change(); });
  picItems->onMouseDown = [](Qt::MouseButton b, QPoint at) { picItems_MouseDown(b, at); };
  const std::pair<QScrollBar*, QLabel*> signLed[] = {{scrlStrReq, Label11},       {scrlDefReq, Label12},
                                                     {scrlSpeedReq, Label13},     {scrlMagicReq, Label33},
                                                     {scrlVitalMod, lblVitalMod}, {scrlScript, lblScript}};
  // The lambdas copy both pointers, because bar and label refer to an array that is gone once the
  // constructor returns.
  for (const auto& [bar, label] : signLed)
    editors::onChange(*bar, [s = bar, l = label] { l->setText(q(editors::signLedNumber(s->value()))); });
  const std::pair<QScrollBar*, QLabel*> plain[] = {
      {scrlAddHP, lblAddHP},   {scrlAddMP, lblAddMP},     {scrlAddSP, lblAddSP},      {scrlAddStr, lblAddStr},
      {scrlAddDef, lblAddDef}, {scrlAddMagi, lblAddMagi}, {scrlAddSpeed, lblAddSpeed}};
  for (const auto& [bar, label] : plain)
    editors::onChange(*bar, [s = bar, l = label] { l->setText(q(editors::plainNumber(s->value()))); });
  editors::onChange(*scrlAddEXP, [this] { lblAddEXP->setText(q(editors::plainNumber(scrlAddEXP->value()) + "%")); });
  editors::onChange(*scrlAccessReq, [this] {
    const int v = scrlAccessReq->value();
    if (v >= 0 && v <= 4) Label17->setText(u(AccessCaptions[v]));
  });
  editors::onChange(*scrlClassReq, [this] {
    const int v = scrlClassReq->value();
    Label16->setText(v == -1 ? u("None") : q(editors::plainNumber(v) + " - " + className(v)));
  });
  editors::onChange(*scrlSpell, [this] {
    lblSpellName->setText(q(spellName(scrlSpell->value())));
    lblSpell->setText(q(editors::signLedNumber(scrlSpell->value())));
  });
  connect(Command1, &QPushButton::clicked, this, [] { Command1_Click(); });
  connect(Command4, &QPushButton::clicked, this, [] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [] { Command6_Click(); });
  for (int i = 0; i < AutoButtonCount; ++i)
    connect(Command3[static_cast<size_t>(i)], &QPushButton::clicked, this, [i] { Command3_Click(i); });
  connect(Command2, &QPushButton::clicked, this, [] { Command2_Click(); });
  connect(cmdOk, &QPushButton::clicked, this, [] { ItemEditorOk(); });
  connect(cmdCancel, &QPushButton::clicked, this, [] { ItemEditorCancel(); });
}

Window& form() {
  if (!window) {
    // The pointer is set before created() runs, so a handler that calls form() from there gets
    // this window and not a new one.
    window = std::make_unique<Window>();
    created(*window);
  }
  return *window;
}

bool loaded() { return window != nullptr; }

void cmbType_Click() {
  Window& w = form();
  const int t = w.cmbType->currentIndex();
  // Index -1 means that no type is selected; the frames then stay as they are.
  if (t < 0) return;
  if (isEquipment(t)) {
    // Weapon, ring, necklace, back, glove and buty (1, 6, 7 and 18 to 20) label Data2 as damage.
    // Armor, helmet, shield and legs (2 to 5) label the same field with the second stat's name.
    const bool damage = t == 1 || t == 6 || t == 7 || t >= 18;
    w.Label3->setText(damage ? u("Damage :") : q(StatName2 + " :"));
    w.fraEquipment->show();
    w.fraAttributes->show();
    if (t == 1) w.fraBow->show();
    w.chkStackable->hide();
  } else {
    w.chkStackable->show();
    w.fraEquipment->hide();
    w.fraAttributes->hide();
    w.fraBow->hide();
  }
  w.fraVitals->setVisible(isPotion(t));
  w.fraSpell->setVisible(t == SpellType);
  // Has to follow the branch above, which shows the box for every type that is not equipment.
  if (t == SpellType) w.chkStackable->hide();
  w.fraScript->setVisible(t == ScriptedType);
  if (t == ScriptedType) w.chkStackable->show();
}

void VScroll1_Change() {
  Window& w = form();
  const int v = w.VScroll1->value();
  // The bar counts rows across all five pages. At 130 the page is 130 / 64 = 2, so Items3.png is
  // loaded, and the row within it is 130 - 128 = 2, which moves the picture up by 64 pixels. At
  // its very end, 320, the page would be 5, which does not exist, and the box is moved up by the
  // whole stack's height instead.
  const int k = v / PageRows;
  const int r = v - PageRows * k;
  if (k < PageCount) {
    std::optional<QImage> page;
    int32_t width = w.picItems->width(), height = w.picItems->height();
    // One pixel lower than the bitmap's top, as the sheets were drawn for.
    render::LoadEditorPicture("\\GFX\\Items" + std::to_string(k + 1) + ".png", page, 0, 1, width, height);
    w.picItems->setPicture(std::move(page));
    // The x position is kept, as it belongs to HScroll1; HScroll1_Change keeps y in the same way.
    w.picItems->move(w.picItems->x(), -Cell * r);
  } else {
    w.picItems->move(w.picItems->x(), -SheetHeight);
  }
  state.ShownPage = k;
}

void HScroll1_Change() {
  Window& w = form();
  w.picItems->move(-Cell * w.HScroll1->value(), w.picItems->y());
}

void picItems_MouseDown(Qt::MouseButton button, QPoint at) {
  Window& w = form();
  // Only the left button moves the choice. Other buttons merely redraw the current picture and its
  // number.
  if (button == Qt::LeftButton && at.x() >= 0 && at.y() >= 0) {
    // The point counts from the picture's own corner, not from the visible opening, so the bars'
    // offsets are already in it. A click at (70, 100) with page 1 shown gives column 2 and row 3 +
    // 64 = 67.
    EditorItemX = at.x() / Cell;
    // The row of the page shown, so that every page's pictures can be chosen.
    EditorItemY = at.y() / Cell + PageRows * state.ShownPage;
  }
  drawChosenPicture(w);
  // The picture number counted from 1.
  w.Label5->setText(q("nr p.: " + std::to_string(6LL * EditorItemY + EditorItemX + 1)));
}

// The meaning of the arrow list depends on the check box: checked, row n - 1 stands for arrow n;
// unchecked, the single row "None" stands for no arrow. The list is rebuilt on each change, so a
// selection made earlier is lost.
void chkBow_Click() {
  Window& w = form();
  w.cmbBow->clear();
  if (w.chkBow->isChecked()) {
    for (int n = 1; n <= MaxArrows; ++n) w.cmbBow->addItem(q(std::to_string(n) + ": " + arrow(n).Name));
    w.cmbBow->setCurrentIndex(0);
    w.cmbBow->setEnabled(true);
  } else {
    w.cmbBow->addItem(u("None"));
    w.cmbBow->setCurrentIndex(0);
    w.cmbBow->setEnabled(false);
    // Has to come last: "None" becomes row 0 of the list, and selecting it runs cmbBow_Click,
    // which would leave the name of arrow 1 in the label.
    w.lblName->clear();
  }
}

void cmbBow_Click() {
  Window& w = form();
  const int i = w.cmbBow->currentIndex();
  // Clearing the list sets the index to -1 and leads here as well; there is no arrow to show then.
  if (i < 0) return;
  const ArrowRec& a = arrow(i + 1);
  w.lblName->setText(q(a.Name));
  // Picture3 is a 32 x 32 opening over the arrow sheet, so the first cell of row Pic is moved into
  // it: Pic 3 puts the sheet at y = -96.
  w.picBow->move(0, -Cell * a.Pic);
}

namespace {

// A strict reading of a box, or a message naming it.
std::optional<double> strictOf(const QLineEdit* box, const std::string& name) {
  const auto v = editors::strictReading(text(box));
  if (!v) say(name + ": not a number.");
  return v;
}

}  // namespace

void Command1_Click() {
  Window& w = form();
  // The factor must be a clean number, or the button stops with a message. The value it multiplies
  // is read by its leading number only, and the result replaces it, so a second click multiplies
  // again.
  const auto factor = strictOf(w.Text2, "The factor beside " + fieldName(w.Label3));
  if (!factor) return;
  setNumber(w.Text1, editors::reRead(editors::leadingNumber(text(w.Text1)) * *factor));
}

void Command4_Click() {
  Window& w = form();
  // Text6, the dodge field, is derived from the damage field: 100 in Text1 gives 100 * 0.45 = 45.
  const auto v = strictOf(w.Text1, fieldName(w.Label3));
  if (!v) return;
  setNumber(w.Text6, editors::reRead(*v * 0.45));
}

void Command5_Click() {
  Window& w = form();
  const auto v = strictOf(w.Text1, fieldName(w.Label3));
  if (!v) return;
  // The bonus is what two and a half times the damage adds to it: 100 gives 250 - 100 = 150.
  const double magic = editors::wholeNumber(editors::reRead(*v * 2.5) - *v);
  // Written as a negated range test so that a NaN is refused too. It also has to precede the cast
  // below, as converting a double beyond the int range is undefined, and the bar would otherwise
  // clamp a high value silently.
  if (!(magic >= 0 && magic <= BonusMax)) {
    say("Bonus Magic: " + editors::numberText(magic) + " is beyond its range (0 to 10000).");
    return;
  }
  w.scrlAddMagi->setValue(static_cast<int>(magic));
}

// The item the window shows: "Wczytaj" asks for another at once, but until
// the reply refills the window, saves and "Auto" belong to the one shown.
int32_t shownItem() { return editors::windows.ShownRecord[static_cast<size_t>(EditorKind::Item)]; }

void Command6_Click() {
  Window& w = form();
  const auto v = strictOf(w.txtPrice, "Sell Price");
  if (!v) return;
  setNumber(w.txtPrice, editors::reRead(*v / 2));
}

void Command3_Click(int index) {
  if (index < 0 || index >= AutoGun) return;  // "Auto Gun" has nothing to fill
  Window& w = form();
  const AutoRule& rule = AutoRules[index];
  // Counts back from the item on display, not from EditorIndex: with item 17 shown, the "Auto
  // Miecz" rule (6 back) reads item 11. Near the start of the table there may be no such item, and
  // then nothing happens.
  const int32_t source = shownItem() - rule.back;
  if (source < 1 || source > MaxItems || static_cast<size_t>(source) >= Item.size()) {
    qCWarning(lcItemEditor) << rule.caption << "does nothing: no item" << source << "before item" << shownItem();
    return;
  }
  // Reads the source item's stored record, so edits not yet saved there do not count. All refusals
  // come before the first control is changed, so a refused rule leaves the window as it was.
  const ItemRec s = std::as_const(Item)[static_cast<size_t>(source)];
  if (rule.weight && s.Weight > 2) {
    say(platform::cp(rule.caption) + ": the weight " + std::to_string(s.Weight) + " of item " + std::to_string(source) +
        " is beyond its range (0 to 2).");
    return;
  }
  // Computed in 64 bits because 3 * Data2 could overflow an int before being compared. The highest
  // Data2 accepted is 3333, which gives 9999; past this test the plain int product below fits.
  if (index == AutoWand && (3LL * s.Data2 < 0 || 3LL * s.Data2 > BonusMax)) {
    say(platform::cp(rule.caption) + ": Bonus Magic " + std::to_string(3LL * s.Data2) +
        " is beyond its range (0 to 10000).");
    return;
  }
  // The type goes first, so that its handler shows the right frames. With "Auto Miecz" (1.8, 1.2,
  // 1.2), a source with Data2 50, Data1 100 and Price 1000 fills in 90, 120 and 1200, while the
  // level is copied unscaled. Nothing reaches the record until it is saved.
  w.cmbType->setCurrentIndex(rule.type);
  setNumber(w.Text1, editors::reRead(s.Data2 * rule.a));
  if (index == AutoWand) w.scrlAddMagi->setValue(3 * s.Data2);
  setNumber(w.Text4, editors::reRead(s.Data1 * rule.b));
  setNumber(w.Text5, s.LevelReq);
  setNumber(w.txtPrice, editors::reRead(s.Price * rule.c));
  if (rule.weight) w.Waga->setCurrentIndex(s.Weight);
  if (index == AutoBow || index == AutoWand) w.chkBow->setChecked(true);
  // Must follow the check box, whose handler rebuilds the list and selects row 0. Row 1 is arrow
  // 2, so the save stores Data3 = 2.
  if (index == AutoWand) w.cmbBow->setCurrentIndex(1);
}

void Command2_Click() {
  Window& w = form();
  const int row = w.lstIndex->currentRow();
  if (row < 0) {
    qCWarning(lcItemEditor) << "no item loaded: no line of the list is selected";
    return;
  }
  // This moves on while the window still shows the former item. ItemEditorInit later fills the
  // window from it and only then updates ShownRecord, which saving goes by.
  EditorIndex = row + 1;
  SendEditItem(EditorIndex);
}

void Unload() {
  // Deletes the window immediately, so this must not be called from a handler of one of the
  // window's own controls; ItemEditorCancel is the way out there.
  window.reset();
  state = {};
}

}  // namespace frmItemEditor

using frmItemEditor::Window;

void ItemEditorInit() {
  // A refused index leaves an open window and its ShownRecord untouched, so the item on display
  // can still be saved.
  if (EditorIndex < 1 || EditorIndex > MaxItems || static_cast<size_t>(EditorIndex) >= Item.size()) {
    qCWarning(lcItemEditor) << "item editor not filled: no item" << EditorIndex;
    return;
  }
  const ItemRec r = std::as_const(Item)[static_cast<size_t>(EditorIndex)];
  Window& w = frmItemEditor::form();
  // Nothing of the item shown before may stay behind to be saved with this one.
  frmItemEditor::designValues(w);
  w.cmbType->setCurrentIndex(0);
  // Called directly because selecting row 0 when it is already selected sends no signal, and
  // designValues has just made the equipment frames visible.
  frmItemEditor::cmbType_Click();

  // Splits the picture number into row and column: Pic 400 gives row 66 and column 4. Rounding
  // down keeps the column within 0 to 5 for negative numbers too: -1 gives row -1 and column 5,
  // which previews as blank, and still adds up to -1 when saved.
  EditorItemY = static_cast<int32_t>(std::floor(r.Pic / 6.0));
  EditorItemX = r.Pic - 6 * EditorItemY;
  frmItemEditor::drawChosenPicture(w);
  // Needed before ClassReq is loaded below, or the bar would clamp it to the limit it was made
  // with.
  w.scrlClassReq->setMaximum(MaxClasses);
  if (GfxExtension != "BMP") EditorBitmap = std::make_shared<BitmapUtils>();

  const int t = r.Type;
  // A type above 20 is shown as the last entry, 20, and would be saved as such. It is therefore
  // loaded as equipment as well, so that the fields the save will write are filled from the
  // record.
  const bool equipment = frmItemEditor::isEquipment(std::min(t, 20));
  const bool potion = frmItemEditor::isPotion(t);
  const bool spell = t == frmItemEditor::SpellType;
  const bool scripted = t == frmItemEditor::ScriptedType;
  // Only the fields the save writes for the item's group are reported.
  frmItemEditor::Clamped clamped;
  frmItemEditor::Clamped* saved = equipment ? &clamped : nullptr;

  w.txtName->setText(frmItemEditor::q(platform::trim(r.Name)));
  w.txtDesc->setText(frmItemEditor::q(platform::trim(r.Desc)));
  w.cmbType->setCurrentIndex(std::min(t, frmItemEditor::TypeCount - 1));
  frmItemEditor::note(clamped, "Type", t, w.cmbType->currentIndex());
  w.txtPrice->setText(frmItemEditor::q(std::to_string(r.Price)));
  // For Key and Currency the save leaves Stackable alone, so a value the box cannot show is no
  // loss and goes unreported.
  frmItemEditor::loadBox(w.chkStackable, r.Stackable, "Stackable",
                         equipment || potion || spell || scripted || t == 0 ? &clamped : nullptr);
  frmItemEditor::loadBox(w.chkBound, r.Bound, "Bound", &clamped);
  w.Waga->setCurrentIndex(std::min<int>(r.Weight, 2));
  frmItemEditor::note(clamped, "Weight", r.Weight, w.Waga->currentIndex());

  if (equipment) {
    w.fraEquipment->show();
    w.fraAttributes->show();
    if (t == 1) w.fraBow->show();
    w.Text4->setText(frmItemEditor::q(std::to_string(r.Data1)));
    w.Text1->setText(frmItemEditor::q(std::to_string(r.Data2)));
    frmItemEditor::loadBar(w.scrlStrReq, r.StrReq, "StrReq", saved);
    frmItemEditor::loadBar(w.scrlDefReq, r.DefReq, "DefReq", saved);
    frmItemEditor::loadBar(w.scrlSpeedReq, r.SpeedReq, "SpeedReq", saved);
    frmItemEditor::loadBar(w.scrlMagicReq, r.MagicReq, "MagicReq", saved);
    w.Text5->setText(frmItemEditor::q(std::to_string(r.LevelReq)));
    frmItemEditor::loadBar(w.scrlClassReq, r.ClassReq, "ClassReq", saved);
    frmItemEditor::loadBar(w.scrlAccessReq, r.AccessReq, "AccessReq", saved);
    frmItemEditor::loadBar(w.scrlAddHP, r.AddHP, "AddHP", saved);
    frmItemEditor::loadBar(w.scrlAddMP, r.AddMP, "AddMP", saved);
    frmItemEditor::loadBar(w.scrlAddSP, r.AddSP, "AddSP", saved);
    frmItemEditor::loadBar(w.scrlAddStr, r.AddStr, "AddStr", saved);
    frmItemEditor::loadBar(w.scrlAddDef, r.AddDef, "AddDef", saved);
    frmItemEditor::loadBar(w.scrlAddMagi, r.AddMagi, "AddMagi", saved);
    frmItemEditor::loadBar(w.scrlAddSpeed, r.AddSpeed, "AddSpeed", saved);
    frmItemEditor::loadBar(w.scrlAddEXP, r.AddEXP, "AddEXP", saved);
    w.Text3->setText(frmItemEditor::q(std::to_string(r.AttackSpeed)));
    w.Text6->setText(frmItemEditor::q(std::to_string(r.AddDodge)));
    w.chkBow->setChecked(r.Data3 >= 1);
    // Filled again here, whether or not the check box changed and ran its handler. Data3 counts
    // arrows from 1 and the list from 0: Data3 3 selects row 2, and a number past the table is
    // shown as its last arrow and noted.
    w.cmbBow->clear();
    if (w.chkBow->isChecked()) {
      for (int n = 1; n <= MaxArrows; ++n)
        w.cmbBow->addItem(frmItemEditor::q(std::to_string(n) + ": " + frmItemEditor::arrow(n).Name));
      const int shown = std::min<int32_t>(r.Data3, MaxArrows);
      w.cmbBow->setCurrentIndex(shown - 1);
      w.picBow->move(w.picBow->x(), -frmItemEditor::Cell * frmItemEditor::arrow(shown).Pic);
      w.cmbBow->setEnabled(true);
      frmItemEditor::note(clamped, "Data3", r.Data3, shown);
      // No field of its own: shown for a bow whose item stacks.
      w.chkGrapple->setChecked(r.Stackable == 1);
    } else {
      w.cmbBow->addItem(QStringLiteral("None"));
      w.cmbBow->setCurrentIndex(0);
      w.cmbBow->setEnabled(false);
      frmItemEditor::note(clamped, "Data3", r.Data3, 0);
    }
    w.chkStackable->show();
  } else {
    w.fraEquipment->hide();
  }
  if (potion) {
    w.fraVitals->show();
    w.chkStackable->show();
    frmItemEditor::loadBar(w.scrlVitalMod, r.Data1, "Data1", &clamped);
  } else {
    w.fraVitals->hide();
  }
  if (spell) {
    w.fraSpell->show();
    frmItemEditor::loadBar(w.scrlSpell, r.Data1, "Data1", &clamped);
    w.chkStackable->hide();
  } else {
    w.fraSpell->hide();
  }
  if (scripted) {
    w.fraScript->show();
    frmItemEditor::loadBar(w.scrlScript, r.Data1, "Data1", &clamped);
    // Comes after the bar, whose handler writes the same label. The label then shows the stored
    // number even when the bar could not follow: 700 is displayed while the bar stands at 500, and
    // 500 is what a save would write.
    w.lblScript->setText(frmItemEditor::q(std::to_string(r.Data1)));
    w.chkStackable->show();
  } else {
    w.fraScript->hide();
  }
  // The bar's handler loads the row's page and places it.
  w.VScroll1->setValue(EditorItemY);
  w.show();
  editors::windows.Open[static_cast<size_t>(EditorKind::Item)] = true;
  // From here on saves and the "Auto" buttons refer to this item.
  editors::windows.ShownRecord[static_cast<size_t>(EditorKind::Item)] = EditorIndex;

  // Only a warning: the window is already filled and can be used, and the record stays as stored
  // unless the item is saved.
  if (!clamped.empty()) {
    std::string list;
    for (const std::string& field : clamped) list += (list.empty() ? "" : ", ") + field;
    frmItemEditor::say("Item " + std::to_string(EditorIndex) +
                       ": these values are beyond what the window can show and would change on save: " + list + ".");
  }
}

void ItemEditorOk() {
  // Tested first because form() would otherwise create a fresh window, and its empty fields would
  // be read as the item.
  if (!frmItemEditor::loaded()) return;
  const int32_t shown = frmItemEditor::shownItem();
  if (shown < 1 || shown > MaxItems || static_cast<size_t>(shown) >= Item.size()) {
    qCWarning(lcItemEditor) << "item not saved: no item" << shown;
    return;
  }
  Window& w = frmItemEditor::form();
  const int t = w.cmbType->currentIndex();
  const bool equipment = frmItemEditor::isEquipment(t);

  // Every typed number first: one beyond a Long refuses the whole save.
  std::vector<std::string> beyond;
  // Gathers every field that does not fit, so that one message can name them all. The 0 handed
  // back for such a field is never stored, since the save stops before the record is touched.
  auto whole = [&beyond](const QLineEdit* box, const std::string& name) {
    const auto v = frmItemEditor::wholeOf(box);
    if (!v) beyond.push_back(name);
    return v.value_or(0);
  };
  const int32_t price = whole(w.txtPrice, "Sell Price");
  int32_t data1 = 0, data2 = 0, level = 0, attackSpeed = 0, dodge = 0;
  // The equipment boxes are read only when they count. For other types they are hidden, and a
  // number left in them must not block the save.
  if (equipment) {
    data1 = whole(w.Text4, frmItemEditor::fieldName(w.Label2));
    data2 = whole(w.Text1, frmItemEditor::fieldName(w.Label3));
    level = whole(w.Text5, frmItemEditor::fieldName(w.Label34));
    attackSpeed = whole(w.Text3, "Szybkosc ataku");
    dodge = whole(w.Text6, frmItemEditor::fieldName(w.Label35));
  }
  if (!beyond.empty()) {
    std::string list;
    for (const std::string& name : beyond) list += (list.empty() ? "" : ", ") + name;
    frmItemEditor::say("Item not saved: a number is beyond the range of its field: " + list + ".");
    return;
  }

  // Writing starts here, after the last point at which the save can be refused, so the record is
  // never left half changed.
  ItemRec& r = Item[static_cast<size_t>(shown)];
  r.Name = editors::fixedLength(frmItemEditor::text(w.txtName), 30);
  r.Desc = editors::fixedLength(frmItemEditor::text(w.txtDesc), 150);
  // The reverse of the split in ItemEditorInit: row 66 and column 4 give 4 + 396 = 400.
  r.Pic = EditorItemX + 6 * EditorItemY;
  r.Type = static_cast<uint8_t>(std::max(t, 0));
  r.Price = price;
  r.Bound = w.chkBound->isChecked() ? 1 : 0;
  r.Weight = static_cast<uint8_t>(std::max(w.Waga->currentIndex(), 0));
  const int32_t stackable = w.chkStackable->isChecked() ? 1 : 0;
  if (equipment) {
    r.Data1 = data1;
    r.Data2 = data2;
    // The list row counts from 0 and Data3 from 1, which leaves 0 free to mean that the item is no
    // bow.
    r.Data3 = w.chkBow->isChecked() ? w.cmbBow->currentIndex() + 1 : 0;
    r.StrReq = w.scrlStrReq->value();
    r.LevelReq = level;
    r.DefReq = w.scrlDefReq->value();
    r.SpeedReq = w.scrlSpeedReq->value();
    r.MagicReq = w.scrlMagicReq->value();
    r.ClassReq = w.scrlClassReq->value();
    r.AccessReq = static_cast<uint8_t>(w.scrlAccessReq->value());
    r.AddHP = w.scrlAddHP->value();
    r.AddMP = w.scrlAddMP->value();
    r.AddSP = w.scrlAddSP->value();
    r.AddStr = w.scrlAddStr->value();
    r.AddDef = w.scrlAddDef->value();
    r.AddMagi = w.scrlAddMagi->value();
    r.AddSpeed = w.scrlAddSpeed->value();
    r.AddEXP = w.scrlAddEXP->value();
    r.AttackSpeed = attackSpeed;
    r.AddDodge = dodge;
    r.Stackable = stackable;
  } else if (frmItemEditor::isPotion(t) || t == frmItemEditor::SpellType || t == frmItemEditor::ScriptedType) {
    r.Data1 = frmItemEditor::isPotion(t)      ? w.scrlVitalMod->value()
              : t == frmItemEditor::SpellType ? w.scrlSpell->value()
                                              : w.scrlScript->value();
    // Whatever the item held as equipment is reset, so that a weapon turned into a potion keeps no
    // requirements or bonuses. ClassReq goes to -1, which the editor shows as "None", because 0 is
    // a class number.
    r.Data2 = r.Data3 = 0;
    r.StrReq = r.LevelReq = r.DefReq = r.SpeedReq = r.MagicReq = 0;
    r.ClassReq = -1;
    r.AccessReq = 0;
    r.AddHP = r.AddMP = r.AddSP = r.AddStr = r.AddDef = r.AddMagi = r.AddSpeed = r.AddEXP = 0;
    r.AttackSpeed = 0;
    r.Stackable = stackable;  // also for a spell, whose window hides the box
    r.AddDodge = 0;
  } else if (t == 0) {
    r.Stackable = stackable;
  }
  SendSaveItem(shown);
}

void ItemEditorCancel() {
  // The flags are cleared even when no window is loaded. The record is not touched: edits since
  // the last save vanish with the window, and saved ones stay.
  InItemEditor = false;
  editors::windows.Open[static_cast<size_t>(EditorKind::Item)] = false;
  if (!frmItemEditor::loaded()) return;
  // Cancel runs from the window's own button: it goes once the click is over.
  Window* w = frmItemEditor::window.release();
  w->closeWindow();
  w->deleteLater();
}
