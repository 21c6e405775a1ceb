/*
 * Fills a modeless window from one NPC record, lets staff change it, and writes it back into the
 * table before sending it. NpcEditorInit resets the controls, notes the record in ShownRecord and
 * loads its fields. NpcEditorOk reads the controls back into that same record, while the drop bars
 * write into it as soon as they move. EditorIndex is the record last asked for and ShownRecord the
 * one on display, and the two differ between a step and the refill that follows, so handlers that
 * touch a record go by shownRecord(). Programmatic changes raise the same control signals as a
 * user's, which is why the order of steps in the reset and the load matters.
 */
#include "editors/frmNpcEditor.h"

#include <QLoggingCategory>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/main_window_state.h"
#include "core/modGameLogic.h"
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

Q_LOGGING_CATEGORY(lcNpcEditor, "tarvolis.editors.npc", QtWarningMsg)

namespace frmNpcEditor {

// Holds the preview sheet with its offset and the strip position that the timer recomputes. Cancel
// and Unload both put it back to its defaults.
NpcEditorState state;

namespace {

// Null while no editor is open. Unload destroys the window at once, whereas Cancel releases it and
// leaves the deletion to Qt's event loop.
std::unique_ptr<Window> window;
// Set while the window is reset or a drop slot is shown: the drop bars then
// show the record without writing into it, so that a value they cannot hold
// is not clamped into the record behind the staff member's back.
bool showingSlot = false;

constexpr size_t NpcKind = static_cast<size_t>(EditorKind::Npc);
constexpr int SpawnSecsLength = 10;

// Sizes are given in pixels because the layout uses fixed pixel coordinates; a size in points
// would grow with the screen's dpi and overflow the boxes.
QFont makeFont(const char* family, int pixels) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixels);
  return f;
}
QFont tahoma() { return makeFont("Tahoma", 9); }  // 6.75 points at 96 dpi
QFont arial() { return makeFont("Arial", 16); }   // 12 points, the window's font

// The two overloads convert in opposite directions: record strings are code page bytes and become
// Unicode for display, and box contents become code page bytes again before they are parsed or
// stored.
QString text(std::string_view cp1250) { return platform::toUnicode(cp1250); }
std::string text(const QLineEdit& box) { return platform::fromUnicode(box.text()); }

// The pointer leads into the Npc table itself, so a write through it changes the record in place.
// Callers test for null, which stands for a number the table does not hold.
NpcRec* record(int32_t n) { return editors::recordExists(EditorKind::Npc, n) ? &Npc[static_cast<size_t>(n)] : nullptr; }

void message(const std::string& body) {
  platform::messageBox(body, core::mainWindow.ApplicationTitle, platform::MbOkOnly);
}

// Size comes before position here, the reverse of setGeometry, so the arguments are swapped over
// in the call.
void setPreviewGeometry(Window& w, int width, int height, int left, int top) {
  w.picSprite.setGeometry(left, top, width, height);
}

// Loads the sheet with the point (x, y) at the box's top-left corner.
void showSheet(Window& w, const std::string& sheet, int32_t x, int32_t y) {
  // The offsets are negated for the loader: to bring the point (128, 192) to the corner, the sheet
  // is shifted by -128 and -192. If no picture results the label is cleared, so the previous
  // sprite does not linger.
  state.PreviewSheet = sheet;
  state.PreviewX = x;
  state.PreviewY = y;
  int32_t width = 0, height = 0;
  render::LoadEditorPicture(sheet, state.PreviewPicture, -x, -y, width, height);
  if (state.PreviewPicture) {
    w.picSprite.setPixmap(QPixmap::fromImage(*state.PreviewPicture));
  } else {
    w.picSprite.clear();
  }
}

// Each sprite number stands for a row 64 pixels high. Normal figures test the highest sheet first
// and subtract the rows of the sheets before it: sprite 20 gives y = 1280, which is row 256 of
// Sprites2, and sprite 40 gives y = 2560, which is row 512 of Sprites3.
void spriteChanged(Window& w) {
  const int32_t s = w.scrlSprite.value();
  w.lblSprite.setText(text(editors::plainNumber(s)));
  const int32_t y = 64 * s;
  if (!w.BigNpc.isChecked()) {
    const int32_t x = 128;
    if (y >= 2048) {
      showSheet(w, "\\GFX\\Sprites3.png", x, y - 2048);
    } else if (y >= 1024) {
      showSheet(w, "\\GFX\\Sprites2.png", x, y - 1024);
    } else {
      showSheet(w, "\\GFX\\Sprites1.png", x, y);
    }
    return;
  }
  const int32_t x = 192;
  // The big sheet is loaded first and stays unless BigSprites is 0 and one of the normal sheets
  // below covers the row.
  showSheet(w, "\\GFX\\BigSprites.png", x, y);
  if (BigSprites != 0) return;
  // Big figures drawn from the normal sheets while the game draws no big sprites.
  if (y <= 2048) {
    showSheet(w, "\\GFX\\Sprites1.png", x, y);
    return;
  }
  // Picks the sheet by blocks of 2048 pixels: sprite 40 gives y = 2560, so k = 1 and Sprites2 is
  // shown from row 512. The loop reaches y = 16384, sprite 256; for a higher number the big sheet
  // loaded above remains.
  for (int32_t k = 1; k <= 7; ++k)
    if (y > 2048 * k && y <= 2048 * (k + 1)) {
      showSheet(w, "\\GFX\\Sprites" + std::to_string(k + 1) + ".png", x, y - 2048 * k);
      return;
    }
}

