#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>

#include "platform/form_rules.h"
#include "platform/page_request.h"
#include "platform/process_exit.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The windows under test follow the programs' rules for keys, faces and standard texts.
  platform::useFormRules();
  // Ends what the tests left (windows, timers, workers) before the application goes.
  const platform::ApplicationEnd end;
  // A routine that ends the program returns to the test instead.
  platform::setEndProcessHandler([](int) {});
  // No test asks the outside world for a page; those that look at the
  // requests serve them on the loopback.
  platform::setPageRequestHandler([](const std::string&) {});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
