#include "updater/frmMain.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "httptest/http_server.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/processes.h"
#include "run_as_nobody.h"
#include "support/temp_folder.h"
#include "updater/DL.h"
#include "updater/MD5Hash.h"
#include "updater/XP_ProgressBar.h"

namespace fs = std::filesystem;

namespace {

using testsupport::readFile;

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string md5(const std::string& bytes) { return MD5Hash().HashBytes(bytes); }

std::string text(const QLabel* label) { return platform::toUtf8(platform::fromUnicode(label->text())); }

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

// Programs whose file is exactly this path.
std::vector<pid_t> processesOf(const fs::path& program) {
  std::vector<pid_t> found;
  for (const auto& entry : platform::enumerateProcesses().value_or(std::vector<platform::ProcessEntry>{})) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(entry.processId) + "/exe", ec);
    if (!ec && exe == program) found.push_back(entry.processId);
  }
  return found;
}

struct Row {
  std::string location;
  std::string digest;
  std::string address;  // a path on the test server, or a whole address
  std::string process;
};

class WizardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    setenv("TARVOLIS_UPDATE_HOST", server.url("").c_str(), 1);
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& box) {
      boxes.push_back(box);
      if (answers.empty()) return static_cast<int>(platform::MbOk);
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
    placeProgram(testsupport::staged(CLIENT_STUB), folder.file("game.kvx"));
    window = std::make_unique<frmMain>();
    window->endProgram = [this] { ++ends; };
  }
  void TearDown() override {
    window.reset();
    platform::setMessageBoxHandler({});
    unsetenv("TARVOLIS_UPDATE_HOST");
    for (auto& p : helpers) {
      p->kill();
      p->waitForFinished(2000);
    }
    for (pid_t pid : processesOf(fs::canonical(folder.path()) / "helper.bin")) kill(pid, SIGKILL);
    std::error_code ec;
    fs::current_path(startFolder, ec);
    fs::remove_all(www, ec);
    fs::remove_all(decoy, ec);
  }

  static void placeProgram(const std::string& program, const fs::path& to, const std::string& extra = "") {
    writeFile(to, readFile(program) + extra);
    fs::permissions(to, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  }
  QProcess& start(const fs::path& program) {
    helpers.push_back(std::make_unique<QProcess>());
    helpers.back()->start(QString::fromStdString(program.string()), {});
    EXPECT_TRUE(helpers.back()->waitForStarted(5000)) << program;
    return *helpers.back();
  }
  static bool running(QProcess& process) {
    process.waitForFinished(50);
    return process.state() == QProcess::Running;
  }

  void serveList(const std::string& count, const std::vector<Row>& rows, const std::string& message = "") {
    std::string list = "[List]\r\nCount=" + count + "\r\n";
    const char* sections[] = {"UpdateNAME", "UpdateDESCRIPTION", "UpdateLOCATION", "UpdateADDRESS", "ProcessName"};
    for (int s = 0; s < 5; ++s) {
      list += std::string("[") + sections[s] + "]\r\n";
      for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const std::string address =
            r.address.find("://") == std::string::npos && !r.address.empty() && r.address.front() == '/'
                ? server.url(r.address)
                : r.address;
        const std::string values[] = {"plik " + std::to_string(i + 1), r.digest, r.location, address, r.process};
        list += "C:" + std::to_string(i + 1) + "=" + values[s] + "\r\n";
      }
    }
    if (!message.empty()) list += "[UpdateMessage]\r\nMessage=" + message + "\r\n";
    writeFile(www / "update" / "updates.txt", list);
  }

  // Runs the check as the one-second timer would.
  void check() {
    window->tmrDownloadUpdates_Timer();
    ASSERT_TRUE(waitUntil([&] { return ends > 0 || window->WizardState == 3 || window->cmdNext->isEnabled(); }));
  }
  // "Dalej >>" and every file until the finished page.
  void update() {
    ASSERT_EQ(window->WizardState, 1);
    window->cmdNext_Click();
    ASSERT_TRUE(waitUntil([&] { return ends > 0 || window->WizardState == 3; }));
  }
  std::string clientStartedIn() {
    waitUntil([&] { return fs::exists(folder.file("client_started.txt")); }, 5000);
    return readFile(folder.file("client_started.txt"));
  }
  std::vector<std::string> leftovers() {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      if (name.find(".update.data") != std::string::npos || name.find(".download") != std::string::npos ||
          name == "~update.tmp" || name.front() == '.')
        found.push_back(name);
    }
    return found;
  }

  testsupport::TempProgramFolder folder;
  const fs::path startFolder = fs::current_path();
  fs::path www = testsupport::makeTempFolder("tarvolis-www");
  fs::path decoy = testsupport::makeTempFolder("tarvolis-decoy");
  testserver::HttpServer server{www};
  std::unique_ptr<frmMain> window;
  int ends = 0;
  std::vector<platform::MessageBoxRequest> boxes;
  std::deque<int> answers;
  std::vector<std::unique_ptr<QProcess>> helpers;
};

