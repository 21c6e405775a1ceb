// The account windows and the query box under the programs' form rules:
// Enter, Return and Esc in their boxes send nothing, show no box and open or
// close no window; every caption fits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <optional>

#include "game/frmDeleteAccount.h"
#include "game/frmNewAccount.h"
#include "mainwindow/client_state.h"
#include "platform/msgbox.h"
#include "platform/query_box.h"
#include "support/form_checks.h"
#include "support/temp_folder.h"

namespace {

class GameWindowRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    // Counts each message box and answers it at once, so none waits for a user.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest&) {
      ++boxes;
      return platform::MbOk;
    });
  }
  void TearDown() override {
    frmNewAccount::Unload();
    frmDeleteAccount::Unload();
    platform::setMessageBoxHandler({});
    platform::setQueryBoxWindow({});
    ResetClientState();
  }
  // Tells what has happened since the previous call and then catches up the seen counts. With
  // boxes at 1 and seenBoxes at 0 it returns "a message box ", and an empty text on the next call,
  // so one event is not reported twice.
  std::string outcome() {
    std::string what;
    if (boxes != seenBoxes) what += "a message box ";
    seenBoxes = boxes;
    if (answers != seenAnswers) what += "the query answered ";
    seenAnswers = answers;
    return what;
  }
  testsupport::TempProgramFolder folder;
  int boxes = 0, seenBoxes = 0, answers = 0, seenAnswers = 0;
};

TEST_F(GameWindowRules, EnterReturnAndEscInTheAccountWindowsDoNothing) {
  frmNewAccount::Show();
  EXPECT_EQ(testsupport::keyFaults(frmNewAccount::form(), [this] { return outcome(); }), std::vector<std::string>{});
  EXPECT_EQ(testsupport::captionsThatDoNotFit(frmNewAccount::form()), std::vector<std::string>{});
  frmNewAccount::Hide();
  frmDeleteAccount::Show();
  EXPECT_EQ(testsupport::keyFaults(frmDeleteAccount::form(), [this] { return outcome(); }), std::vector<std::string>{});
  EXPECT_EQ(testsupport::captionsThatDoNotFit(frmDeleteAccount::form()), std::vector<std::string>{});
}

TEST_F(GameWindowRules, EnterAndEscInTheQueryBoxNeitherSubmitNorClose) {
  platform::useQueryBoxWindows();
  // The call returns while the box is still open; the answer arrives later through the callback,
  // which only counts it.
  platform::queryBoxAsync({"Ile masz lat?", "Query Box"}, [this](const std::optional<std::string>&) { ++answers; });
  QDialog* box = nullptr;
  // The call hands back no window, so the box is looked up among the top-level widgets. Hidden
  // dialogs are passed over, as they may be left from elsewhere.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) box = d;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(testsupport::keyFaults(*box, [this] { return outcome(); }), std::vector<std::string>{});
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(answers, 0);
  // Closing the box must give exactly one answer. This also shows that the callback works, so the
  // count of 0 before it means that the keys really submitted nothing.
  box->close();
  EXPECT_EQ(answers, 1);
}

}  // namespace
