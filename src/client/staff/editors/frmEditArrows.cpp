/*
 * Edits one arrow record in a modal window with a live preview of its picture. ArrowEditorInit
 * builds or reuses the single window and fills it through the bars' change handlers, which write
 * the labels and move the sheet. Ok copies the controls back into the record, sends it and closes;
 * Cancel goes straight to closing. Loading and saving both read EditorIndex, so it must keep
 * naming the same arrow while the window is open.
 */
#include "editors/frmEditArrows.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPixmap>
#include <memory>
#include <optional>
#include <string>

#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "net/editor_packets.h"
#include "platform/codepage.h"
#include "render/editor_pictures.h"

Q_LOGGING_CATEGORY(lcArrowEditor, "tarvolis.editors.arrow", QtWarningMsg)

namespace frmEditArrows {
namespace {

// Owns the one editor window; null means that none is loaded. Closing gives up this ownership and
// leaves the deletion to the event loop.
std::unique_ptr<Window> window;

constexpr int32_t CellSize = 32;

QFont tahoma(int pixels) {
  QFont f("Tahoma");
  f.setPixelSize(pixels);
  return f;
}

// The sheet is read again on every change; a missing one leaves the preview empty.
void scrlArrow_Change(Window& w) {
  const int v = w.scrlArrow.value();
  w.lblArrow.setText(QStringLiteral("Arrow: ") + QString::number(v));
  std::optional<QImage> picture;
  int32_t width = 0;
  int32_t height = 0;
  render::LoadEditorPicture("\\GFX\\Arrows.png", picture, 0, 0, width, height);
  if (picture) {
    w.picArrows.setPixmap(QPixmap::fromImage(*picture));
    // The sheet slides up behind a viewport one cell high: picture 3 puts it at -96, so pixel rows
    // 96 to 127 show. The bar starts at 1, so the topmost cell of the sheet is not offered.
    w.picArrows.setGeometry(0, -CellSize * v, picture->width(), picture->height());
  } else {
    qCWarning(lcArrowEditor) << "arrow sheet GFX\\Arrows.png could not be read: the preview stays empty";
    // Clearing drops the pixmap of an earlier successful read, and the zero size lets the black
    // viewport show through.
    w.picArrows.clear();
    w.picArrows.setGeometry(0, -CellSize * v, 0, 0);
  }
}

// Must run while EditorIndex still names the arrow shown, since the record number is taken from
// it. Closing writes 0 for the record.
void markShown(bool open) {
  const auto k = static_cast<size_t>(EditorKind::Arrow);
  editors::windows.Open[k] = open;
  editors::windows.ShownRecord[k] = open ? editors::editedRecord(EditorKind::Arrow) : 0;
}

}  // namespace

// The controls are members and at the same time Qt children of the window. Members are destroyed
// in reverse order of declaration and leave their parent as they go, so Picture1, picEmoticon and
// picArrows must stay declared parent first; otherwise a parent would delete a child that is
// itself a member.
Window::Window()
    : SSTab1(this),
      Label1(this),
      txtName(this),
      lblArrow(this),
      scrlArrow(Qt::Horizontal, this),
      Picture1(this),
      picEmoticon(&Picture1),
      picArrows(&picEmoticon),
      lblRange(this),
      scrlRange(Qt::Horizontal, this),
      lblAmount(this),
      scrlAmount(Qt::Horizontal, this),
      cmdOk(this),
      Command1(this) {
  setWindowTitle(QStringLiteral("Arrow Editor"));
  // A fixed border and no control box: it closes only through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(218, 251);
  SSTab1.setGeometry(8, 8, 203, 237);
  // The page is an empty widget: the controls belong to the window and merely lie over the tab
  // control.
  SSTab1.addTab(new QWidget, QStringLiteral("Edit Arrow"));
  SSTab1.setFont(tahoma(9));
  // Positions inside the tab control.
  const auto place = [](QWidget& c, int x, int y, int w, int h) { c.setGeometry(8 + x, 8 + y, w, h); };
  place(Label1, 8, 24, 80, 13);
  place(txtName, 8, 40, 185, 19);
  place(lblArrow, 8, 64, 120, 13);
  place(scrlArrow, 8, 80, 185, 17);
  place(Picture1, 160, 104, 36, 36);
  place(lblRange, 8, 128, 120, 13);
  place(scrlRange, 8, 144, 185, 17);
  place(lblAmount, 8, 168, 120, 13);
  place(scrlAmount, 8, 184, 185, 17);
  place(cmdOk, 16, 208, 81, 17);
  place(Command1, 104, 208, 81, 17);
  picEmoticon.setGeometry(1, 1, CellSize, CellSize);
  QPalette black = picEmoticon.palette();
  black.setColor(QPalette::Window, Qt::black);
  picEmoticon.setPalette(black);
  picEmoticon.setAutoFillBackground(true);
  picArrows.setPalette(black);
  picArrows.setAutoFillBackground(true);
  picArrows.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picArrows.setGeometry(0, 0, 0, 0);
  Label1.setText(QStringLiteral("Name:"));
  lblArrow.setText(QStringLiteral("Arrow:"));
  lblRange.setText(QStringLiteral("Range:"));
  lblAmount.setText(QStringLiteral("Amount:"));
  // A click beside the thumb moves by one, as an arrow does.
  for (QScrollBar* bar : {&scrlArrow, &scrlRange, &scrlAmount}) bar->setPageStep(1);
  // Ranges and starting values are set before the handlers are connected, so building the window
  // reads no arrow sheet and leaves the plain captions in place.
  scrlArrow.setRange(1, 500);
  scrlArrow.setValue(1);
  scrlRange.setRange(1, 30);
  scrlRange.setValue(1);
  scrlAmount.setRange(1, 500);
  scrlAmount.setValue(1);
  txtName.setFont(tahoma(11));
  cmdOk.setText(QStringLiteral("Ok"));
  Command1.setText(QStringLiteral("Cancel"));
  for (QWidget* c :
       {static_cast<QWidget*>(&Label1), static_cast<QWidget*>(&lblArrow), static_cast<QWidget*>(&lblRange),
        static_cast<QWidget*>(&lblAmount), static_cast<QWidget*>(&cmdOk), static_cast<QWidget*>(&Command1)})
    c->setFont(tahoma(9));
  // As siblings of the tab control, these must lie above it to be seen and clicked.
  for (QWidget* c :
       {static_cast<QWidget*>(&Label1), static_cast<QWidget*>(&txtName), static_cast<QWidget*>(&lblArrow),
        static_cast<QWidget*>(&scrlArrow), static_cast<QWidget*>(&Picture1), static_cast<QWidget*>(&lblRange),
        static_cast<QWidget*>(&scrlRange), static_cast<QWidget*>(&lblAmount), static_cast<QWidget*>(&scrlAmount),
        static_cast<QWidget*>(&cmdOk), static_cast<QWidget*>(&Command1)})
    c->raise();

  // The handlers below capture the window itself rather than the owning pointer, which is still
  // empty during construction.
  onCancel = [] { CloseArrowEditor(); };
  editors::onChange(scrlArrow, [this] { scrlArrow_Change(*this); });
  editors::onChange(scrlRange,
                    [this] { lblRange.setText(QStringLiteral("Range: ") + QString::number(scrlRange.value())); });
  editors::onChange(scrlAmount,
                    [this] { lblAmount.setText(QStringLiteral("Amount: ") + QString::number(scrlAmount.value())); });
  QObject::connect(&cmdOk, &QPushButton::clicked, this, [] { SaveArrowEditor(); });
  QObject::connect(&Command1, &QPushButton::clicked, this, [] { CloseArrowEditor(); });
}

Window* form() { return window.get(); }

// Deletes immediately, so it must not be reached from one of the window's own signals. It leaves
// InArrowEditor and the table of open editors unchanged, unlike CloseArrowEditor.
void Unload() { window.reset(); }

}  // namespace frmEditArrows

