#include "quest/frmAdmin.h"

namespace frmAdmin {
bool Visible = false;
AdminPanelState state;
// stand-in: sets only Visible
void Show() { Visible = true; }
// stand-in: clears only Visible
void Hide() { Visible = false; }
void AddOnlinePlayers(const std::vector<std::string>& names) {
  state.List2.insert(state.List2.end(), names.begin(), names.end());
}
void SetStats(const std::array<std::string, 7>& stats) { state.Text = stats; }
void clearState() {
  Hide();
  state = {};
}
}  // namespace frmAdmin