TEST_F(WizardTest, HappyPathReplacesChangedFilesRestartsTheEndedHelperAndStartsTheClientFromTheProgramFolder) {
  if (testsupport::reranAsNobody({PROCESS_HELPER, CLIENT_STUB})) return;
  const std::string stub = readFile(testsupport::staged(CLIENT_STUB));
  const std::string helper = readFile(testsupport::staged(PROCESS_HELPER));
  // Local state: one current file, one old file in a folder of another
  // letter case, an old client and an old helper that is running, plus a
  // decoy copy of the helper outside the folder.
  folder.write("current.dat", "same bytes");
  folder.write("Data/Config.dat", "old config");
  placeProgram(testsupport::staged(CLIENT_STUB), folder.file("game.kvx"), "old build");
  placeProgram(testsupport::staged(PROCESS_HELPER), folder.file("helper.bin"), "old build");
  placeProgram(testsupport::staged(PROCESS_HELPER), decoy / "helper.bin");
  QProcess& inside = start(folder.file("helper.bin"));
  QProcess& outside = start(decoy / "helper.bin");

  writeFile(www / "current.dat", "same bytes");
  writeFile(www / "config.dat", "new config");
  writeFile(www / "new.dat", std::string(50000, 'n'));
  writeFile(www / "game.kvx", stub);
  writeFile(www / "helper.bin", helper);
  serveList("5",
            {{"\\current.dat", md5("same bytes"), "/current.dat", ""},
             {"\\DATA\\CONFIG.DAT", md5("new config"), "/chunked/config.dat", ""},
             {"\\Nowe\\Pliki\\new.dat", md5(std::string(50000, 'n')), "/new.dat", ""},
             {"\\game.kvx", md5(stub), "/game.kvx", ""},
             {"\\helper.bin", md5(helper), "/helper.bin", "helper.bin"}},
            "-");

  check();
  ASSERT_EQ(ends, 0);
  EXPECT_EQ(window->WizardState, 1);
  EXPECT_EQ(text(window->lblUpdateStatus), "Świetnie! Dostępna jest nowa aktualizacja gry!");
  EXPECT_FALSE(window->Aktualizacja->isHidden());
  EXPECT_EQ(window->markedRows(), 4);
  EXPECT_FALSE(fs::exists(folder.file("~update.tmp")));

  std::set<std::string> progress;
  QObject::connect(window->DL1, &DL::Progress, [&] { progress.insert(text(window->lblInfo[2]).substr(0, 30)); });
  update();
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(window->FilesTotal, 4);
  std::set<std::string> ordinals;
  for (const std::string& line : progress) ordinals.insert(line.substr(0, line.rfind(" plik")));
  EXPECT_EQ(ordinals, (std::set<std::string>{"Pobieram pliki... 1 z 4", "Pobieram pliki... 2 z 4",
                                             "Pobieram pliki... 3 z 4", "Pobieram pliki... 4 z 4"}));

  EXPECT_EQ(folder.read("current.dat"), "same bytes");
  EXPECT_EQ(folder.read("Data/Config.dat"), "new config");
  EXPECT_FALSE(fs::exists(folder.file("DATA")));
  EXPECT_EQ(folder.read("Nowe/Pliki/new.dat"), std::string(50000, 'n'));
  EXPECT_EQ(folder.read("game.kvx"), stub);
  EXPECT_EQ(folder.read("helper.bin"), helper);
  EXPECT_EQ(fs::status(folder.file("game.kvx")).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_TRUE(leftovers().empty()) << leftovers().front();

  // The helper was ended and started again from its new file; the decoy runs on.
  EXPECT_FALSE(running(inside));
  EXPECT_TRUE(running(outside));
  EXPECT_TRUE(waitUntil([&] { return !processesOf(fs::canonical(folder.file("helper.bin"))).empty(); }, 5000));

  EXPECT_EQ(text(window->lblUpdateStatus), "Zakończono aktualizację plików gry!");
  EXPECT_EQ(text(window->lblUpdateMessage),
            "Doskonale! Wszystkie pliki zostały poprawnie pobrane i zainstalowane.\r\n"
            "Zapraszam do gry w najnowszą wersję Tarvolis!");
  EXPECT_EQ(window->cmdNext->text().toStdString(), "Graj!");
  EXPECT_FALSE(window->cmdCancel->isEnabled());

  // "Graj!" from anywhere starts the client in the program folder.
  fs::current_path(decoy);
  window->cmdNext_Click();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clientStartedIn(), fs::canonical(folder.path()).string());
}

