/*
 * Keeps the shared statistics texts; resetting assigns in place, so references stay bound.
 */
#include "gui/stats_display.h"

namespace gui {
StatsDisplayState statsDisplay;
void resetStatsDisplay() { statsDisplay = {}; }
}  // namespace gui
