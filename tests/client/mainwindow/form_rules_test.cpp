// The repair window and the vote window under the programs' form rules:
// Enter, Return and Esc in their boxes send nothing, show no box and open or
// close no window; every caption fits.
#include <gtest/gtest.h>

#include "mainwindow/frmFixItem.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "mainwindow/vote_window.h"
#include "support/form_checks.h"

namespace {

class MainWindowFormRules : public pointertest::InGame {
 protected:
  void TearDown() override {
    frmFixItem::Unload();
    vote::ClearVoteWindow();
    InGame::TearDown();
  }
  std::string outcome() {
    std::string what;
    for (const std::string& p : sent()) what += "sent \"" + p + "\" ";
    if (boxes.size() != seen) what += "a message box ";
    seen = boxes.size();
    return what;
  }
  size_t seen = 0;
};

TEST_F(MainWindowFormRules, EnterReturnAndEscDoNothingAndEveryCaptionFits) {
  connect();
  frmFixItem::Show();
  vote::Show();
  for (QWidget* w : {static_cast<QWidget*>(&frmFixItem::form()), static_cast<QWidget*>(&vote::form())}) {
    SCOPED_TRACE(w->metaObject()->className());
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(testsupport::keyFaults(*w, [this] { return outcome(); }), std::vector<std::string>{});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(testsupport::captionsThatDoNotFit(*w), std::vector<std::string>{});
  }
}

}  // namespace
