// The party window "Drużyna": up to five members at the right of the GUI
// area, each with a red and a blue bar. The server's "sendparty" fills it and
// decides whether it is shown; its title strip folds the rows, its "X"
// leaves the party.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/window_table.h"

inline constexpr int32_t PartyRows = 5;

struct PartyWindowState {
  bool PartyWindow = false;
  // The member rows are shown under the title strip.
  bool PartyWindowExpanded = false;
  // Rows 1 to 5: the member's name (empty: a free row) and the two bar
  // lengths as the server wrote them (also called PartyMemberName1 … 5,
  // PartyRedBar1 … 5 and PartyBlueBar1 … 5).
  std::array<std::string, PartyRows + 1> PartyNames{};
  std::array<std::string, PartyRows + 1> PartyBar1{};
  std::array<std::string, PartyRows + 1> PartyBar2{};
  bool operator==(const PartyWindowState&) const = default;
};

namespace gui {
// Read-only: only party_window.cpp writes it.
const PartyWindowState& partyWindow();

// Part of row 26 of the press cascade: the title strip and its "X".
AfterPress pressPartyWindow(const Press& press);
}  // namespace gui

inline const bool& PartyWindow = gui::partyWindow().PartyWindow;
inline const bool& PartyWindowExpanded = gui::partyWindow().PartyWindowExpanded;
inline const std::array<std::string, PartyRows + 1>& PartyNames = gui::partyWindow().PartyNames;
inline const std::array<std::string, PartyRows + 1>& PartyBar1 = gui::partyWindow().PartyBar1;
inline const std::array<std::string, PartyRows + 1>& PartyBar2 = gui::partyWindow().PartyBar2;

void ClearPartyWindow();

// What "sendparty" brings: the five rows and whether the window is shown.
struct PartyListRec {
  std::array<std::string, PartyRows + 1> Names{};
  std::array<std::string, PartyRows + 1> Red{};
  std::array<std::string, PartyRows + 1> Blue{};
  bool Shown = false;
  bool operator==(const PartyListRec&) const = default;
};
void SetPartyWindow(const PartyListRec& party);

// A bar's length as drawn: the text's number rounded half to even.
int16_t PartyBarLength(const std::string& value);

// Draws the party window while it is shown.
void DrawPartyWindow();
