// The world as the server last described it, apart from any one player: the
// weather, night and the city war. The packets set it; the world drawing, the
// overlays, the particles and the sound read it.
#pragma once

#include <cstdint>

struct WorldState {
  int32_t ServerWeather = 0;     // the server-wide weather: 1 rain, 2 snow, 3 thunder
  int32_t WeatherIntensity = 0;  // the strength the server sends with its weather
  int32_t RainCount = 0;         // rain drops 0 to RainCount the rain drawing uses
  int32_t TimeOfDay = 0;         // 1 = night (also called IsNight)
  int16_t CityWarActive = 0;     // the war music plays while set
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
