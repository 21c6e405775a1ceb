#include "game/client_state.h"

#include "core/modSound.h"
#include "core/modTypes.h"
#include "dispatch/game_limits.h"
#include "game/appearance.h"
#include "game/frmDeleteAccount.h"
#include "game/frmNewAccount.h"
#include "game/frmSendGetData.h"
#include "game/game_loop.h"
#include "game/game_utilities.h"
#include "game/menu_drawing.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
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
#include "quest/frmAdmin.h"
#include "quest/frmPanelPomocnika.h"
#include "render/modTextures.h"

void ResetClientState() {
  core::resetGameState();
  core::resetSound();
  ClearTextureStates();
  net::clearConnectionState();
  net::resetStepSound();
  dispatch::clearGameLimits();
  ClearMenuLayout();
  ClearMenuRequests();
  game::resetAppearance();
  ClearGameLoop();
  game::resetGameUtilities();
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
  frmAdmin::Hide();
  frmPanelPomocnika::Hide();
  frmSendGetData::Unload();
  frmNewAccount::Unload();
  frmDeleteAccount::Unload();
  frmHalcyra::clearState();
  mainwindow::frameDriver().stop();
}