struct CheckCase {
  const char* name;
  std::string count;
  bool serverUp;
  bool ends;  // the client is started and the updater ends at once
  const char* status;
  const char* caption;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class WizardCheckTest : public WizardTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(WizardCheckTest, OutcomeOfTheCheck) {
  const CheckCase& c = GetParam();
  folder.write("a.dat", "a");
  folder.write("b.dat", "b");
  serveList(c.count, {{"\\a.dat", md5("a"), "/a.dat", ""}, {"\\b.dat", md5("b"), "/b.dat", ""}});
  if (!c.serverUp) server.stop();
  check();
  EXPECT_EQ(ends, c.ends ? 1 : 0);
  EXPECT_EQ(text(window->lblUpdateStatus), c.status);
  EXPECT_EQ(window->cmdNext->text().toStdString(), c.caption);
  EXPECT_FALSE(fs::exists(folder.file("~update.tmp")));
  EXPECT_TRUE(boxes.empty());
  if (!c.ends) {
    EXPECT_EQ(window->WizardState, 3);
    EXPECT_EQ(text(window->lblInfo[3]), "Brak aktualizacji.");
    EXPECT_FALSE(window->cmdCancel->isEnabled());
    EXPECT_FALSE(fs::exists(folder.file("client_started.txt")));
    window->cmdNext_Click();  // "Finish!" starts the client without updating
    EXPECT_EQ(ends, 1);
  }
  EXPECT_EQ(clientStartedIn(), fs::canonical(folder.path()).string());
  EXPECT_EQ(folder.read("a.dat"), "a");
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, WizardCheckTest,
    ::testing::Values(
        CheckCase{"CountZero", "0", true, true, "Posiadasz aktualną wersję gry.", "Uruchom!"},
        CheckCase{"AllCurrent", "2", true, true, "Pobieram listę aktualizacji...", "Dalej >>"},
        CheckCase{"ServerDown", "2", false, false, "Serwer aktualizacji nie został znaleziony.", "Finish!"},
        CheckCase{"CountNotANumber", "2x", true, false, "Serwer aktualizacji nie został znaleziony.", "Finish!"},
        CheckCase{"CountTooLarge", "10001", true, false, "Serwer aktualizacji nie został znaleziony.", "Finish!"},
        CheckCase{"CountNegative", "-1", true, false, "Serwer aktualizacji nie został znaleziony.", "Finish!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WizardTest, TheRefusedRowsBoxNamesEveryRowAndACutLocationIsRefused) {
  // Row 1 is sound; row 2 has neither location nor name; row 3's location is
  // longer than the reader gives, so it comes cut short; row 4 has only a name.
  const std::string longName = std::string(300, 'a') + ".dat";
  writeFile(www / "ok.dat", "ok");
  std::string list = "[List]\r\nCount=4\r\n[UpdateNAME]\r\nC:1=dobry\r\nC:3=dlugi\r\nC:4=bez miejsca\r\n";
  list += "[UpdateDESCRIPTION]\r\n";
  for (int i = 1; i <= 4; ++i) list += "C:" + std::to_string(i) + "=" + md5("ok") + "\r\n";
  list += "[UpdateLOCATION]\r\nC:1=\\ok.dat\r\nC:3=\\" + longName + "\r\n[UpdateADDRESS]\r\n";
  for (int i = 1; i <= 4; ++i) list += "C:" + std::to_string(i) + "=" + server.url("/ok.dat") + "\r\n";
  writeFile(www / "update" / "updates.txt", list);

  check();
  ASSERT_EQ(boxes.size(), 1u);
  const std::string& box = boxes[0].text;
  const std::string cut = "\\" + longName.substr(0, 253);
  for (const std::string& line : {std::string("(pusty wiersz 2)"), cut, std::string("bez miejsca")})
    EXPECT_NE(box.find("\r\n" + line + "\r\n"), std::string::npos) << line << " in:\n" << box;
  EXPECT_EQ(box.find("\r\n\r\n"), std::string::npos) << "a blank line in:\n" << box;
  EXPECT_EQ(window->markedRows(), 1);
  update();
  EXPECT_EQ(folder.read("ok.dat"), "ok");
  EXPECT_FALSE(fs::exists(folder.file(longName.substr(0, 253))));
}

// A list of many rows, none of whose files is there yet, as the wizard finds
// it once downloaded.
void writeLongList(const fs::path& file, int rows) {
  std::string list = "[List]\r\nCount=" + std::to_string(rows) + "\r\n";
  const char* sections[] = {"UpdateNAME", "UpdateDESCRIPTION", "UpdateLOCATION", "UpdateADDRESS"};
  for (int s = 0; s < 4; ++s) {
    list += std::string("[") + sections[s] + "]\r\n";
    for (int i = 1; i <= rows; ++i) {
      const std::string n = std::to_string(i);
      const std::string values[] = {"plik " + n, md5(n), "\\dane\\plik" + n + ".dat",
                                    "https://aktualizacje.example/plik" + n + ".dat"};
      list += "C:" + n + "=" + values[s] + "\r\n";
    }
  }
  writeFile(file, list);
}

TEST_F(WizardTest, DuringALongListTheWindowRedrawsAndAnulujAnswers) {
  constexpr int Rows = 1000;
  // A redraw waits as the step begins, and once drawn, a press of "Anuluj":
  // only the step itself can let them through.
  struct Paints : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint && inStep && count++ == 0) QTimer::singleShot(0, press);
      return false;
    }
    std::function<void()> press;
    bool inStep = false;
    int count = 0;
  };
  for (const int answer : {platform::MbNo, platform::MbYes}) {
    SCOPED_TRACE(answer == platform::MbYes ? "answered Yes" : "answered No");
    window = std::make_unique<frmMain>();
    window->endProgram = [this] { ++ends; };
    window->tmrDownloadUpdates->stop();
    window->WizardState = 1;  // the list has come
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    QCoreApplication::processEvents();
    writeLongList(folder.file("~update.tmp"), Rows);
    boxes.clear();
    answers = {answer};
    Paints paints;
    paints.press = [&] { window->cmdCancel->click(); };
    window->lblUpdateStatus->installEventFilter(&paints);
    window->lblUpdateStatus->update();
    paints.inStep = true;
    window->CheckUpdateList();
    paints.inStep = false;
    window->lblUpdateStatus->removeEventFilter(&paints);

    EXPECT_GT(paints.count, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Abort Update?");
    EXPECT_NE(boxes[0].text.find(platform::cp("Możesz dokonać aktualizacji później.")), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.file("~update.tmp")));
    if (answer == platform::MbYes) {
      // The client is started without updating, and the list goes no further.
      EXPECT_EQ(ends, 1);
      EXPECT_EQ(clientStartedIn(), fs::canonical(folder.path()).string());
      EXPECT_EQ(text(window->lblUpdateStatus), "Pobieram listę aktualizacji...");
      EXPECT_TRUE(window->Aktualizacja->isHidden());
    } else {
      EXPECT_EQ(ends, 0);
      EXPECT_EQ(text(window->lblUpdateStatus), "Świetnie! Dostępna jest nowa aktualizacja gry!");
      EXPECT_EQ(window->markedRows(), Rows);
    }
  }
}

