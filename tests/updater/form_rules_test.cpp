// The update wizard under the programs' form rules: Enter, Return and Esc
// neither end it nor press "Dalej >>" or "Anuluj", and every caption fits
// its control.
#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "support/form_checks.h"
#include "support/temp_folder.h"
#include "updater/frmMain.h"

namespace {

TEST(UpdaterWindowRules, KeysDoNothingAndEveryCaptionFits) {
  testsupport::TempProgramFolder dir;
  size_t boxes = 0;
  platform::setMessageBoxHandler([&boxes](const platform::MessageBoxRequest&) {
    ++boxes;
    return platform::MbYes;
  });
  frmMain window;
  int ends = 0;
  window.endProgram = [&ends] { ++ends; };
  window.show();
  size_t seen = 0;
  const auto faults = testsupport::keyFaults(window, [&] {
    std::string what;
    if (boxes != seen) what += "a message box ";
    seen = boxes;
    if (ends) what += "the program ended ";
    ends = 0;
    return what;
  });
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(testsupport::captionsThatDoNotFit(window), std::vector<std::string>{});
  platform::setMessageBoxHandler({});
}

}  // namespace
