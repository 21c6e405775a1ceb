// The packet-trace window "Engine Debug". Nothing in the client shows it, so
// it has no widget: its text box and its two buttons' actions remain.
#pragma once

#include "core/modText.h"

struct DebugWindowState {
  bool Visible = false;
  TextBoxText txtDebug;
  bool operator==(const DebugWindowState&) const = default;
};

namespace frmDebug {

extern DebugWindowState state;
inline bool& Visible = state.Visible;
inline TextBoxText& txtDebug = state.txtDebug;

// "Clear Screen".
void cmdClear_Click();
// "Write To File": appends one quoted record to Debug.txt in the program
// folder; false when the file cannot be written.
bool cmdSave_Click();
// The window as at program start.
void clearState();

}  // namespace frmDebug
