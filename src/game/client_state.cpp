#include "game/client_state.h"

#include "actions/key_actions.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "dispatch/weather_packets.h"
#include "game/appearance.h"
#include "game/frmDeleteAccount.h"
#include "game/frmNewAccount.h"
#include "game/frmSendGetData.h"
#include "game/game_loop.h"
#include "game/game_utilities.h"
#include "game/map_tiles.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "game/particles.h"
#include "game/player_names.h"
#include "game/player_paperdoll.h"
#include "game/world_drawing.h"
#include "gui/ingame_windows.h"
#include "mainwindow/frame_driver.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "render/modTextures.h"
#include "render/screen_overlays.h"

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
  game::resetGameUtilities();
  game::resetParticles();
  game::resetMapTiles();
  game::resetPlayerPaperdoll();
  game::resetPlayerNames();
  game::resetWorldDrawing();
  render::resetScreenOverlays();
  dispatch::resetWeather();
  actions::resetKeyActions();
  gui::resetInGameWindows();
  frmSendGetData::Unload();
  frmNewAccount::Unload();
  frmDeleteAccount::Unload();
  frmHalcyra::clearState();
  mainwindow::frameDriver().stop();
}