// Sets the preview's size and the shared BigSprites flag, which spriteChanged and the strip
// calculation read. It does not redraw the picture, so a caller that needs the other sheet must
// call spriteChanged afterwards.
void bigNpcClicked(Window& w) {
  if (w.BigNpc.isChecked()) {
    setPreviewGeometry(w, 64, 64, 224, 127);
    BigSprites = 1;
    return;
  }
  // A normal figure takes its preview height from the size option, so unticking the box restores
  // whichever of the two views is selected.
  if (w.Opt64.isChecked()) {
    setPreviewGeometry(w, 32, 64, 240, 127);
  } else {
    setPreviewGeometry(w, 32, 32, 240, 144);
  }
  BigSprites = 0;
  if (GfxExtension != "BMP") EditorBitmap = std::make_shared<BitmapUtils>();
}

// A big NPC keeps its own preview size, so the option has no effect on it. Otherwise width and
// left edge are kept, and the top of 144 with height 32 leaves the middle within a pixel of that
// of the 64 pixel view starting at 127.
void opt32Clicked(Window& w) {
  if (w.BigNpc.isChecked()) return;
  const QRect g = w.picSprite.geometry();
  setPreviewGeometry(w, g.width(), 32, g.left(), 144);
}

void opt64Clicked(Window& w) {
  if (w.BigNpc.isChecked()) {
    setPreviewGeometry(w, 64, 64, 78, 53);
  } else {
    setPreviewGeometry(w, 32, 64, 240, 127);
  }
}

int32_t dropSlot(const Window& w) { return w.scrlDropItem.value(); }

// Finds the slot through shownRecord(), not EditorIndex, so that after a step and before the
// refill the bars still edit the NPC on display. Slots count from 1, and a number outside 1 to
// MaxNpcDrops gives null.
NpcDropRec* shownDrop(const Window& w) {
  NpcRec* r = record(shownRecord());
  const int32_t k = dropSlot(w);
  if (!r || k < 1 || k > MaxNpcDrops) return nullptr;
  return &r->Drop[static_cast<size_t>(k)];
}

// Both MaxItems and the table's real size are tested, because the limit alone does not prove that
// the entry exists. Number 0 or an unknown item gets an empty name.
void showItemNumber(Window& w, int32_t v) {
  w.lblNum.setText(text(editors::plainNumber(v)));
  const bool known = v > 0 && v <= MaxItems && static_cast<size_t>(v) < Item.size();
  w.lblItemName.setText(known ? text(platform::trim(Item[static_cast<size_t>(v)].Name)) : QString());
}

// With 300 items, moving the bar to 350 returns before anything is touched: label, name and record
// keep the last accepted number.
void numChanged(Window& w) {
  const int32_t v = w.scrlNum.value();
  // An item the table does not hold is not taken.
  if (v > MaxItems) return;
  showItemNumber(w, v);
  if (NpcDropRec* d = showingSlot ? nullptr : shownDrop(w)) d->ItemNum = v;
}

// The label follows the bar in every case, but the record is written only outside a guarded
// refresh and only when a slot is found.
void valueChanged(Window& w) {
  const int32_t v = w.scrlValue.value();
  if (NpcDropRec* d = showingSlot ? nullptr : shownDrop(w)) d->ItemValue = v;
  w.lblValue.setText(text(editors::plainNumber(v)));
}

void chanceChanged(Window& w) {
  const int32_t v = w.scrlChance.value();
  w.lblChance.setText(text("1 In " + editors::plainNumber(v)));
  if (NpcDropRec* d = showingSlot ? nullptr : shownDrop(w)) d->Chance = v;
}

// The drop bars show slot k of the shown record.
void showSlot(Window& w) {
  // The former flag is kept and put back at the end, so a call made inside another guarded stretch
  // does not lift that guard early.
  const bool was = showingSlot;
  showingSlot = true;
  if (const NpcDropRec* d = shownDrop(w)) {
    // setValue clamps to the bar's range: a stored value of 20000 shows as 10000 on the value bar.
    // With the guard set, the record still holds 20000 until someone moves that bar.
    w.scrlNum.setValue(d->ItemNum);
    w.scrlValue.setValue(d->ItemValue);
    w.scrlChance.setValue(d->Chance);
  }
  // The labels follow the bars even where a bar already held the value.
  if (w.scrlNum.value() <= MaxItems) showItemNumber(w, w.scrlNum.value());
  w.lblValue.setText(text(editors::plainNumber(w.scrlValue.value())));
  w.lblChance.setText(text("1 In " + editors::plainNumber(w.scrlChance.value())));
  w.lblDropItem.setText(text(editors::plainNumber(dropSlot(w))));
  showingSlot = was;
}

// When both boxes end up clear, the one just clicked is ticked again. If that raises the handler
// once more, it finds a ticked box and stops, so there is no loop.
void dayNightClicked(QCheckBox& clicked, const Window& w) {
  // One of the two always stays ticked.
  if (!w.chkDay.isChecked() && !w.chkNight.isChecked()) clicked.setChecked(true);
}

