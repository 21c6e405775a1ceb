// What the staff windows asked the server for: the players online for the
// administration and guard panels, a player's statistics, the map list of the
// map report and the meaning of a script number for the scripted-tile dialog.
// The windows keep what comes while they are closed.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onPlayersOnline(PacketReader& fields);   // "graczeonline"
void onAdminPanelData(PacketReader& fields);  // "sendpaneladminadata"
void onMapReport(PacketReader& fields);
void onScriptTile(PacketReader& fields);

}  // namespace dispatch
