// What the pointer does on the HUD, the skill bar and the skill window: the
// presses, the hover tests of the moves and the drops of the release. Their
// drawing reads the flags these set. The bag, the crafting grid and the
// commerce windows keep their own in their files.
#pragma once

#include "gui/window_table.h"

namespace gui {

// Presses, by their place in the press cascade.
AfterPress pressBagRowsAndHud(const Press& press);  // 3
AfterPress pressActionBar(const Press& press);      // 11
AfterPress pressHudAndSkills(const Press& press);   // 12

// Moves, by their step.
void moveOverActionBar(const Press& at);       // 3
void moveOverSkillBar(const Press& at);        // 9
void moveOverScriptedLabels(const Press& at);  // 12
void moveOverQuestLog(const Press& at);        // 13
void moveOverEmoticons(const Press& at);       // 14
void moveOverGuildMembers(const Press& at);    // 15
void moveOverHudButtons(const Press& at);      // 24
void moveOverChatPanel(const Press& at);       // 26

// Releases, by their step.
AfterPress dropOnSkillBar(const Press& at);  // 5

}  // namespace gui
