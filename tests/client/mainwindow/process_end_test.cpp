// A test process that passed ends cleanly: one that starts the game frames,
// draws with the raster workers, opens a window of every kind and ends, run
// many times, each way out (main returning, the alert's box ending it); and
// the updater closed during a host look-up and during a download.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "editors/frmItemEditor.h"
#include "game/frame_driver.h"
#include "game/frmSendGetData.h"
#include "game/game_loop.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/vote_window.h"
#include "mapeditor/frmMapEditor.h"
#include "net/modClientTCP.h"
#include "platform/d3d8_qt.h"
#include "platform/d3d8_raster.h"
#include "platform/msgbox.h"
#include "platform/process_exit.h"
#include "platform/query_box.h"
#include "quest/frmAdmin.h"
#include "quest/frmMapReport.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* ChildVariable = "TARVOLIS_PROCESS_END_CHILD";

std::string packet(const std::string& name, const std::vector<std::string>& fields = {}) {
  std::string out = "1234" + name;
  for (const auto& f : fields) out += std::string(1, '\0') + f;
  return out;
}

// The names of the process's threads but the calling one.
std::vector<std::string> otherThreads() {
  std::vector<std::string> names;
  const std::string self = std::to_string(gettid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    if (entry.path().filename() == self) continue;
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    // One whose name can no longer be read has just ended.
    if (std::getline(comm, name)) names.push_back(name);
  }
  return names;
}

// The updater's child (tests/updater/process_end_test.cpp), started with the
// resolver under which its update host is slow to look up.
QProcess* startUpdaterChild(const char* mode) {
  auto* p = new QProcess;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TARVOLIS_UPDATER_END_CHILD", mode);
  env.insert("LD_PRELOAD", SLOW_LOOKUP);
  env.insert("TARVOLIS_SLOW_HOST", "localhost");
  env.insert("TARVOLIS_SLOW_HOST_MS", "1000");
  // A sanitized child would refuse a library loaded ahead of its runtime.
  const QString asan = env.value("ASAN_OPTIONS");
  env.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "verify_asan_link_order=0");
  p->setProcessEnvironment(env);
  p->setProcessChannelMode(QProcess::MergedChannels);
  p->start(UPDATER_END_CHILD, {"--gtest_filter=UpdaterEnd.OneProcess"});
  return p;
}

// The child: what the crashing tests did, and more of it.
TEST(ProcessEnd, OneProcess) {
  const char* mode = std::getenv(ChildVariable);
  if (!mode) GTEST_SKIP() << "run by ManyProcessesEndCleanly";
  const bool alertEnds = std::string(mode) == "alert";

  testsupport::TempProgramFolder folder;
  ResetClientState();
  platform::useMessageBoxWindows();
  platform::d3d::installQtPresenter();  // frames shown in the main window, as the game does
  testsupport::startClientAsTheProgramDoes(folder);
  platform::d3d::raster::setWorkerCount(4);
  platform::d3d::raster::setAloneBelow(std::chrono::nanoseconds(0));  // every frame shared
  platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return int(platform::MbOk); });
  platform::useQueryBoxWindows();
  platform::queryBoxAsync(platform::QueryBoxRequest{.message = "Otwarte", .caption = "Pytanie"}, {});

  HandleData(packet("maxinfo", {"Tarvolis", "10", "20", "30", "5", "40", "45", "50", "0", "0", "3", "4", "1", "0", "0",
                                "0", "0", "5"}));
  frmSendGetData::Show();
  HandleData(packet("ingame"));  // the game frames, the main window, the start page
  ASSERT_TRUE(game::frameDriver().running());
  frmSendGetData::Show();
  frmAdmin::Show();
  std::vector<std::string> maps;
  for (int n = 1; n <= 45; ++n) maps.push_back("Mapa " + std::to_string(n));
  HandleData(packet("mapreport", maps));  // owned by the main window
  ASSERT_TRUE(frmMapReport::loaded());
  frmMapEditor::Show();
  frmItemEditor::form().show();
  vote::Show();
  ConnectGameServer();  // the attempt the connection keeper and the menu make
  // A box left open as the process ends, shown as a window.
  platform::setMessageBoxHandler({});
  platform::messageBoxAsync("Otwarte", "Tarvolis", platform::MbOkOnly);
  platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return int(platform::MbOk); });
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

  if (alertEnds) {
    // Closing the alert ends the program for real.
    platform::setEndProcessHandler({});
    HandleData(packet("alertmsg", {"Koniec"}));
    FAIL() << "the alert's box did not end the process";
  }
  // Main returns: after the application's end nothing of the client is left.
  platform::endApplication();
  EXPECT_FALSE(game::frameDriver().running());
  std::vector<std::string> widgets;
  for (const QWidget* w : QApplication::allWidgets())
    widgets.push_back(std::string(w->metaObject()->className()) + " " + w->windowTitle().toStdString());
  EXPECT_EQ(widgets, std::vector<std::string>{});
  // A joined QThread may still be taking its last steps out of the system.
  QElapsedTimer left;
  left.start();
  while (!otherThreads().empty() && left.elapsed() < 2000) QThread::msleep(5);
  EXPECT_EQ(otherThreads(), std::vector<std::string>{});
}

TEST(ProcessEnd, ManyProcessesEndCleanly) {
  if (std::getenv(ChildVariable)) GTEST_SKIP();
  // 48 game processes, half of them ended by the alert, and 24 updaters,
  // half of them closed while their host is looked up, half during a download.
  constexpr int Rounds = 12, AtOnce = 4;
  for (int round = 0; round < Rounds; ++round) {
    std::vector<std::unique_ptr<QProcess>> children;
    std::vector<std::unique_ptr<QProcess>> updaters;
    updaters.emplace_back(startUpdaterChild("lookup"));
    updaters.emplace_back(startUpdaterChild("download"));
    for (int k = 0; k < AtOnce; ++k) {
      auto p = std::make_unique<QProcess>();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(ChildVariable, k % 2 ? "alert" : "return");
      p->setProcessEnvironment(env);
      p->setProcessChannelMode(QProcess::MergedChannels);
      p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProcessEnd.OneProcess"});
      children.push_back(std::move(p));
    }
    for (size_t k = 0; k < children.size(); ++k) {
      QProcess& p = *children[k];
      ASSERT_TRUE(p.waitForFinished(60000));
      const std::string out = p.readAll().toStdString();
      SCOPED_TRACE("round " + std::to_string(round) + ", child " + std::to_string(k) + ":\n" + out);
      EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(p.exitCode(), 0);
      if (k % 2 == 0) {
        EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos);
      }
    }
    for (size_t k = 0; k < updaters.size(); ++k) {
      QProcess& p = *updaters[k];
      ASSERT_TRUE(p.waitForFinished(60000));
      const std::string out = p.readAll().toStdString();
      SCOPED_TRACE("round " + std::to_string(round) + ", updater " +
                   (k == 0 ? "closed during the look-up" : "closed during the download") + ":\n" + out);
      EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(p.exitCode(), 0);
      EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos);
    }
  }
}

}  // namespace
