/*
 * Runs one table of parameterless clear functions from top to bottom, and hooks that same run onto
 * the application's end. The table holds plain function pointers, so a reset that takes an
 * argument or sits behind an object joins through a lambda that captures nothing, as the frame
 * driver's stop does. The two functions call each other: a reset first makes sure the end handler
 * is registered, and the handler resets once more and then destroys the main window. A static
 * local in EndClientWithApplication breaks that circle.
 */
#include "mainwindow/client_state.h"

#include "actions/action_timers.h"
#include "actions/key_actions.h"
#include "actions/skills_targeting.h"
#include "autotile/modAutotiles.h"
#include "core/background_pages.h"
#include "core/modSound.h"
#include "core/map_editor_state.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "dispatch/dialog_packets.h"
#include "dispatch/game_limits.h"
#include "dispatch/server_boxes.h"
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
#include "gui/frame_counter.h"
#include "gui/screen_position.h"
#include "gui/window_table.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/mouse_down.h"
#include "mapeditor/attribute_dialogs.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/frmMapEditor.h"
#include "mainwindow/vote_window.h"
#include "mapeditor/frmScript.h"
#include "mapeditor/map_properties.h"
#include "net/file_transfer.h"
#include "net/modClientTCP.h"
#include "platform/keyboard_state.h"
#include "platform/process_exit.h"
#include "quest/frmAdmin.h"
#include "quest/frmMapReport.h"
#include "quest/frmPanelPomocnika.h"
#include "quest/frmPrzedQuestem.h"
#include "quest/frmQuestEdytor.h"
#include "render/modTextures.h"
#include "render/screen_overlays.h"

namespace {

// Every owner's clear, the lower layers first; the in-game windows clear
// through their rows of the window table.
void (*const Clears[])() = {
    // core
    &core::resetGameState,
    &core::resetBackgroundPages,
    &core::resetSound,
    &core::clearChatLog,
    &core::ClearMapEditorState,
    // render
    &ClearTextureStates,
    &render::resetScreenOverlays,
    // net
    &net::clearConnectionState,
    &net::resetStepSound,
    &net::clearFileTransferState,
    // actions
    &actions::resetActionTimers,
    &actions::resetKeyActions,
    &actions::resetOwnCast,
    // gui
    &gui::clearWindows,
    &gui::resetScreenPosition,
    &gui::resetFrameCounter,
    // game
    &ClearMenuLayout,
    &ClearMenuRequests,
    &game::resetAppearance,
    &ClearGameLoop,
    &ClearMenuLoop,
    &ClearMenuDrawing,
    &game::resetMovementKeys,
    &game::resetGameUtilities,
    &game::resetParticles,
    &game::resetMapTiles,
    &game::resetPlayerPaperdoll,
    &game::resetPlayerNames,
    &game::resetWorldDrawing,
    &frmSendGetData::Unload,
    &frmNewAccount::Unload,
    &frmDeleteAccount::Unload,
    [] { game::frameDriver().stop(); },
    // dispatch
    &dispatch::clearGameLimits,
    &dispatch::clearServerBoxes,
    &dispatch::clearQueryBox,
    // quest
    &frmAdmin::clearState,
    &frmPanelPomocnika::clearState,
    &frmMapReport::clearState,
    &frmQuestEdytor::clearState,
    &frmPrzedQuestem::clearState,
    // editors
    &editors::clearEditorState,
    &editors::clearEditorWindows,
    &frmIndex::Unload,
    &frmItemEditor::Unload,
    &frmShopEditor::Unload,
    &frmSpellEditor::Unload,
    &frmEmoticonEditor::Unload,
    &frmEditArrows::Unload,
    &frmElementEditor::Unload,
    &frmNpcEditor::Unload,
    // mapeditor
    &frmScript::clearState,
    &mapeditor::clearEditorOptions,
    &UnloadAttributeDialogs,
    &frmMapProperties::Unload,
    &frmMapEditor::Unload,
    // autotile
    &autotile::ClearAutotileState,
    // mainwindow
    &frmHalcyra::ClearMouseDown,
    &frmHalcyra::ClearKeyboardEvents,
    &frmHalcyra::clearState,
    &vote::ClearVoteWindow,
    &platform::releaseAllKeys,
    [] { platform::setInputFocus(false); },
};

}  // namespace

void ResetClientState() {
  // Comes before the clears, so that a client that was reset even once also gets its cleanup at
  // the end. On later calls, the one from the end handler among them, it registers nothing more.
  EndClientWithApplication();
  // A clear that reaches into another layer finds the entries above its own already cleared and
  // those below it not yet; the forms, for example, unload after the connection state is gone.
  for (void (*clear)() : Clears) clear();
}

// Can be called repeatedly. Called by itself it clears nothing now, it only arranges for the end.
void EndClientWithApplication() {
  // The comma expression drops whatever the registration returns and yields true, so that the call
  // can initialise a static. The language runs such an initialiser once, even when two threads
  // arrive together.
  static const bool named = (platform::atApplicationEnd([] {
                               ResetClientState();
                               // Last, because the list above still runs the main window's own
                               // clears.
                               frmHalcyra::destroy();
                             }),
                             true);
  (void)named;
}
