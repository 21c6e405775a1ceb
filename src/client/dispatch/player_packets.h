// Who a player is and how the player looks: the full record ("37"), leaving
// ("left"), sprite, name colour, concealment, PvP block and stall sign.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dispatch/packet_reader.h"

struct PlayerRec;

namespace dispatch {

// The slot field n names, which must lie in the player table: its record,
// or none with the packet marked malformed. `p` gets the number read.
PlayerRec* slotOf(PacketReader& fields, size_t n, int32_t& p);

void onPlayerData(PacketReader& fields);  // "37"
void onLeft(PacketReader& fields);
void onSprite(PacketReader& fields);  // "checksprite", "updatesprite"
void onNameColor(PacketReader& fields);
void onConcealed(PacketReader& fields);  // "ukrycie"
void onPvpBlock(PacketReader& fields);   // "blokadapvp"
void onStallInfo(PacketReader& fields);  // "dodatkoweinfo"

}  // namespace dispatch
