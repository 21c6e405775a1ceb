// Who a player is and how the player looks: the full record ("37"), leaving
// ("left"), sprite, name colour, concealment, PvP block and stall sign.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onPlayerData(PacketReader& fields);  // "37"
void onLeft(PacketReader& fields);
void onSprite(PacketReader& fields);  // "checksprite", "updatesprite"
void onNameColor(PacketReader& fields);
void onConcealed(PacketReader& fields);  // "ukrycie"
void onPvpBlock(PacketReader& fields);   // "blokadapvp"
void onStallInfo(PacketReader& fields);  // "dodatkoweinfo"

}  // namespace dispatch
