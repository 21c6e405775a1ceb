#include "net/item_packets.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "net/modClientTCP.h"
#include "platform/text.h"

namespace {

std::string num(long long value) { return platform::str(value); }

void bare(const char* name) { SendData(net::packet(name, {})); }
void numbered(const char* name) { SendData(net::packet(name, {""})); }

}  // namespace

bool IsItemUseBlocked(int32_t slot) {
  if (GetPlayerInvItemNum(LocalPlayerIndex, slot) != 2) return false;
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me) return false;
  return me->ActionState != 0 || me->Moving || me->MoveState != 0;
}

void SendUseItem(int32_t slot) {
  if (IsItemUseBlocked(slot)) return;
  SendData(net::packet("useitem", {num(slot)}));
}

void SendAddToStall(int32_t slot, int32_t price, int32_t amount) {
  SendData(net::packet("dodajdosklepu", {num(slot), num(price), num(amount)}));
}

void SendTradeRequest(const std::string& name) { SendData(net::packet("pptrade", {name})); }
void SendAcceptTrade() { bare("atrade"); }
void SendDeclineTrade() { bare("dtrade"); }
void SendPartyInvite(const std::string& name) { SendData(net::packet("party", {name})); }
void SendJoinParty() { bare("joinparty"); }
void SendLeaveParty() { bare("leaveparty"); }

void SendGuildLeave() {
  SendData(net::packet("GUILDLEAVE", {GetPlayerGuild(LocalPlayerIndex), num(LocalPlayerIndex)}));
}

void SendGuildMember(const std::string& guildName) { SendData(net::packet("GUILDMEMBER", {guildName})); }
void SendAttackChoice(int32_t choice) { SendData(net::packet("wyborataku", {num(choice)})); }

void SendUseStatPoint(uint8_t stat) { SendData(net::packet("usestatpoint", {num(stat)})); }
void SendGetStats() { SendData(net::packet("getstats", {GetPlayerName(LocalPlayerIndex)})); }
void SendTop100Request(int32_t page, int32_t kind) { SendData(net::packet("sendtop100", {num(page), num(kind), "0"})); }

void SendHotScript1() { numbered("hotscript1"); }
void SendHotScript5() { numbered("hotscript5"); }
void SendHotScript6() { numbered("hotscript6"); }
void SendHotScript7() { numbered("hotscript7"); }