// The design values of every control that carries a field, with the labels
// they echo; the drop selector keeps its slot.
void resetControls(Window& w) {
  // ShownRecord still names the previous NPC at this point. Without the guard, setting the drop
  // bars to 1 below would write 1 into the shown slot of that NPC.
  showingSlot = true;
  w.txtName.clear();
  w.txtAttackSay.clear();
  w.scrlSprite.setValue(0);
  w.Stojacy.setChecked(false);
  w.BigNpc.setChecked(false);
  w.Opt64.setChecked(true);
  w.scrlRange.setValue(0);
  for (QLineEdit* box : {&w.Text11, &w.Text1, &w.Text2, &w.Text10, &w.Text9, &w.Text3, &w.Text4})
    box->setText(QStringLiteral("1"));
  for (QLineEdit* box : {&w.Text5, &w.Text6, &w.Text7, &w.Text8}) box->clear();
  w.txtSpawnSecs.setText(QStringLiteral("20"));
  w.chkDay.setChecked(true);
  w.chkNight.setChecked(true);
  // The combo box signals only a real change of index. If it already stood at -1 its handler would
  // not run, so the script bar is disabled explicitly on the next line.
  w.cmbBehavior.setCurrentIndex(-1);
  w.scrlScript.setEnabled(false);
  // The element table may have changed size since the window was made.
  w.scrlElement.setMaximum(std::max(MaxElements, 0));
  w.scrlElement.setValue(1);
  w.scrlScript.setValue(0);
  w.scrlNum.setValue(1);
  w.scrlValue.setValue(1);
  w.scrlChance.setValue(1);
  // A bar already at its design value raises no change signal, so these labels are written
  // directly instead of relying on the handlers.
  w.lblSprite.setText(text(editors::plainNumber(w.scrlSprite.value())));
  w.lblRange.setText(text(editors::plainNumber(w.scrlRange.value())));
  w.lblElement.setText(text(editors::plainNumber(w.scrlElement.value())));
  w.lblScriptNum.setText(text(editors::plainNumber(w.scrlScript.value())));
  showingSlot = false;
}

// A whole number as a field stores it, or nothing beyond the Long range.
std::optional<int32_t> wholeField(const QLineEdit& box) {
  // The range is tested on the value after wholeNumber, the one that would be stored, and before
  // the cast, since casting an out-of-range double is undefined. 3000000000 exceeds 2147483647 and
  // gives nothing; isfinite is needed for NaN, which would pass both comparisons.
  const double v = editors::wholeNumber(editors::leadingNumber(text(box)));
  if (!std::isfinite(v) || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(v);
}

// The member pointer picks the field to copy from the record one number lower. The source is the
// table, not any control, and the result goes into the box alone, so the shown record changes only
// on Apply. With no such record the box keeps its text.
void copyBelow(QLineEdit& box, int32_t NpcRec::*field) {
  const NpcRec* below = record(shownRecord() - 1);
  if (!below) {
    qCWarning(lcNpcEditor) << "copy refused: no NPC below" << shownRecord();
    return;
  }
  box.setText(text(editors::numberText((*below).*field)));
}

// Replaces the box with its product, so pressing again multiplies again: 40 with a factor of 3
// becomes 120, then 360. Nothing is checked here; a product beyond the field's range is refused at
// Apply.
void multiply(QLineEdit& box, const QLineEdit& factor) {
  box.setText(text(editors::numberText(editors::leadingNumber(text(factor)) * editors::leadingNumber(text(box)))));
}

// Unlike copyBelow, this writes straight into the shown record, since the bars display one slot at
// a time and the others have no control to hold them. showSlot then brings the bars in line with
// the new contents.
void copyDropsBelow(Window& w) {
  NpcRec* r = record(shownRecord());
  const NpcRec* below = record(shownRecord() - 1);
  if (!r || !below) {
    qCWarning(lcNpcEditor) << "drop copy refused: no NPC below" << shownRecord();
    return;
  }
  for (size_t i = 1; i <= MaxNpcDrops; ++i) r->Drop[i] = below->Drop[i];
  showSlot(w);
}

// Moves EditorIndex and asks for that record, but leaves ShownRecord and the fields alone until
// NpcEditorInit refills them. Label4 therefore shows the requested number first, and an Apply in
// between still saves the NPC on display.
void step(int32_t by) {
  const int32_t next = EditorIndex + by;
  // Beyond either end there is nothing to ask for.
  if (!editors::recordExists(EditorKind::Npc, next)) {
    qCWarning(lcNpcEditor) << "no NPC" << next << "to step to";
    return;
  }
  EditorIndex = next;
  SendEditNpc(EditorIndex);
  if (window) window->Label4.setText(text(editors::numberText(EditorIndex)));
}

}  // namespace

// The label is created as a child of its frame, so Qt deletes it together with the frame.
QLabel& Window::caption(QWidget& frame, const char* label, int x, int y, int w) {
  auto* l = new QLabel(text(platform::cp(label)), &frame);
  l->setGeometry(x, y, w, 17);
  l->setFont(tahoma());
  captions_.push_back(l);
  return *l;
}

