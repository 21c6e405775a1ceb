// The server's world state that belongs to no one player: the world event
// and the screen's colour filter, the server-wide and the maps' weather, day
// and night, the game clock with its labels, and the short sound cues. What
// they set is core's world state (core/world_state.h), the game clock
// (game/game_utilities.h) and the main window's record (core/main_window_state.h).
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onEvent(PacketReader& fields);
void onFilter(PacketReader& fields);
void onSoundCue(PacketReader& fields);

void onWeather(PacketReader& fields);
void onMapWeather(PacketReader& fields);
void onTime(PacketReader& fields);
void onGameClock(PacketReader& fields);
void onDTime(PacketReader& fields);

}  // namespace dispatch
