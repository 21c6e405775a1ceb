// The player's everyday requests: items, the NPC shop, the bank, the bag, the
// own stall and the stalls of others, trade, party, guild, the attack choice,
// statistics and lists, the quest log, crafting, the premium shop and the
// server's hot-key scripts.
#pragma once

#include <cstdint>
#include <string>

// Item 2 cannot be used while the local player walks, slides between tiles
// or attacks.
bool IsItemUseBlocked(int32_t slot);
// "useitem"; nothing while IsItemUseBlocked holds for the slot.
void SendUseItem(int32_t slot);
void SendAddToStall(int32_t slot, int32_t price, int32_t amount);

// The NPC shop: "buy" the shop's good, "sellitem" a bag slot's item with the
// amount, "fixitem" a bag slot.
void SendBuyItem(int32_t shop, int32_t good);
void SendSellItem(int32_t shop, int32_t item, int32_t slot, int32_t amount);
void SendFixItem(int32_t shop, int32_t slot);
// The bank: a slot and the amount as the prompt gave it ("0" for an item that
// is not money), then one empty field.
void SendBankWithdraw(int32_t bankSlot, const std::string& amount);
void SendBankDeposit(int32_t bagSlot, const std::string& amount);
// "invchange": the bag item at one slot moved onto another.
void SendMoveBagItem(int32_t from, int32_t to);

// The own stall: one good taken back, all of them (the first slot past the
// stall's goods), opened with its title and emoticon, closed.
void SendRemoveFromStall(int32_t slot);
void SendClearStall(int32_t pastLast);
void SendOpenStall(const std::string& title, int32_t emoticon);
void SendCloseStall(int32_t pastLast);
// "kupsklepik": an amount of another player's stall good.
void SendBuyFromStall(int32_t slot, int32_t amount);

void SendTradeRequest(const std::string& name);
void SendAcceptTrade();
void SendDeclineTrade();
// "swapitems": the own side of the trade agreed; "qtrade": the trade left.
void SendConfirmTrade();
void SendQuitTrade();
// "updatetradeinv": one of the eight offer lines with its bag slot and amount.
void SendTradeOfferLine(int32_t line, int32_t bagSlot, int32_t amount);
void SendPartyInvite(const std::string& name);
void SendJoinParty();
void SendLeaveParty();
// "pvptp": the arena's invitation taken.
void SendAcceptArena();
// "GUILDLEAVE": who leaves the guild (the own guild's name for oneself, a
// member's name for another), then the local player's slot.
void SendGuildRemove(const std::string& name);
// The own guild (the local player's guild text) and the local player's slot.
void SendGuildLeave();
void SendGuildMember(const std::string& guildName);
// "gildiaranga": "2" raises, "1" lowers the member's rank.
void SendGuildRank(int32_t change, const std::string& member);
// "gildiawplacwyplac": "1" pays in, "2" takes out the amount as typed.
void SendGuildTreasury(int32_t way, const std::string& amount);
void SendGuildNotes(const std::string& notes);
// "ShowGildia": asks for the guild window.
void SendShowGuild();
// "wojnagildiipytanie": a guild war offered to the player's guild.
void SendGuildWarInvite(int32_t player);
// "wojnagildiiakceptacja": the guild war offered to the own guild taken.
void SendAcceptGuildWar();
void SendAttackChoice(int32_t choice);

void SendUseStatPoint(uint8_t stat);
// Asks for the local player's statistics by name.
void SendGetStats();
void SendTop100Request(int32_t page, int32_t kind);
// "aktywujzadanie": the quest log's entry made the shown quest.
void SendActivateQuest(int32_t quest);
// "16": the recipe the crafting grid holds and the crafting mode.
void SendCraft(const std::string& recipe, int32_t mode);
// "przeloguj": back to the character list.
void SendRelogin();

// The premium shop: "pdnia" asks for the item of the day, "PREMIUMREQUEST"
// buys an option.
void SendGetDailyItem();
void SendPremiumRequest(int32_t option);

// The numbered scripts carry one empty field.
void SendHotScript1();
void SendHotScript5();
void SendHotScript6();
void SendHotScript7();
