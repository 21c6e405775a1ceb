// The quest editor's packets: the entry window's permission, one key of a
// downloaded quest, one entry of the review list, and one dialog's values for
// the editor's controls. What they fill is the quest editor's (src/quest).
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onQuestPermission(PacketReader& fields);  // "pozwolnaquest"
void onQuestKey(PacketReader& fields);         // "wyslijzadanie"
void onQuestListEntry(PacketReader& fields);   // "folderfile"
void onQuestScroll(PacketReader& fields);      // "questscrollodpowiedz"

}  // namespace dispatch