TEST_F(WizardTest, FailedDownloadsLeaveTheirTargetAndProgramAloneAndTheNextFileGoesOn) {
  if (testsupport::reranAsNobody({PROCESS_HELPER, CLIENT_STUB})) return;
  placeProgram(testsupport::staged(PROCESS_HELPER), folder.file("helper.bin"));
  QProcess& helper = start(folder.file("helper.bin"));
  const std::string big(40000, 'b');
  for (const char* name : {"missing.dat", "cut.dat", "wrong.dat", "good.dat"}) folder.write(name, "old");
  writeFile(www / "cut.dat", big);
  writeFile(www / "wrong.dat", "tampered");
  writeFile(www / "good.dat", "good");
  serveList("4", {{"\\missing.dat", md5("x"), "/404/missing.dat", "helper.bin"},
                  {"\\cut.dat", md5(big), "/truncated/cut.dat", "helper.bin"},
                  {"\\wrong.dat", md5("expected"), "/wrong.dat", "helper.bin"},
                  {"\\good.dat", md5("good"), "/good.dat", ""}});
  check();
  update();
  ASSERT_EQ(boxes.size(), 3u);
  const char* locations[] = {"\\missing.dat", "\\cut.dat", "\\wrong.dat"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(boxes[i].caption, platform::cp("Błąd aktualizacji"));
    EXPECT_NE(boxes[i].text.find(std::string("\r\n") + locations[i] + "\r\n"), std::string::npos) << boxes[i].text;
  }
  for (const char* name : {"missing.dat", "cut.dat", "wrong.dat"}) EXPECT_EQ(folder.read(name), "old") << name;
  EXPECT_EQ(folder.read("good.dat"), "good");
  EXPECT_TRUE(running(helper));
  EXPECT_TRUE(leftovers().empty()) << leftovers().front();
  EXPECT_EQ(window->cmdNext->text().toStdString(), "Graj!");
}

