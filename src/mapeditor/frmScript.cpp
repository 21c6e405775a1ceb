#include "mapeditor/frmScript.h"

namespace frmScript {
ScriptDialogState state;
void SetScriptDescription(const std::string& text) { state.lblScript = text; }
void clearState() { state = {}; }
}  // namespace frmScript
