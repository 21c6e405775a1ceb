// The updater's part of the repeat test of process ends
// (ProcessEnd.ManyProcessesEndCleanly starts this child): the wizard made as
// the program makes it, closed while the update host is being looked up or
// while a file downloads, then the application ended as the program's main
// ends it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "httptest/http_server.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/process_exit.h"
#include "support/temp_folder.h"
#include "updater/MD5Hash.h"
#include "updater/frmMain.h"
#include "updater/modMain.h"

namespace fs = std::filesystem;

namespace {

// The look-ups of the slow host still running, as the resolver in front of
// the C library counts them.
int lookupsInFlight() {
  using Count = int (*)();
  static const auto count = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "tarvolis_lookups_in_flight"));
  return count ? count() : -1;
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

TEST(UpdaterEnd, OneProcess) {
  const char* variable = std::getenv("TARVOLIS_UPDATER_END_CHILD");
  if (!variable) GTEST_SKIP() << "run by ProcessEnd.ManyProcessesEndCleanly";
  const std::string mode = variable;
  testsupport::TempProgramFolder folder;
  const fs::path www = testsupport::makeTempFolder("tarvolis-www");
  platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return int(platform::MbOk); });
  auto server = std::make_unique<testserver::HttpServer>(www);
  ASSERT_TRUE(server->start());
  // The child's look-ups of this name are slow (the parent loads a resolver
  // in front of the C library's).
  const std::string host = "http://localhost:" + std::to_string(server->port());
  setenv("TARVOLIS_UPDATE_HOST", host.c_str(), 1);

  ASSERT_EQ(lookupsInFlight(), 0) << "started without the slow resolver";

  std::unique_ptr<frmMain> window(Main());
  int ends = 0;
  window->endProgram = [&] { ++ends; };
  if (mode == "lookup") {
    // The list asked for now, and the window closed while its host is looked up.
    window->tmrDownloadUpdates_Timer();
    ASSERT_TRUE(waitUntil([] { return lookupsInFlight() == 1; }));
    EXPECT_EQ(window->WizardState, 1);
    EXPECT_FALSE(window->cmdNext->isEnabled());
  } else {
    // One file that stops halfway, and the window closed while it downloads.
    const std::string body(200000, 'd');
    fs::create_directories(www / "update");
    std::ofstream(www / "big.dat", std::ios::binary) << body;
    std::ofstream(www / "update" / "updates.txt", std::ios::binary)
        << "[List]\r\nCount=1\r\n[UpdateNAME]\r\nC:1=Dane\r\n[UpdateDESCRIPTION]\r\nC:1=" << MD5Hash().HashBytes(body)
        << "\r\n[UpdateLOCATION]\r\nC:1=\\big.dat\r\n[UpdateADDRESS]\r\nC:1=" << host << "/stall/big.dat\r\n";
    window->tmrDownloadUpdates_Timer();
    ASSERT_TRUE(waitUntil([&] { return window->cmdNext->isEnabled(); }));
    window->cmdNext_Click();
    ASSERT_TRUE(waitUntil(
        [&] { return platform::fromUnicode(window->lblInfo[2]->text()).find("Pobrano:") != std::string::npos; }));
  }
  window->close();
  EXPECT_EQ(ends, 1);
  // Main returns: the window goes, then the application's end, as in the program.
  window.reset();
  server.reset();
  platform::endApplication();
  // Nothing of Qt's network machinery runs on once the application has ended.
  EXPECT_EQ(lookupsInFlight(), 0);
  std::vector<std::string> widgets;
  for (const QWidget* w : QApplication::allWidgets()) widgets.push_back(w->metaObject()->className());
  EXPECT_EQ(widgets, std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(folder.file("big.dat")));
  std::error_code ec;
  fs::remove_all(www, ec);
}

}  // namespace
