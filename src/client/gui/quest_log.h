// The quest log: the player's current quests as parchment cards stacked at
// the right of the screen, one 30-pixel title strip each. The card under the
// pointer rises and shows its description; the marked quest is drawn bright.
// The server fills the entries; the HUD's quest button opens the log.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/window_table.h"

// One entry; an empty Title holds no quest and is not drawn.
struct QuestLogRec {
  // The title strip's corner, set by every drawn frame.
  int32_t X = 0;
  int32_t Y = 0;
  bool Hovered = false;
  bool Selected = false;  // the active quest (also called Marked)
  int32_t QuestNumber = 0;
  int32_t Slide = 0;  // 0 to 80: how far the card stands raised
  std::string Title;
  std::string Description;
  bool operator==(const QuestLogRec&) const = default;
};

inline constexpr int QuestLogEntries = 10;
// The server's packets fill entries 1 to 8 only.
inline constexpr int QuestLogFilled = 8;

struct QuestLogState {
  bool QuestLogOpen = false;
  std::array<QuestLogRec, QuestLogEntries + 1> QuestLog{};
  bool operator==(const QuestLogState&) const = default;
};

namespace gui {
// Read-only: only quest_log.cpp writes it.
const QuestLogState& questLog();
// The HUD's quest button opens or closes the log.
void toggleQuestLog();

// A quest from the server into the first free entry of 1 to 8, unless an
// entry already has its (non-empty) title or none is free.
void addQuest(int32_t number, const std::string& title, const std::string& description);
// The server's "sendquestsinfo": the quest-log button flashes and the quest is added.
void receiveQuest(int32_t number, const std::string& title, const std::string& description);
// Entries 1 to 8 emptied; their marks stay.
void resetQuests();
// The entries holding quest `number` marked and the others not; 0 clears
// every mark, a negative number changes nothing.
void markQuest(double number);
// A press on an entry marks it and asks the server to activate its quest;
// while a scripted window is shown it only marks and ends the press.
AfterPress pressQuestLog(const Press& p);
// Move step 13: the card under the pointer.
void moveOverQuestLog(const Press& at);
}  // namespace gui

inline const bool& QuestLogOpen = gui::questLog().QuestLogOpen;
inline const std::array<QuestLogRec, QuestLogEntries + 1>& QuestLog = gui::questLog().QuestLog;

void DrawQuestLog();
void ClearQuestLog();
