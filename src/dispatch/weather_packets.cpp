/*
 * Stores the weather, the night value and the game clock that the server sends. Each handler reads
 * its fields completely before it changes any state, so a malformed packet leaves the earlier
 * values standing. The clock handlers also pass the change on to the display.
 */
#include "dispatch/weather_packets.h"

#include "core/main_window_state.h"
#include "core/modTypes.h"
#include "core/world_state.h"
#include "game/game_utilities.h"
#include "game/particles.h"

namespace dispatch {

void onWeather(PacketReader& f) {
  const int32_t kind = f.int32(1);
  const int32_t intensity = f.int32(2);
  // The intensity picks rain drops 0 to it; there are no more than the array holds.
  if (!f.ok() || !f.require(intensity < static_cast<int32_t>(RainDrop.size()))) return;
  ServerWeather = kind;
  WeatherIntensity = intensity;
  // Set along with the intensity so that the rain drawing uses the new strength.
  RainCount = WeatherIntensity;
}

void onMapWeather(PacketReader& f) {
  const int32_t n = f.int32In(1, 0, MaxMapStore);
  const int16_t weather = f.int16(2);
  // Map 0 is quietly ignored, whereas a number beyond the map table fails the packet at the next
  // check.
  if (!f.ok() || n == 0) return;
  if (!f.require(static_cast<size_t>(n) < Map.size())) return;
  Map[static_cast<size_t>(n)].Weather = weather;
}

void onTime(PacketReader& f) {
  const int32_t night = f.int32(1);
  if (!f.ok()) return;
  TimeOfDay = night;
}

void onGameClock(PacketReader& f) {
  const int16_t second = f.int16(1);
  const int16_t minute = f.int16(2);
  const int16_t hour = f.int16(3);
  const int16_t step = f.int16(4);
  if (!f.ok()) return;
  ClockSecond = second;
  ClockMinute = minute;
  ClockHour = hour;
  ClockStep = step;
  // Called after all four values are stored, so the label can't mix old and new time.
  ShowGameTimeLabel();
}

void onDTime(PacketReader& f) {
  // Any other text, "true" in lower case included, leaves the clock shown.
  const std::string off = f.text(1);
  if (!f.ok()) return;
  // Only the exact text switches the clock off.
  SetGameClockShown(off != "True");
}


}  // namespace dispatch
