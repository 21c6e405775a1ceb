// The map report "Map Report": one line per map; a double click warps the
// staff member to that line's map. The server's "mapreport" fills and shows
// it; its close box destroys it.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <string>
#include <vector>

struct MapReportState {
  bool Visible = false;
  std::vector<std::string> lstIndex;  // "number: name"
  bool operator==(const MapReportState&) const = default;
};

namespace frmMapReport {

class Window : public QDialog {
 public:
  Window();
  QListWidget* lstIndex;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

extern MapReportState state;
Window& form();
bool loaded();
// Replaces the list with one line per map (the names trimmed), numbered from
// 1, and shows the window without waiting.
void ShowMapList(const std::vector<std::string>& names);
// "warpto" the selected line's map (0 when none) at the local player's tile.
void lstIndex_DblClick();
// Back to program start: no window, list empty.
void clearState();
}  // namespace frmMapReport
