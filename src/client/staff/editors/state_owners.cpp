#include "editors/state_owners.h"

#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frmEditArrows.h"
#include "editors/frmElementEditor.h"
#include "editors/frmEmoticonEditor.h"
#include "editors/frmIndex.h"
#include "editors/frmItemEditor.h"
#include "editors/frmNpcEditor.h"
#include "editors/frmShopEditor.h"
#include "editors/frmSpellEditor.h"

namespace editors {

namespace {

constexpr std::string_view FileLocalWindow = "a Qt window kept in its file: Unload deletes it";

constexpr core::StateOwner Owners[] = {
    core::clearedBy<state>("editors::state", &clearEditorState),
    core::clearedBy<windows>("editors::windows", &clearEditorWindows),
    core::formState<frmIndex::state, &frmIndex::loaded>("frmIndex::state", &frmIndex::Unload),
    core::formState<frmItemEditor::state, &frmItemEditor::loaded>("frmItemEditor::state", &frmItemEditor::Unload),
    {"frmShopEditor's window", &frmShopEditor::Unload, &core::unloaded<&frmShopEditor::loaded>},
    {"frmSpellEditor's window", &frmSpellEditor::Unload, &core::unloaded<&frmSpellEditor::loaded>},
    {"frmEmoticonEditor's window", &frmEmoticonEditor::Unload, nullptr, FileLocalWindow},
    {"frmEditArrows' window", &frmEditArrows::Unload, nullptr, FileLocalWindow},
    {"frmElementEditor's window", &frmElementEditor::Unload, nullptr, FileLocalWindow},
    core::formState<frmNpcEditor::state, &frmNpcEditor::loaded>("frmNpcEditor::state", &frmNpcEditor::Unload),
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace editors
