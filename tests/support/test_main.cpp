#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>

#include "platform/form_rules.h"
#include "platform/process_exit.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The windows under test follow the programs' rules for keys, faces and standard texts.
  platform::useFormRules();
  // A routine that ends the program returns to the test instead.
  platform::setEndProcessHandler([](int) {});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
