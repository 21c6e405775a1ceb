// The player's everyday requests: items, the own stall, trade, party, guild,
// the attack choice, statistics and lists, and the server's hot-key scripts.
#pragma once

#include <cstdint>
#include <string>

// Item 2 cannot be used while the local player walks, slides between tiles
// or attacks.
bool IsItemUseBlocked(int32_t slot);
// "useitem"; nothing while IsItemUseBlocked holds for the slot.
void SendUseItem(int32_t slot);
void SendAddToStall(int32_t slot, int32_t price, int32_t amount);

void SendTradeRequest(const std::string& name);
void SendAcceptTrade();
void SendDeclineTrade();
void SendPartyInvite(const std::string& name);
void SendJoinParty();
void SendLeaveParty();
// The own guild (the local player's guild text) and the local player's slot.
void SendGuildLeave();
void SendGuildMember(const std::string& guildName);
void SendAttackChoice(int32_t choice);

void SendUseStatPoint(uint8_t stat);
// Asks for the local player's statistics by name.
void SendGetStats();
void SendTop100Request(int32_t page, int32_t kind);

// The numbered scripts carry one empty field.
void SendHotScript1();
void SendHotScript5();
void SendHotScript6();
void SendHotScript7();
