// The background page loads against a loopback web server: the start page
// when the game starts, the three timed pages on every 13th tick of the
// main window's minute timer, nothing for an empty address.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>

#include "core/background_pages.h"
#include "game/menu_requests.h"
#include "httptest/http_server.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "platform/page_request.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

class BackgroundPages : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    // The real requests, to the loopback server only.
    platform::setPageRequestHandler({});
    folder.write("a.htm", "<html>a</html>");
    ASSERT_TRUE(web.start());
    core::backgroundPages.StartPage = web.url("/1.htm");
    core::backgroundPages.TimedPages = {web.url("/a.htm"), web.url("/404/b.htm"), web.url("/")};
  }
  void TearDown() override {
    ResetClientState();
    platform::setPageRequestHandler([](const std::string&) {});
  }
  // The requests the server has seen once `n` are in (or the time is up).
  std::vector<std::string> requests(size_t n) {
    QElapsedTimer t;
    t.start();
    while (web.requests().size() < n && t.elapsed() < 3000) testserver::TestServer::pump(5);
    testserver::TestServer::pump(50);
    return web.requests();
  }
  testsupport::TempProgramFolder folder;
  testserver::HttpServer web{folder.path()};
};

TEST_F(BackgroundPages, TheTimedPagesAreAskedForAfterThirteenMinutesThenEveryThirteen) {
  // One timer tick a minute.
  for (int minute = 1; minute <= 12; ++minute) frmHalcyra::Timer1_Timer();
  EXPECT_TRUE(requests(1).empty());
  frmHalcyra::Timer1_Timer();
  EXPECT_EQ(requests(3).size(), 3u);
  for (int minute = 1; minute <= 12; ++minute) frmHalcyra::Timer1_Timer();
  EXPECT_EQ(requests(4).size(), 3u);
  frmHalcyra::Timer1_Timer();
  const auto seen = requests(6);
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "/a.htm"), 2);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "/404/b.htm"), 2);
}

TEST_F(BackgroundPages, TheStartPageIsAskedForWhenTheGameStartsAndAnEmptyAddressAsksNothing) {
  InitGameGui();
  EXPECT_EQ(requests(1), std::vector<std::string>{"/1.htm"});
  core::backgroundPages.StartPage.clear();
  core::backgroundPages.TimedPages = {"", web.url("/a.htm"), ""};
  InitGameGui();
  for (int minute = 1; minute <= 13; ++minute) frmHalcyra::Timer1_Timer();
  EXPECT_EQ(requests(3), (std::vector<std::string>{"/1.htm", "/a.htm"}));
}

TEST_F(BackgroundPages, TheAddressesComeFromTheSettingsAfterAReset) {
  ResetClientState();
  EXPECT_EQ(core::backgroundPages.StartPage, settings::StartPage);
  EXPECT_EQ(core::backgroundPages.TimedPages[2], settings::TimedPages[2]);
}

}  // namespace
