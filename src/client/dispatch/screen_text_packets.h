// The server's short texts on the game screen: a screen message ("7") and a
// text rising over a player or an NPC ("40").
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onScreenMessage(PacketReader& fields);  // "7"
void onRisingText(PacketReader& fields);     // "40"

}  // namespace dispatch
