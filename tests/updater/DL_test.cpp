/*
 * Runs DL against a local HTTP server and checks two things together: the events it raises and the
 * files left on disk. The DLTest fixture supplies a temporary folder, a 100000-byte source file
 * and the server; a test then starts Download and hands control to a Recorder. Qt delivers network
 * replies through the event loop, which the Recorder turns, so checks on a download's result come
 * after waitFor or idle. waitFor gives up silently when its time is up, and the completed count
 * tells whether the download ended.
 */
#include "updater/DL.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "httptest/http_server.h"
#include "support/temp_folder.h"
#include "tarvolis_settings.h"

namespace fs = std::filesystem;

namespace {

struct Event {
  bool completed;
  std::int32_t bytes;
  // Stays 0 for a Completed event, which carries no total, and is also 0 in Progress when the
  // length is unknown.
  std::int32_t total;
  std::string id;
};

std::string pattern(std::size_t size) {
  std::string bytes(size, '\0');
  // 7 and 26 share no factor, so the letters run through all 26 before repeating; lost or shifted
  // bytes then change the text unless the shift is a multiple of 26.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7) % 26);
  return bytes;
}

// Records DL's events and runs the event loop until enough downloads have
// completed or the time is up.
class Recorder {
 public:
  // Both lambdas capture this without a receiver object to end the connection, so the Recorder
  // must stay alive and in place while dl can still raise events.
  explicit Recorder(DL& dl) {
    QObject::connect(&dl, &DL::Progress, [this](std::int32_t bytes, std::int32_t total, const std::string& id) {
      events.push_back({false, bytes, total, id});
    });
    QObject::connect(&dl, &DL::Completed, [this](std::int32_t bytes, const std::string& id) {
      events.push_back({true, bytes, 0, id});
      ++completed;
    });
  }
  // count is the total since the Recorder was made, not the number of further completions: a
  // second download on the same Recorder needs waitFor(2).
  void waitFor(int count, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (completed < count && clock.elapsed() < timeoutMs)
      QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  // Runs the loop for the full time whatever arrives, which gives an unwanted late event the
  // chance to show up.
  void idle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  std::vector<Event> events;
  int completed = 0;
};

class DLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The served folder must exist before the file is written into it and before the server
    // starts.
    fs::create_directories(www());
    folder.write("www/data.bin", content);
    ASSERT_TRUE(server.start());
  }
  fs::path www() const { return folder.file("www"); }
  fs::path target() const { return folder.file("data.bin.update.data"); }
  // Nothing but the served folder and, when asked, the destination.
  void expectOnlyDestination(bool present) {
    EXPECT_EQ(fs::exists(target()), present);
    EXPECT_FALSE(fs::exists(DL::sideFile(target())));
  }

  // Declaration order matters: server takes its path from folder, so folder is built first and
  // destroyed last.
  testsupport::TempProgramFolder folder;
  const std::string content = pattern(100000);
  testserver::HttpServer server{folder.file("www")};
};

struct Outcome {
  const char* name;
  const char* route;
  bool succeeds;
  // 0 leaves DL's own limit in place. The file has 100000 bytes, so a cap of 99999 is exceeded by
  // a single byte.
  std::int64_t maxBytes;
};

const Outcome Outcomes[] = {
    {"whole file", "/data.bin", true, 0},
    {"unknown length (chunked)", "/chunked/data.bin", true, 0},
    {"redirect within http", "/redirect/data.bin", true, 0},
    {"404", "/404/data.bin", false, 0},
    {"500 with a body", "/status/500/data.bin", false, 0},
    {"body cut short of its length", "/truncated/data.bin", false, 0},
    {"redirect to a file: address", "/redirect-file/data.bin", false, 0},
    {"redirect to ftp", "/redirect-to?ftp://127.0.0.1/data.bin", false, 0},
    {"stalled transfer times out", "/stall/data.bin", false, 0},
    {"larger than the cap", "/data.bin", false, 99999},
    {"chunked body larger than the cap", "/chunked/data.bin", false, 50000},
};

TEST_F(DLTest, EachDownloadEndsInOneCompletedAndOnlyAWholeBodyBecomesTheFile) {
  for (const auto& outcome : Outcomes) {
    SCOPED_TRACE(outcome.name);
    DL dl;
    // Must be well below waitFor's 10000 ms, or the stalled route would run out the wait instead
    // of ending in Completed.
    dl.setTransferTimeout(500);
    if (outcome.maxBytes) dl.setMaxBytes(outcome.maxBytes);
    Recorder recorder(dl);
    dl.Download(server.url(outcome.route), target());
    recorder.waitFor(1);
    // waitFor returns at the first Completed; a second one, or a Progress after it, would arrive
    // in this pause and fail the checks below.
    recorder.idle(50);
    ASSERT_EQ(recorder.completed, 1);
    EXPECT_TRUE(recorder.events.back().completed);
    // Download was called without an id, and this is the one it then reports.
    EXPECT_EQ(recorder.events.back().id, "Id");
    expectOnlyDestination(outcome.succeeds);
    if (outcome.succeeds) {
      EXPECT_EQ(folder.read("data.bin.update.data"), content);
      EXPECT_EQ(recorder.events.back().bytes, static_cast<std::int32_t>(content.size()));
    }
    EXPECT_TRUE(dl.PendingDestinations.empty());
    // The next route uses the same destination, so a file left here would make a failed download
    // look successful. Removing a missing file is no error.
    fs::remove(target());
  }
}

