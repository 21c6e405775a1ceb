/*
 * Lists the game state that has to be put back to its start, and how each piece is put back. An
 * entry of the table names a state and ties it to the function that clears it; clearOwners hands
 * the whole table to core for clearing, and stateOwners lends the same table to callers that want
 * to look at the entries. Besides plain data it covers three form windows and the frame driver.
 */
#include "game/state_owners.h"

#include "core/modTypes.h"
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
#include "game/world_drawing.h"

namespace game {

namespace {

// A state needs an entry here for clearOwners to reach it. The frame driver has its own small
// functions because it is not a value to reset: clearing stops it, and it counts as fresh while it
// is not running.
constexpr core::StateOwner Owners[] = {
    // The layout's clear also empties the menu elements (declared in core).
    core::clearedBy<menuLayout>("game::menuLayout", &ClearMenuLayout),
    core::clearedWith<GuiElement>("GuiElement", "ClearMenuLayout"),
    core::clearedBy<menuRequests>("game::menuRequests", &ClearMenuRequests),
    core::clearedBy<appearance>("game::appearance", &resetAppearance),
    core::clearedBy<gameLoop>("game::gameLoop", &ClearGameLoop),
    core::clearedBy<menuLoop>("game::menuLoop", &ClearMenuLoop),
    core::clearedBy<menuDrawing>("game::menuDrawing", &ClearMenuDrawing),
    core::clearedBy<movementKeys>("game::movementKeys", &resetMovementKeys),
    core::clearedBy<particles>("game::particles", &resetParticles),
    core::clearedBy<mapTiles>("game::mapTiles", &resetMapTiles),
    core::clearedBy<playerPaperdoll>("game::playerPaperdoll", &resetPlayerPaperdoll),
    core::clearedBy<playerNames>("game::playerNames", &resetPlayerNames),
    core::clearedBy<worldDrawing>("game::worldDrawing", &resetWorldDrawing),
    core::formWindow<&frmSendGetData::loaded>("frmSendGetData's window", &frmSendGetData::Unload,
                                              "frmSendGetData::slot"),
    core::formWindow<&frmNewAccount::loaded>("frmNewAccount's window", &frmNewAccount::Unload, "frmNewAccount::slot"),
    core::formWindow<&frmDeleteAccount::loaded>("frmDeleteAccount's window", &frmDeleteAccount::Unload,
                                                "frmDeleteAccount::slot"),
    {.name = "the frame driver",
     .clear = [] { frameDriver().stop(); },
     .isFresh = [] { return !frameDriver().running(); },
     .holds = "game::frameDriver::driver"},
};

}  // namespace

// The span points into a constant table that lives as long as the program.
std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace game
