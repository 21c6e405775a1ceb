#include <QApplication>

#include "platform/form_rules.h"
#include "platform/msgbox.h"
#include "settings/Form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::useFormRules();
  platform::useMessageBoxWindows();
  QApplication::setApplicationName("Vireviredudi");
  Form1 form;
  form.show();
  return QApplication::exec();
}
