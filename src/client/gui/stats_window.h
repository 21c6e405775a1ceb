// The statistics window: the own attributes, level, points, coins, alchemy
// and PvP record at fixed screen places, its "+" buttons for the unspent
// points and the PvP lock. The server's stats packets fill it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gui/window_table.h"

struct StatsWindowState {
  // 1 while shown; the window is drawn from 1 up, so -1 draws nothing. The
  // sell list's flag (SellWindowOpen) is the second of this pair in other
  // writings.
  int32_t StatsWindow = 0;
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
  std::string PointsText;            // after "Punkty: "
  bool StatPointsAvailable = false;  // the window shows its "+" buttons
  bool operator==(const StatsWindowState&) const = default;
};

// The server's "11": each field as read on its own, empty where it failed.
struct StatsRec {
  std::optional<int32_t> Strength;   // field 1
  std::optional<int32_t> Defence;    // 2
  std::optional<int32_t> Speed;      // 3
  std::optional<int32_t> Magic;      // 4
  std::optional<int32_t> ExpToNext;  // 5
  std::optional<int32_t> Exp;        // 6
  std::optional<int32_t> Level;      // 7
  std::optional<int32_t> Accuracy;   // 8
  std::optional<int32_t> Dodge;      // 9
  std::optional<int32_t> Vitality;   // 10
  std::optional<int32_t> AncientCoins;  // 13
};

namespace gui {
// Read-only: only stats_window.cpp writes it.
const StatsWindowState& statsWindow();
// The own statistics from "11": the texts with the bonuses of the worn items,
// the level, the experience and the coins; a field that failed leaves its value.
void showStats(const StatsRec& stats);
// The unspent points from "10", already in the player record: the "+" buttons and "Punkty: ".
void showStatPoints(int32_t points);
// The HUD portrait's toggle, the stat "+" buttons and the PvP lock's "+".
AfterPress pressStatsWindow(const Press& p);
// "Zaakceptuj" on the PvP lock's question: the lock is asked for as skill 65
// where the player stands, and the box closes.
void acceptPvpLock(const std::string& typed);
}  // namespace gui

inline const int32_t& StatsWindow = gui::statsWindow().StatsWindow;
inline const std::string& StrengthText = gui::statsWindow().StrengthText;
inline const std::string& DefenceText = gui::statsWindow().DefenceText;
inline const std::string& SpeedText = gui::statsWindow().SpeedText;
inline const std::string& MagicText = gui::statsWindow().MagicText;
inline const std::string& AccuracyText = gui::statsWindow().AccuracyText;
inline const std::string& DodgeText = gui::statsWindow().DodgeText;
inline const std::string& VitalityText = gui::statsWindow().VitalityText;
inline const std::string& PointsText = gui::statsWindow().PointsText;
inline const bool& StatPointsAvailable = gui::statsWindow().StatPointsAvailable;

void DrawStatsWindow();
// Called right after the statistics window with two numbers; draws nothing.
void EmptyDrawHook(int32_t a, int32_t b);
void ClearStatsWindow();
