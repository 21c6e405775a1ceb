// The administration panel, opened with F12 by staff of access level 2 and above.
#pragma once

#include <array>
#include <string>
#include <vector>

struct AdminPanelState {
  // The players online, one line per name that came (empty ones too); the
  // lines stay while the panel is closed.
  std::vector<std::string> List2;
  // Text1 to Text7: "sila", "magia", "obrona", "cel.", "uniki", "wital.", "antyma.".
  std::array<std::string, 7> Text{};
};

namespace frmAdmin {
// Whether the panel is shown.
extern bool Visible;
extern AdminPanelState state;
void Show();
void Hide();
// Appends the names as lines of List2.
void AddOnlinePlayers(const std::vector<std::string>& names);
// Puts the seven statistics into Text1 to Text7 as they came.
void SetStats(const std::array<std::string, 7>& stats);
// Back to program start: hidden, lists and boxes empty.
void clearState();
}  // namespace frmAdmin
