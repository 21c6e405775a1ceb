// The NPCs of the current map: placed, stepped, turned, hurt, shooting,
// dying, leaving remains and taken away.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onSpawnNpc(PacketReader& f);    // "spawnnpc"
void onNpcMove(PacketReader& f);     // "4"
void onNpcDir(PacketReader& f);      // "6"
void onNpcHp(PacketReader& f);       // "14"
void onNpcShot(PacketReader& f);     // "shotnpc"
void onNpcDeath(PacketReader& f);    // "sendnpcdeath"
void onNpcRemains(PacketReader& f);  // "cialo"
void onNpcGone(PacketReader& f);     // "9"

}  // namespace dispatch
