/*
 * Shows one spell record in a window and writes it back. SpellEditorInit builds a fresh window,
 * copies Spell(EditorIndex) into the controls, clamps what they cannot show and starts the preview
 * timer. The change rules set up in the constructor keep the labels and the preview counters in
 * step with the controls, and Timer1_Timer uses those counters to draw the big or huge sheet.
 * SpellEditorOk copies the controls into the record and sends it, SpellEditorCancel just closes,
 * and both end in unloadWindow. Load and save each read EditorIndex, so it must stay on the same
 * spell while the window is open.
 */
#include "editors/frmSpellEditor.h"

#include <QLoggingCategory>
#include <QPixmap>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/modSound.h"
#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "net/editor_packets.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/window_place.h"
#include "render/editor_pictures.h"

Q_LOGGING_CATEGORY(lcSpellEditor, "tarvolis.editors.spell", QtWarningMsg)

namespace frmSpellEditor {
namespace {

// Owns the one window; null means the editor is not open. form() fills it on demand, so code that
// must not create a window asks loaded() first.
std::unique_ptr<Window> window;

// A caption's position is the type number stored in the record, so reordering the list would
// change what saved spells mean.
const char* const TypeCaptions[] = {"Cure (Add HP)",    "Warmth (Add MP)", "Burst (Add SP)", "Death (Sub HP)",
                                    "Physche (Sub MP)", "Slow (Sub SP)",   "Scripted"};
// Position of "Scripted" in TypeCaptions; the two must be changed together.
constexpr int ScriptedType = 6;

// The sheets of the preview, in the order they are drawn: the rows of r
// (32 x the scaled animation number) each takes and the offset its rows lie at.
struct Sheet {
  const char* file;
  int64_t from;  // first r drawn
  int64_t to;    // last r drawn
  int64_t base;  // Y = base - r
};
// With only "Big Spell" ticked r is 96 times the animation number. Number 20 gives r 1920, so the
// first sheet lies at Y -1920. Number 21 gives r 2016, which the first two ranges share; the
// second sheet is drawn later, at Y 0, and is the one that stays, so the array order matters.
constexpr Sheet BigSheets[] = {
    {"\\GFX\\bigspells1.png", 0, 2047, 0},
    {"\\GFX\\bigspells2.png", 2016, 4063, 2016},
    {"\\GFX\\bigspells3.png", 4096, 6116, 4128},
    {"\\GFX\\bigspells4.png", 6117, 8164, 6149},
};
// For a huge spell r is 192 times the animation number: number 1 gives 192 and Y 0, number 35
// gives 6720 and Y -6528, still on the first sheet, and number 36 gives 6912, which is Y 0 of the
// second.
constexpr Sheet HugeSheets[] = {
    {"\\GFX\\HugeSpells.png", 0, 6720, 192},
    {"\\GFX\\HugeSpells2.png", 6721, 13439, 6912},
};

QString q(const std::string& cp1250) { return platform::toUnicode(cp1250); }

// An element number outside the table gives an empty name instead of a read past its end.
std::string elementName(int32_t n) {
  const auto& elements = std::as_const(Element);
  return n >= 0 && static_cast<size_t>(n) < elements.size() ? platform::trim(elements[static_cast<size_t>(n)].Name)
                                                            : std::string();
}

// Publishes to the shared editor state whether this window is open and on which record; a closed
// window has record 0.
void markShown(bool open) {
  const auto k = static_cast<size_t>(EditorKind::Spell);
  editors::windows.Open[k] = open;
  editors::windows.ShownRecord[k] = open ? EditorIndex : 0;
}

// The window goes; deferred, since its own buttons call this.
void unloadWindow() {
  // Done before the null check, so the shared state is reset even when there is no window.
  markShown(false);
  if (!window) return;
  window->Timer1.stop();
  window->closeWindow();
  // release() empties the pointer at once, so form() can make a new window while the old one waits
  // for the event loop to delete it. Deleting it here would destroy the button whose click is
  // still being handled.
  window.release()->deleteLater();
}

void scrollBar(QScrollBar& bar, QWidget* parent, int x, int y, int width, int low, int high, int value) {
  bar.setParent(parent);
  bar.setOrientation(Qt::Horizontal);
  bar.setGeometry(x, y, width, 17);
  // The range comes before the value, because a scroll bar clamps a new value to the range it has
  // at that moment.
  bar.setRange(low, high);
  bar.setPageStep(1);  // a click beside the handle moves one step
  bar.setValue(value);
}

void label(QLabel& l, QWidget* parent, int x, int y, int width, const char* text = "") {
  l.setParent(parent);
  l.setGeometry(x, y, width, 17);
  l.setText(QString::fromUtf8(text));
}

}  // namespace

// Lays out the controls first and connects the change rules last, so the starting values set here
// trigger none of them. The controls are members and also children of one another: a parent must
// be declared in the class before its children, so that each child is destroyed first and the
// parent never tries to delete a member.
Window::Window() {
  setWindowTitle(QStringLiteral("Spell Editor"));
  // A fixed border without a control box: only its two buttons close it.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(498, 349);

  SSTab1.setParent(this);
  SSTab1.setGeometry(8, 8, 482, 300);
  SSTab1.addTab(&tabInformation, QStringLiteral("Information"));
  SSTab1.addTab(&tabAnimation, QStringLiteral("Animation"));
  SSTab1.addTab(&tabRequirements, QStringLiteral("Requirements"));

  QWidget* info = &tabInformation;
  fraInformation.setParent(info);
  fraInformation.setTitle(QStringLiteral("Information"));
  fraInformation.setGeometry(8, 8, 460, 256);
  QWidget* f = &fraInformation;
  label(lblSpellName, f, 12, 20, 200, "Spell Name");
  txtName.setParent(f);
  txtName.setGeometry(12, 38, 200, 20);
  label(lblSpellType, f, 232, 20, 200, "Spell Type");
  cmbType.setParent(f);
  cmbType.setGeometry(232, 38, 210, 21);
  for (const char* caption : TypeCaptions) cmbType.addItem(QString::fromUtf8(caption));
  // Adding the first item to an empty combo box selects it. Going back to -1 makes a later choice
  // of type 0 a real change, so the rule for the type runs for it too.
  cmbType.setCurrentIndex(-1);
  label(Label4, f, 12, 70, 90, "Vital Mod");
  scrollBar(scrlVitalMod, f, 104, 70, 270, 0, 1000, 0);
  label(lblVitalMod, f, 382, 70, 70);
  label(Label8, f, 12, 96, 90, "Sound:");
  scrollBar(scrlSound, f, 104, 96, 270, 0, 100, 0);
  label(lblSound, f, 382, 96, 70);
  label(Label2, f, 12, 122, 90, "Range:");
  scrollBar(scrlRange, f, 104, 122, 270, 1, 30, 1);
  label(lblRange, f, 382, 122, 70);
  label(Label9, f, 12, 148, 90, "Element:");
  // The maximum of 1 is only a start; SpellEditorInit raises it to MaxElements before it loads the
  // element.
  scrollBar(scrlElement, f, 104, 148, 270, 0, 1, 1);
  label(lblElement, f, 382, 148, 70);
  chkArea.setParent(f);
  chkArea.setText(QStringLiteral("Area Effect"));
  chkArea.setGeometry(12, 176, 150, 18);

  QWidget* anim = &tabAnimation;
  scrollBar(scrlSpellAnim, anim, 12, 30, 250, 0, 2000, 1);
  label(lblSpellAnim, anim, 12, 12, 250);
  chkBig.setParent(anim);
  chkBig.setText(QStringLiteral("Big Spell"));
  chkBig.setGeometry(12, 56, 120, 18);
  CheckHuge.setParent(anim);
  CheckHuge.setText(QStringLiteral("Ogromne czary"));
  CheckHuge.setGeometry(140, 56, 120, 18);
  label(lblSpellTime, anim, 12, 82, 250);
  scrollBar(scrlSpellTime, anim, 12, 100, 250, 40, 500, 40);
  label(lblSpellDone, anim, 12, 126, 250);
  scrollBar(scrlSpellDone, anim, 12, 144, 250, 1, 10, 1);
  Command1.setParent(anim);
  Command1.setText(QStringLiteral("Refresh"));
  Command1.setGeometry(12, 170, 100, 24);
  Picture1.setParent(anim);
  Picture1.setGeometry(276, 20, 195, 203);
  picSpell.setParent(anim);
  picSpell.setAutoFillBackground(true);
  QPalette black = picSpell.palette();
  black.setColor(QPalette::Window, Qt::black);
  picSpell.setPalette(black);
  picSpell.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picSpell.setGeometry(325, 85, 32, 32);
  picSpell.raise();
  fraIcon.setParent(anim);
  fraIcon.setTitle(QStringLiteral("Icon"));
  fraIcon.setGeometry(12, 200, 250, 64);
  label(Label12, &fraIcon, 8, 18, 60, "Spell ID:");
  label(Label13, &fraIcon, 70, 18, 50);
  scrollBar(HScroll1, &fraIcon, 8, 40, 190, 0, 100, 0);
  iconWindow.setParent(&fraIcon);
  iconWindow.setGeometry(208, 20, 32, 32);
  iconn.setParent(&iconWindow);
  // One icon of 32 pixels for each of the positions 0 to 100 of HScroll1, hence 101 of them in
  // height.
  iconn.setGeometry(0, 0, 32, 32 * 101);

  QWidget* req = &tabRequirements;
  fraRequirements.setParent(req);
  fraRequirements.setTitle(QStringLiteral("Spell Requirements"));
  fraRequirements.setGeometry(8, 8, 460, 160);
  QWidget* r = &fraRequirements;
  label(lblClassReqCaption, r, 12, 20, 200, "Class Required");
  cmbClassReq.setParent(r);
  cmbClassReq.setGeometry(12, 38, 200, 21);
  label(lblLevelReqCaption, r, 12, 70, 100, "Level Required:");
  scrollBar(scrlLevelReq, r, 120, 70, 250, 0, 500, 1);
  label(lblLevelReq, r, 374, 70, 84);  // wide enough for "God's Only Spell"
  label(lblCostCaption, r, 12, 96, 100, "MP Cost:");
  scrollBar(scrlCost, r, 120, 96, 250, 0, 1000, 0);
  label(lblCost, r, 378, 96, 75);

  cmdOk.setParent(this);
  cmdOk.setText(QStringLiteral("Save Spell"));
  cmdOk.setGeometry(8, 316, 237, 25);
  cmdCancel.setParent(this);
  cmdCancel.setText(QStringLiteral("Cancel"));
  cmdCancel.setGeometry(253, 316, 237, 25);
  SSTab1.setCurrentWidget(&tabAnimation);

  Timer1.setInterval(50);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  platform::centreOnScreen(*this);
  onCancel = [] { SpellEditorCancel(); };
  connect(&cmdOk, &QPushButton::clicked, this, [] { SpellEditorOk(); });
  connect(&cmdCancel, &QPushButton::clicked, this, [] { SpellEditorCancel(); });

  // The change rules; each runs for a value set in code as for the user's.
  editors::onChange(scrlLevelReq, [this] {
    lblLevelReq.setText(scrlLevelReq.value() == 0 ? QStringLiteral("God's Only Spell")
                                                  : q(editors::signLedNumber(scrlLevelReq.value())));
  });
  // The lambda copies the two pointers, because the loop variables are gone by the time a bar
  // moves.
  for (auto [bar, shown] :
       {std::pair{&scrlCost, &lblCost}, std::pair{&scrlRange, &lblRange}, std::pair{&scrlVitalMod, &lblVitalMod}})
    editors::onChange(*bar, [b = bar, l = shown] { l->setText(q(editors::signLedNumber(b->value()))); });
  editors::onChange(scrlSound, [this] {
    const int n = scrlSound.value();
    lblSound.setText(n == 0 ? QStringLiteral("No Sound") : q(editors::signLedNumber(n)));
    // Since this also runs for a value set in code, opening a spell with sound 7 plays magic7.wav.
    if (n != 0) PlaySound("magic" + std::to_string(n) + ".wav", false, false, false);
  });
  editors::onChange(scrlElement, [this] { lblElement.setText(q(elementName(scrlElement.value()))); });
  editors::onChange(scrlSpellAnim, [this] {
    lblSpellAnim.setText(QStringLiteral("Anim: ") + QString::number(scrlSpellAnim.value()));
    // Another animation starts from its first frame with its full number of cycles; the time and
    // cycle rules below restart only the cycle count and leave the frame where it is.
    AnimCycles = 0;
    AnimFrame = 0;
  });
  editors::onChange(scrlSpellTime, [this] {
    lblSpellTime.setText(QStringLiteral("Time: ") + QString::number(scrlSpellTime.value()));
    AnimCycles = 0;
  });
  editors::onChange(scrlSpellDone, [this] {
    const int d = scrlSpellDone.value();
    lblSpellDone.setText(QStringLiteral("Cycle Animation ") + QString::number(d) +
                         (d == 1 ? QStringLiteral(" Time") : QStringLiteral(" Times")));
    AnimCycles = 0;
  });
  // Once the cycles are used up Timer1_Timer returns early; clearing the count lets it run again,
  // from the frame where it stopped.
  connect(&Command1, &QPushButton::clicked, this, [this] { AnimCycles = 0; });
  // 96 pixels is one big frame: three columns of 32, matching the frame step of 3 and the row
  // factor of 3 in Timer1_Timer.
  editors::onChange(chkBig, [this] { sizePreview(chkBig.isChecked(), 96); });
  editors::onChange(CheckHuge, [this] { sizePreview(CheckHuge.isChecked(), 127); });
  connect(&cmbType, &QComboBox::currentIndexChanged, this, [this](int type) {
    const bool scripted = type == ScriptedType;
    Label4.setText(scripted ? QStringLiteral("Script") : QStringLiteral("Vital Mod"));
    // The element type is spelled out because the list mixes labels, bars and buttons, from which
    // no common type could be deduced. The vital bar stays visible: for a scripted spell the same
    // Data1 is entered there under the caption "Script".
    for (QWidget* w : std::initializer_list<QWidget*>{&Label8, &lblSound, &scrlSound, &Label2, &lblRange, &scrlRange,
                                                      &lblSpellAnim, &scrlSpellAnim, &lblSpellTime, &scrlSpellTime,
                                                      &lblSpellDone, &scrlSpellDone, &chkArea, &Command1, &picSpell})
      w->setVisible(!scripted);
  });
  editors::onChange(HScroll1, [this] {
    Label13.setText(q(editors::signLedNumber(HScroll1.value())));
    // Slides the strip up behind its 32 x 32 window: value 5 moves it to Y -160, so the sixth icon
    // shows.
    iconn.move(0, -32 * HScroll1.value());
  });
  // No change rule has run yet, so the first label texts are written here.
  showValueLabels();
}

// Writes the labels without the side effects of the change rules: no sound is played and the
// preview counters stay as they are. A bar set to the value it already has emits no change, which
// is why the labels cannot rely on the rules alone. The texts must match those in the constructor.
void Window::showValueLabels() {
  lblLevelReq.setText(scrlLevelReq.value() == 0 ? QStringLiteral("God's Only Spell")
                                                : q(editors::signLedNumber(scrlLevelReq.value())));
  lblCost.setText(q(editors::signLedNumber(scrlCost.value())));
  lblRange.setText(q(editors::signLedNumber(scrlRange.value())));
  lblVitalMod.setText(q(editors::signLedNumber(scrlVitalMod.value())));
  lblSound.setText(scrlSound.value() == 0 ? QStringLiteral("No Sound") : q(editors::signLedNumber(scrlSound.value())));
  lblElement.setText(q(elementName(scrlElement.value())));
  lblSpellAnim.setText(QStringLiteral("Anim: ") + QString::number(scrlSpellAnim.value()));
  lblSpellTime.setText(QStringLiteral("Time: ") + QString::number(scrlSpellTime.value()));
  const int d = scrlSpellDone.value();
  lblSpellDone.setText(QStringLiteral("Cycle Animation ") + QString::number(d) +
                       (d == 1 ? QStringLiteral(" Time") : QStringLiteral(" Times")));
  Label13.setText(q(editors::signLedNumber(HScroll1.value())));
}

// Restarts the preview, since the frame number of one kind of sheet does not fit another, then
// centres the box on the same spot: 293 + 96 / 2 and 325 + 32 / 2 are both 341.
void Window::sizePreview(bool ticked, int size) {
  AnimCycles = 0;
  AnimFrame = 0;
  // Each box sizes the preview from its own state alone.
  if (ticked) {
    picSpell.setGeometry(293, 53, size, size);
  } else {
    picSpell.setGeometry(325, 85, 32, 32);
  }
  picSpell.update();
}

void Window::Timer1_Timer() {
  const bool big = chkBig.isChecked();
  const bool huge = CheckHuge.isChecked();
  const int64_t A = scrlSpellAnim.value();
  const int64_t T = scrlSpellTime.value();
  const int32_t D = scrlSpellDone.value();
  // Huge wins when both boxes are ticked. Animation 7 gives a = 42 as huge, 21 as big and 7
  // otherwise, and r below is 32 times that.
  const int64_t a = huge ? 6 * A : big ? 3 * A : A;
  // Animation 0 has nothing to play. Testing for equality is enough to stop, because a tick adds
  // at most one cycle and changing the cycle bar sets the count back to 0.
  if (a < 1 || AnimCycles == D) return;

  // One wrap test and one advance; "now" is read anew for each test.
  const auto step = [this, T](int32_t last, int32_t by) {
    // The wrap is tested before the advance. With last 32 and by 3 the frames run 0, 3 and so on
    // to 33; the next call finds 33 past the limit, counts a cycle and goes back to 0.
    if (AnimFrame > last) {
      ++AnimCycles;
      AnimFrame = 0;
    }
    const int32_t now = platform::signedTickCount();
    // The sum is made in 64 bits so that it cannot overflow near the top of the tick count. The
    // time must be exceeded, not just reached: from tick 5000 with T 100, 5100 still waits and
    // 5101 advances.
    if (static_cast<int64_t>(now) > static_cast<int64_t>(AnimTick) + T) {
      AnimTick = now;
      AnimFrame += by;
    }
  };
  if (big) {
    // A big frame is three columns of 32 pixels wide, so the frame number moves by 3 and the sheet
    // by 96.
    step(32, 3);
  } else {
    // This also runs for a spell that is only huge, where one frame is 192 pixels of the sheet and
    // the cycle ends after frame 10.
    step(10, 1);
  }
  // Normally this second test changes nothing when the first has just advanced, because AnimTick
  // was set a moment ago and T is at least 40.
  if (huge) step(32, 3);

  const int64_t r = 32 * a;
  int32_t width = 0, height = 0;
  const auto draw = [&](const Sheet& sheet, int64_t x) {
    // Past the last row of the last sheet nothing matches, and the box keeps the picture it had.
    if (r < sheet.from || r > sheet.to) return;
    render::LoadEditorPicture(sheet.file, pictureBox, static_cast<int32_t>(x), static_cast<int32_t>(sheet.base - r),
                              width, height);
  };
  if (big)
    for (const Sheet& sheet : BigSheets) draw(sheet, -32LL * AnimFrame);
  if (huge)
    for (const Sheet& sheet : HugeSheets) draw(sheet, -192LL * AnimFrame);
  if (big || huge) showPreviewPicture();
}

void Window::showPreviewPicture() {
  if (!pictureBox) {
    picSpell.clear();
    return;
  }
  // Only what the box shows of the picture.
  picSpell.setPixmap(QPixmap::fromImage(pictureBox->copy(0, 0, picSpell.width(), picSpell.height())));
}

Window& form() {
  if (!window) window = std::make_unique<Window>();
  return *window;
}

bool loaded() { return window != nullptr; }

// Deletes at once, unlike unloadWindow, so it must not be reached from one of the window's own
// signals.
void Unload() {
  markShown(false);
  window.reset();
}

}  // namespace frmSpellEditor

