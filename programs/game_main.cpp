#include <QApplication>
#include <exception>

#include "core/modGeneral.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "game/exit_routine.h"
#include "game/frmSendGetData.h"
#include "game/menu_loop.h"
#include "game/menu_layout.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/frame_driver.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/mouse_down.h"
#include "net/modClientTCP.h"
#include "platform/d3d8_qt.h"
#include "platform/process_exit.h"
#include "render/modDirect3D.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::d3d::installQtPresenter();
  frmHalcyra::Window& window = frmHalcyra::window();
  render::setMainWindowHandle(platform::d3d::windowHandle(&window));

  StartupSeams& seams = startupSeams();
  seams.ShowLoadingWindow = &frmSendGetData::Show;
  seams.HideLoadingWindow = &frmSendGetData::Hide;
  seams.InitGameConnection = &InitGameConnection;
  seams.SetMainWindowFrame = [&window](bool fullScreen) { window.setFrame(fullScreen); };
  seams.InitDirect3D = [](int32_t flags) {
    try {
      InitDirect3D(flags);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  seams.ShowMainWindow = [&window] { window.showAndActivate(); };
  // A lost device is made again as at start-up; when that fails the program ends.
  game::initGraphicsMode = [] {
    if (!InitGraphicsMode()) platform::endProcess(1);
  };
  seams.InitMenuLayout = &InitMenuLayout;
  seams.InitDirectSound = &InitDirectSound;
  seams.PlaySound = &PlaySound;
  seams.MenuLoop = [] {
    MenuLoop();
    mainwindow::frameDriver().start();
  };
  mainwindow::frameSeams().MenuFrame = &MenuFrame;

  frmHalcyra::EventSeams& events = frmHalcyra::events();
  events.KeyDown = &frmHalcyra::Form_KeyDown;
  events.KeyPress = &frmHalcyra::Form_KeyPress;
  events.KeyUp = &frmHalcyra::Form_KeyUp;
  events.MouseDown = &frmHalcyra::Form_MouseDown;
  // The system ending the session ends the game as closing the window does.
  QObject::connect(&app, &QApplication::aboutToQuit, [] { SaveAndQuit(); });

  if (!Main()) return 1;
  return QApplication::exec();
}
