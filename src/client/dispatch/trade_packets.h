// Where items change hands: the NPC shop opening, another player's stall and
// its goods, the premium shop's item of the day and the steps of a trade.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onGoShop(PacketReader& f);       // "goshop": the NPC shop window opens
void onViewStall(PacketReader& f);    // "ogladajsklepik": the stall window shows another player's stall
void onStallGoods(PacketReader& f);   // "wyslijsklepik": all 48 goods of the stall shown
void onStallGood(PacketReader& f);    // "wyslijprzedmiotsklepik": one good
void onDailyItem(PacketReader& f);    // "pdnia": the premium shop's item of the day
void onTradeBegins(PacketReader& f);  // "pptrading"
void onTradeLine(PacketReader& f);    // "updatetradeitem": a line of the partner's offer
void onTradeState(PacketReader& f);   // "trading"
void onTradeEnds(PacketReader& f);    // "qtrade"

}  // namespace dispatch