// The controls are members that also have a Qt parent. Each must be declared after its frame,
// because members are destroyed in reverse order: the control then leaves the frame's child list
// first. The other way round, the frame would delete an object that was never allocated on its
// own.
Window::Window()
    : fraGeneral(this),
      fraSettings(this),
      fraDrops(this),
      txtName(&fraGeneral),
      txtAttackSay(&fraGeneral),
      scrlSprite(Qt::Horizontal, &fraGeneral),
      lblSprite(&fraGeneral),
      Stojacy(&fraGeneral),
      BigNpc(&fraGeneral),
      Opt32(&fraGeneral),
      Opt64(&fraGeneral),
      Picture1(&fraGeneral),
      picSprite(&fraGeneral),
      scrlRange(Qt::Horizontal, &fraGeneral),
      lblRange(&fraGeneral),
      Text11(&fraGeneral),
      Command12(&fraGeneral),
      Text1(&fraGeneral),
      Text2(&fraGeneral),
      Text10(&fraGeneral),
      Text9(&fraGeneral),
      Text3(&fraGeneral),
      Text4(&fraGeneral),
      Text5(&fraGeneral),
      Text6(&fraGeneral),
      Text7(&fraGeneral),
      Text8(&fraGeneral),
      Command3(&fraGeneral),
      Command4(&fraGeneral),
      Command5(&fraGeneral),
      Command6(&fraGeneral),
      Command8(&fraGeneral),
      Command9(&fraGeneral),
      Command10(&fraGeneral),
      Command11(&fraGeneral),
      txtSpawnSecs(&fraSettings),
      chkDay(&fraSettings),
      chkNight(&fraSettings),
      cmbBehavior(&fraSettings),
      scrlElement(Qt::Horizontal, &fraSettings),
      lblElement(&fraSettings),
      scrlScript(Qt::Horizontal, &fraSettings),
      lblScriptNum(&fraSettings),
      scrlDropItem(Qt::Horizontal, &fraDrops),
      lblDropItem(&fraDrops),
      scrlNum(Qt::Horizontal, &fraDrops),
      lblNum(&fraDrops),
      lblItemName(&fraDrops),
      scrlValue(Qt::Horizontal, &fraDrops),
      lblValue(&fraDrops),
      scrlChance(Qt::Horizontal, &fraDrops),
      lblChance(&fraDrops),
      Command7(&fraDrops),
      Command13(this),
      Command2(this),
      Command1(this),
      Label4(this),
      cmdOk(this),
      cmdCancel(this),
      tmrSprite(this) {
  setWindowTitle(text("NPC Editor (Index: " + editors::numberText(EditorIndex) + ")"));
  // A fixed border without minimize, maximize or close box, off the task bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(649, 529);
  setFont(arial());

  // General Information: the left half.
  fraGeneral.setTitle(QStringLiteral("General Information"));
  fraGeneral.setGeometry(8, 8, 313, 513);
  caption(fraGeneral, "Name:", 8, 22);
  txtName.setGeometry(100, 20, 201, 19);
  caption(fraGeneral, "Speak:", 8, 46);
  txtAttackSay.setGeometry(100, 44, 201, 19);
  caption(fraGeneral, "Sprite:", 8, 70);
  scrlSprite.setGeometry(100, 70, 161, 17);
  scrlSprite.setRange(0, 500);
  lblSprite.setGeometry(268, 70, 40, 17);
  lblSprite.setText(QStringLiteral("0"));
  Stojacy.setText(text(platform::cp("Stojący")));
  Stojacy.setGeometry(8, 96, 140, 22);
  BigNpc.setText(QStringLiteral("Big NPC"));
  BigNpc.setGeometry(8, 124, 140, 17);
  Opt32.setText(QStringLiteral("32x32"));
  Opt32.setGeometry(8, 146, 100, 17);
  Opt64.setText(QStringLiteral("64x32"));
  Opt64.setGeometry(8, 168, 100, 17);
  Opt64.setChecked(true);
  Picture1.setGeometry(216, 120, 80, 77);
  Picture1.setAutoFillBackground(true);
  Picture1.setBackgroundRole(QPalette::Window);
  picSprite.setStyleSheet(QStringLiteral("background-color: black;"));
  picSprite.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picSprite.setGeometry(240, 144, 32, 32);
  caption(fraGeneral, "Sight (By Tile):", 8, 206);
  scrlRange.setGeometry(100, 206, 161, 17);
  scrlRange.setRange(0, 30);
  lblRange.setGeometry(268, 206, 40, 17);
  lblRange.setText(QStringLiteral("0"));
  caption(fraGeneral, "Level:", 8, 236);
  Text11.setGeometry(100, 232, 81, 25);
  Text11.setText(QStringLiteral("1"));
  caption(fraGeneral, "Preset:", 188, 236, 45);
  Command12.setText(QStringLiteral("AutoStat"));
  Command12.setGeometry(234, 232, 67, 25);
  Command12.setFont(makeFont("Arial", 11));
  // One line of the stat block. The last three pointers are set together or null together, and the
  // layout loop tests only copy before using all of them.
  struct Row {
    const char* label;
    QLineEdit* box;
    QPushButton* copy;
    QLineEdit* factor;
    QPushButton* times;
  };
  const Row rows[] = {
      {"Strength:", &Text1, &Command3, &Text5, &Command8},    {"Defense:", &Text2, &Command4, &Text6, &Command9},
      {"Mag Def:", &Text10, nullptr, nullptr, nullptr},       {"Magic:", &Text9, nullptr, nullptr, nullptr},
      {"Hit Points:", &Text3, &Command5, &Text7, &Command10}, {"Experience:", &Text4, &Command6, &Text8, &Command11},
  };
  // Rows are 32 pixels apart: the six start at 268, 300, 332, 364, 396 and 428, and the last ends
  // at 453, within the frame's height of 513.
  int y = 268;
  for (const Row& r : rows) {
    caption(fraGeneral, r.label, 8, y + 4);
    r.box->setGeometry(100, y, 81, 25);
    r.box->setText(QStringLiteral("1"));
    if (r.copy) {
      r.copy->setText(QStringLiteral("<"));
      r.copy->setGeometry(186, y, 25, 25);
      r.factor->setGeometry(216, y, 55, 25);
      r.times->setText(QStringLiteral("*"));
      r.times->setGeometry(276, y, 25, 25);
    }
    y += 32;
  }

  // Settings: top right.
  fraSettings.setTitle(QStringLiteral("Settings"));
  fraSettings.setGeometry(328, 8, 313, 161);
  caption(fraSettings, "Spawn Rate (In Seconds):", 8, 22, 150);
  txtSpawnSecs.setGeometry(164, 20, 137, 19);
  txtSpawnSecs.setMaxLength(SpawnSecsLength);
  txtSpawnSecs.setText(QStringLiteral("20"));
  caption(fraSettings, "Spawn Time:", 8, 46);
  chkDay.setText(QStringLiteral("Day"));
  chkDay.setGeometry(164, 46, 60, 17);
  chkDay.setFont(makeFont("Tahoma", 11));
  chkDay.setChecked(true);
  chkNight.setText(QStringLiteral("Night"));
  chkNight.setGeometry(230, 46, 70, 17);
  chkNight.setFont(makeFont("Tahoma", 11));
  chkNight.setChecked(true);
  caption(fraSettings, "Behavior:", 8, 72);
  cmbBehavior.setGeometry(100, 70, 201, 21);
  // The order of these entries is the stored Behavior number, 0 to 5. Load, save and the script
  // bar's handler all test for 5, so inserting or moving an entry changes what existing records
  // mean.
  for (const char* b : {"Attack on sight", "Attack when attacked", "Friendly", "Shop keeper", "Guard", "Scripted"})
    cmbBehavior.addItem(QString::fromLatin1(b));
  cmbBehavior.setCurrentIndex(-1);
  caption(fraSettings, "Element:", 8, 102);
  scrlElement.setGeometry(100, 102, 161, 17);
  scrlElement.setRange(0, 1000);
  scrlElement.setValue(1);
  lblElement.setGeometry(268, 102, 40, 17);
  lblElement.setText(QStringLiteral("None"));
  caption(fraSettings, "Script:", 8, 130);
  scrlScript.setGeometry(100, 130, 161, 17);
  scrlScript.setRange(0, 10000);
  lblScriptNum.setGeometry(268, 130, 40, 17);
  lblScriptNum.setText(QStringLiteral("0"));

  // Drop Table: below the settings.
  fraDrops.setTitle(QStringLiteral("Drop Table"));
  fraDrops.setGeometry(328, 176, 313, 177);
  caption(fraDrops, "Dropping :", 8, 22);
  scrlDropItem.setGeometry(100, 22, 161, 17);
  scrlDropItem.setRange(1, 5);
  scrlDropItem.setValue(1);
  lblDropItem.setGeometry(268, 22, 40, 17);
  lblDropItem.setText(QStringLiteral("1"));
  caption(fraDrops, "Number:", 8, 48);
  scrlNum.setGeometry(100, 48, 161, 17);
  scrlNum.setRange(0, 500);
  scrlNum.setValue(1);
  lblNum.setGeometry(268, 48, 40, 17);
  lblNum.setText(QStringLiteral("0"));
  lblItemName.setGeometry(100, 68, 201, 17);
  caption(fraDrops, "Value:", 8, 94);
  scrlValue.setGeometry(100, 94, 161, 17);
  scrlValue.setRange(0, 10000);
  scrlValue.setValue(1);
  lblValue.setGeometry(268, 94, 40, 17);
  lblValue.setText(QStringLiteral("0"));
  caption(fraDrops, "Chance:", 8, 120);
  scrlChance.setGeometry(100, 120, 161, 17);
  scrlChance.setRange(0, 10000);
  scrlChance.setValue(1);
  lblChance.setGeometry(100, 140, 201, 17);
  lblChance.setText(QStringLiteral("1 In X"));
  Command7.setText(QStringLiteral("<"));
  Command7.setGeometry(8, 140, 25, 25);

  // Under the frames.
  Command13.setText(text(platform::cp("Ile wynosi drop złota?")));
  Command13.setFont(makeFont("Arial", 11));
  Command13.setGeometry(328, 362, 313, 25);
  Command2.setText(QStringLiteral("<"));
  Command2.setGeometry(328, 394, 41, 29);
  Label4.setText(QStringLiteral("Nr"));
  Label4.setAlignment(Qt::AlignCenter);
  Label4.setGeometry(376, 394, 217, 29);
  Command1.setText(QStringLiteral(">"));
  Command1.setGeometry(600, 394, 41, 29);
  cmdOk.setText(QStringLiteral("Apply"));
  cmdOk.setGeometry(328, 432, 313, 41);
  cmdCancel.setText(QStringLiteral("Cancel"));
  cmdCancel.setGeometry(328, 480, 313, 41);

  // A frame passes its font on to children that have none of their own. Widgets given a font
  // earlier, such as the captions and the Day and Night boxes, keep it.
  for (QWidget* w : std::initializer_list<QWidget*>{
           &fraGeneral,  &fraSettings, &fraDrops,    &txtName,      &txtAttackSay, &lblSprite,  &BigNpc,
           &Opt32,       &Opt64,       &lblRange,    &txtSpawnSecs, &cmbBehavior,  &lblElement, &lblScriptNum,
           &lblDropItem, &lblNum,      &lblItemName, &lblValue,     &lblChance,    &cmdOk,      &cmdCancel})
    w->setFont(tahoma());
  // The window's own font, which the frames' font would otherwise reach.
  for (QWidget* w :
       std::initializer_list<QWidget*>{&Stojacy,  &Text1,    &Text2,    &Text10,   &Text9,     &Text3,    &Text4,
                                       &Text5,    &Text6,    &Text7,    &Text8,    &Command3,  &Command4, &Command5,
                                       &Command6, &Command7, &Command8, &Command9, &Command10, &Command11})
    w->setFont(arial());
  // Keeps the sprite in front of Picture1, the panel whose area it lies in.
  picSprite.raise();
  platform::centreOnScreen(*this);

  // The creation step.
  scrlElement.setMaximum(std::max(MaxElements, 0));
  scrlDropItem.setMaximum(MaxNpcDrops);
  // No handler is connected yet, so ticking Opt64 above did not size the preview. It is done by
  // hand here and replaces the 32 by 32 placeholder geometry.
  if (BigNpc.isChecked()) {
    setPreviewGeometry(*this, 64, 64, 224, 127);
  } else if (Opt64.isChecked()) {
    setPreviewGeometry(*this, 32, 64, 240, 127);
  } else {
    setPreviewGeometry(*this, 32, 32, 240, 144);
  }

  using editors::onChange;
  // Connections come after the initial values, so building the window runs none of these handlers
  // and cannot touch a record or load a sheet.
  onChange(scrlSprite, [this] { spriteChanged(*this); });
  onChange(BigNpc, [this] { bigNpcClicked(*this); });
  // Selecting one radio button also toggles the other off, and both emit the signal. Acting only
  // on "on" keeps the deselected button from resizing the preview.
  QObject::connect(&Opt32, &QRadioButton::toggled, this, [this](bool on) {
    if (on) opt32Clicked(*this);
  });
  QObject::connect(&Opt64, &QRadioButton::toggled, this, [this](bool on) {
    if (on) opt64Clicked(*this);
  });
  onChange(chkDay, [this] { dayNightClicked(chkDay, *this); });
  onChange(chkNight, [this] { dayNightClicked(chkNight, *this); });
  QObject::connect(&cmbBehavior, &QComboBox::currentIndexChanged, this,
                   [this](int index) { scrlScript.setEnabled(index == 5); });
  onChange(scrlRange, [this] { lblRange.setText(text(editors::plainNumber(scrlRange.value()))); });
  onChange(scrlElement, [this] { lblElement.setText(text(editors::plainNumber(scrlElement.value()))); });
  onChange(scrlScript, [this] { lblScriptNum.setText(text(editors::plainNumber(scrlScript.value()))); });
  onChange(scrlDropItem, [this] { showSlot(*this); });
  onChange(scrlNum, [this] { numChanged(*this); });
  onChange(scrlValue, [this] { valueChanged(*this); });
  onChange(scrlChance, [this] { chanceChanged(*this); });

  // Drops the checked argument of the clicked signal. Passing the window as context ends the
  // connection when the window is destroyed.
  const auto click = [this](QPushButton& b, std::function<void()> f) {
    QObject::connect(&b, &QPushButton::clicked, this, [f = std::move(f)] { f(); });
  };
  click(Command3, [this] { copyBelow(Text1, &NpcRec::Strength); });
  click(Command4, [this] { copyBelow(Text2, &NpcRec::Defense); });
  click(Command5, [this] { copyBelow(Text3, &NpcRec::MaxHP); });
  click(Command6, [this] { copyBelow(Text4, &NpcRec::Exp); });
  click(Command8, [this] { multiply(Text1, Text5); });
  click(Command9, [this] { multiply(Text2, Text6); });
  click(Command10, [this] { multiply(Text3, Text7); });
  click(Command11, [this] { multiply(Text4, Text8); });
  click(Command7, [this] { copyDropsBelow(*this); });
  click(Command12, [] { AutoStat(); });
  click(Command13, [] { GoldEstimate(); });
  click(Command1, [] { NextNpc(); });
  click(Command2, [] { PreviousNpc(); });
  click(cmdOk, [] { NpcEditorOk(); });
  click(cmdCancel, [] { NpcEditorCancel(); });
  onCancel = [] { NpcEditorCancel(); };

  // Recomputes the strip position every 50 milliseconds, 20 times a second, for as long as the
  // window lives.
  tmrSprite.setInterval(50);
  QObject::connect(&tmrSprite, &QTimer::timeout, this, [] { NpcEditorBltSprite(); });
  tmrSprite.start();
}

