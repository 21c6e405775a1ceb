/*
 * Shows a numbered list of map names and warps the player to the one double-clicked. ShowMapList
 * fills the window and the copy in state together. Row k stands for map k + 1, which both the
 * printed number and lstIndex_DblClick rely on, so the rows must not be sorted or filtered.
 */
#include "quest/frmMapReport.h"

#include <QCloseEvent>
#include <memory>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "net/staff_packets.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "platform/window_place.h"
#include "quest/selected_entry.h"

namespace frmMapReport {
MapReportState state;

namespace {
std::unique_ptr<Window> instance;
}  // namespace

Window::Window() {
  setWindowTitle(QStringLiteral("Map Report"));
  // A dialog, since the window system takes an owner (X11's WM_TRANSIENT_FOR)
  // only for a dialog-like window; no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(345, 282);
  lstIndex = new QListWidget(this);
  lstIndex->setGeometry(0, 0, 345, 282);
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSizeF(6.75);
  lstIndex->setFont(tahoma);
  connect(lstIndex, &QListWidget::itemDoubleClicked, this, [] { lstIndex_DblClick(); });
}

void Window::closeEvent(QCloseEvent* event) {
  event->ignore();
  // Releasing the pointer first makes loaded false at once and lets the next form call build a new
  // window.
  Window* w = instance.release();
  if (!w) return;
  state = {};
  w->hide();
  // Deletion waits for the event loop, because deleting here would destroy the window inside its
  // own handler.
  w->deleteLater();
}

Window& form() {
  if (!instance) instance = std::make_unique<Window>();
  return *instance;
}

bool loaded() { return instance != nullptr; }

void ShowMapList(const std::vector<std::string>& names) {
  Window& w = form();
  state.lstIndex.clear();
  w.lstIndex->clear();
  for (size_t k = 0; k < names.size(); ++k) {
    state.lstIndex.push_back(std::to_string(k + 1) + ": " + platform::trim(names[k]));
    w.lstIndex->addItem(platform::toUnicode(state.lstIndex.back()));
  }
  state.Visible = true;
  platform::showOwned(w);
  w.raise();
}

void lstIndex_DblClick() {
  const Window& w = form();
  SendWarpTo(quest::selectedRow(*w.lstIndex) + 1, GetPlayerX(LocalPlayerIndex), GetPlayerY(LocalPlayerIndex));
}

void clearState() {
  instance.reset();
  state = {};
}
}  // namespace frmMapReport
