// The map exchange when the local player comes onto a map ("checkformap",
// "mapdata", "mapitemdata", "mapnpcdata", "mapdone"), a player leaving the
// map, and the single-cell changes between transfers.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onCheckForMap(PacketReader& fields);
void onMapData(PacketReader& fields);
void onMapItemData(PacketReader& fields);
void onMapNpcData(PacketReader& fields);
void onMapDone(PacketReader& fields);
void onLeave(PacketReader& fields);
void onTileCheck(PacketReader& fields);
void onTileCheckAttribute(PacketReader& fields);
void onMapKey(PacketReader& fields);

}  // namespace dispatch
