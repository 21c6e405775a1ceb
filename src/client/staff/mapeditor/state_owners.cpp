#include "mapeditor/state_owners.h"

#include "mapeditor/attribute_dialogs.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/frmMapEditor.h"
#include "mapeditor/frmScript.h"
#include "mapeditor/map_properties.h"

namespace mapeditor {

namespace {

constexpr std::string_view FileLocalWindow = "a Qt window kept in its file: its Unload deletes it";

constexpr core::StateOwner Owners[] = {
    core::clearedBy<frmScript::state>("frmScript::state", &frmScript::clearState),
    core::clearedBy<options>("mapeditor::options", &clearEditorOptions),
    core::clearedWith<attributeArgs>("mapeditor::attributeArgs", "mapeditor::clearEditorOptions"),
    {"the attribute dialogs", &UnloadAttributeDialogs, nullptr, FileLocalWindow},
    {"frmMapProperties' dialog", &frmMapProperties::Unload, nullptr, FileLocalWindow},
    {"frmMapEditor's window", &frmMapEditor::Unload, &core::unloaded<&frmMapEditor::loaded>},
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace mapeditor
