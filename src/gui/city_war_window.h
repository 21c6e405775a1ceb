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
extern CityWarWindowState cityWarWindow;
// Shows the window with `text`, replacing a text already shown.
void showCityWarWindow(const std::string& text);
// "Gotowe" closes the window; nothing is sent and the press goes on.
AfterPress pressCityWarWindow(const Press& p);
}  // namespace gui

inline bool& CityWarWindow = gui::cityWarWindow.CityWarWindow;
inline std::string& CityWarText = gui::cityWarWindow.CityWarText;

void DrawCityWarWindow();
void ClearCityWarWindow();
