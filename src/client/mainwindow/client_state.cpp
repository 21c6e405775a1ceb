#include "mainwindow/client_state.h"

#include "actions/action_timers.h"
#include "actions/key_actions.h"
#include "actions/skills_targeting.h"
#include "actions/state_owners.h"
#include "autocliff/state_owners.h"
#include "autotile/modAutotiles.h"
#include "autotile/state_owners.h"
#include "core/background_pages.h"
#include "core/map_editor_state.h"
#include "core/modSound.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/state_owners.h"
#include "dispatch/dialog_packets.h"
#include "dispatch/game_limits.h"
#include "dispatch/server_boxes.h"
#include "dispatch/state_owners.h"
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
#include "editors/state_owners.h"
#include "game/appearance.h"
#include "game/frame_driver.h"
#include "game/frmDeleteAccount.h"
#include "game/frmNewAccount.h"
#include "game/frmSendGetData.h"
#include "game/game_loop.h"
#include "game/game_utilities.h"
#include "game/map_tiles.h"
#include "game/menu_drawing.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "game/movement_keys.h"
#include "game/particles.h"
#include "game/player_names.h"
#include "game/player_paperdoll.h"
#include "game/state_owners.h"
#include "game/world_drawing.h"
#include "gui/frame_counter.h"
#include "gui/screen_position.h"
#include "gui/state_owners.h"
#include "gui/window_table.h"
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
    {"client/staff/map_algorithms/autotile", &autotile::stateOwners, &autotile::clearOwners},
    {"client/staff/map_algorithms/autocliff", &autocliff::stateOwners, &autocliff::clearOwners},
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
