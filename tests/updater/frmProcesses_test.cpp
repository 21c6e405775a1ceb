/*
 * Checks which processes the updater ends and what its process window lists. Helper programs are
 * copied into a temporary program folder, or into a decoy folder beside it, and started; the
 * updater is then given a program name, and the tests look at which helpers still run and what
 * mark came back. Since the updater ends nothing as root, the tests that need an unprivileged user
 * first hand over to reranAsNobody and return when it has run them.
 */
#include "updater/frmProcesses.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QHeaderView>
#include <QProcess>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "run_as_nobody.h"
#include "support/temp_folder.h"
#include "updater/modMain.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* ProgramName = "game.kvx";

// The updater picks processes by file name and folder, so a test chooses both for its copy. Going
// through staged() makes the run as nobody take the helper from the staging folder instead of its
// built-in path.
fs::path placeHelper(const fs::path& folder, const std::string& name) {
  const fs::path copy = folder / name;
  fs::copy_file(testsupport::staged(PROCESS_HELPER), copy, fs::copy_options::overwrite_existing);
  // Without an option this replaces the copied mode, giving 0711 whatever bits the source had.
  fs::permissions(copy, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  return copy;
}

std::unique_ptr<QProcess> startHelper(const fs::path& program, QStringList args = {}) {
  auto process = std::make_unique<QProcess>();
  process->start(QString::fromStdString(program.string()), args);
  EXPECT_TRUE(process->waitForStarted(5000)) << program;
  return process;
}

// QProcess notices an end only while it handles events or waits, so the short wait lets it catch
// up before the state is read. A process that still runs costs the full 50 ms.
bool running(QProcess& process) {
  process.waitForFinished(50);
  return process.state() == QProcess::Running;
}

class ProcessesTest : public ::testing::Test {
 protected:
  // The helpers are killed before the decoy folder they run from is removed. The folder name stays
  // empty in tests without a decoy, and the error code keeps a failed removal from throwing.
  void TearDown() override {
    for (auto& p : helpers) {
      p->kill();
      p->waitForFinished(2000);
    }
    std::error_code ec;
    if (!decoyFolder.empty()) fs::remove_all(decoyFolder, ec);
  }
  // The reference stays good when more helpers are started: a growing vector moves the pointers,
  // not the QProcess objects they own.
  QProcess& start(const fs::path& program, QStringList args = {}) {
    helpers.push_back(startHelper(program, args));
    return *helpers.back();
  }

  testsupport::TempProgramFolder folder;
  fs::path decoyFolder;
  std::vector<std::unique_ptr<QProcess>> helpers;
};

TEST_F(ProcessesTest, EndsEveryCopyInsideTheProgramFolderAndSparesTheDecoy) {
  if (testsupport::reranAsNobody({PROCESS_HELPER})) return;
  decoyFolder = testsupport::makeTempFolder("tarvolis-decoy");
  const fs::path inside = placeHelper(folder.path(), ProgramName);
  const fs::path decoy = placeHelper(decoyFolder, ProgramName);
  // Two copies of one file show that the search goes on after its first match.
  QProcess& first = start(inside);
  QProcess& second = start(inside);
  QProcess& stubborn = start(inside, {"--ignore-term"});
  QProcess& outside = start(decoy);

  std::string mark;
  frmProcesses::Load(ProgramName, mark);
  EXPECT_EQ(mark, frmProcesses::KillProcessMark);
  // The call has waited: they are gone when it returns.
  EXPECT_FALSE(running(first));
  EXPECT_FALSE(running(second));
  EXPECT_FALSE(running(stubborn)) << "SIGKILL should follow an ignored SIGTERM";
  // Qt reports an end by signal as CrashExit; the helper has no normal way out of its loop.
  EXPECT_EQ(stubborn.exitStatus(), QProcess::CrashExit);
  EXPECT_TRUE(running(outside));
}

TEST_F(ProcessesTest, NamesThatAreNotTheExactProgramNameEndNothing) {
  if (testsupport::reranAsNobody({PROCESS_HELPER})) return;
  QProcess& helper = start(placeHelper(folder.path(), ProgramName));
  for (const std::string& name : std::vector<std::string>{"GAME.KVX", "Game.kvx", "game", "game.kvx ", "sub\\game.kvx",
                                                          (folder.path() / ProgramName).string(), std::string()}) {
    SCOPED_TRACE(name);
    // A mark filled in beforehand shows that Load leaves it alone, where an empty one could not
    // tell that from being cleared.
    std::string mark = "left alone";
    frmProcesses::Load(name, mark);
    EXPECT_EQ(mark, "left alone");
    EXPECT_TRUE(running(helper));
  }
}

TEST_F(ProcessesTest, MarkIsSetOnlyWhenAProcessWasReallyEnded) {
  if (testsupport::reranAsNobody({PROCESS_HELPER})) return;
  decoyFolder = testsupport::makeTempFolder("tarvolis-decoy");
  QProcess& outside = start(placeHelper(decoyFolder, ProgramName));
  std::string mark;
  frmProcesses::Load(ProgramName, mark);
  EXPECT_EQ(mark, "");
  EXPECT_TRUE(running(outside));
}

TEST_F(ProcessesTest, TheUpdaterNeverEndsItself) {
  if (testsupport::reranAsNobody({PROCESS_HELPER})) return;
  // Make our own program file lie inside the program folder, so only the
  // self check stands between the call and our end. (Loading the window by
  // our name here would hit the other test runs of this same program.)
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // Stopping here is harmless to later tests, as the program folder has not been changed yet.
  ASSERT_FALSE(ec);
  platform::setProgramFolder(self.parent_path());
  // This expectation does not stop the test, so the next line still puts the program folder back
  // if it fails.
  EXPECT_FALSE(KillProcess(getpid()));
  platform::setProgramFolder(folder.path());
}

// The counterpart of the runs as nobody: the helper has the right name in the right folder, yet
// neither the search by name nor the direct call by process ID ends it.
TEST_F(ProcessesTest, AsRootNothingIsEnded) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  QProcess& helper = start(placeHelper(folder.path(), ProgramName));
  std::string mark;
  frmProcesses::Load(ProgramName, mark);
  EXPECT_EQ(mark, "");
  EXPECT_TRUE(running(helper));
  EXPECT_FALSE(KillProcess(static_cast<std::int32_t>(helper.processId())));
}

