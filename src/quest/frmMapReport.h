// The map report: one line per map; a double click warps the staff member to
// that line's map.
#pragma once

#include <string>
#include <vector>

struct MapReportState {
  bool Visible = false;
  std::vector<std::string> lstIndex;  // "number: name"
};

namespace frmMapReport {
extern MapReportState state;
// Replaces the list with one line per map (the names trimmed), numbered from
// 1, and shows the window without waiting.
void ShowMapList(const std::vector<std::string>& names);
// Back to program start: hidden, list empty.
void clearState();
}  // namespace frmMapReport
