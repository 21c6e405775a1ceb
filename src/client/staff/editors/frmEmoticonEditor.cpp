/*
 * Edits one emoticon record, a picture row and the slash command that calls it, in a modal window
 * with an animated preview. The bar sets the vertical offset of the sheet and a timer the
 * horizontal one, and both reach the screen through placeSheet. Ok first refuses a command that
 * another emoticon uses, then SaveEmoticonEditor stores, sends and closes. The window is built on
 * first load and destroyed at each close, and EditorIndex - 1 names the record throughout.
 */
#include "editors/frmEmoticonEditor.h"

#include <QLoggingCategory>
#include <QPixmap>
#include <algorithm>
#include <memory>
#include <utility>

#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "net/editor_packets.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/typed_limit.h"

Q_LOGGING_CATEGORY(lcEmoticonEditor, "tarvolis.editors.emoticon", QtWarningMsg)

namespace frmEmoticonEditor {
namespace {

// The timer and both buttons reach the window through this pointer, so an empty one makes their
// routines return early or skip the window.
std::unique_ptr<Window> window;

constexpr int TypedCommandLimit = 15;

QFont tahoma(int pixels) {
  QFont f("Tahoma");
  f.setPixelSize(pixels);
  return f;
}

// The leading "/" stays: an empty box gets it back, a text without it gets it
// in front.
void commandRule(Window& w) {
  const std::string text = platform::fromUnicode(w.txtCommand.text());
  // Looks at the first character alone. It also ends the recursion: the setText calls below raise
  // textChanged, which runs this rule again on a text that now begins with "/".
  if (text.rfind('/', 0) == 0) return;
  if (platform::trim(text).empty()) {
    w.txtCommand.setText(QStringLiteral("/"));
    return;
  }
  w.txtCommand.setText(platform::toUnicode("/" + text));
  // Typing "h" into an emptied box gives "/h"; the cursor goes to the end so that the next letter
  // follows it.
  w.txtCommand.setCursorPosition(static_cast<int>(w.txtCommand.text().size()));
}

void scrlEmoticon_Change(Window& w) {
  const int32_t v = w.scrlEmoticon.value();
  w.lblEmoticon.setText(QString::number(v));
  // The picture number picks the row: with cells of 32 pixels, picture 4 moves the sheet up by
  // 128. The horizontal offset is untouched, so the animation runs on across a change of picture.
  w.offsetY = -CellSize * v;
  w.placeSheet();
}

// One frame further: after the last frame (11) the row starts again at frame 1.
void stepFrame(Window& w) {
  // The test comes before the step. With 32-pixel cells, -320 still moves on to -352, the last
  // frame; the call after that resets to 0 and lands on -32, so the starting column is passed
  // over.
  if (w.offsetX < -320) w.offsetX = 0;
  w.offsetX -= CellSize;
}

// The sheet as the enciphered file holds it, through the editors' bitmap
// object; null when any step failed.
QImage packedSheet() {
  // Loading, decrypting and decompressing work on one object and depend on this order. Failures
  // gather in it and are tested once after the last step.
  EditorBitmap = std::make_shared<BitmapUtils>();
  const std::string name = "gfx\\emoticons." + platform::trim(GfxExtension);
  EditorBitmap->LoadByteData(platform::programPath(name).string());
  EditorBitmap->DecryptByteData(platform::trim(GfxPassword));
  EditorBitmap->DecompressByteData_ZLib();
  const int32_t width = EditorBitmap->ImageWidth();
  const int32_t height = EditorBitmap->ImageHeight();
  // The size is tested before the image is allocated, since a damaged file could give zero,
  // negative or huge dimensions.
  if (!EditorBitmap->failures().empty() || width <= 0 || height <= 0 || width > 32767 || height > 32767) {
    qCWarning(lcEmoticonEditor) << "emoticon sheet not shown:" << platform::toUnicode(name) << "could not be read";
    return {};
  }
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::black);
  EditorBitmap->Blt(picture);
  // Drawing can add failures of its own, so the list is tested again; a half-drawn sheet is thrown
  // away.
  if (!EditorBitmap->failures().empty()) {
    qCWarning(lcEmoticonEditor) << "emoticon sheet not shown:" << platform::toUnicode(name) << "could not be drawn";
    return {};
  }
  return picture;
}

QImage plainSheet() {
  QImage picture(QString::fromStdString(platform::programPath("GFX\\emoticons.bmp").string()));
  if (picture.isNull()) qCWarning(lcEmoticonEditor) << "emoticon sheet not shown: GFX\\emoticons.bmp could not be read";
  return picture;
}

// The shared table takes the record number while the editor is open and 0 once it is closed.
void markShown(bool open) {
  const auto k = static_cast<size_t>(EditorKind::Emoticon);
  editors::windows.Open[k] = open;
  editors::windows.ShownRecord[k] = open ? editors::editedRecord(EditorKind::Emoticon) : 0;
}

}  // namespace