// Loads Spell(EditorIndex) into a new window. EditorIndex must already name an entry of the table.
// The order matters: lists and ranges are filled in first, then the values are set, because each
// value is clamped to what its control offers at that moment.
void SpellEditorInit() {
  using namespace frmSpellEditor;
  // A fresh window for every spell: counters, box size and layout start anew.
  if (loaded()) unloadWindow();
  Window& w = form();
  // The window's load: the element bar reaches the last element.
  w.scrlElement.setMaximum(std::max(MaxElements, 0));

  SpellRec& s = Spell[static_cast<size_t>(EditorIndex)];
  std::vector<std::string> clamped;
  const auto setBar = [&clamped](QScrollBar& bar, int64_t value, const char* field) {
    // A level of 600 on a bar that ends at 500 is shown as 500 and "Level Required" is noted for
    // the message below; saving would then store 500.
    const int64_t shown = std::clamp<int64_t>(value, bar.minimum(), bar.maximum());
    if (shown != value) clamped.emplace_back(field);
    bar.setValue(static_cast<int>(shown));
  };
  const auto setList = [&clamped](QComboBox& list, int64_t value, const char* field) {
    // Type -1 or 9 is shown as the nearest entry, 0 or 6; the inner max keeps the bounds in order
    // for an empty list.
    const int64_t shown = std::clamp<int64_t>(value, 0, std::max(list.count() - 1, 0));
    if (shown != value) clamped.emplace_back(field);
    list.setCurrentIndex(static_cast<int>(shown));
  };
  const auto setBox = [&clamped](QCheckBox& box, int32_t value, const char* field) {
    // Any value but 0 ticks the box, yet a value such as 2 is noted too, because saving turns it
    // into 1.
    if (value != 0 && value != 1) clamped.emplace_back(field);
    box.setChecked(value != 0);
  };

  w.cmbClassReq.addItem(QStringLiteral("All Classes"));
  // "All Classes" takes position 0, so a stored ClassReq of k stands for Class[k - 1]. The list
  // must be full before setList runs, or each class would be clamped to 0.
  for (size_t c = 0; c <= MaxClasses && c < Class.size(); ++c) w.cmbClassReq.addItem(q(platform::trim(Class[c].Name)));
  w.txtName.setText(q(platform::trim(s.Name)));
  setList(w.cmbClassReq, s.ClassReq, "Class Required");
  setBar(w.scrlLevelReq, s.LevelReq, "Level Required");
  setList(w.cmbType, s.Type, "Spell Type");
  setBar(w.scrlVitalMod, s.Data1, "Vital Mod");
  setBar(w.scrlCost, s.MPCost, "MP Cost");
  setBar(w.scrlSound, s.Sound, "Sound");
  // A spell without a range gets one in the record itself, saved or not.
  if (s.Range == 0) s.Range = 1;
  // The bar starts at 1, so a range of 0 would be reported as changed had the line above not
  // raised it.
  setBar(w.scrlRange, s.Range, "Range");
  setBar(w.scrlSpellAnim, s.SpellAnim, "Anim");
  setBar(w.scrlSpellTime, s.SpellTime, "Time");
  setBar(w.scrlSpellDone, s.SpellDone, "Cycle Animation");
  setBox(w.chkArea, s.AreaEffect, "Area Effect");
  setBox(w.chkBig, s.Big, "Big Spell");
  setBox(w.CheckHuge, s.Huge, "Ogromne czary");
  // Relies on the maximum set at the top of this function; with the constructor's maximum an
  // element of 3 would be shown as 1.
  setBar(w.scrlElement, s.Element, "Element");
  w.showValueLabels();

  // Modal to the other windows, without a loop of its own: the game goes on.
  w.setWindowModality(Qt::ApplicationModal);
  w.show();
  w.Timer1.start();
  markShown(true);
  // The message comes after the window is shown and does not wait for an answer, so the names of
  // the adjusted fields appear over the window while the game goes on.
  if (!clamped.empty()) {
    std::string names;
    for (const std::string& c : clamped) names += (names.empty() ? "" : ", ") + c;
    platform::messageBoxAsync(
        platform::cp("Values outside what the window shows; saving changes: ") + platform::cp(names), GameName,
        platform::MbExclamation, {}, &w);
  }
}

