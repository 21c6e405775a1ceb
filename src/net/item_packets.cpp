/*
 * Composes the packets for what the player does with items, shops, stalls, trades, parties, guilds
 * and lists. The builders hand their text to SendData, which adds the prefix and sends it only
 * while the connection is up, so a request made offline is lost without notice. Nothing here waits
 * for an answer or changes the client's own state. Apart from the item-use check, arguments go out
 * as the caller gave them.
 */
#include "net/item_packets.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "net/compose.h"
#include "net/modClientTCP.h"

using net::bare;
using net::num;

namespace {

// net::packet writes a separator ahead of each field, even one with no text, so the name is
// followed by one separator before the end marker. An empty field list would drop that separator.
void numbered(const char* name) { SendData(net::packet(name, {""})); }

}  // namespace

bool IsItemUseBlocked(int32_t slot) {
  if (GetPlayerInvItemNum(LocalPlayerIndex, slot) != 2) return false;
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  // Without a player record the item counts as usable, so SendUseItem still sends the request.
  if (!me) return false;
  return me->ActionState != 0 || me->Moving || me->MoveState != 0;
}

void SendUseItem(int32_t slot) {
  // The caller is not told that the request was dropped; call IsItemUseBlocked first if the player
  // should see a reason.
  if (IsItemUseBlocked(slot)) return;
  SendData(net::packet("useitem", {num(slot)}));
}

void SendAddToStall(int32_t slot, int32_t price, int32_t amount) {
  SendData(net::packet("dodajdosklepu", {num(slot), num(price), num(amount)}));
}

void SendBuyItem(int32_t shop, int32_t good) { SendData(net::packet("buy", {num(shop), num(good)})); }

// All four arguments are plain integers, so swapping item and slot would still compile; the field
// order is shop, item, slot, amount.
void SendSellItem(int32_t shop, int32_t item, int32_t slot, int32_t amount) {
  SendData(net::packet("sellitem", {num(shop), num(item), num(slot), num(amount)}));
}

void SendFixItem(int32_t shop, int32_t slot) { SendData(net::packet("fixitem", {num(shop), num(slot)})); }

// The amount stays text and is not parsed here. Slot 4 with "100" gives the fields 4, 100 and an
// empty one.
void SendBankWithdraw(int32_t bankSlot, const std::string& amount) {
  SendData(net::packet("bankwithdraw", {num(bankSlot), amount, ""}));
}

void SendBankDeposit(int32_t bagSlot, const std::string& amount) {
  SendData(net::packet("bankdeposit", {num(bagSlot), amount, ""}));
}

void SendMoveBagItem(int32_t from, int32_t to) { SendData(net::packet("invchange", {num(from), num(to)})); }

// The two zeros are constant and keep the packet at three fields.
void SendRemoveFromStall(int32_t slot) { SendData(net::packet("usunzesklepu", {num(slot), "0", "0"})); }
void SendClearStall(int32_t pastLast) { SendData(net::packet("usunwszystkozesklepu", {num(pastLast), "0", "0"})); }

// The title is free text; net::packet turns any separator or end byte in it into '?'.
void SendOpenStall(const std::string& title, int32_t emoticon) {
  SendData(net::packet("otworzsklepik", {title, num(emoticon), "0"}));
}

void SendCloseStall(int32_t pastLast) { SendData(net::packet("zamknijsklepik", {num(pastLast), "0", "0"})); }

// The packet names only the slot and the amount, not whose stall it is.
void SendBuyFromStall(int32_t slot, int32_t amount) {
  SendData(net::packet("kupsklepik", {num(slot), num(amount), "0"}));
}

void SendTradeRequest(const std::string& name) { SendData(net::packet("pptrade", {name})); }
void SendAcceptTrade() { bare("atrade"); }
void SendDeclineTrade() { bare("dtrade"); }
void SendConfirmTrade() { bare("swapitems"); }
void SendQuitTrade() { bare("qtrade"); }

void SendTradeOfferLine(int32_t line, int32_t bagSlot, int32_t amount) {
  SendData(net::packet("updatetradeinv", {num(line), num(bagSlot), num(amount)}));
}

void SendPartyInvite(const std::string& name) { SendData(net::packet("party", {name})); }
void SendJoinParty() { bare("joinparty"); }
void SendLeaveParty() { bare("leaveparty"); }
void SendAcceptArena() { numbered("pvptp"); }

// The second field is the local player's index even when the name is another member's.
void SendGuildRemove(const std::string& name) { SendData(net::packet("GUILDLEAVE", {name, num(LocalPlayerIndex)})); }

// Passing the guild's name where a member's name would stand is what marks this as the player's
// own leaving.
void SendGuildLeave() { SendGuildRemove(GetPlayerGuild(LocalPlayerIndex)); }

void SendGuildMember(const std::string& guildName) { SendData(net::packet("GUILDMEMBER", {guildName})); }

void SendGuildRank(int32_t change, const std::string& member) {
  SendData(net::packet("gildiaranga", {num(change), member}));
}

// The amount is sent as text, without a number check or a range check here.
void SendGuildTreasury(int32_t way, const std::string& amount) {
  SendData(net::packet("gildiawplacwyplac", {num(way), amount}));
}

void SendGuildNotes(const std::string& notes) { SendData(net::packet("gildianotatki", {notes})); }
void SendShowGuild() { bare("ShowGildia"); }
void SendGuildWarInvite(int32_t player) { SendData(net::packet("wojnagildiipytanie", {num(player)})); }
void SendAcceptGuildWar() { SendData(net::packet("wojnagildiiakceptacja", {"nic"})); }
void SendAttackChoice(int32_t choice) { SendData(net::packet("wyborataku", {num(choice)})); }

void SendUseStatPoint(uint8_t stat) { SendData(net::packet("usestatpoint", {num(stat)})); }
void SendGetStats() { SendData(net::packet("getstats", {GetPlayerName(LocalPlayerIndex)})); }
void SendTop100Request(int32_t page, int32_t kind) { SendData(net::packet("sendtop100", {num(page), num(kind), "0"})); }
void SendActivateQuest(int32_t quest) { SendData(net::packet("aktywujzadanie", {num(quest)})); }
// "16" is the packet's name, not a field; the recipe is its first field.
void SendCraft(const std::string& recipe, int32_t mode) { SendData(net::packet("16", {recipe, num(mode)})); }
void SendRelogin() { SendData(net::packet("przeloguj", {"0", "0", "0"})); }

void SendGetDailyItem() { bare("pdnia"); }
void SendPremiumRequest(int32_t option) { SendData(net::packet("PREMIUMREQUEST", {num(option)})); }

// The number belongs to the packet name here, whereas SendHotScript sends "hotscript" with the
// number as a field.
void SendHotScript1() { numbered("hotscript1"); }
void SendHotScript5() { numbered("hotscript5"); }
void SendHotScript6() { numbered("hotscript6"); }
void SendHotScript7() { numbered("hotscript7"); }