TEST_F(WizardTest, HostileListChangesNothingOutsideTheProgramFolder) {
  if (testsupport::reranAsNobody({PROCESS_HELPER, CLIENT_STUB})) return;
  // The decoy shares the name of a listed program but runs outside; the
  // updater's own name is listed too.
  placeProgram(testsupport::staged(PROCESS_HELPER), decoy / "helper.bin");
  QProcess& outside = start(decoy / "helper.bin");
  writeFile(decoy / "target.txt", "outside");
  fs::create_symlink(decoy, folder.file("link"));
  const std::string self = fs::read_symlink("/proc/self/exe").filename().string();
  const std::string escape = "\\..\\" + decoy.filename().string() + "\\target.txt";
  writeFile(www / "evil.txt", "evil");
  writeFile(www / "ok.dat", "ok");
  const std::string evil = md5("evil");
  serveList("9", {{escape, evil, "/evil.txt", ""},
                  {"\\link\\target.txt", evil, "/evil.txt", ""},
                  {"\\\\" + decoy.string().substr(1), evil, "/evil.txt", ""},
                  {"\\C:\\target.txt", evil, "/evil.txt", ""},
                  {"\\ok\\..\\..\\target.txt", evil, "/evil.txt", ""},
                  {"\\file.dat", evil, "file://" + (www / "evil.txt").string(), ""},
                  {"\\ftp.dat", evil, "ftp://127.0.0.1/evil.txt", ""},
                  {"\\far.dat", evil, "http://192.0.2.1/evil.txt", ""},
                  {"\\ok.dat", md5("ok"), "/ok.dat", "helper.bin"}});
  // Row 9 names the decoy's program; a second list run names the updater.
  check();
  ASSERT_EQ(ends, 0);
  ASSERT_EQ(boxes.size(), 1u) << "refused rows are reported once";
  for (const char* location : {"\\link\\target.txt", "\\C:\\target.txt", "\\file.dat", "\\ftp.dat", "\\far.dat"})
    EXPECT_NE(boxes[0].text.find(location), std::string::npos) << location;
  EXPECT_EQ(window->markedRows(), 1);
  update();
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(folder.read("ok.dat"), "ok");
  EXPECT_EQ(readFile(decoy / "target.txt"), "outside");
  EXPECT_TRUE(running(outside));
  for (const char* name : {"file.dat", "ftp.dat", "far.dat", "target.txt"}) EXPECT_FALSE(fs::exists(folder.file(name)));
  for (const auto& request : server.requests()) EXPECT_EQ(request.find("evil"), std::string::npos) << request;

  // The updater's own program name ends nothing, least of all the updater.
  window.reset();
  boxes.clear();
  folder.write("ok.dat", "older");
  serveList("1", {{"\\ok.dat", md5("ok"), "/ok.dat", self}});
  window = std::make_unique<frmMain>();
  window->endProgram = [this] { ++ends; };
  check();
  update();
  EXPECT_EQ(folder.read("ok.dat"), "ok");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(WizardTest, CancelDuringASlowDownloadEndsWithoutTheClientAndLeavesTheFileAsItWas) {
  folder.write("big.dat", "old");
  writeFile(www / "big.dat", std::string(400000, 'z'));
  server.slowChunk = 1000;
  server.slowDelayMs = 20;
  serveList("1", {{"\\big.dat", md5(std::string(400000, 'z')), "/slow/big.dat", ""}});
  check();
  window->cmdNext_Click();
  ASSERT_TRUE(waitUntil([&] { return text(window->lblInfo[2]).find("Pobrano:") != std::string::npos; }));
  answers = {platform::MbNo};
  window->cmdCancel_Click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Abort Update?");
  EXPECT_EQ(boxes[0].flags & 0xFF, platform::MbYesNo | platform::MbExclamation);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(window->Downloading);
  answers = {platform::MbYes};
  window->cmdCancel_Click();
  EXPECT_EQ(ends, 1);
  window.reset();  // the download is abandoned with the window
  EXPECT_EQ(folder.read("big.dat"), "old");
  EXPECT_FALSE(fs::exists(folder.file("client_started.txt")));
  EXPECT_TRUE(leftovers().empty()) << leftovers().front();
}

TEST_F(WizardTest, CancelBeforeTheDownloadsStartsTheClientWithoutUpdating) {
  folder.write("a.dat", "old");
  serveList("1", {{"\\a.dat", md5("new"), "/a.dat", ""}});
  check();
  answers = {platform::MbYes};
  window->cmdCancel_Click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].flags & 0xFF, platform::MbYesNo | platform::MbQuestion);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clientStartedIn(), fs::canonical(folder.path()).string());
  EXPECT_EQ(folder.read("a.dat"), "old");
}

