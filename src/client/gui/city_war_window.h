// The city-war window "Wojna Miast": the announcement of a war between the
// two cities or of its winner, closed with "Gotowe".
#pragma once

#include <string>

#include "gui/window_table.h"

struct CityWarWindowState {
  bool CityWarWindow = false;
  std::string CityWarText;  // the message shown, word-wrapped in its box
  bool operator==(const CityWarWindowState&) const = default;
};

namespace gui {
// Read-only: only city_war_window.cpp writes it.
const CityWarWindowState& cityWarWindow();
// Shows the window with `text`, replacing a text already shown.
void showCityWarWindow(const std::string& text);
// The server's "wojnamiast": `bonus` marks the player's city as the last
// winner (the slot bar's line); phase 0 starts a war (unless it only brings
// the bonus), 1 and 2 end it with Endurion or Vovurize the winner. A start or
// an end plays the victory music, sets the war and its tint, and shows its news.
void showCityWar(double phase, bool bonus);
// "Gotowe" closes the window; nothing is sent and the press goes on.
AfterPress pressCityWarWindow(const Press& p);
}  // namespace gui

inline const bool& CityWarWindow = gui::cityWarWindow().CityWarWindow;
inline const std::string& CityWarText = gui::cityWarWindow().CityWarText;

void DrawCityWarWindow();
void ClearCityWarWindow();