// Through the test server as the http proxy, a followed redirect reaches it
// by its whole address and no host is ever looked up: a refusal can only
// come from the address rule.
class ProxiedRedirect : public DLTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the proxy needs the port of the running server.
    DLTest::SetUp();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", server.port()));
  }
  // The application proxy holds for the whole process and would otherwise reach into the tests
  // that follow.
  void TearDown() override { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }
  // Whether a request for the address went out.
  bool asked(const std::string& address) const {
    for (const std::string& target : server.requests())
      if (target.rfind(address, 0) == 0) return true;
    return false;
  }
};

TEST_F(ProxiedRedirect, EveryHopPassesTheRuleOfTheListsOwnAddresses) {
  // With plain http allowed, the first case would be followed and its expectation would no longer
  // hold.
  ASSERT_FALSE(settings::UpdateAllowHttp) << "the cases below assume the default";
  const struct {
    std::string to;
    bool followed;
  } cases[] = {
      {"http://files.invalid/data.bin", false},
      // A loopback address by number: a machine without a hosts file cannot look up "localhost".
      {"http://127.0.0.1:" + std::to_string(server.port()) + "/data.bin", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    DL dl;
    Recorder recorder(dl);
    dl.Download(server.url("/redirect-to?" + c.to), target());
    recorder.waitFor(1);
    ASSERT_EQ(recorder.completed, 1);
    // Holds in both rounds: the refused host must not be asked even once, which is stricter than
    // finding no file.
    EXPECT_FALSE(asked("http://files.invalid"));
    expectOnlyDestination(c.followed);
    fs::remove(target());
  }
}

TEST_F(DLTest, AFailedReplyIsNotAbortedASecondTime) {
  // Static because a message handler is a plain function pointer, so its lambda cannot capture a
  // local. The list outlives the test and is cleared for repeated runs.
  static std::vector<std::string> warnings;
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& m) { warnings.push_back(m.toStdString()); });
  // The second error comes only when the abort beats it; a few tries see it.
  for (int i = 0; i < 10; ++i) {
    DL dl;
    Recorder recorder(dl);
    dl.Download(server.url("/status/500/data.bin"), target());
    recorder.waitFor(1);
    recorder.idle(20);
    // EXPECT rather than ASSERT: leaving the test here would skip restoring the previous message
    // handler.
    EXPECT_EQ(recorder.completed, 1);
  }
  qInstallMessageHandler(previous);
  expectOnlyDestination(false);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(DLTest, ProgressRisesInOrderBeforeCompleted) {
  // 100000 bytes in pieces of 8192 make 13 pieces. The check for more than 4 events leaves room
  // for several pieces reported at once.
  server.slowChunk = 8192;
  server.slowDelayMs = 5;
  for (const char* route : {"/slow/data.bin", "/chunked/data.bin"}) {
    SCOPED_TRACE(route);
    const bool lengthKnown = std::string(route) == "/slow/data.bin";
    DL dl;
    Recorder recorder(dl);
    dl.Download(server.url(route), target(), "file7");
    recorder.waitFor(1);
    ASSERT_EQ(recorder.completed, 1);
    ASSERT_GE(recorder.events.size(), 2u);
    std::int32_t last = 0;
    // Stops before the last event, which is the Completed one checked after the loop.
    for (std::size_t i = 0; i + 1 < recorder.events.size(); ++i) {
      const Event& e = recorder.events[i];
      EXPECT_FALSE(e.completed);
      EXPECT_EQ(e.id, "file7");
      // Equal counts in a row are accepted; only a falling count is an error.
      EXPECT_GE(e.bytes, last);
      EXPECT_EQ(e.total, lengthKnown ? static_cast<std::int32_t>(content.size()) : 0);
      last = e.bytes;
    }
    // The last Progress must already cover the whole body, also when the total was unknown.
    EXPECT_EQ(last, static_cast<std::int32_t>(content.size()));
    EXPECT_TRUE(recorder.events.back().completed);
    EXPECT_EQ(recorder.events.back().id, "file7");
    if (lengthKnown) {
      EXPECT_GT(recorder.events.size(), 4u) << "the slow route should report in pieces";
    }
    fs::remove(target());
  }
}

