#include "editors/frmIndex.h"

#include <QLoggingCategory>
#include <QStringList>

#include "platform/codepage.h"
#include "platform/kept_windows.h"
#include "platform/text.h"
#include "platform/window_place.h"

Q_LOGGING_CATEGORY(lcIndexChooser, "tarvolis.editors.chooser", QtWarningMsg)

namespace frmIndex {

IndexChooserState state;

namespace {

void putBackAsMade(Window& w);
platform::KeptWindow<Window> window(&putBackAsMade);
// Set while the list is filled from the state, so that the fill's own
// selection changes do not write back.
bool filling = false;

QFont chooserFont() {
  QFont f("Tahoma");
  f.setPixelSize(9);  // 6.75 points at 96 dpi
  return f;
}

// The window shows what the state holds.
void applyState() {
  if (!state.Visible && !window) return;
  Window& w = form();
  filling = true;
  w.lstIndex.clear();
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(state.lstIndex.size()));
  for (const std::string& line : state.lstIndex) lines << platform::toUnicode(line);
  w.lstIndex.addItems(lines);
  w.lstIndex.setCurrentRow(state.ListIndex);
  filling = false;
  if (state.Visible) {
    w.show();
  } else {
    w.closeWindow();
  }
}

void close() {
  state.Visible = false;
  applyState();
}

void putBackAsMade(Window& w) {
  w.lstIndex.clear();
  platform::centreOnScreen(w);
}

}  // namespace

Window::Window() : SSTab1(this), lstIndex(this), cmdOk(this), cmdCancel(this) {
  setWindowTitle(QStringLiteral("Which Preference To Edit"));
  // A fixed border, no control box, off the task bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(370, 495);
  SSTab1.setGeometry(8, 8, 353, 481);
  SSTab1.addTab(new QWidget, QString());
  lstIndex.setGeometry(16, 32, 337, 422);
  // Every line is one line of the same face: the list measures one and lays
  // out the rest by it, where it would lay out each of up to thousands.
  lstIndex.setUniformItemSizes(true);
  cmdOk.setGeometry(16, 464, 161, 17);
  cmdCancel.setGeometry(192, 464, 161, 17);
  cmdOk.setText(QStringLiteral("Ok"));
  cmdCancel.setText(QStringLiteral("Cancel"));
  for (QWidget* w :
       {static_cast<QWidget*>(&lstIndex), static_cast<QWidget*>(&cmdOk), static_cast<QWidget*>(&cmdCancel)})
    w->setFont(chooserFont());
  lstIndex.raise();
  cmdOk.raise();
  cmdCancel.raise();
  platform::centreOnScreen(*this);
  onCancel = [] { cmdCancel_Click(); };
  QObject::connect(&cmdOk, &QPushButton::clicked, this, [] { cmdOk_Click(); });
  QObject::connect(&cmdCancel, &QPushButton::clicked, this, [] { cmdCancel_Click(); });
  editors::onChange(lstIndex, [this] {
    if (!filling) state.ListIndex = lstIndex.currentRow();
  });
}

Window& form() { return window.make(); }

bool loaded() { return window != nullptr; }

void OpenIndexChooser(EditorKind kind) {
  editors::state.*editors::kindInfo(kind).flag = true;
  state.Visible = true;
  state.FilledFor = kind;
  state.lstIndex.clear();
  const int32_t last = editors::lastRecord(kind);
  for (int32_t n = editors::firstRecord(kind); n <= last; ++n)
    state.lstIndex.push_back(std::to_string(n) + ": " + editors::recordName(kind, n));
  state.ListIndex = state.lstIndex.empty() ? -1 : 0;
  applyState();
}

void cmdOk_Click() {
  if (!state.FilledFor || state.ListIndex < 0 || state.ListIndex >= static_cast<int32_t>(state.lstIndex.size())) {
    qCWarning(lcIndexChooser) << "chooser Ok refused: no line chosen";
    return;
  }
  EditorIndex = state.ListIndex + 1;
  // Only the kind the list shows: a flag still set from another editor would
  // ask for a record of that kind under the same number.
  const editors::EditorKindInfo& info = editors::kindInfo(*state.FilledFor);
  if (editors::state.*info.flag) {
    info.request(EditorIndex);
  } else {
    qCWarning(lcIndexChooser) << "chooser Ok sends nothing: the editor of its kind was closed meanwhile";
  }
  close();
}

void cmdCancel_Click() {
  for (int k = 0; k < EditorKindCount; ++k) editors::state.*editors::kindInfo(static_cast<EditorKind>(k)).flag = false;
  close();
}

void Unload() {
  state = {};
  window.reset();
  filling = false;
}

}  // namespace frmIndex
