/*
 * Lists the state the editors keep between calls, one entry for each owner, so that it can be
 * cleared and checked as a whole. An entry pairs the function that clears an owner with the test
 * that it is back at its starting state. stateOwners hands the table out and clearOwners runs over
 * the same table, so an owner added once is seen by both.
 */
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

// A window its file holds is as at program start while there is none.
template <auto Form>
bool noWindow() {
  // Fits forms whose form() returns a pointer. The shop and spell editors make their window inside
  // form(), so asking them this way would open one; they are listed with loaded() instead.
  return Form() == nullptr;
}

// An editor with a state object besides its window uses formState, which takes both.
constexpr core::StateOwner Owners[] = {
    core::clearedBy<state>("editors::state", &clearEditorState),
    core::clearedBy<windows>("editors::windows", &clearEditorWindows),
    core::formState<frmIndex::state, &frmIndex::loaded>("frmIndex::state", &frmIndex::Unload, "frmIndex::window"),
    core::formState<frmItemEditor::state, &frmItemEditor::loaded>("frmItemEditor::state", &frmItemEditor::Unload,
                                                                  "frmItemEditor::window"),
    core::formWindow<&frmShopEditor::loaded>("frmShopEditor's window", &frmShopEditor::Unload, "frmShopEditor::window"),
    core::formWindow<&frmSpellEditor::loaded>("frmSpellEditor's window", &frmSpellEditor::Unload,
                                              "frmSpellEditor::window"),
    {.name = "frmEmoticonEditor's window",
     .clear = &frmEmoticonEditor::Unload,
     .isFresh = &noWindow<&frmEmoticonEditor::form>,
     .holds = "frmEmoticonEditor::window"},
    {.name = "frmEditArrows' window",
     .clear = &frmEditArrows::Unload,
     .isFresh = &noWindow<&frmEditArrows::form>,
     .holds = "frmEditArrows::window"},
    {.name = "frmElementEditor's window",
     .clear = &frmElementEditor::Unload,
     .isFresh = &noWindow<&frmElementEditor::form>,
     .holds = "frmElementEditor::window"},
    core::formState<frmNpcEditor::state, &frmNpcEditor::loaded>("frmNpcEditor::state", &frmNpcEditor::Unload,
                                                                "frmNpcEditor::window"),
};

}  // namespace

// The span stays valid for the whole run, because the table has static storage.
std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace editors
