/*
 * Edits one element record in a modal window: a name and two bars that pick other elements by
 * number. Moving a bar looks the name up in the element table and shows it beside the bar.
 * ElementEditorInit fills the window from the record, Ok checks that the record still exists
 * before writing and sending it, and Ok, Cancel and the close box all end in CloseElementEditor.
 * EditorIndex counts from 1 here while the table counts from 0, hence the subtraction at each
 * access.
 */
#include "editors/frmElementEditor.h"

#include <QLoggingCategory>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "net/editor_packets.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "platform/typed_limit.h"

Q_LOGGING_CATEGORY(lcElementEditor, "tarvolis.editors.element", QtWarningMsg)

namespace frmElementEditor {
namespace {

// Null while no editor is loaded. The save and close routines test it first or tolerate it, so
// they can be called without a window.
std::unique_ptr<Window> window;

// The limit for typing is smaller than the stored length; the rest of the stored name is padding.
constexpr int TypedNameLimit = 15;
constexpr size_t NameLength = 20;

QFont tahoma(int pixels) {
  QFont f("Tahoma");
  f.setPixelSize(pixels);
  return f;
}

// The element's whole stored name, trailing blanks included.
QString elementName(int v) {
  const auto& table = std::as_const(Element);
  // A bar can reach MaxElements even where the table is shorter, so a number past the end gives an
  // empty label instead of an access out of bounds.
  if (v < 0 || static_cast<size_t>(v) >= table.size()) return {};
  return platform::toUnicode(table[static_cast<size_t>(v)].Name);
}

// Stores the number editedRecord gives at this moment, so EditorIndex must already be set when the
// editor is marked open.
void markShown(bool open) {
  const auto k = static_cast<size_t>(EditorKind::Element);
  editors::windows.Open[k] = open;
  editors::windows.ShownRecord[k] = open ? editors::editedRecord(EditorKind::Element) : 0;
}

}  // namespace

// Each control is both a member and a child of the window. The members are destroyed before the
// base class deletes its remaining children, and each removes itself from the window, so none is
// deleted twice.
Window::Window()
    : SSTab1(this),
      Label1(this),
      txtName(this),
      Label2(this),
      lblStrong(this),
      scrlStrong(Qt::Horizontal, this),
      Label3(this),
      lblWeak(this),
      scrlWeak(Qt::Horizontal, this),
      cmdOk(this),
      Command1(this) {
  setWindowTitle(QStringLiteral("Element Editor"));
  // An ordinary sizable window with its close box, which works as Cancel.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  resize(228, 210);
  SSTab1.setGeometry(8, 8, 213, 193);
  // The tab page stays empty; the controls are placed over it as children of the window.
  SSTab1.addTab(new QWidget, QStringLiteral("Edit Element"));
  SSTab1.setFont(tahoma(9));
  // Positions inside the tab control.
  const auto place = [](QWidget& c, int x, int y, int w, int h) { c.setGeometry(8 + x, 8 + y, w, h); };
  place(Label1, 8, 24, 80, 13);
  place(txtName, 8, 40, 193, 19);
  place(Label2, 8, 72, 38, 13);
  place(lblStrong, 48, 72, 150, 13);
  place(scrlStrong, 8, 88, 193, 17);
  place(Label3, 8, 120, 38, 13);
  place(lblWeak, 48, 120, 150, 13);
  place(scrlWeak, 8, 136, 193, 17);
  place(cmdOk, 8, 168, 89, 17);
  place(Command1, 112, 168, 89, 17);
  Label1.setText(QStringLiteral("Name :"));
  Label2.setText(QStringLiteral("Strong:"));
  Label2.setAlignment(Qt::AlignRight | Qt::AlignTop);
  // The handlers are not connected yet, so this text stands until a bar changes or a record is
  // loaded.
  lblStrong.setText(QStringLiteral("None"));
  Label3.setText(QStringLiteral("Weak:"));
  Label3.setAlignment(Qt::AlignRight | Qt::AlignTop);
  lblWeak.setText(QStringLiteral("None"));
  txtName.setValidator(new platform::TypedLimit(txtName, TypedNameLimit));
  txtName.setFont(tahoma(11));
  // A click beside the thumb moves by one, as an arrow does.
  for (QScrollBar* bar : {&scrlStrong, &scrlWeak}) bar->setPageStep(1);
  // A provisional range that admits the starting value 1; the end of the constructor replaces the
  // upper limit.
  scrlStrong.setRange(0, 1000);
  scrlStrong.setValue(1);
  scrlWeak.setRange(0, 1000);
  scrlWeak.setValue(1);
  cmdOk.setText(QStringLiteral("Ok"));
  Command1.setText(QStringLiteral("Cancel"));
  for (QWidget* c : {static_cast<QWidget*>(&Label1), static_cast<QWidget*>(&Label2), static_cast<QWidget*>(&lblStrong),
                     static_cast<QWidget*>(&Label3), static_cast<QWidget*>(&lblWeak), static_cast<QWidget*>(&cmdOk),
                     static_cast<QWidget*>(&Command1)})
    c->setFont(tahoma(9));
  // Keeps the controls in front of the tab control, which covers the same area and would otherwise
  // hide them.
  for (QWidget* c : {static_cast<QWidget*>(&Label1), static_cast<QWidget*>(&txtName), static_cast<QWidget*>(&Label2),
                     static_cast<QWidget*>(&lblStrong), static_cast<QWidget*>(&scrlStrong),
                     static_cast<QWidget*>(&Label3), static_cast<QWidget*>(&lblWeak), static_cast<QWidget*>(&scrlWeak),
                     static_cast<QWidget*>(&cmdOk), static_cast<QWidget*>(&Command1)})
    c->raise();

  // The close box passes through Cancel too, so that the flag never outlives the window.
  onCancel = [] { CloseElementEditor(); };
  editors::onChange(scrlStrong, [this] { lblStrong.setText(elementName(scrlStrong.value())); });
  editors::onChange(scrlWeak, [this] { lblWeak.setText(elementName(scrlWeak.value())); });
  QObject::connect(&cmdOk, &QPushButton::clicked, this, [] { SaveElementEditor(); });
  QObject::connect(&Command1, &QPushButton::clicked, this, [] { CloseElementEditor(); });

  // The window's load.
  scrlStrong.setMaximum(std::max(MaxElements, 0));
  // A negative MaxElements becomes 0. With 0 the bar drops from 1 to 0, and as the handlers are
  // connected by now, the label changes to the name of element 0. Closing destroys the window, so
  // the next opening takes the limit anew.
  scrlWeak.setMaximum(std::max(MaxElements, 0));
}

Window* form() { return window.get(); }

// Destroys the window on the spot without clearing InElementEditor or the open mark, and so is not
// for use inside the window's own click handlers.
void Unload() { window.reset(); }

}  // namespace frmElementEditor

