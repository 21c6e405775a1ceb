// The real updater, started as a program against the loopback server, runs
// the paths that need no click on its own: it checks, starts the client from
// its program folder and ends.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <string>

#include "httptest/http_server.h"
#include "support/temp_folder.h"
#include "updater/MD5Hash.h"

namespace fs = std::filesystem;

namespace {

// Adds the execute bits to whatever the copy already has, so the result can be started from the
// test's folder.
void copyProgram(const char* from, const fs::path& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::permissions(to, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
}

// One update list for which no file needs downloading. The mark @MD5@ in it stands for the digest
// of data.dat, which is worked out only when the test runs.
struct Scenario {
  const char* name;
  const char* list;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// structure.
void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

class QuorvaneProcessTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(QuorvaneProcessTest, StartsTheClientFromItsFolderAndEndsWithoutAClick) {
  testsupport::TempProgramFolder folder;
  // Being a different folder from the program's, it would show up in client_started.txt if the
  // client inherited the updater's working directory.
  testsupport::TempProgramFolder elsewhere;  // where the updater is started from
  fs::create_directories(elsewhere.file("www/update"));
  folder.write("data.dat", "current");
  std::string list = GetParam().list;
  const std::string digest = MD5Hash().HashBytes("current");
  // The digest matches the text just written to data.dat, so the updater finds that file current.
  // A list without the mark, as in CountZero, is used as it stands.
  if (auto at = list.find("@MD5@"); at != std::string::npos) list.replace(at, 5, digest);
  elsewhere.write("www/update/updates.txt", list);
  testserver::HttpServer server(elsewhere.file("www"));
  ASSERT_TRUE(server.start());
  copyProgram(QUORVANE, folder.file("Quorvane"));
  copyProgram(CLIENT_STUB, folder.file("game.kvx"));

  QProcess updater;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // The server must be running by now, as the address carries its port.
  env.insert("TARVOLIS_UPDATE_HOST", QString::fromStdString(server.url("")));
  updater.setProcessEnvironment(env);
  updater.setWorkingDirectory(QString::fromStdString(elsewhere.path().string()));
  updater.start(QString::fromStdString(folder.file("Quorvane").string()), {});
  ASSERT_TRUE(updater.waitForStarted(5000));
  // The server runs on this thread's event loop: serve while waiting.
  QElapsedTimer clock;
  clock.start();
  // Blocking in waitForFinished would keep the server from answering, and the updater would wait
  // for its list until the time ran out.
  while (updater.state() != QProcess::NotRunning && clock.elapsed() < 20000)
    QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 10);
  ASSERT_EQ(updater.state(), QProcess::NotRunning) << "the updater is still waiting";
  updater.kill();
  EXPECT_EQ(updater.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(updater.exitCode(), 0);

  // The client is a process of its own and may write its file after the updater has ended, so it
  // gets up to five seconds.
  clock.restart();
  while (!fs::exists(folder.file("client_started.txt")) && clock.elapsed() < 5000)
    QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 10);
  EXPECT_EQ(folder.read("client_started.txt"), fs::canonical(folder.path()).string());
  // The list is the sole request; any attempt to fetch a file from this server would add another.
  EXPECT_EQ(server.requests(), std::vector<std::string>{"/update/updates.txt"});
  EXPECT_FALSE(fs::exists(folder.file("~update.tmp")));
  EXPECT_EQ(folder.read("data.dat"), "current");
}

// AllCurrent spells the location \DATA.DAT while the file is data.dat, so it also needs the match
// to ignore case.
INSTANTIATE_TEST_SUITE_P(
    NoUpdateNeeded, QuorvaneProcessTest,
    ::testing::Values(Scenario{"CountZero", "[List]\r\nCount=0\r\n"},
                      Scenario{"AllCurrent",
                               "[List]\r\nCount=1\r\n[UpdateNAME]\r\nC:1=Dane\r\n[UpdateDESCRIPTION]\r\nC:1=@MD5@\r\n"
                               "[UpdateLOCATION]\r\nC:1=\\DATA.DAT\r\n[UpdateADDRESS]\r\n"
                               "C:1=http://127.0.0.1:1/data.dat\r\n[ProcessName]\r\nC:1=game.kvx\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
