// The quest editor's requests: one key of an uploaded quest, the review's
// list requests and its decisions. The quest editor decides when they go.
#pragma once

#include <string>

// "wyslijzadanie": a key of the quest file with its value as stored, the
// upload's number and the login of the quest's author (empty for one's own).
void SendQuestKey(const std::string& key, const std::string& value, const std::string& number,
                  const std::string& login);
// "wyslijoczekujace": the list kind ("0" waiting, "1" added for an NPC), the
// NPC or "0", then "0" and two empty fields.
void SendQuestListRequest(const std::string& kind, const std::string& npc);
// "zaakceptujodrzuc": the code ("1" accept, "0" reject, "2" and "3" download),
// the reason or the NPC, and the quest's entry.
void SendQuestDecision(const std::string& code, const std::string& reasonOrNpc, const std::string& entry);
