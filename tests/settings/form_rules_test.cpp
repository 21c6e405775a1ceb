// The settings window under the programs' form rules: Enter, Return and Esc
// write nothing and close nothing, and every caption fits its control.
#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "settings/Form1.h"
#include "support/form_checks.h"
#include "support/temp_folder.h"

namespace {

TEST(SettingsWindowRules, KeysDoNothingAndEveryCaptionFits) {
  testsupport::TempProgramFolder dir;
  size_t boxes = 0;
  platform::setMessageBoxHandler([&boxes](const platform::MessageBoxRequest&) {
    ++boxes;
    return platform::MbOk;
  });
  Form1 form;
  form.Form_Load();
  form.show();
  std::string files = testsupport::folderState(dir.path());
  size_t seen = 0;
  const auto faults = testsupport::keyFaults(form, [&] {
    std::string what;
    if (const std::string now = testsupport::folderState(dir.path()); now != files) what += "a file written ";
    files = testsupport::folderState(dir.path());
    if (boxes != seen) what += "a message box ";
    seen = boxes;
    return what;
  });
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(testsupport::captionsThatDoNotFit(form), std::vector<std::string>{});
  platform::setMessageBoxHandler({});
}

}  // namespace
