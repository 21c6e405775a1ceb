/*
 * Stores the quest marks of the map's NPCs in MapNpc and passes quest log packets to the gui
 * functions once their fields have been read.
 */
#include "dispatch/quest_packets.h"

#include "core/modTypes.h"
#include "gui/quest_log.h"

namespace dispatch {

void onClearNpcQuestMarks(PacketReader&) {
  // Slots count from 1, so entry 0 is left alone.
  for (size_t i = 1; i <= MaxMapNpcs; ++i) MapNpc[i].QuestMark = 0;
}

void onNpcQuestMark(PacketReader& f) {
  const int32_t slot = f.strictInt32(1);
  const int32_t mark = f.strictInt32(2);
  if (!f.ok() || !f.require(slot >= 1 && slot <= MaxMapNpcs)) return;
  // Stored also for an empty slot: the mark shows once an NPC stands there.
  MapNpc[static_cast<size_t>(slot)].QuestMark = mark;
}

void onResetQuests(PacketReader&) { gui::resetQuests(); }

void onMarkQuest(PacketReader& f) {
  // Handed on unrounded as a double, while onQuestInfo() rounds its number to 32 bits.
  const double number = f.strictNumber(1);
  if (!f.ok()) return;
  gui::markQuest(number);
}

void onQuestInfo(PacketReader& f) {
  const int32_t number = f.int32(1);
  const std::string title = f.text(2);
  const std::string description = f.text(3);
  if (!f.ok()) return;
  gui::receiveQuest(number, title, description);
}

}  // namespace dispatch
