#include <QApplication>
#include <exception>

#include "core/modGeneral.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "game/exit_routine.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/frame_driver.h"
#include "mainwindow/frmHalcyra.h"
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
  game::makeMainWindowSizable = [&window] { window.makeSizable(); };
  seams.InitDirectSound = &InitDirectSound;
  seams.PlaySound = &PlaySound;
  seams.MenuLoop = [] { mainwindow::frameDriver().start(); };

  // Until the menu screens are drawn, a menu frame shows the cleared screen.
  mainwindow::frameSeams().MenuFrame = [] {
    if (!D3DDevice) return;
    D3DDevice->Clear(0xFF000000u);
    D3DDevice->BeginScene();
    D3DDevice->EndScene();
    D3DDevice->Present();
  };
  // The system ending the session ends the game as closing the window does.
  QObject::connect(&app, &QApplication::aboutToQuit, [] { SaveAndQuit(); });

  if (!Main()) return 1;
  return QApplication::exec();
}
