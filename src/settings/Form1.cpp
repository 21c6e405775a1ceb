/*
 * Builds a fixed-size settings window and carries its values to and from the client's INI file.
 * The constructor only creates the controls; the first show centres the window and loads the
 * stored values, and the button writes them all back. The key table ties each check box to its
 * entry in the file, and the combo box index doubles as the index into the render mode names.
 * Edits live only in the controls until they are saved.
 */
#include "settings/Form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "core/modConfig.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/program_icon.h"
#include "platform/text.h"

namespace {

// The captions hold Polish letters as UTF-8, so they are decoded explicitly.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Load order of the check boxes with their keys.
struct CheckKey {
  // Position in Form1::Check1, which differs from the order of this table.
  int index;
  const char* key;
};
// Each index from 0 to 9 stands here once; a box left out would never be loaded.
constexpr CheckKey kCheckKeys[] = {
    {2, "WSAD"},         {3, "StaryKomputer"}, {5, "EfektyAtmosferyczne"},
    {6, "Cienie"},       {7, "Krew"},          {8, "Ciala"},
    {4, "Window"},       {0, "Muzyka"},        {1, "Dzwieki"},
    {9, "SavePassword"},
};

// Must keep the order of the items in Combo1, because loading and saving use the item's index to
// pick the name.
constexpr const char* kRenderModes[] = {"HARDWARE", "SOFTWARE", "MIXED"};

// The program's icon: three sliders on a blue tile.
QIcon programIcon() {
  return platform::tileIcon(QColor(40, 70, 130), [](QPainter& painter) {
    for (int i = 0; i < 3; ++i) {
      const int y = 18 + 14 * i;
      painter.setPen(QPen(QColor(220, 220, 230), 3));
      painter.drawLine(14, y, 50, y);
      painter.setPen(QPen(QColor(20, 20, 30), 2));
      painter.setBrush(QColor(250, 200, 60));
      // Puts the knobs at x 32, 20 and 44 on the lines at y 18, 32 and 46.
      painter.drawEllipse(QPointF(20 + 12 * ((i * 2 + 1) % 3), y), 5, 5);
    }
  });
}

}  // namespace

// Every control gets a parent, so Qt deletes it with the window and the member pointers own
// nothing. The frames come first because most other controls are placed inside them.
Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  setWindowTitle(u("Vireviredudi Tarvolis"));
  setWindowIcon(programIcon());
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  setFixedSize(325, 257);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::Button, Qt::white);
  setPalette(pal);
  QFont font(u("Arial"));
  font.setPointSizeF(8.25);
  // Set outright so the controls inside the bold frames stay regular.
  font.setBold(false);
  setFont(font);

  auto frame = [&](int i, int x, int y, int w, int h, const char* caption) {
    auto* f = new QGroupBox(u(caption), this);
    f->setObjectName(QString("Frame1_%1").arg(i));
    f->setGeometry(x, y, w, h);
    QFont bold = font;
    bold.setBold(true);
    f->setFont(bold);
    Frame1[i] = f;
  };
  frame(0, 184, 8, 129, 57, "Dźwięk");
  frame(1, 16, 8, 161, 121, "Grafika");
  frame(2, 184, 72, 129, 57, "Konto");
  frame(3, 16, 136, 297, 81, "Rendering");

  auto check = [&](int i, QWidget* in, int x, int y, int w, int h, const char* caption) {
    auto* c = new QCheckBox(u(caption), in);
    c->setObjectName(QString("Check1_%1").arg(i));
    c->setGeometry(x, y, w, h);
    c->setFont(font);
    Check1[i] = c;
  };
  check(0, Frame1[0], 8, 16, 97, 17, "Muzyka");
  check(1, Frame1[0], 8, 32, 97, 17, "Dźwięki");
  check(3, Frame1[1], 8, 16, 121, 17, "Niska jakość tekstur");
  check(5, Frame1[1], 8, 32, 129, 17, "Efekty atmosferyczne");
  check(6, Frame1[1], 8, 48, 121, 17, "Cienie");
  check(7, Frame1[1], 8, 64, 81, 17, "Krew");
  check(8, Frame1[1], 8, 80, 81, 17, "Ciała");
  // A child of the window, so its place is in window coordinates: 24, 104 is 8, 96 within the
  // "Grafika" frame, the row below "Ciała".
  check(4, this, 24, 104, 81, 17, "Gra w oknie");
  check(9, Frame1[2], 8, 16, 105, 17, "Pamiętaj hasło");
  check(2, Frame1[2], 8, 32, 113, 17, "Sterowanie WSAD");
  // Drawn above the "Grafika" frame, as its last entry.
  Check1[4]->raise();

  auto label = [&](int i, int x, int y, int w, int h, const char* caption) {
    auto* l = new QLabel(u(caption), Frame1[3]);
    l->setObjectName(QString("Label1_%1").arg(i));
    l->setGeometry(x, y, w, h);
    l->setFont(font);
    Label1[i] = l;
  };
  label(1, 8, 16, 49, 17, "Rodzaj");
  label(0, 8, 48, 113, 17, "Zasięg widzenia:");

  Combo1 = new QComboBox(Frame1[3]);
  Combo1->setObjectName("Combo1");
  Combo1->setGeometry(120, 16, 161, 22);
  Combo1->setFont(font);
  Combo1->setEditable(false);
  Combo1->addItems({u("Hardware"), u("Software"), u("Mieszany")});

  HScroll1 = new QScrollBar(Qt::Horizontal, Frame1[3]);
  HScroll1->setObjectName("HScroll1");
  HScroll1->setGeometry(120, 48, 161, 17);
  HScroll1->setRange(3, 13);
  HScroll1->setSingleStep(1);
  HScroll1->setPageStep(1);
  HScroll1->setValue(3);
  // The label follows the value, not the thumb while it is dragged.
  HScroll1->setTracking(false);
  // Label1[0] has to exist before this signal can fire, as the handler writes to it.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });

  Command1 = new QPushButton(u("Zapisz ustawienia"), this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(96, 224, 121, 25);
  Command1->setFont(font);
  connect(Command1, &QPushButton::clicked, this, [this] { SaveSettings(); });
}

