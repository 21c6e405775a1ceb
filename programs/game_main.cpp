#include <QApplication>
#include <exception>

#include "actions/action_timers.h"
#include "actions/profanity_filter.h"
#include "core/main_window_state.h"
#include "core/modGeneral.h"
#include "dispatch/modHandleData.h"
#include "game/frmSendGetData.h"
#include "game/game_loop.h"
#include "game/game_utilities.h"
#include "game/menu_layout.h"
#include "game/particles.h"
#include "game/frame_driver.h"
#include "gui/exit_routine.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/mouse_down.h"
#include "mainwindow/mouse_pointer.h"
#include "net/modClientTCP.h"
#include "platform/d3d8_qt.h"
#include "platform/form_rules.h"
#include "platform/msgbox.h"
#include "platform/process_exit.h"
#include "platform/query_box.h"
#include "render/animations.h"
#include "render/modDirect3D.h"
#include "vote_browser_web.h"

// The one place that fills the hooks through which the lower layers reach
// the client.
int main(int argc, char** argv) {
  vote::prepareWebBrowser();
  QApplication app(argc, argv);
  platform::useFormRules();
  // The game's own way out ends the process at once (platform::endProcess);
  // any other way out of main ends the client before the application goes.
  const platform::ApplicationEnd end;
  EndClientWithApplication();
  platform::useMessageBoxWindows();
  platform::useQueryBoxWindows();
  platform::d3d::installQtPresenter();
  frmHalcyra::Window& window = frmHalcyra::window();
  render::setMainWindowHandle(platform::d3d::windowHandle(&window));

  vote::browserFactory() = &vote::makeWebBrowser;
  net::clientHooks() = {&HandleData, &FilterChatText, &MoveReady};
  core::mainWindowHooks().Apply = &frmHalcyra::applyShownState;

  StartupHooks& startup = startupHooks();
  startup.ShowLoadingWindow = &frmSendGetData::Show;
  startup.InitGameConnection = &InitGameConnection;
  startup.HideLoadingWindow = &frmSendGetData::Hide;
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

  game::frameHooks() = {&MenuFrame, &GameFrame};
  render::animationHooks().SendData = &SendData;
  render::particleHooks() = {
      &UpdateRain,           &DrawRain,      &UpdateSnow,        &DrawSnow, &UpdateAmbientParticles,
      &DrawAmbientParticles, &UpdateRipples, &UpdateFogParticles};
  frmHalcyra::eventHooks().UpdateGameClockText = &UpdateGameClockText;
  frmHalcyra::EventHooks& events = frmHalcyra::eventHooks();
  events.KeyDown = &frmHalcyra::Form_KeyDown;
  events.KeyPress = &frmHalcyra::Form_KeyPress;
  events.KeyUp = &frmHalcyra::Form_KeyUp;
  events.MouseDown = &frmHalcyra::Form_MouseDown;
  events.MouseMove = &frmHalcyra::Form_MouseMove;
  events.MouseUp = &frmHalcyra::Form_MouseUp;
  // The system ending the session ends the game as closing the window does.
  QObject::connect(&app, &QApplication::aboutToQuit, [] { SaveAndQuit(); });

  if (!Main()) return 1;
  return QApplication::exec();
}
