// The guild window's data, the party window and the local player's party
// members, and the city war's announcements.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onShowGuild(PacketReader& f);      // "pokazgildie": the guild window filled and opened
void onSendParty(PacketReader& f);      // "sendparty": the party window's rows, shown or hidden
void onUpdateMembers(PacketReader& f);  // "updatemembers": one place of the party's member list
void onRemoveMembers(PacketReader& f);  // "removemembers", "leaveparty211": the member list emptied
void onCityWar(PacketReader& f);        // "wojnamiast": the city war begun or won

}  // namespace dispatch
