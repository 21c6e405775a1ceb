// The quest packets: the quest log's entries and marks, the quest marks over
// the NPCs of the current map and the new-quest alert on the HUD.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onClearNpcQuestMarks(PacketReader& fields);  // "wyczyscquestynpc"
void onNpcQuestMark(PacketReader& fields);        // "czynpcmaquest"
void onResetQuests(PacketReader& fields);         // "resetquests"
void onMarkQuest(PacketReader& fields);           // "sendzaznaczzadanie"
void onQuestInfo(PacketReader& fields);           // "sendquestsinfo"

}  // namespace dispatch
