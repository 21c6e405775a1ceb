/*
 * Advances the shared game clock by ClockStep seconds a call, carries into minutes and hours, and
 * hands the HUD a 12-hour text.
 */
#include "game/game_utilities.h"

#include "core/main_window_state.h"
#include "core/modTypes.h"
#include "gui/hud.h"

namespace {

std::string twoDigits(int value) { return (value >= 10 ? ":" : ":0") + std::to_string(value); }

}  // namespace

void UpdateGameClockText() {
  ClockSecond = static_cast<int16_t>(ClockSecond + ClockStep);
  // One carry a call: second 58 with a step of 5 gives 63, so the minute rises and 3 remains.
  if (ClockSecond > 59) {
    ++ClockMinute;
    ClockSecond = static_cast<int16_t>(ClockSecond - 60);
  }
  if (ClockMinute > 59) {
    ClockMinute = 0;
    ++ClockHour;
  }
  if (ClockHour > 24) ClockHour = 1;
  const int hour = ClockHour > 12 ? ClockHour - 12 : ClockHour;
  gui::showClockText(std::to_string(hour) + twoDigits(ClockMinute) + twoDigits(ClockSecond) +
                     (ClockHour <= 12 ? " AM" : " PM"));
}

bool IsTileHidden(int32_t, int32_t) { return false; }

void EmptyMouseHook(int16_t, int16_t, int32_t, int32_t) {}