// The nested picture widgets are members too, so the outer ones must be declared before the inner
// ones: destruction runs backwards, and a parent destroyed first would delete its member child.
Window::Window()
    : SSTab1(this),
      scrlEmoticon(Qt::Horizontal, this),
      Label5(this),
      lblEmoticon(this),
      Picture1(this),
      picEmoticon(&Picture1),
      picEmoticons(&picEmoticon),
      Label1(this),
      txtCommand(this),
      cmdOk(this),
      Command1(this),
      Timer1(this) {
  setWindowTitle(QStringLiteral("Emoticon Editor"));
  // A fixed border and no control box: it closes only through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(217, 169);
  SSTab1.setGeometry(8, 8, 203, 151);
  SSTab1.addTab(new QWidget, QStringLiteral("Edit Emoction"));
  SSTab1.setFont(tahoma(9));
  // Positions inside the tab control.
  const auto place = [](QWidget& c, int x, int y, int w, int h) { c.setGeometry(8 + x, 8 + y, w, h); };
  place(scrlEmoticon, 8, 24, 185, 17);
  place(Label5, 8, 48, 48, 13);
  place(lblEmoticon, 56, 48, 48, 13);
  place(Picture1, 160, 48, 36, 36);
  place(Label1, 8, 88, 80, 13);
  place(txtCommand, 8, 104, 185, 19);
  place(cmdOk, 8, 128, 81, 17);
  place(Command1, 112, 128, 81, 17);
  picEmoticon.setGeometry(1, 1, CellSize, CellSize);
  picEmoticon.setAutoFillBackground(true);
  QPalette black = picEmoticon.palette();
  black.setColor(QPalette::Window, Qt::black);
  picEmoticon.setPalette(black);
  picEmoticons.setPalette(black);
  picEmoticons.setAutoFillBackground(true);
  picEmoticons.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picEmoticons.setGeometry(0, 0, 0, 0);
  // A click beside the thumb moves by one, as an arrow does.
  scrlEmoticon.setPageStep(1);
  scrlEmoticon.setRange(0, 1000);
  // No handler is connected yet, so this sets the value and nothing more; the offset that belongs
  // to it is computed further down.
  scrlEmoticon.setValue(1);
  Label5.setText(QStringLiteral("Emoticon :"));
  lblEmoticon.setText(QStringLiteral("0"));
  Label1.setText(QStringLiteral("Command :"));
  // The box starts with the slash that the command rule will insist on once it is connected.
  txtCommand.setText(QStringLiteral("/"));
  txtCommand.setValidator(new platform::TypedLimit(txtCommand, TypedCommandLimit));
  txtCommand.setFont(tahoma(11));
  cmdOk.setText(QStringLiteral("Ok"));
  Command1.setText(QStringLiteral("Cancel"));
  for (QWidget* c : {static_cast<QWidget*>(&Label5), static_cast<QWidget*>(&lblEmoticon),
                     static_cast<QWidget*>(&Label1), static_cast<QWidget*>(&cmdOk), static_cast<QWidget*>(&Command1)})
    c->setFont(tahoma(9));
  for (QWidget* c :
       {static_cast<QWidget*>(&scrlEmoticon), static_cast<QWidget*>(&Label5), static_cast<QWidget*>(&lblEmoticon),
        static_cast<QWidget*>(&Picture1), static_cast<QWidget*>(&Label1), static_cast<QWidget*>(&txtCommand),
        static_cast<QWidget*>(&cmdOk), static_cast<QWidget*>(&Command1)})
    c->raise();

  // The window's load: the sheet placed for the bar's design value.
  offsetY = -CellSize * scrlEmoticon.value();
  placeSheet();
  // The animation counts elapsed time from here, so this must be set before the timer starts.
  lastStep = platform::tickCount();

  onCancel = [] { CloseEmoticonEditor(); };
  editors::onChange(scrlEmoticon, [this] { scrlEmoticon_Change(*this); });
  QObject::connect(&txtCommand, &QLineEdit::textChanged, this, [this] { commandRule(*this); });
  QObject::connect(&cmdOk, &QPushButton::clicked, this, [] { cmdOk_Click(); });
  QObject::connect(&Command1, &QPushButton::clicked, this, [] { CloseEmoticonEditor(); });
  QObject::connect(&Timer1, &QTimer::timeout, this, [] { Timer1_Timer(); });
  Timer1.start(static_cast<int>(FrameMs));
}

// A null picture is allowed and empties the preview, so a failed read does not leave the former
// sheet on display.
void Window::setSheet(QImage picture) {
  sheet = std::move(picture);
  if (sheet.isNull()) {
    picEmoticons.clear();
  } else {
    picEmoticons.setPixmap(QPixmap::fromImage(sheet));
  }
  placeSheet();
}

void Window::placeSheet() {
  if (sheet.isNull()) {
    // The offsets are applied even without a sheet; the zero size is what hides the label.
    picEmoticons.setGeometry(offsetX, offsetY, 0, 0);
    return;
  }
  picEmoticons.setGeometry(offsetX, offsetY, sheet.width(), sheet.height());
}

