// The game's web view behind the vote window, offscreen: the web engine and
// its OpenGL context start with the first view, not with the program; the view
// loads a page of a loopback web server, reports its address and when it
// stops loading.
#include "vote_browser_web.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QOpenGLContext>

#include <fstream>
#include <string>

#include "httptest/http_server.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

// Under AddressSanitizer: the web engine deletes some of its own objects at
// another size than it made them, inside the library, and keeps its browser
// context, and what it started of the font and device libraries, to the end.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libudev.so\n";
}

namespace {

bool webEngineMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libQt6WebEngineCore") != std::string::npos) return true;
  return false;
}

TEST(VoteWebBrowser, LoadsALoopbackPageAndReportsItsAddress) {
  EXPECT_FALSE(webEngineMapped());
  EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
  vote::prepareWebBrowser();  // the sandbox switch; the application exists already
  testsupport::TempProgramFolder folder;
  folder.write("glos.htm", "<html><body style='height:90000px'>glos</body></html>");
  testserver::HttpServer web(folder.path());
  ASSERT_TRUE(web.start());
  QWidget parent;
  auto browser = vote::makeWebBrowserFrom(VOTE_WEB_MODULE, &parent);
  ASSERT_TRUE(browser);
  EXPECT_TRUE(webEngineMapped());
  EXPECT_NE(QOpenGLContext::globalShareContext(), nullptr);
  const std::string address = web.url("/glos.htm");
  browser->navigate(address);
  QElapsedTimer t;
  t.start();
  bool started = false;
  while (t.elapsed() < 20000) {
    testserver::TestServer::pump(20);
    started = started || browser->busy();
    if (!web.requests().empty() && !browser->busy()) break;
  }
  EXPECT_EQ(web.requests(), std::vector<std::string>{"/glos.htm"});
  EXPECT_EQ(browser->address(), address);
  EXPECT_FALSE(browser->busy());
  browser->scrollDocumentTo(50000);
  browser->navigate("");
  testserver::TestServer::pump(200);
  EXPECT_EQ(browser->address(), "");
}

}  // namespace