// Calling this creates the window if there is none. Code that must not open one by accident asks
// loaded() or tests the pointer first.
Window& form() {
  if (!window) window = std::make_unique<Window>();
  return *window;
}

bool loaded() { return window != nullptr; }

// Deletes the window immediately, so it must not be called from one of the window's own handlers;
// Cancel defers the deletion for that reason.
void Unload() {
  window.reset();
  state = {};
  showingSlot = false;
}

int32_t shownRecord() { return editors::windows.ShownRecord[NpcKind]; }

// Derives the stats from the level box and fills the other boxes, leaving the record alone until
// Apply. For level 56, a = 56 * 19 + 280 = 1344, b = 1344 / 7 = 192 and c = 28.8. Strength and
// Magic get 220.8, both defenses 163.2, Hit Points 1920 and Experience 56. Fractions stay in the
// boxes until wholeField converts them on saving.
void AutoStat() {
  if (!window) return;
  Window& w = *window;
  using editors::numberText;
  using editors::reRead;
  using editors::wholeNumber;
  const double level = editors::leadingNumber(text(w.Text11));
  const double a = wholeNumber(level * 19 + 280);
  const double b = wholeNumber(reRead(a / 7));
  const double c = reRead(0.15 * b);
  w.Text1.setText(text(numberText(b + c)));
  w.Text2.setText(text(numberText(b - c)));
  w.Text10.setText(text(numberText(b - c)));
  w.Text9.setText(text(numberText(b + c)));
  w.Text3.setText(text(numberText(reRead(b * 20 / 2))));
  w.Text4.setText(text(numberText(reRead(a / 12 / 2))));
  w.txtSpawnSecs.setText(QStringLiteral("20"));
  w.scrlRange.setValue(4);
}

