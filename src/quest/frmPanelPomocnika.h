// The guard panel, opened with F11 by staff of access level 1 and above.
#pragma once

#include <string>
#include <vector>

struct GuardPanelState {
  // The players online, one line per name that came (empty ones too); the
  // lines stay while the panel is closed.
  std::vector<std::string> List2;
};

namespace frmPanelPomocnika {
// Whether the panel is shown.
extern bool Visible;
extern GuardPanelState state;
void Show();
void Hide();
// Appends the names as lines of List2.
void AddOnlinePlayers(const std::vector<std::string>& names);
// Back to program start: hidden, list empty.
void clearState();
}  // namespace frmPanelPomocnika
