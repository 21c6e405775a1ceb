#include <QApplication>

#include "client_wiring.h"
#include "core/modGeneral.h"
#include "gui/exit_routine.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "platform/d3d8_qt.h"
#include "platform/form_rules.h"
#include "platform/msgbox.h"
#include "platform/process_exit.h"
#include "platform/query_box.h"
#include "render/modDirect3D.h"
#include "vote_browser_web.h"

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

  wiring::fillClientHooks();
  // The system ending the session ends the game as closing the window does.
  QObject::connect(&app, &QApplication::aboutToQuit, [] { SaveAndQuit(); });

  if (!Main()) return 1;
  return QApplication::exec();
}