// The client's own file, found as the client finds it, whatever its letter case.
std::filesystem::path Form1::SettingsFile() const { return ConfigFile(); }

void Form1::showEvent(QShowEvent* event) {
  // Only the first show centres and loads; a window hidden and shown again keeps its place and its
  // unsaved edits.
  if (!loaded_) {
    loaded_ = true;
    // For an available area of 1920 by 1040 at 0, 0 this is 959, 519 less 162, 128, so the window
    // goes to 797, 391.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    Form_Load();
  }
  QWidget::showEvent(event);
}

void Form1::Form_Load() {
  // Set here too, so a direct call before the first show is not followed by a second load; that
  // show then skips the centring as well.
  loaded_ = true;
  const auto file = SettingsFile();
  for (const auto& ck : kCheckKeys) {
    // Any stored value other than 0 reads as checked.
    const double n = platform::roundHalfEven(platform::val(IniRead("CONFIG", ck.key, file)));
    // The test sees the rounded number: a stored 0.5 rounds to the even 0 and leaves the box
    // unchecked, while 2 or -1 checks it.
    Check1[ck.index]->setChecked(n != 0);
  }
  // The fallback: the match below is exact, letter case included, so an unknown mode stays at
  // "Hardware".
  Combo1->setCurrentIndex(0);
  const std::string mode = IniRead("DXCONFIG", "ForceRender", file);
  for (int i = 0; i < 3; ++i)
    if (mode == kRenderModes[i]) Combo1->setCurrentIndex(i);
  const double range = platform::val(IniRead("CONFIG", "Zasieg", file));
  // A range of 0 or less leaves the scroll bar where it stands, which is 3 on the first load.
  if (range > 0) {
    // The scroll bar clamps a stored range outside 3 to 13 into it.
    const double r = platform::roundHalfEven(range);
    // Limited while still a double, because converting one too large for an int is undefined. A
    // stored 12.5 gives 12, and 13.5 rounds to 14 and ends at 13.
    HScroll1->setValue(r > 13 ? 13 : (r < 3 ? 3 : static_cast<int>(r)));
  }
  // Called directly because valueChanged stays silent when the value does not change: a stored 3
  // would leave the label without its number.
  HScroll1_Change();
}

void Form1::HScroll1_Change() { Label1[0]->setText(u("Zasięg widzenia: ") + QString::number(HScroll1->value())); }

void Form1::SaveSettings() {
  const auto file = SettingsFile();
  constexpr const char* kSaveOrder[] = {
      "WSAD",   "StaryKomputer", "EfektyAtmosferyczne", "Cienie", "Krew", "Ciala", "Window",
      "Muzyka", "Dzwieki",       "SavePassword"};
  bool ok = true;
  for (const char* key : kSaveOrder) {
    // A key that kCheckKeys lacks would keep index 0 and be saved with the state of Check1[0], so
    // both lists must hold the same keys.
    int index = 0;
    for (const auto& ck : kCheckKeys)
      if (std::string(ck.key) == key) index = ck.index;
    // The write stands left of && so that it still runs after an earlier one failed; one failure
    // is enough to keep ok false to the end.
    ok = IniWrite("CONFIG", key, Check1[index]->isChecked() ? "1" : "0", file) && ok;
  }
  const int mode = Combo1->currentIndex();
  // currentIndex is -1 when nothing is selected, and that is saved as "HARDWARE".
  ok = IniWrite("DXCONFIG", "ForceRender", kRenderModes[mode >= 0 && mode < 3 ? mode : 0], file) && ok;
  ok = IniWrite("CONFIG", "Zasieg", platform::str(static_cast<long long>(HScroll1->value())), file) && ok;
  if (ok) {
    platform::messageBox(platform::cp("Ustawienia gry zostały zapisane i będą aktywne po uruchomieniu gry."),
                         "Vireviredudi", platform::MbOkOnly, this);
  } else {
    // Reached when at least one write failed; the others may already be in the file. The window
    // stays open with its values, so saving can be tried again.
    platform::messageBox(platform::cp("Nie udało się zapisać ustawień do pliku ") +
                             platform::fromUnicode(QString::fromStdString(file.string())) + ".",
                         "Vireviredudi", platform::MbOkOnly | platform::MbCritical, this);
  }
}
