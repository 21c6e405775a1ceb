// The message boxes that packets open: cut, one at a time, a short queue.
#include "dispatch/server_boxes.h"

#include <QLoggingCategory>

#include "dispatch_fixture.h"
#include "tarvolis_settings.h"

namespace {

using dispatchtest::DispatchTest;
using dispatchtest::inbound;
using Strings = std::vector<std::string>;

struct Logged {
  std::string category, text;
};
std::vector<Logged> warnings;

class ServerBoxes : public DispatchTest {
 protected:
  struct OpenBox {
    platform::MessageBoxRequest request;
    std::function<void(int)> done;
  };
  void SetUp() override {
    DispatchTest::SetUp();
    // Boxes stay open until the test closes them, as windows do.
    platform::setMessageBoxHandler({});
    platform::MessageBoxWindows w;
    w.show = [](const platform::MessageBoxRequest&, QWidget*) {
      ADD_FAILURE() << "a box that a packet opens must not wait for the player";
      return static_cast<int>(platform::MbOk);
    };
    w.showAsync = [this](const platform::MessageBoxRequest& r, std::function<void(int)> done, QWidget*) {
      shown.push_back({r, std::move(done)});
    };
    platform::setMessageBoxWindows(std::move(w));
    warnings.clear();
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& m) {
      if (type == QtWarningMsg) warnings.push_back({context.category ? context.category : "", m.toStdString()});
    });
  }
  void TearDown() override {
    qInstallMessageHandler(previous);
    dispatch::clearServerBoxes();
    platform::setMessageBoxWindows({});
    DispatchTest::TearDown();
  }
  static void plainMsg(const std::string& text) { HandleData(inbound("plainmsg", {text, "0"})); }
  // Closes the box shown k-th (from 0), as the player's OK does.
  void close(size_t k) {
    ASSERT_LT(k, shown.size());
    auto done = std::move(shown[k].done);
    if (done) done(platform::MbOk);
  }
  Strings shownTexts() const {
    Strings out;
    for (const auto& b : shown) out.push_back(b.request.text);
    return out;
  }
  size_t droppedLogged() const {
    size_t n = 0;
    for (const Logged& w : warnings)
      if (w.category == "tarvolis.dispatch" && w.text.find("message box dropped") != std::string::npos) ++n;
    return n;
  }
  std::vector<OpenBox> shown;
  QtMessageHandler previous = nullptr;
};

TEST_F(ServerBoxes, AHugeTextIsCutToTheBoxLimit) {
  std::string text;
  for (int i = 0; text.size() < 1024 * 1024; ++i) text += std::to_string(i) + " ";
  plainMsg(text);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].request.text, text.substr(0, 1024));
  EXPECT_EQ(shown[0].request.caption, "Tarvolis");
  // A text at the limit is shown whole.
  close(0);
  plainMsg(text.substr(0, 1024));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].request.text, text.substr(0, 1024));
}

constexpr size_t Queue = settings::ServerBoxQueue;

TEST_F(ServerBoxes, LaterBoxesWaitInTheirOrderAndBeyondTheQueueAreDroppedAndLogged) {
  for (size_t i = 1; i <= Queue + 2; ++i) plainMsg(std::to_string(i));
  // One shown, a full queue waiting, the one after them dropped.
  EXPECT_EQ(shownTexts(), Strings{"1"});
  EXPECT_EQ(dispatch::serverBoxes.waiting.size(), Queue);
  EXPECT_EQ(droppedLogged(), 1u);
  // The packets go on meanwhile.
  HandleData(inbound("maxinfo", dispatchtest::maxInfoFields()));
  EXPECT_TRUE(MaxInfoReceived);

  // Each box closed brings the next.
  for (size_t k = 0; k <= Queue; ++k) {
    EXPECT_EQ(shown.size(), k + 1);
    close(k);
  }
  Strings expected;
  for (size_t i = 1; i <= Queue + 1; ++i) expected.push_back(std::to_string(i));
  EXPECT_EQ(shownTexts(), expected);
  EXPECT_FALSE(dispatch::serverBoxes.boxOpen);
  // With nothing open, the next one is shown at once.
  plainMsg("next");
  EXPECT_EQ(shownTexts().back(), "next");
  EXPECT_EQ(droppedLogged(), 1u);
}

TEST_F(ServerBoxes, AnAlertGoesBeforeTheWaitingBoxesAndEndsTheProgramWhenClosed) {
  for (size_t i = 1; i <= Queue + 1; ++i) plainMsg(std::to_string(i));
  HandleData(inbound("alertmsg", {"Ban"}));
  // The queue was full: its last box made room.
  EXPECT_EQ(droppedLogged(), 1u);
  EXPECT_EQ(dispatch::serverBoxes.waiting.size(), Queue);
  HandleData(inbound("alertmsg", {"Ban 2"}));  // the program ends with the first
  EXPECT_EQ(droppedLogged(), 2u);
  EXPECT_EQ(shownTexts(), Strings{"1"});

  close(0);
  EXPECT_EQ(shownTexts(), (Strings{"1", "Ban"}));
  EXPECT_TRUE(ended.empty());
  close(1);
  EXPECT_EQ(ended, std::vector<int>{0});
  EXPECT_EQ(shownTexts().back(), "2");  // only a test double lets the program go on
  EXPECT_EQ(dispatch::serverBoxes.waiting.size(), Queue - 2);
}

TEST_F(ServerBoxes, ABoxClosedAfterAClearDoesNotPassForTheOneOpenSince) {
  plainMsg("old");
  dispatch::clearServerBoxes();
  plainMsg("new");
  EXPECT_EQ(shownTexts(), (Strings{"old", "new"}));
  close(0);
  plainMsg("waits");
  EXPECT_EQ(shownTexts(), (Strings{"old", "new"}));
  close(1);
  EXPECT_EQ(shownTexts(), (Strings{"old", "new", "waits"}));
}

}  // namespace
