/*
 * Keeps the script label's state, hands new descriptions on for display and resets it.
 */
#include "mapeditor/frmScript.h"

#include "mapeditor/attribute_dialogs.h"

namespace frmScript {
ScriptDialogState state;
void SetScriptDescription(const std::string& text) { ShowScriptDescription(text); }
void clearState() { state = {}; }
}  // namespace frmScript
