// The aiming panel: the body part the attacks aim at ("Głowa", "Korpus",
// "Ręce", "Nogi") with two bars for hit power and hit chance. It slides in
// from the left while AttackChoice is set, which nothing sets, so it stays
// parked left of the screen. The game loop slides it and moves its bars.
#pragma once

#include <cstdint>

#include "gui/window_table.h"

struct AimPanelState {
  // Its position (x -200 is off the screen), the target 1 to 4 ("Głowa",
  // "Korpus", "Ręce", "Nogi") and the marker's target in the panel.
  int32_t AimPanelX = 0;
  int32_t AimPanelY = 0;
  int32_t AimTarget = 0;
  int32_t AimMarkerX = 0;
  int32_t AimMarkerY = 0;
  // The panel is wanted on screen; nothing sets it, several things clear it.
  bool AttackChoice = false;
  // Folded to its title strip (also called AimPanelFolded).
  bool AimPanelPinned = false;
  // The drawn lengths of the power and chance bars, moved toward AimMarkerX
  // and AimMarkerY (also called AimBar).
  int32_t AimMarkerDrawX = 0;
  int32_t AimMarkerDrawY = 0;
  bool operator==(const AimPanelState&) const = default;
};

namespace gui {
// Read-only: only aim_panel.cpp writes it.
const AimPanelState& aimPanel();

// The panel is no longer wanted on screen; the game loop slides it away.
void closeAimPanel();
// Once a frame: the power and chance bars move toward their targets, and the
// panel slides in while wanted (to its title strip while folded) or away.
void stepAimPanel();
// Its place and aim when the game interface starts.
void startAimPanel();
// Each HUD frame the panel climbs with the chat panel expanded and sinks with
// it folded, within its two heights.
void followChatPanel(bool expanded);
// Row 23 of the press cascade: the "X", the fold arrow and the four aims.
AfterPress pressAimPanel(const Press& press);
}  // namespace gui

inline const int32_t& AimPanelX = gui::aimPanel().AimPanelX;
inline const int32_t& AimPanelY = gui::aimPanel().AimPanelY;
inline const int32_t& AimTarget = gui::aimPanel().AimTarget;
inline const int32_t& AimMarkerX = gui::aimPanel().AimMarkerX;
inline const int32_t& AimMarkerY = gui::aimPanel().AimMarkerY;
inline const bool& AttackChoice = gui::aimPanel().AttackChoice;
inline const bool& AimPanelPinned = gui::aimPanel().AimPanelPinned;
inline const int32_t& AimMarkerDrawX = gui::aimPanel().AimMarkerDrawX;
inline const int32_t& AimMarkerDrawY = gui::aimPanel().AimMarkerDrawY;

void ClearAimPanel();

// Chooses aim 1 to 4 (AimTarget, also called AimChoice) with its two bar
// targets, and tells the server.
void ChooseAim(int32_t choice);

// Draws the panel where it stands (nothing at x 0).
void DrawAimPanel();