Window* form() { return window.get(); }

void Timer1_Timer() {
  if (!window) return;
  Window& w = *window;
  const uint32_t now = platform::tickCount();
  // Unsigned subtraction stays right when the tick counter wraps: from 4294967291 to 5 is 10
  // ticks. Late or merged timer events are made up for by taking several steps at once.
  uint32_t steps = (now - w.lastStep) / FrameMs;
  if (steps == 0) return;
  // Advances by whole frames instead of to the present moment, so the remainder counts towards the
  // next frame and the speed does not drift.
  w.lastStep += steps * FrameMs;
  // Past the first step the frames go round in 11; a long pause needs no more.
  if (steps > 11) steps = 1 + (steps - 1) % 11;
  for (uint32_t i = 0; i < steps; ++i) stepFrame(w);
  w.placeSheet();
}

void cmdOk_Click() {
  if (!window) return;
  // A bare "/" counts as no command, so any number of emoticons may have it and the search is
  // skipped.
  const std::string t = platform::trim(platform::fromUnicode(window->txtCommand.text()));
  const int32_t own = EditorIndex - 1;
  const auto& table = std::as_const(Emoticons);
  // The smaller of the two limits guards the table access; an empty table gives -1 and the loop
  // does not run.
  const auto last = std::min<int64_t>(MaxEmoticons, static_cast<int64_t>(table.size()) - 1);
  for (int32_t i = 0; i <= last && t != "/"; ++i) {
    // The record being edited is passed over, or saving it with its command unchanged would be
    // refused. Both sides are compared without surrounding blanks.
    if (i != own && platform::trim(table[static_cast<size_t>(i)].Command) == t) {
      platform::messageBoxAsync("There already is a " + t + " command!", GameName, platform::MbOkOnly, {},
                                window.get());
      return;
    }
  }
  SaveEmoticonEditor();
}

// Immediate destruction, with InEmoticonEditor and the open mark left alone; the timer is a member
// and goes with the window.
void Unload() { window.reset(); }

}  // namespace frmEmoticonEditor

void EmoticonEditorInit() {
  using frmEmoticonEditor::window;
  if (!window) window = std::make_unique<frmEmoticonEditor::Window>();
  frmEmoticonEditor::Window& w = *window;
  const EmoticonRec& r = Emoticons[static_cast<size_t>(EditorIndex - 1)];
  // The limit is set before the picture, so that the warning and the bar work with the same range.
  // The clamp keeps the maximum between 0 and the highest picture the preview supports.
  w.scrlEmoticon.setMaximum(std::clamp(MaxEmoticons, 0, frmEmoticonEditor::HighestPicture));
  if (r.Pic < w.scrlEmoticon.minimum() || r.Pic > w.scrlEmoticon.maximum())
    qCWarning(lcEmoticonEditor) << "emoticon" << EditorIndex - 1 << "has picture" << r.Pic
                                << "outside the bar; shown as"
                                << std::clamp(r.Pic, w.scrlEmoticon.minimum(), w.scrlEmoticon.maximum());
  // This sets the vertical offset even when the bar does not move, and setSheet below then places
  // the new sheet by it.
  editors::setShown(w.scrlEmoticon, r.Pic);
  w.txtCommand.setText(platform::toUnicode(platform::trim(r.Command)));
  // The setText above runs the command rule only when the text changed.
  frmEmoticonEditor::commandRule(w);
  w.setSheet(GfxExtension == "BMP" ? frmEmoticonEditor::plainSheet() : frmEmoticonEditor::packedSheet());
  frmEmoticonEditor::markShown(true);
  w.show();
}

void SaveEmoticonEditor() {
  using frmEmoticonEditor::window;
  // A record that has vanished stops the save before the table is indexed, and the window stays
  // open under the message.
  if (!window || !editors::recordStillThere(EditorKind::Emoticon, "Emoticon", window.get())) return;
  EmoticonRec& r = Emoticons[static_cast<size_t>(EditorIndex - 1)];
  r.Pic = window->scrlEmoticon.value();
  const std::string text = platform::fromUnicode(window->txtCommand.text());
  // The lone slash stands for an empty command and is stored as such; the rule puts it back at the
  // next load.
  r.Command = text == "/" ? std::string() : text;
  SendSaveEmoticon(EditorIndex - 1);
  CloseEmoticonEditor();
}

void CloseEmoticonEditor() {
  using frmEmoticonEditor::window;
  // Flag and mark are reset first, so the editor counts as closed even when there is no window to
  // destroy.
  InEmoticonEditor = false;
  frmEmoticonEditor::markShown(false);
  if (!window) return;
  // Called from the window's own buttons: it goes once their click is over.
  window->Timer1.stop();
  // Only hides the window; the object must outlive the click that led here, so its deletion is
  // queued after the pointer has let go of it.
  window->closeWindow();
  window.release()->deleteLater();
}
