/*
 * Sends the quest editor's three requests as text fields in a fixed order, passing the caller's
 * codes, numbers and names on to SendData without interpreting them.
 */
#include "net/quest_packets.h"

#include "net/compose.h"
#include "net/modClientTCP.h"

void SendQuestKey(const std::string& key, const std::string& value, const std::string& number,
                  const std::string& login) {
  SendData(net::packet("wyslijzadanie", {key, value, number, login}));
}

void SendQuestListRequest(const std::string& kind, const std::string& npc) {
  SendData(net::packet("wyslijoczekujace", {kind, npc, "0", "", ""}));
}

void SendQuestDecision(const std::string& code, const std::string& reasonOrNpc, const std::string& entry) {
  SendData(net::packet("zaakceptujodrzuc", {code, reasonOrNpc, entry}));
}
