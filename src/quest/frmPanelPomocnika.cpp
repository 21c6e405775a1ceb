#include "quest/frmPanelPomocnika.h"

namespace frmPanelPomocnika {
bool Visible = false;
GuardPanelState state;
// stand-in: sets only Visible
void Show() { Visible = true; }
// stand-in: clears only Visible
void Hide() { Visible = false; }
void AddOnlinePlayers(const std::vector<std::string>& names) {
  state.List2.insert(state.List2.end(), names.begin(), names.end());
}
void clearState() {
  Hide();
  state = {};
}
}  // namespace frmPanelPomocnika
