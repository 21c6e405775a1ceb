/*
 * Gathers the map editor's mutable state in one table, each row pairing a piece of state with the
 * function that clears it. stateOwners hands the table out and clearOwners clears by the same
 * rows, so new editor state needs a row here to be covered by both.
 */
#include "mapeditor/state_owners.h"

#include "mapeditor/attribute_dialogs.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/frmMapEditor.h"
#include "mapeditor/frmScript.h"
#include "mapeditor/map_properties.h"

namespace mapeditor {

namespace {

bool noAttributeDialog() {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int code = 0; code <= 255; ++code)
    if (AttributeDialog(static_cast<uint8_t>(code))) return false;
  return true;
}

constexpr core::StateOwner Owners[] = {
    core::clearedBy<frmScript::state>("frmScript::state", &frmScript::clearState),
    core::clearedBy<options>("mapeditor::options", &clearEditorOptions),
    core::clearedWith<attributeArgs>("mapeditor::attributeArgs", "mapeditor::clearEditorOptions"),
    // The scripted-tile dialog's label goes with its dialog.
    {.name = "the attribute dialogs",
     .clear = &UnloadAttributeDialogs,
     .isFresh = &noAttributeDialog,
     .holds = "dialogs scriptLabel"},
    {.name = "frmMapProperties' dialog",
     .clear = &frmMapProperties::Unload,
     .isFresh = [] { return frmMapProperties::dialog() == nullptr; },
     .holds = "frmMapProperties::dialog"},
    core::formWindow<&frmMapEditor::loaded>("frmMapEditor's window", &frmMapEditor::Unload, "frmMapEditor::window"),
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace mapeditor
