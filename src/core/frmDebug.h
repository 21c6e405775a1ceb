// The packet-trace window "Engine Debug". Nothing in the client shows it, so
// it has no widget: its text box and its two buttons' actions remain.
#pragma once

#include "core/modText.h"

namespace frmDebug {

extern bool Visible;
extern TextBoxText txtDebug;

// "Clear Screen".
void cmdClear_Click();
// "Write To File": appends one quoted record to Debug.txt in the program
// folder; false when the file cannot be written.
bool cmdSave_Click();

}  // namespace frmDebug
