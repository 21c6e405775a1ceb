#include "quest/frmMapReport.h"

#include "platform/text.h"

namespace frmMapReport {
MapReportState state;

// stand-in: sets the list and Visible; no window is drawn yet
void ShowMapList(const std::vector<std::string>& names) {
  state.lstIndex.clear();
  for (size_t k = 0; k < names.size(); ++k)
    state.lstIndex.push_back(std::to_string(k + 1) + ": " + platform::trim(names[k]));
  state.Visible = true;
}

void clearState() { state = {}; }
}  // namespace frmMapReport