TEST_F(DLTest, RefusedAddressesRaiseNoEventAndLeaveNoDestinationBehind) {
  DL dl;
  Recorder recorder(dl);
  for (const std::string& address :
       {std::string("file://") + (www() / "data.bin").string(), std::string("ftp://127.0.0.1/data.bin"),
        std::string("data.bin"), std::string(""), std::string("http://")}) {
    SCOPED_TRACE(address);
    dl.Download(address, target());
    // Checked without running the event loop: a refusal must have dropped its entry by the time
    // Download returns.
    EXPECT_TRUE(dl.PendingDestinations.empty());
  }
  recorder.idle(200);
  EXPECT_TRUE(recorder.events.empty());
  expectOnlyDestination(false);

  // A refused start must not leave its destination to the next download.
  dl.Download(server.url("/data.bin"), folder.file("second.bin"));
  recorder.waitFor(1);
  EXPECT_EQ(folder.read("second.bin"), content);
  expectOnlyDestination(false);
}

TEST_F(DLTest, UnreachableServerEndsInCompletedWithoutFile) {
  // Taken while the server still runs, so the address names a port where nothing listens after
  // stop().
  const std::string address = server.url("/data.bin");
  server.stop();
  DL dl;
  Recorder recorder(dl);
  dl.Download(address, target());
  recorder.waitFor(1);
  ASSERT_EQ(recorder.completed, 1);
  EXPECT_EQ(recorder.events.back().bytes, 0);
  expectOnlyDestination(false);
}

TEST_F(DLTest, OldDestinationAndSideFileAreReplacedOnlyBySuccess) {
  DL dl;
  dl.setTransferTimeout(300);
  Recorder recorder(dl);
  // A failure keeps the old destination and drops the stale side file.
  folder.write("data.bin.update.data", "old");
  // The name is spelled out here and must agree with DL::sideFile, or the check below would look
  // at a different file.
  folder.write("data.bin.update.data.download", "stale");
  dl.Download(server.url("/truncated/data.bin"), target());
  recorder.waitFor(1);
  EXPECT_EQ(folder.read("data.bin.update.data"), "old");
  EXPECT_FALSE(fs::exists(DL::sideFile(target())));

  folder.write("data.bin.update.data.download", "stale");
  dl.Download(server.url("/data.bin"), target());
  // 2 because the failed download above already counted as one completion on this Recorder.
  recorder.waitFor(2);
  EXPECT_EQ(folder.read("data.bin.update.data"), content);
  EXPECT_FALSE(fs::exists(DL::sideFile(target())));
}

TEST_F(DLTest, IdsKeepTheirDestinationsApart) {
  folder.write("www/other.bin", "other file");
  // Five pieces with a pause between them keep "a" busy while "b" runs beside it.
  server.slowChunk = 20000;
  server.slowDelayMs = 20;
  DL dl;
  Recorder recorder(dl);
  dl.Download(server.url("/slow/data.bin"), folder.file("a.bin"), "a");
  // Same id while it runs: the first destination stays and nothing else starts.
  dl.Download(server.url("/other.bin"), folder.file("elsewhere.bin"), "a");
  dl.Download(server.url("/other.bin"), folder.file("b.bin"), "b");
  recorder.waitFor(2);
  recorder.idle(100);
  EXPECT_EQ(recorder.completed, 2);
  EXPECT_EQ(folder.read("a.bin"), content);
  EXPECT_EQ(folder.read("b.bin"), "other file");
  EXPECT_FALSE(fs::exists(folder.file("elsewhere.bin")));
}

TEST_F(DLTest, CancelledDownloadRaisesNothingAndLeavesNoFile) {
  // 100 pieces with 20 ms pauses take about two seconds, so the cancel after 100 ms falls in the
  // middle of the transfer.
  server.slowChunk = 1000;
  server.slowDelayMs = 20;
  DL dl;
  Recorder recorder(dl);
  dl.Download(server.url("/slow/data.bin"), target());
  recorder.idle(100);
  dl.CancelDownload();
  // Progress before the cancel is allowed; the count is frozen here and must not grow afterwards.
  const auto seen = recorder.events.size();
  recorder.idle(200);
  EXPECT_EQ(recorder.events.size(), seen);
  EXPECT_EQ(recorder.completed, 0);
  expectOnlyDestination(false);
}

TEST(DLFace, ResizingAlwaysGivesBack33By33) {
  DL dl;
  EXPECT_EQ(dl.size(), QSize(33, 33));
  // The sizes cover one side too small, both too small and one side too large.
  for (QSize size : {QSize(100, 20), QSize(1, 1), QSize(33, 60)}) {
    dl.resize(size);
    EXPECT_EQ(dl.size(), QSize(33, 33));
  }
  EXPECT_FALSE(dl.isEnabled());
}

}  // namespace
