// The in-game options window "Opcje gry": seven switches written straight
// into config.ini and "Przeloguj się". Nothing in the game opens it; the
// HUD's "Opcje gry" label starts the settings program instead.
#pragma once

#include "gui/window_table.h"

struct OptionsWindowState {
  // Shown (element 0 of a pair whose element 1 is the party invitation's
  // countdown, PartyInviteTime, in other writings).
  bool OptionsWindow = false;
  bool operator==(const OptionsWindowState&) const = default;
};

namespace gui {
// Read-only: only options_window.cpp writes it.
const OptionsWindowState& optionsWindow();
// The switches and "Przeloguj się" while the window is shown; the press goes on.
AfterPress pressOptionsWindow(const Press& p);
// The HUD label "Opcje gry": starts the settings program from the program
// folder, without waiting for it; the press goes on.
AfterPress pressSettingsProgram(const Press& p);
}  // namespace gui

inline const bool& OptionsWindow = gui::optionsWindow().OptionsWindow;

void DrawOptionsWindow();
void ClearOptionsWindow();
