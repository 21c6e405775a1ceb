// The scripted-tile dialog of the map editor: its label says what the chosen
// script number means, as the server describes it.
#pragma once

#include <string>

struct ScriptDialogState {
  std::string lblScript;  // the label's caption; kept while the dialog is closed
  bool operator==(const ScriptDialogState&) const = default;
};

namespace frmScript {
extern ScriptDialogState state;
void SetScriptDescription(const std::string& text);
// Back to program start: the label empty.
void clearState();
}  // namespace frmScript
