/*
 * Brings the client back to its starting state by calling each subsystem's own clear routine in
 * turn. It holds no state and knows no subsystem's details, so a reset is only as complete as this
 * list. The calls run from the core data through connection, menu, game and drawing state to the
 * windows, and end with keyboard input and the frame timer.
 */
#include "game/client_state.h"

#include "actions/action_timers.h"
#include "actions/key_actions.h"
#include "core/modSound.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "dispatch/game_limits.h"
#include "dispatch/weather_packets.h"
#include "game/appearance.h"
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
#include "gui/chat_panel.h"
#include "gui/guild_window.h"
#include "gui/ingame_windows.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/scripted_window.h"
#include "mainwindow/frame_driver.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/mouse_down.h"
#include "net/modClientTCP.h"
#include "platform/keyboard_state.h"
#include "quest/frmAdmin.h"
#include "quest/frmPanelPomocnika.h"
#include "render/modTextures.h"
#include "render/screen_overlays.h"

void ResetClientState() {
  // Clears the shared game data ahead of the subsystems that work on it; keep that in mind when
  // adding a routine that reads core state.
  core::resetGameState();
  core::resetSound();
  core::clearChatLog();
  ClearTextureStates();
  net::clearConnectionState();
  net::resetStepSound();
  dispatch::clearGameLimits();
  ClearMenuLayout();
  ClearMenuRequests();
  game::resetAppearance();
  ClearGameLoop();
  game::resetMovementKeys();
  actions::resetActionTimers();
  actions::resetKeyActions();
  game::resetGameUtilities();
  game::resetParticles();
  game::resetMapTiles();
  game::resetPlayerPaperdoll();
  game::resetPlayerNames();
  game::resetWorldDrawing();
  render::resetScreenOverlays();
  dispatch::resetWeather();
  gui::resetInGameWindows();
  ClearMenuDrawing();
  ClearMenuLoop();
  ClearChatPanel();
  ClearGuildWindow();
  ClearScriptedWindow();
  ClearInputBox();
  ClearPlayerStall();
  frmHalcyra::ClearMouseDown();
  frmHalcyra::ClearKeyboardEvents();
  // The two quest panels are hidden, while the three forms after them are unloaded.
  frmAdmin::Hide();
  frmPanelPomocnika::Hide();
  frmSendGetData::Unload();
  frmNewAccount::Unload();
  frmDeleteAccount::Unload();
  frmHalcyra::clearState();
  // Input is reset along with the rest, so that a key held down during the reset isn't still taken
  // as pressed afterwards.
  platform::releaseAllKeys();
  platform::setInputFocus(false);
  // The routine ends with the frame timer stopped, so a caller that wants to go on drawing has to
  // start it again.
  mainwindow::frameDriver().stop();
}
