// The server's numbers of the players: the local player's statistics and
// vitals, other players' hit points and levels, the PvP record, the timed
// states of "sendinfo" and the crafting window's switch.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onStats(PacketReader& fields);          // "11"
void onVitals(PacketReader& fields);         // "2"
void onOwnHp(PacketReader& fields);          // "playerhp"
void onOwnMp(PacketReader& fields);          // "playermp"
void onOwnSp(PacketReader& fields);          // "playersp"
void onPlayerHpReturn(PacketReader& fields); // "playerhpreturn"
void onStatPoints(PacketReader& fields);     // "10"
void onExperience(PacketReader& fields);     // "41"
void onPlayerLevel(PacketReader& fields);    // "playerlevel"
void onAlchemyLevel(PacketReader& fields);   // "alchemylevel"
void onPvpData(PacketReader& fields);        // "pvpdata"
void onStateCode(PacketReader& fields);      // "sendinfo"
void onCraftSwitch(PacketReader& fields);    // "manu"

}  // namespace dispatch
