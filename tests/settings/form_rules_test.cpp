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
  testsupport::FolderAndBoxes outcome(dir.path(), [&boxes] { return boxes; });
  const auto faults = testsupport::keyFaults(form, [&outcome] { return outcome(); });
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(testsupport::captionsThatDoNotFit(form), std::vector<std::string>{});
  platform::setMessageBoxHandler({});
}

}  // namespace