// Works from the stored record, so an experience value typed but not yet applied does not count.
// The estimate contains a random roll and can differ from one press to the next.
void GoldEstimate() {
  const int32_t n = shownRecord();
  if (!record(n)) {
    qCWarning(lcNpcEditor) << "gold estimate refused: no NPC" << n;
    return;
  }
  message(editors::numberText(IleZlotaZNpcTEST(n)));
}

void NextNpc() { step(1); }
void PreviousNpc() { step(-1); }

}  // namespace frmNpcEditor

// Runs for the first load and again for each refill after a step. The record is checked before
// form() is called, so a bad number neither opens a window nor disturbs one already open.
void NpcEditorInit() {
  using namespace frmNpcEditor;
  const int32_t n = EditorIndex;
  NpcRec* r = record(n);
  if (!r) {
    qCWarning(lcNpcEditor) << "NPC editor not filled: no NPC" << n;
    return;
  }
  Window& w = form();
  resetControls(w);
  // ShownRecord changes only after the reset, and before showSlot needs it to find the new NPC's
  // drops.
  editors::windows.Open[NpcKind] = true;
  editors::windows.ShownRecord[NpcKind] = n;

  if (GfxExtension != "BMP" && EditorBitmap && EditorBitmap->ImageWidth() > 0) {
    state.StripWidth = EditorBitmap->ImageWidth();
    state.StripHeight = EditorBitmap->ImageHeight();
  }
  // The fields a control cannot show as stored; Apply would store what it shows.
  std::vector<std::string> changed;
  // Compares before clamping, so the loss is noticed: a Sprite of 600 shows as 500 and puts
  // "Sprite" on the warning list. The bar's maximum must be final by then, which is why the reset
  // updates the element bar first.
  const auto setBar = [&changed](QScrollBar& bar, long long v, const char* field) {
    if (v < bar.minimum() || v > bar.maximum()) changed.emplace_back(field);
    bar.setValue(static_cast<int>(std::clamp<long long>(v, bar.minimum(), bar.maximum())));
  };
  // Saving writes 0 or 1, so any other stored number is reported: a 3 shows as ticked and would be
  // saved as 1.
  const auto setBox = [&changed](QCheckBox& box, int32_t v, const char* field) {
    if (v != 0 && v != 1) changed.emplace_back(field);
    box.setChecked(v > 0);
  };
  const auto setNumber = [](QLineEdit& box, int32_t v) { box.setText(text(editors::numberText(v))); };

  w.txtName.setText(text(platform::trim(r->Name)));
  w.txtAttackSay.setText(text(platform::trim(r->AttackSay)));
  setBar(w.scrlSprite, r->Sprite, "Sprite");
  const std::string spawn = editors::signLedNumber(r->SpawnSecs);
  // Measured before it goes into the box, because a line edit cuts text at its maximum length and
  // the shortened digits would be saved as a different number.
  if (spawn.size() > static_cast<size_t>(w.txtSpawnSecs.maxLength())) changed.emplace_back("Spawn Rate");
  w.txtSpawnSecs.setText(text(spawn));
  if (r->Behavior > 5) changed.emplace_back("Behavior");
  // A behavior above 5 is shown as entry 5 and was reported just above. Selecting entry 5 also
  // enables the script bar through the combo's handler.
  w.cmbBehavior.setCurrentIndex(std::min<int>(r->Behavior, 5));
  setBar(w.scrlRange, r->Range, "Sight");
  setNumber(w.Text1, r->Strength);
  setNumber(w.Text2, r->Defense);
  setNumber(w.Text10, r->MagicDefense);
  setNumber(w.Text11, r->Level);
  setNumber(w.Text9, r->Magic);
  // Ticking the box runs bigNpcClicked, which sets BigSprites to 1. That has to happen before the
  // redraw below, as spriteChanged chooses its sheet by the box and the flag.
  setBox(w.BigNpc, r->Big, "Big NPC");
  // The reset drew the sprite with the box cleared: a big NPC is drawn again
  // from the sheet of its size.
  spriteChanged(w);
  setBox(w.Stojacy, r->Standing, platform::cp("Stojący").c_str());
  setNumber(w.Text3, r->MaxHP);
  setNumber(w.Text4, r->Exp);
  // The slot selector is not reset, so stepping through NPCs keeps showing the same slot number of
  // each.
  showSlot(w);
  // A scripted NPC keeps its script number in SpawnSecs, so the same field feeds this bar. For
  // other behaviors the bar stays at the 0 set by the reset.
  if (w.cmbBehavior.currentIndex() == 5) setBar(w.scrlScript, r->SpawnSecs, "Script");
  // Apply stores the element bar, so it always shows the record's element.
  setBar(w.scrlElement, r->Element, "Element");
  if (r->TallSprite != 0 && r->TallSprite != 1) changed.emplace_back("Sprite size");
  // Any value but 0 selects the tall view. This follows the Big NPC box because opt32Clicked must
  // know whether a big figure is shown before it resizes the preview.
  if (r->TallSprite != 0) {
    w.Opt64.setChecked(true);
  } else {
    w.Opt32.setChecked(true);
  }
  // The box to be ticked goes first, so the one-stays-ticked rule never interferes.
  switch (r->SpawnTime) {
    case 0:
      w.chkDay.setChecked(true);
      w.chkNight.setChecked(true);
      break;
    case 1:
      w.chkDay.setChecked(true);
      w.chkNight.setChecked(false);
      break;
    case 2:
      w.chkNight.setChecked(true);
      w.chkDay.setChecked(false);
      break;
    // The reset left both boxes ticked, so an unknown value is displayed as day and night, and
    // saving would store 0.
    default: changed.emplace_back("Spawn Time"); break;
  }
  w.show();
  if (!changed.empty()) {
    std::string list;
    for (const std::string& f : changed) list += (list.empty() ? "" : ", ") + f;
    // Not waited for: the init runs inside the packet's handling.
    platform::messageBoxAsync(
        "NPC " + std::to_string(n) + " holds values the window cannot show; saving would change: " + list + ".",
        core::mainWindow.ApplicationTitle, platform::MbOkOnly | platform::MbExclamation);
  }
}

