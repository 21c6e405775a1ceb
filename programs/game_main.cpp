#include <QApplication>
#include <QWidget>

#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The main window proper comes with its own subsystem; until then an empty
  // window of the game screen's size stands in for it.
  QWidget window;
  window.setWindowTitle(platform::toUnicode(GameName));
  window.resize(1024, 768);

  StartupSeams& seams = startupSeams();
  seams.SetMainWindowFrame = [&window](bool fullScreen) {
    window.setWindowFlag(Qt::FramelessWindowHint, fullScreen);
    window.show();
    window.activateWindow();
  };
  seams.InitGameConnection = &InitGameConnection;
  seams.InitDirect3D = [](int32_t) { return true; };
  seams.ShowMainWindow = [&window] {
    window.show();
    window.raise();
    window.activateWindow();
  };
  if (!Main()) return 1;
  return QApplication::exec();
}
