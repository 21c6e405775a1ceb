/*
 * Passes the quest editor's packets on to its windows and to the queue of downloaded keys. Each
 * handler reads its fields first; a malformed packet is logged and dropped before anything is
 * handed over.
 */
#include "dispatch/quest_editor_packets.h"

#include "dispatch/modHandleData.h"
#include "quest/frmPrzedQuestem.h"
#include "quest/frmQuestEdytor.h"
#include "quest/quest_file.h"

namespace dispatch {

void onQuestPermission(PacketReader& f) {
  const int32_t state = f.strictInt32(1);
  const std::string message = f.text(2);
  const int32_t kind = f.strictInt32(3);
  if (!f.ok()) {
    // The index is logged because fields 1 and 3 can fail as numbers too, while the other handlers
    // fail only on a missing field.
    qCWarning(lcDispatch) << "pozwolnaquest refused: field" << f.failedField();
    return;
  }
  frmPrzedQuestem::ShowPermission(state, message, kind);
}

void onQuestKey(PacketReader& f) {
  const std::string key = f.text(1);
  const std::string value = f.text(2);
  if (!f.ok()) {
    qCWarning(lcDispatch) << "wyslijzadanie refused: fewer than two fields";
    return;
  }
  // Always the program folder's quest file, whatever the current folder; the
  // keys of one download go in together.
  quest::queueDownloadedKey(key, value);
}

void onQuestListEntry(PacketReader& f) {
  const std::string entry = f.text(1);
  if (!f.ok()) {
    qCWarning(lcDispatch) << "folderfile refused: no entry";
    return;
  }
  frmQuestEdytor::AddReviewEntry(entry);
}

void onQuestScroll(PacketReader& f) {
  // Filled locally, so a short packet never reaches the editor half read. Entry 0 takes field 1.
  QuestScrollValues values;
  for (size_t k = 0; k < values.size(); ++k) values[k] = f.text(k + 1);
  if (!f.ok()) {
    qCWarning(lcDispatch) << "questscrollodpowiedz refused: fewer than 25 values";
    return;
  }
  frmQuestEdytor::WypelnijQuestScroll(values);
}

}  // namespace dispatch