void SpellEditorOk() {
  using namespace frmSpellEditor;
  // Checked before form(), which would otherwise make an empty window whose starting values would
  // overwrite the record.
  if (!loaded()) {
    qCWarning(lcSpellEditor) << "spell not saved: the editor is not open";
    return;
  }
  // Entry 0 is not a spell to save. On this refusal the window stays open and the record is
  // untouched.
  if (EditorIndex < 1 || static_cast<size_t>(EditorIndex) >= Spell.size()) {
    qCWarning(lcSpellEditor) << "spell not saved: no spell" << EditorIndex;
    return;
  }
  Window& w = form();
  SpellRec& s = Spell[static_cast<size_t>(EditorIndex)];
  // Every field is taken from its control, so a value that was clamped on loading is stored as
  // shown.
  s.Name = editors::fixedLength(platform::fromUnicode(w.txtName.text()), 20);
  s.ClassReq = w.cmbClassReq.currentIndex();
  s.LevelReq = w.scrlLevelReq.value();
  s.Type = w.cmbType.currentIndex();
  s.Data1 = w.scrlVitalMod.value();
  s.Data3 = 0;
  s.MPCost = w.scrlCost.value();
  s.Sound = w.scrlSound.value();
  // The bar runs from 1 to 30, so the value fits the byte.
  s.Range = static_cast<uint8_t>(w.scrlRange.value());
  s.SpellAnim = w.scrlSpellAnim.value();
  s.SpellTime = w.scrlSpellTime.value();
  s.SpellDone = w.scrlSpellDone.value();
  s.AreaEffect = w.chkArea.isChecked() ? 1 : 0;
  s.Big = w.chkBig.isChecked() ? 1 : 0;
  s.Huge = w.CheckHuge.isChecked() ? 1 : 0;
  s.Element = w.scrlElement.value();
  // Sent by index alone, so the record has to be complete before this call.
  SendSaveSpell(EditorIndex);
  InSpellEditor = false;
  unloadWindow();
}

// Also works with no window open, since unloadWindow checks for that itself.
void SpellEditorCancel() {
  InSpellEditor = false;
  frmSpellEditor::unloadWindow();
}
