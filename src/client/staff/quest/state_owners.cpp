#include "quest/state_owners.h"

#include "quest/frmAdmin.h"
#include "quest/frmMapReport.h"
#include "quest/frmPanelPomocnika.h"
#include "quest/frmPrzedQuestem.h"
#include "quest/frmQuestEdytor.h"
#include "quest/quest_file.h"

namespace quest {

namespace {

// Each window's clearState deletes the window and assigns a fresh state.
constexpr core::StateOwner Owners[] = {
    core::formState<frmAdmin::state, &frmAdmin::loaded>("frmAdmin::state", &frmAdmin::clearState, "frmAdmin::instance"),
    core::clearedWith<frmAdmin::Visible>("frmAdmin::Visible", "frmAdmin::clearState"),
    core::formState<frmPanelPomocnika::state, &frmPanelPomocnika::loaded>(
        "frmPanelPomocnika::state", &frmPanelPomocnika::clearState, "frmPanelPomocnika::instance"),
    core::clearedWith<frmPanelPomocnika::Visible>("frmPanelPomocnika::Visible", "frmPanelPomocnika::clearState"),
    core::formState<frmMapReport::state, &frmMapReport::loaded>("frmMapReport::state", &frmMapReport::clearState,
                                                                "frmMapReport::instance"),
    // Its clear first writes the quest file's keys that came.
    core::formState<frmQuestEdytor::state, &frmQuestEdytor::loaded>(
        "frmQuestEdytor::state", &frmQuestEdytor::clearState, "frmQuestEdytor::instance"),
    core::formWindow<&frmPrzedQuestem::loaded>("frmPrzedQuestem's window", &frmPrzedQuestem::clearState,
                                               "frmPrzedQuestem::instance"),
    {"quest::queued", &writeQueuedKeys, nullptr,
     "seen by the quest file: the clear writes the keys that came, leaving none to wait"},
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace quest
