// The statistics window: the own attributes, level, points, coins, alchemy
// and PvP record at fixed screen places, its "+" buttons for the unspent
// points and the PvP lock. The texts it prints are in gui/stats_display.h.
#pragma once

#include <cstdint>

#include "gui/window_table.h"

struct StatsWindowState {
  // 1 while shown; the window is drawn from 1 up, so -1 draws nothing. The
  // sell list's flag (SellWindowOpen) is the second of this pair in other
  // writings.
  int32_t StatsWindow = 0;
  bool operator==(const StatsWindowState&) const = default;
};

namespace gui {
extern StatsWindowState statsWindow;
// The HUD portrait's toggle, the stat "+" buttons and the PvP lock's "+".
AfterPress pressStatsWindow(const Press& p);
}  // namespace gui

inline int32_t& StatsWindow = gui::statsWindow.StatsWindow;

void DrawStatsWindow();
// Called right after the statistics window with two numbers; draws nothing.
void EmptyDrawHook(int32_t a, int32_t b);
void ClearStatsWindow();
