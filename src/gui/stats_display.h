// The local player's statistics as the statistics window prints them, set by
// the server's stats packets; nothing else writes them.
#pragma once

#include <string>

struct StatsDisplayState {
  // Printed after "Siła: ", "Obrona: ", "Antymagia: " (the speed statistic)
  // and "Magia: "; a bonus from worn items shows as "20 (+5)".
  std::string StrengthText;
  std::string DefenceText;
  std::string SpeedText;
  std::string MagicText;
  // After "Celność: ", "Uniki: " and "Witalność: ".
  std::string AccuracyText;
  std::string DodgeText;
  std::string VitalityText;
  std::string PointsText;  // after "Punkty: "
  bool StatPointsAvailable = false;  // the window shows its "+" buttons
  bool operator==(const StatsDisplayState&) const = default;
};

namespace gui {
extern StatsDisplayState statsDisplay;
void resetStatsDisplay();
}  // namespace gui

inline std::string& StrengthText = gui::statsDisplay.StrengthText;
inline std::string& DefenceText = gui::statsDisplay.DefenceText;
inline std::string& SpeedText = gui::statsDisplay.SpeedText;
inline std::string& MagicText = gui::statsDisplay.MagicText;
inline std::string& AccuracyText = gui::statsDisplay.AccuracyText;
inline std::string& DodgeText = gui::statsDisplay.DodgeText;
inline std::string& VitalityText = gui::statsDisplay.VitalityText;
inline std::string& PointsText = gui::statsDisplay.PointsText;
inline bool& StatPointsAvailable = gui::statsDisplay.StatPointsAvailable;
