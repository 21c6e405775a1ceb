/*
 * Starts the updater's window from Main() once the form rules and message boxes are in place; as
 * the last local, it is destroyed before the application object.
 */
#include <QApplication>
#include <memory>

#include "platform/form_rules.h"
#include "platform/msgbox.h"
#include "platform/process_exit.h"
#include "updater/frmMain.h"
#include "updater/modMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::useFormRules();
  const platform::ApplicationEnd end;
  platform::useMessageBoxWindows();
  QApplication::setApplicationName("Quorvane");
  const std::unique_ptr<frmMain> window(Main());
  return QApplication::exec();
}