// Clears the open flags even when there is no window, so it can be called at any time. Nothing is
// sent.
void NpcEditorCancel() {
  using namespace frmNpcEditor;
  InNpcEditor = false;
  editors::windows.Open[NpcKind] = false;
  if (!window) return;
  window->closeWindow();
  // Cancel runs inside the window's own click: it goes once the click is done.
  window.release()->deleteLater();
  state = {};
}

// Works in two passes: every number box is parsed first, and only if all of them fit is the record
// touched. A refused number therefore leaves the fields written here as they were, and nothing is
// sent.
void NpcEditorOk() {
  using namespace frmNpcEditor;
  if (!window) return;
  Window& w = *window;
  const int32_t n = shownRecord();
  NpcRec* r = record(n);
  if (!r) {
    qCWarning(lcNpcEditor) << "save refused: no NPC" << n;
    return;
  }
  const int behavior = w.cmbBehavior.currentIndex();
  struct NumberBox {
    const QLineEdit* box;
    const char* label;
    int32_t NpcRec::*field;
  };
  std::vector<NumberBox> boxes = {
      {&w.Text1, "Strength:", &NpcRec::Strength},     {&w.Text2, "Defense:", &NpcRec::Defense},
      {&w.Text10, "Mag Def:", &NpcRec::MagicDefense}, {&w.Text9, "Magic:", &NpcRec::Magic},
      {&w.Text3, "Hit Points:", &NpcRec::MaxHP},      {&w.Text4, "Experience:", &NpcRec::Exp},
      {&w.Text11, "Level:", &NpcRec::Level},
  };
  // For a scripted NPC the script bar supplies SpawnSecs, so the spawn box is not even parsed.
  // Otherwise it goes to the front of the list, and its error is the first to be reported.
  if (behavior != 5) boxes.insert(boxes.begin(), {&w.txtSpawnSecs, "Spawn Rate (In Seconds):", &NpcRec::SpawnSecs});
  std::vector<std::pair<int32_t NpcRec::*, int32_t>> values;
  for (const NumberBox& b : boxes) {
    const std::optional<int32_t> v = wholeField(*b.box);
    if (!v) {
      message(std::string("The number in \"") + b.label + "\" does not fit the field. Nothing was saved.");
      return;
    }
    values.emplace_back(b.field, *v);
  }
  r->Name = editors::fixedLength(text(w.txtName), 20);
  r->AttackSay = editors::fixedLength(text(w.txtAttackSay), 100);
  r->Sprite = w.scrlSprite.value();
  // With no entry selected the index is -1, which would become 255 in a byte; the stored behavior
  // is kept instead.
  if (behavior >= 0) r->Behavior = static_cast<uint8_t>(behavior);
  if (behavior == 5) r->SpawnSecs = w.scrlScript.value();
  r->Range = static_cast<uint8_t>(w.scrlRange.value());
  r->Element = w.scrlElement.value();
  for (const auto& [field, v] : values) (*r).*field = v;
  r->Big = w.BigNpc.isChecked() ? 1 : 0;
  r->Standing = w.Stojacy.isChecked() ? 1 : 0;
  r->TallSprite = w.Opt64.isChecked() ? 1 : 0;
  // Both ticked gives 0, day alone 1, otherwise 2. Since the click rule keeps at least one box
  // ticked, 2 means night alone. The load decodes the same three numbers.
  r->SpawnTime = w.chkDay.isChecked() && w.chkNight.isChecked() ? 0 : w.chkDay.isChecked() ? 1 : 2;
  // The drop slots are not gathered above, because the bars have already written them into this
  // record. The number sent is the shown record's, not EditorIndex.
  SendSaveNpc(n);
}

// Only computes the strip offsets in state; it draws nothing itself. The loaded() test comes first
// because form() would otherwise create a window.
void NpcEditorBltSprite() {
  using namespace frmNpcEditor;
  if (!loaded()) return;
  const int32_t v = form().scrlSprite.value();
  if (form().BigNpc.isChecked()) {
    state.StripTop = v * 64;
    state.StripLeft = 3360;
  } else {
    state.StripLeft = 3600;
    // The row height follows the shared flag: sprite 10 starts at 640 while BigSprites is 1 and at
    // 320 otherwise.
    state.StripTop = BigSprites == 1 ? v * 64 : v * 32;
  }
}

double IleZlotaZNpcTEST(int32_t n) {
  const NpcRec* r = frmNpcEditor::record(n);
  if (!r) return 0;
  // Dividing by 100.0 keeps the fraction that whole-number division would lose. With Exp 200, a
  // roll of 20 gives (0.2 + 0.8) * 200 / 2 = 100, a roll of 1 gives 81 and a roll of 40 gives 120.
  // A missing record yields 0 before any roll is made.
  const int32_t roll = RandomInt(1, 40);
  return editors::reRead((roll / 100.0 + 0.8) * r->Exp / 2);
}
