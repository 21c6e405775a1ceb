// The skill window: the learned skills as icons on a grid of slot frames,
// from which the player drags them onto the skill bar. It lies where the
// crafting window lies and covers it.
#pragma once

#include <cstdint>

struct SkillWindowState {
  bool SkillWindow = false;  // open (also called SkillWindowOpen); the HUD's skill button toggles it
  // The common corner of the crafting and skill windows (also called SkillWindowX, SkillWindowY).
  int32_t PanelX = 0;
  int32_t PanelY = 0;
  bool operator==(const SkillWindowState&) const = default;
};

namespace gui {
// Read-only: only skill_window.cpp writes it.
const SkillWindowState& skillWindow();
// The HUD's skill button: the window opens (its list asked for anew by the
// button) or closes.
void openSkillWindow();
void closeSkillWindow();
// The common corner below the windows' origin, where the crafting and skill windows stand.
void placeSkillPanel();
}  // namespace gui

inline const bool& SkillWindow = gui::skillWindow().SkillWindow;
inline const int32_t& PanelX = gui::skillWindow().PanelX;
inline const int32_t& PanelY = gui::skillWindow().PanelY;

void ClearSkillWindow();
// The skill window (also called DrawSkillWindow), drawn in the game loop
// right after the bag window: the background, 36 empty frames and the icons
// of the skills in SkillList.
void DrawCraftSlots();