void ArrowEditorInit() {
  using frmEditArrows::window;
  // An open window is reused, so a second load replaces whatever was typed and not yet saved.
  if (!window) window = std::make_unique<frmEditArrows::Window>();
  frmEditArrows::Window& w = *window;
  ArrowRec& r = Arrow[static_cast<size_t>(EditorIndex)];
  // Narrows the bar before the picture is set, so the value is clamped against 100 and not against
  // the 500 of the constructor.
  w.scrlArrow.setMaximum(100);
  // An arrow the server never described opens on 1, and keeps it.
  if (r.Pic == 0) r.Pic = 1;
  // A new window already stands at 1, so a plain setValue(1) would run no handler and the preview
  // would stay empty.
  editors::setShown(w.scrlArrow, r.Pic);
  w.txtName.setText(platform::toUnicode(r.Name));
  if (r.Range == 0) r.Range = 1;
  editors::setShown(w.scrlRange, r.Range);
  if (r.Amount == 0) r.Amount = 1;
  editors::setShown(w.scrlAmount, r.Amount);
  // Bars clamp what they are given, and the comparison finds it: picture 150 leaves the bar at
  // 100, and saving would then write 100.
  if (w.scrlArrow.value() != r.Pic || w.scrlRange.value() != r.Range || w.scrlAmount.value() != r.Amount)
    qCWarning(lcArrowEditor) << "arrow" << EditorIndex << "holds values outside the bars (picture" << r.Pic << "range"
                             << r.Range << "amount" << r.Amount << "); Ok stores what the bars show";
  if (GfxExtension != "BMP") EditorBitmap = std::make_shared<BitmapUtils>();
  frmEditArrows::markShown(true);
  w.show();
}

void SaveArrowEditor() {
  using frmEditArrows::window;
  if (!window) return;
  ArrowRec& r = Arrow[static_cast<size_t>(EditorIndex)];
  r.Pic = window->scrlArrow.value();
  // The bar runs from 1 to 30, so the narrowing to one byte loses nothing.
  r.Range = static_cast<uint8_t>(window->scrlRange.value());
  r.Name = platform::fromUnicode(window->txtName.text());
  r.Amount = window->scrlAmount.value();
  // The call receives just the index, so the record is filled in beforehand. Closing comes last
  // because it empties the window pointer that the lines above read from.
  SendSaveArrow(EditorIndex);
  CloseArrowEditor();
}

void CloseArrowEditor() {
  using frmEditArrows::window;
  // The flag and the table entry are cleared before the window test, so a call without a window
  // still resets both.
  InArrowEditor = false;
  frmEditArrows::markShown(false);
  if (!window) return;
  // Called from the window's own buttons: it goes once their click is over.
  window->closeWindow();
  // Releasing empties the pointer at once, so form() returns null and a new load builds a fresh
  // window even while the old one awaits deletion.
  window.release()->deleteLater();
}
