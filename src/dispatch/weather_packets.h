// The server's world state that belongs to no one player: the server-wide
// and the maps' weather, day and night, and the game clock with its labels.
// What they set is core's world state (core/world_state.h), the game clock
// (game/game_utilities.h) and the main window's record (core/main_window_state.h).
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onWeather(PacketReader& fields);
void onMapWeather(PacketReader& fields);
void onTime(PacketReader& fields);
void onGameClock(PacketReader& fields);
void onDTime(PacketReader& fields);

}  // namespace dispatch
