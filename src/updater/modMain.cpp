/*
 * Shows the wizard window and ends other programs of the installation. KillProcess refuses root
 * and its own process first, then opens the target once and asks that one handle for its user, its
 * executable and its end.
 */
#include "updater/modMain.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QGuiApplication>
#include <QScreen>

#include "platform/paths.h"
#include "platform/processes.h"
#include "updater/frmMain.h"
#include "updater/mComCtrls.h"

namespace fs = std::filesystem;

namespace {

bool insideFolder(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(folder, ec);
  if (ec || base.empty() || file.empty()) return false;
  // Whole components are compared: against /opt/app, /opt/app/bin/x leaves f at bin and passes,
  // /opt/apple/x differs at apple, and /opt/app itself leaves f at its end and fails.
  auto [b, f] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
  // Every component of the folder matched and the file lies below it.
  return b == base.end() && f != file.end();
}

}  // namespace

bool KillProcess(std::int32_t processId) {
  // As root the updater could end anyone's program; it ends none.
  if (geteuid() == 0) return false;
  if (processId == getpid()) return false;
  auto process = platform::PinnedProcess::open(processId);
  if (!process || !process->runsAsCaller()) return false;
  if (!insideFolder(process->executable(), platform::programFolder())) return false;
  return process->terminate(KillProcessGraceMs, KillProcessKillWaitMs);
}

frmMain* Main() {
  InitCommonControlClasses();
  auto* window = new frmMain;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // rect() starts at the window's own corner, so subtracting its centre gives the top left
    // position.
    window->move(area.center() - window->rect().center());
  }
  window->show();
  return window;
}
