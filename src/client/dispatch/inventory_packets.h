// A player's items: the bag, the equipment, the bank and its window, the
// items other players wear, and single items put on or taken from the map.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onInventory(PacketReader& f);      // "22": all 48 bag slots
void onInventorySlot(PacketReader& f);  // "30": one bag slot
void onEquipment(PacketReader& f);      // "24": the 14 equipment positions
void onBankList(PacketReader& f);       // "23": all 30 bank slots
void onBankSlot(PacketReader& f);       // "playerbankupdate"
void onOpenBank(PacketReader& f);       // "openbank"
void onMapItem(PacketReader& f);        // "8"
void onWornItems(PacketReader& f);      // "25"

}  // namespace dispatch
