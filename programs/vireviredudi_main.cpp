/*
 * Shows the settings form and runs the event loop; the form is declared after the application, so
 * it is destroyed first.
 */
#include <QApplication>

#include "platform/form_rules.h"
#include "platform/msgbox.h"
#include "platform/process_exit.h"
#include "settings/Form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::useFormRules();
  const platform::ApplicationEnd end;
  platform::useMessageBoxWindows();
  QApplication::setApplicationName("Vireviredudi");
  Form1 form;
  form.show();
  return QApplication::exec();
}
