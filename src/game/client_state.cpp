#include "game/client_state.h"

#include "actions/action_timers.h"
#include "actions/key_actions.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "game/appearance.h"
#include "game/frmDeleteAccount.h"
#include "game/frmNewAccount.h"
#include "game/frmSendGetData.h"
#include "game/game_loop.h"
#include "game/game_utilities.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "game/movement_keys.h"
#include "gui/ingame_windows.h"
#include "mainwindow/frame_driver.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/keyboard_state.h"
#include "render/modTextures.h"

void ResetClientState() {
  core::resetGameState();
  core::resetSound();
  ClearTextureStates();
  net::clearConnectionState();
  net::resetStepSound();
  ClearMenuLayout();
  ClearMenuRequests();
  game::resetAppearance();
  ClearGameLoop();
  game::resetMovementKeys();
  actions::resetActionTimers();
  actions::resetKeyActions();
  game::resetGameUtilities();
  gui::resetInGameWindows();
  frmSendGetData::Unload();
  frmNewAccount::Unload();
  frmDeleteAccount::Unload();
  frmHalcyra::clearState();
  platform::releaseAllKeys();
  platform::setInputFocus(false);
  mainwindow::frameDriver().stop();
}
