/*
 * Connects lower layers to the client by storing function addresses in shared hook tables, reached
 * through accessors that return references, so filling has to come before any code that calls
 * through them.
 */
#include "client_wiring.h"

#include <exception>

#include "actions/action_timers.h"
#include "actions/profanity_filter.h"
#include "core/main_window_state.h"
#include "core/modGeneral.h"
#include "dispatch/modHandleData.h"
#include "game/frmSendGetData.h"
#include "game/game_loop.h"
#include "game/menu_layout.h"
#include "game/particles.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/vote_window.h"
#include "net/combat_packets.h"
#include "net/modClientTCP.h"
#include "render/animations.h"
#include "render/modDirect3D.h"
#include "vote_browser_web.h"

namespace wiring {

void fillClientHooks() {
  vote::browserFactory() = &vote::makeWebBrowser;
  net::clientHooks() = {&HandleData, &FilterChatText, &MoveReady};
  core::mainWindowHooks().Apply = &frmHalcyra::applyShownState;

  // Set slot by slot, so a startup slot not named here keeps its earlier value, unlike the tables
  // assigned whole.
  StartupHooks& startup = startupHooks();
  startup.ShowLoadingWindow = &frmSendGetData::Show;
  startup.InitGameConnection = &InitGameConnection;
  startup.HideLoadingWindow = &frmSendGetData::Hide;
  // Turns a std::exception into false, so the caller tests a result; anything else thrown still
  // passes through.
  startup.InitDirect3D = [](int32_t flags) {
    try {
      InitDirect3D(flags);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  startup.InitMenuLayout = &InitMenuLayout;
  startup.InitBadWords = &InitBadWords;
  startup.MenuLoop = &MenuLoop;

  render::animationHooks().ReportArrival = &SendProjectileHit;
  // Matched by position: two swapped entries of the same signature would still compile, and rain
  // would be drawn where it should be updated.
  render::particleHooks() = {
      &UpdateRain,           &DrawRain,      &UpdateSnow,        &DrawSnow, &UpdateAmbientParticles,
      &DrawAmbientParticles, &UpdateRipples, &UpdateFogParticles};
}

// Also drops any slot a caller replaced after filling.
void emptyClientHooks() {
  vote::browserFactory() = {};
  net::clientHooks() = {};
  core::mainWindowHooks() = {};
  startupHooks() = {};
  render::animationHooks() = {};
  render::particleHooks() = {};
}

}  // namespace wiring