TEST_F(WizardTest, ClosingTheWindowEndsAtOnceWithoutTheClient) {
  window->close();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(fs::exists(folder.file("client_started.txt")));
}

TEST_F(WizardTest, AMissingClientIsReported) {
  fs::remove(folder.file("game.kvx"));
  window->RunGame();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            platform::cp("Nie można uruchomić gry. Dokonaj ponownie aktualizacji lub przeinstaluj grę."));
  EXPECT_EQ(ends, 1);
}

TEST_F(WizardTest, ProgressShowsWholePercentsRoundedHalfToEven) {
  window->WizardState = 2;
  window->FileNumber = 2;
  window->FilesTotal = 3;
  const struct {
    std::int32_t bytes, total, value;
  } cases[] = {
      {1, 8, 12},  {3, 8, 38},  {1, 200, 0}, {3, 200, 2}, {INT32_MAX, INT32_MAX, 100}, {INT32_MAX - 1, INT32_MAX, 100},
      {5, 0, 100}, {0, 10, 100}};
  for (const auto& c : cases) {
    window->DL1_Progress(c.bytes, c.total, "Id");
    EXPECT_EQ(window->pbUpdate->Value(), c.value) << c.bytes << "/" << c.total;
  }
  EXPECT_EQ(text(window->lblInfo[2]), "Pobieram pliki... 2 z 3 plików.\r\nPobrano: 5 z 0.");
}

TEST_F(WizardTest, AnEmptyOrPlaceholderMessageGivesTheDefaultFinishedText) {
  const std::string standard =
      "Doskonale! Wszystkie pliki zostały poprawnie pobrane i zainstalowane.\r\n"
      "Zapraszam do gry w najnowszą wersję Tarvolis!";
  for (const char* message : {"", " ", "  ", ".", "-", "Nowa mapa <b>Zamek</b>", "   "}) {
    window->lblUpdateMessage->setText(QString::fromUtf8(message));
    window->FinishUpdate();
    const bool placeholder = std::string(message).size() <= 2 && std::string(message) != "   ";
    EXPECT_EQ(text(window->lblUpdateMessage), placeholder ? standard : message) << '"' << message << '"';
  }
  EXPECT_EQ(window->lblUpdateMessage->textFormat(), Qt::PlainText);
}

}  // namespace