// No run as nobody is needed, because the name given matches no process and the window only lists.
TEST_F(ProcessesTest, ListShowsEveryProcessWithItsNameAndUserInFourColumns) {
  QProcess& helper = start(placeHelper(folder.path(), "Vireviredudi.exe"));
  frmProcesses window;
  std::string mark;
  // Loading twice builds the columns anew instead of adding more.
  window.Form_Load("no such program", mark);
  window.Form_Load("no such program", mark);
  QTreeWidget& list = *window.lvProcesses;
  ASSERT_EQ(list.columnCount(), 4);
  const char* headers[] = {"Session ID", "Process ID", "Process Name", "User ID"};
  const char* keys[] = {"SessionID", "ProcessID", "ProcessName", "UserID"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.headerItem()->text(i).toStdString(), headers[i]);
    EXPECT_EQ(list.headerItem()->data(i, Qt::UserRole).toString().toStdString(), keys[i]);
  }
  EXPECT_EQ(window.windowTitle(), "Processes");

  bool foundSelf = false, foundHelper = false;
  // Starting below any process ID and demanding a strict rise checks the order and also that no
  // process is listed twice.
  long long previous = -1;
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = list.topLevelItem(row);
    const long long pid = item->text(frmProcesses::ProcessID).toLongLong();
    EXPECT_GT(pid, previous);
    previous = pid;
    if (pid == getpid()) {
      foundSelf = true;
      EXPECT_EQ(item->text(frmProcesses::SessionID).toLongLong(), getsid(0));
      const std::string user = item->text(frmProcesses::UserID).toStdString();
      // The user is written as two parts around a backslash. With no user known both parts are
      // empty, which leaves the lone backslash expected at the end.
      EXPECT_NE(user.find('\\'), std::string::npos);
      EXPECT_GT(user.size(), 2u) << user;
    }
    if (pid == helper.processId()) {
      foundHelper = true;
      // The whole file name, longer than the kernel's 15-character comm.
      EXPECT_EQ(item->text(frmProcesses::ProcessName).toStdString(), "Vireviredudi.exe");
    }
  }
  EXPECT_TRUE(foundSelf);
  EXPECT_TRUE(foundHelper);
  EXPECT_TRUE(running(helper));
  EXPECT_EQ(frmProcesses::GetUserName(std::nullopt), "\\");
}

}  // namespace
