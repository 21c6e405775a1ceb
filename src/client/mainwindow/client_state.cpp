#include "mainwindow/client_state.h"

#include "actions/state_owners.h"
#include "autocliff/state_owners.h"
#include "autotile/state_owners.h"
#include "core/state_owners.h"
#include "dispatch/state_owners.h"
#include "editors/state_owners.h"
#include "game/state_owners.h"
#include "gui/state_owners.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/state_owners.h"
#include "mapeditor/state_owners.h"
#include "net/state_owners.h"
#include "platform/process_exit.h"
#include "quest/state_owners.h"
#include "render/state_owners.h"

namespace {

// The lower layers first, as the owners were cleared before they were
// listed by folder.
constexpr StateFolder Folders[] = {
    {"core", &core::stateOwners, &core::clearOwners},
    {"render", &render::stateOwners, &render::clearOwners},
    {"net", &net::stateOwners, &net::clearOwners},
    {"client/actions", &actions::stateOwners, &actions::clearOwners},
    {"client/gui", &gui::stateOwners, &gui::clearOwners},
    {"client/game", &game::stateOwners, &game::clearOwners},
    {"client/dispatch", &dispatch::stateOwners, &dispatch::clearOwners},
    {"client/staff/quest", &quest::stateOwners, &quest::clearOwners},
    {"client/staff/editors", &editors::stateOwners, &editors::clearOwners},
    {"client/staff/mapeditor", &mapeditor::stateOwners, &mapeditor::clearOwners},
    {"map_algorithms/autotile", &autotile::stateOwners, &autotile::clearOwners},
    {"map_algorithms/autocliff", &autocliff::stateOwners, &autocliff::clearOwners},
    {"client/mainwindow", &mainwindow::stateOwners, &mainwindow::clearOwners},
};

}  // namespace

std::span<const StateFolder> stateFolders() { return Folders; }

void ResetClientState() {
  EndClientWithApplication();
  for (const StateFolder& folder : Folders) folder.clear();
}

void EndClientWithApplication() {
  static const bool named = (platform::atApplicationEnd([] {
                               ResetClientState();
                               frmHalcyra::destroy();
                             }),
                             true);
  (void)named;
}
