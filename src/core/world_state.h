// The world as the server last described it, apart from any one player: the
// weather, night, the world event and its tint, and the city war. The packets
// set it; the world drawing, the overlays, the particles and the sound read it.
#pragma once

#include <cstdint>

// A full-screen tint; alpha 0 shows nothing.
struct TintRec {
  uint8_t Alpha = 0;
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  bool operator==(const TintRec&) const = default;
};

struct WorldState {
  int32_t ServerWeather = 0;     // the server-wide weather: 1 rain, 2 snow, 3 thunder
  int32_t WeatherIntensity = 0;  // the strength the server sends with its weather
  int32_t RainCount = 0;         // rain drops 0 to RainCount the rain drawing uses
  int32_t TimeOfDay = 0;         // 1 = night (also called IsNight)
  int16_t CityWarActive = 0;     // the war music plays while set
  uint8_t CurrentEvent = 0;      // the running world event, 0 none; the slot bar shows its banner
  TintRec EventTintTarget;       // what the tint fades to (also called TintTarget)
  TintRec EventTint;             // the tint drawn now, one unit a frame toward the target (also called ScreenTint)
  bool operator==(const WorldState&) const = default;
};

namespace core {
extern WorldState world;
// Everything above as at program start.
void resetWorldState();
}  // namespace core

inline int32_t& ServerWeather = core::world.ServerWeather;
inline int32_t& WeatherIntensity = core::world.WeatherIntensity;
inline int32_t& RainCount = core::world.RainCount;
inline int32_t& TimeOfDay = core::world.TimeOfDay;
inline int16_t& CityWarActive = core::world.CityWarActive;
inline uint8_t& CurrentEvent = core::world.CurrentEvent;
inline TintRec& EventTintTarget = core::world.EventTintTarget;
inline TintRec& EventTint = core::world.EventTint;
