// The server's world state that belongs to no one player: the server-wide
// and the maps' weather, day and night, and the game clock's labels.
#pragma once

#include <cstdint>

#include "dispatch/packet_reader.h"

// The strength the server sends with its weather, and how many rain drops
// (0 to RainCount) the rain drawing uses.
extern int32_t WeatherIntensity;
extern int32_t RainCount;

namespace dispatch {

void onWeather(PacketReader& fields);
void onMapWeather(PacketReader& fields);
void onTime(PacketReader& fields);
void onGameClock(PacketReader& fields);
void onDTime(PacketReader& fields);

// The weather values back to program start.
void resetWeather();

}  // namespace dispatch
