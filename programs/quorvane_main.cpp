#include <QApplication>
#include <memory>

#include "updater/frmMain.h"
#include "updater/modMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvane");
  const std::unique_ptr<frmMain> window(Main());
  return QApplication::exec();
}