void ElementEditorInit() {
  using frmElementEditor::window;
  if (!window) window = std::make_unique<frmElementEditor::Window>();
  frmElementEditor::Window& w = *window;
  // An EditorIndex of 1 means element 0. The index is not tested here, so the caller must have
  // made sure that the record exists.
  const ElementRec& r = Element[static_cast<size_t>(EditorIndex - 1)];
  // Names are stored padded with blanks; untrimmed, the box would hold 20 characters where typing
  // allows 15.
  w.txtName.setText(platform::toUnicode(platform::trim(r.Name)));
  // The handlers run even when the bar already stands at this number, because the element's name
  // may have changed since the label was written.
  editors::setShown(w.scrlStrong, r.Strong);
  editors::setShown(w.scrlWeak, r.Weak);
  // A clamped bar betrays a number out of range: with MaxElements at 10, a Strong of 12 leaves the
  // bar at 10, and Ok would store 10.
  if (w.scrlStrong.value() != r.Strong || w.scrlWeak.value() != r.Weak)
    qCWarning(lcElementEditor) << "element" << EditorIndex - 1 << "is strong against" << r.Strong << "and weak against"
                               << r.Weak << "outside 0 to" << MaxElements << "; Ok stores what the bars show";
  frmElementEditor::markShown(true);
  w.show();
}

void SaveElementEditor() {
  using frmElementEditor::window;
  // The test precedes the table access below, which would run past the end of a table that has
  // shrunk. On failure the window stays open with its input.
  if (!window || !editors::recordStillThere(EditorKind::Element, "Element", window.get())) return;
  ElementRec& r = Element[static_cast<size_t>(EditorIndex - 1)];
  // A name of four letters is stored with sixteen blanks behind it, and a longer one is cut at 20.
  r.Name = editors::fixedLength(platform::fromUnicode(window->txtName.text()), frmElementEditor::NameLength);
  r.Strong = window->scrlStrong.value();
  r.Weak = window->scrlWeak.value();
  SendSaveElement(EditorIndex - 1);
  CloseElementEditor();
}

void CloseElementEditor() {
  using frmElementEditor::window;
  // These two resets do not depend on a window, so they precede the test for one.
  InElementEditor = false;
  frmElementEditor::markShown(false);
  if (!window) return;
  // Called from the window's own buttons: it goes once their click is over.
  window->closeWindow();
  // Deleting at once would destroy the button whose click is still being handled; the released
  // window lives until control is back in the event loop.
  window.release()->deleteLater();
}
