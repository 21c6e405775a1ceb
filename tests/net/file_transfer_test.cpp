// The file-transfer connection: its messages, the files it receives, and
// uploads over a loopback peer on a fake clock.
#include "net/file_transfer.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "mainwindow/client_state.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "tarvolis_settings.h"

namespace fs = std::filesystem;

namespace {

using testsupport::waitFor;

// The server's end of the connection: it keeps what arrives as one stream.
class Peer {
 public:
  // Each handler is tied to the object it listens to, so it goes away with that object. Reads are
  // appended as they come, because TCP does not keep message borders; tests therefore compare the
  // whole stream.
  Peer() {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      client_ = server_.nextPendingConnection();
      QObject::connect(client_.data(), &QTcpSocket::readyRead, client_.data(),
                       [this] { stream += client_->readAll().toStdString(); });
    });
  }
  // Port 0 lets the system pick a free port, so port() is meaningful only after this has
  // succeeded.
  bool listen() { return server_.listen(QHostAddress::LocalHost, 0); }
  uint16_t port() const { return server_.serverPort(); }
  bool hasClient() const { return client_ && client_->state() == QAbstractSocket::ConnectedState; }
  // The size is passed along, so zero bytes inside a message are sent too.
  void send(const std::string& message) {
    client_->write(message.data(), static_cast<qint64>(message.size()));
    client_->flush();
  }
  void drop() { client_->disconnectFromHost(); }
  std::string stream;

 private:
  QTcpServer server_;
  // Turns null when the socket is deleted, which is why hasClient tests it before asking for the
  // state.
  QPointer<QTcpSocket> client_;
};

// A folder is listed in no fixed order, so the names go into a set. Comparing the whole set also
// catches a leftover file that no test names.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Hands the messages straight to the handler, one call per message, without a socket in between.
void receive(const std::vector<std::string>& messages) {
  for (const std::string& m : messages) net::handleTransferMessage(m);
}

class FileTransfer : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    clock.set(50000);
    // Records the request and answers OK, so tests can check the boxes through the list.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r);
      return platform::MbOk;
    });
  }
  void TearDown() override {
    ResetClientState();
    // The handler holds a pointer to this fixture, so it has to be taken away before the fixture
    // is gone.
    platform::setMessageBoxHandler({});
  }
  // Moves the clock on and gives the due pauses, the socket and the peer their turn.
  void advance(uint32_t ms) {
    // The order matters: a pause becomes due only after the clock has moved, and the events are
    // pumped last so that what the pause sent can reach the peer.
    clock.advance(ms);
    net::runDuePauses();
    testserver::TestServer::pump(20);
  }
  // Connects to the peer and lets it accept.
  void connectAccepted() {
    // Runs the opening exchange in the order it needs: the peer listens before its port is read,
    // both ends are connected before the acceptance is sent, and the function returns once
    // FileAccepted is set.
    ASSERT_TRUE(peer.listen());
    Socket().RemoteHost = "127.0.0.1";
    tcpClient().RemotePort = peer.port();
    TFilePolacz();
    ASSERT_TRUE(waitFor([this] { return peer.hasClient() && tcpClient().state() == platform::SckConnected; }));
    peer.send("Accepted,1");
    ASSERT_TRUE(waitFor([] { return FileAccepted; }));
  }
  // Time stands still unless a test moves it, so the edges of a wait can be checked to the
  // millisecond.
  platform::FakeClock clock;
  testsupport::TempProgramFolder folder;
  std::vector<platform::MessageBoxRequest> boxes;
  Peer peer;
};

TEST(FileTransferFields, CommandIsBeforeTheFirstSeparatorAndArgumentAfterTheLast) {
  struct Row {
    const char* text;
    int16_t field;
    const char* separator;
    const char* expected;
  };
  // With several separators the two fields do not meet: in "OpenFile,x,y,b.txt" the middle "x,y"
  // belongs to neither. Field numbers other than 1 and 2 give an empty text.
  const Row rows[] = {
      {"OpenFile,a.txt", 1, ",", "OpenFile"},
      {"OpenFile,a.txt", 2, ",", "a.txt"},
      {"OpenFile,x,y,b.txt", 1, ",", "OpenFile"},
      {"OpenFile,x,y,b.txt", 2, ",", "b.txt"},
      {"CloseFile,", 1, ",", "CloseFile"},
      {"CloseFile,", 2, ",", ""},
      {"Accepted", 1, ",", ""},  // no separator: no command, so it is file data
      {"Accepted", 2, ",", ""},
      {"Accepted,1", 1, "", "Accepted"},  // an empty separator is a comma
      {"a::b::c", 1, "::", "a"},
      {"a::b::c", 2, "::", "c"},
      {"a,b", 0, ",", ""},
      {"a,b", 3, ",", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " field " + std::to_string(r.field));
    EXPECT_EQ(ParseTransferField(r.text, r.field, r.separator), r.expected);
  }
}

TEST(FileTransferFields, FileNameIsTheTextAfterTheLastBackslash) {
  const std::pair<const char*, const char*> rows[] = {
      {"temp.ini", ""},   // no backslash
      {"C:\\Gra\\", ""},  // ends in one
      {"C:\\Gra\\temp.ini", "temp.ini"},
      {"\\temp.ini", "temp.ini"},
      {"/home/gra/temp.ini", ""},  // only the backslash counts
      {"/home/gra\\dane/temp.ini", "dane/temp.ini"},
  };
  for (const auto& [path, name] : rows) EXPECT_EQ(FileNameFromPath(path), name) << path;
}

TEST_F(FileTransfer, PauseRunsOnceTheTickCountHasPassedTheEndAndNeverInsideTheCall) {
  struct Row {
    uint32_t start;
    int32_t ms;
    uint32_t notYetAfter;  // still waiting this long after the start
    uint32_t doneAfter;    // run by then
  };
  // A pause ends when its time has been passed, not reached: 200 ms from 50000 still waits at
  // 50200 and runs at 50201. In the last row the unsigned count passes zero, so the end lies at
  // 744 and the pause runs at 745.
  const Row rows[] = {
      {50000, 200, 200, 201},
      {50000, 0, 0, 1},
      {50000, 3000, 3000, 3001},
      {0xFFFFFF00u, 1000, 1000, 1001},  // across the tick count's wrap
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.start) + "+" + std::to_string(r.ms));
    clock.set(r.start);
    int ran = 0;
    Pause(r.ms, [&ran] { ++ran; });
    EXPECT_EQ(ran, 0);
    clock.set(r.start + r.notYetAfter);
    net::runDuePauses();
    EXPECT_EQ(ran, 0);
    clock.set(r.start + r.doneAfter);
    net::runDuePauses();
    EXPECT_EQ(ran, 1);
    // Another pass at the same time shows that a pause that has run is forgotten.
    net::runDuePauses();
    EXPECT_EQ(ran, 1);
  }
}

TEST_F(FileTransfer, PauseLetsEventsBeDeliveredAtLeastOnceEvenWhenAlreadyDue) {
  std::vector<std::string> order;
  // A negative length puts the end in the past, yet the action is still queued and not run inside
  // the call. Because a pause asked for during a pass waits for the next one, an action that keeps
  // asking for more cannot hold up a single pass.
  Pause(-5, [&] {
    order.push_back("first");
    // Due at once, yet not in the pass that asked for it.
    Pause(-5, [&] { order.push_back("second"); });
  });
  EXPECT_TRUE(order.empty());
  net::runDuePauses();
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  net::runDuePauses();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(FileTransfer, PauseEndsFromTheEventLoopWithoutAnyoneAskingForIt) {
  bool ran = false;
  Pause(200, [&] { ran = true; });
  // Real time passes here but the fake clock does not move, so the pause must still be waiting.
  // After the clock moves, the event loop alone has to run it; runDuePauses is not called.
  testserver::TestServer::pump(30);
  EXPECT_FALSE(ran);
  clock.advance(201);
  EXPECT_TRUE(waitFor([&] { return ran; }, 2000));
}

TEST_F(FileTransfer, ReceivedFileLandsInTheProgramFolderByItsLastNameOnly) {
  struct Row {
    std::string argument;
    std::string lands;  // empty: refused, nothing is written
  };
  // The temporary folder's own name is part of this one, which keeps it apart from files of other
  // runs in the shared parent folder.
  const std::string escape = "escape-" + folder.path().filename().string();
  // Both slashes split a path and only the last name is used. What is then refused is an empty
  // name, a dot name, a name with a zero byte, and a few fixed names such as config.ini, whatever
  // their case.
  const Row rows[] = {
      {"news.txt", "news.txt"},
      {"..\\..\\" + escape, escape},
      {"../../" + escape, escape},
      {"sub/..\\" + escape, escape},
      {"/etc/passwd", "passwd"},
      {"C:\\Windows\\evil.dll", "evil.dll"},
      {"x,y,last.txt", "last.txt"},                      // the argument is the text after the last comma
      {platform::cp("Dane\\zażółć.txt"), "zażółć.txt"},  // Windows-1250 on the wire, UTF-8 on the disk
      {"", ""},
      {".", ""},
      {"..", ""},
      {"Data\\..", ""},
      {"Data\\", ""},
      {"config.ini", ""},
      {"CONFIG.INI", ""},
      {"..\\Config.Ini", ""},
      {"game.kvx", ""},
      {"Game.KVX", ""},
      {"Quorvane", ""},
      {"C:\\Tarvolis\\quorvane", ""},
      {"Vireviredudi.exe", ""},
      {std::string("a\0b", 3), ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("\"" + r.argument + "\"");
    // A fresh folder per row, so a file that landed for one row cannot be mistaken for the result
    // of the next.
    testsupport::TempProgramFolder here;
    // Written beforehand to show that a refused config.ini leaves the present one as it was. It is
    // also why the expected set starts with that name.
    here.write("config.ini", "[CONFIG]\n");
    // The pieces and the close are sent even when the name is refused, so they too must leave no
    // file behind.
    receive({"OpenFile," + r.argument, "hello, ", "world", "CloseFile,"});
    std::set<std::string> expected = {"config.ini"};
    if (!r.lands.empty()) expected.insert(r.lands);
    EXPECT_EQ(namesIn(here.path()), expected);
    EXPECT_EQ(here.read("config.ini"), "[CONFIG]\n");
    if (!r.lands.empty()) {
      EXPECT_EQ(here.read(r.lands), "hello, world");
    }
    EXPECT_FALSE(fs::exists(here.path().parent_path() / escape));
  }
}

TEST_F(FileTransfer, ATransferWithoutCloseFileLeavesNothing) {
  struct Row {
    const char* what;
    std::function<void()> end;
  };
  const Row rows[] = {
      {"server closed", [] { net::handleTransferMessage("ServerClosed,bye"); }},
      {"connection closed", [] { tcpClient_Close(); }},
      {"new connection",
       [] {
         tcpClient().RemotePort = 1;  // nobody answers there
         TFilePolacz();
       }},
      {"client reset", [] { ResetClientState(); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    testsupport::TempProgramFolder here;
    receive({"OpenFile,half.txt", "first piece"});
    // After the break, further data and a close must not revive the half file: the pieces received
    // so far are gone and nothing is open to receive more.
    r.end();
    net::handleTransferMessage("more data");
    net::handleTransferMessage("CloseFile,");
    EXPECT_TRUE(namesIn(here.path()).empty());
    // Closes the connection that the "new connection" row opened, so that it does not run on into
    // the next row.
    TFileRozlacz();
  }
}

TEST_F(FileTransfer, ASecondOpenFileDropsTheFirstAndDataWithNoFileIsDropped) {
  // Data before the first OpenFile and after the last CloseFile has no file to go to. The second
  // OpenFile replaces the first transfer, so "one" is never written.
  receive({"stray data", "CloseFile,", "OpenFile,one.txt", "one", "OpenFile,two.txt", "two", "CloseFile,", "after"});
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"two.txt"}));
  EXPECT_EQ(folder.read("two.txt"), "two");
}

TEST_F(FileTransfer, MessagesThatOnlyLookLikeCommandsAreFileData) {
  folder.write("Notes.txt", "old contents that are longer");
  // A command needs its comma and its exact case. "Accepted" and "ServerClosed" lack the comma,
  // "a,b" is no known command and "closefile," is in the wrong case, so all four are joined into
  // the file's contents.
  receive({"OpenFile,NOTES.TXT", "Accepted", "ServerClosed", "a,b", "closefile,", "CloseFile,"});
  EXPECT_FALSE(FileAccepted);
  // The existing file is found whatever its case and replaced whole.
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"Notes.txt"}));
  EXPECT_EQ(folder.read("Notes.txt"), "AcceptedServerCloseda,bclosefile,");
  // The comma alone makes it a command; the argument may be empty.
  net::handleTransferMessage("Accepted,");
  EXPECT_TRUE(FileAccepted);
}

TEST_F(FileTransfer, AFileLargerThanTheLimitIsDropped) {
  // Exactly the limit is still written. One byte more drops the transfer, and the "more" that
  // follows does not start it again, so the close has nothing to write.
  const std::string full(static_cast<size_t>(settings::FileTransferMaxBytes), 'x');
  net::handleTransferMessage("OpenFile,limit.bin");
  net::handleTransferMessage(full);
  net::handleTransferMessage("CloseFile,");
  EXPECT_EQ(fs::file_size(folder.file("limit.bin")), full.size());
  net::handleTransferMessage("OpenFile,over.bin");
  net::handleTransferMessage(full);
  receive({"y", "more", "CloseFile,"});
  EXPECT_FALSE(fs::exists(folder.file("over.bin")));
}

TEST_F(FileTransfer, UploadGoesOutInPiecesWithAPauseAfterEachMessage) {
  std::string bytes;
  // Since 7 and 256 share no factor, the 5000 bytes run through every byte value, which shows that
  // the contents are sent unchanged.
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 7 % 256);  // commas, 0 and 237 among them
  folder.write("temp.ini", bytes);
  // The current folder has a temp.ini of its own, which must not go out.
  testsupport::TempProgramFolder elsewhere;
  elsewhere.write("temp.ini", "not this one");
  const fs::path cwd = fs::current_path();
  fs::current_path(elsewhere.path());
  // Creating the second temporary folder made it the program folder, so the first is set again.
  // Now the program folder and the current folder each hold a different temp.ini.
  platform::setProgramFolder(folder.path());
  connectAccepted();

  TFilePrzeslij();
  const std::string open = "OpenFile,temp.ini";
  // The 5000 bytes go out as pieces of 4196 and 804. The texts below are the whole stream after
  // each message, not the single messages.
  const std::string first = open + bytes.substr(0, 4196);
  const std::string second = first + bytes.substr(4196);
  const std::string closed = second + "CloseFile,";
  ASSERT_TRUE(waitFor([&] { return peer.stream.size() >= open.size(); }));
  struct Step {
    uint32_t ms;
    std::string stream;
  };
  // The opening message goes out at once. After it, each message needs more than 200 ms: nothing
  // new at 200, the next message 1 ms later.
  const Step steps[] = {{200, open}, {1, first}, {200, first}, {1, second}, {200, second}, {1, closed}};
  size_t before = peer.stream.size();
  for (const Step& s : steps) {
    advance(s.ms);
    // When the stream should grow, the wait ends as soon as enough has arrived. When it should
    // not, a fixed wait is needed, as an early message would otherwise be missed.
    if (s.stream.size() > before)
      waitFor([&] { return peer.stream.size() >= s.stream.size(); });
    else
      testserver::TestServer::pump(100);  // time for anything sent too early to arrive
    EXPECT_EQ(peer.stream, s.stream) << "after " << s.ms << " ms more";
    before = s.stream.size();
  }
  // A second upload waits for the last pause too.
  SendFile("temp.ini");
  advance(201);
  SendFile("temp.ini");
  testserver::TestServer::pump(30);
  // Of the two calls, one within the last pause and one after it, a single OpenFile reaches the
  // peer.
  EXPECT_EQ(peer.stream, closed + open);
  EXPECT_TRUE(boxes.empty());
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  fs::current_path(cwd);
}

TEST_F(FileTransfer, UploadOfAMissingOrRefusedFileSendsNothing) {
  connectAccepted();
  SendFile("missing.ini");
  SendFile("..\\temp.ini");
  fs::create_directory(folder.file("Data"));
  SendFile("Data");  // a folder
  // Two full pauses pass, so that a message held back by a pause would have shown up in the stream
  // too.
  advance(201);
  advance(201);
  EXPECT_EQ(peer.stream, "");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FileTransfer, NothingIsUploadedWhileTheSocketIsClosed) {
  folder.write("temp.ini", "x");
  // Without a connection the upload does not start, so there is no box either, unlike a connection
  // lost midway.
  TFilePrzeslij();
  advance(201);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FileTransfer, ASendThatCannotGoShowsTheErrorBoxAndTheUploadGoesOn) {
  // Ten bytes over one piece make two pieces, which together with the closing message give three
  // sends after the opening one.
  folder.write("temp.ini", std::string(4196 + 10, 'a'));
  connectAccepted();
  TFilePrzeslij();
  ASSERT_TRUE(waitFor([&] { return peer.stream == "OpenFile,temp.ini"; }));
  TFileRozlacz();
  EXPECT_FALSE(FileAccepted);
  // The upload does not stop at a failed send: each of the three pauses leads to another try and
  // another box.
  for (int i = 0; i < 3; ++i) advance(201);
  // Two pieces and the close, each refused with its own box.
  ASSERT_EQ(boxes.size(), 3u);
  for (const auto& b : boxes) {
    EXPECT_EQ(b.caption.rfind("Error #", 0), 0u) << b.caption;
    // "Error #" is 7 characters long, so a longer caption means that something follows it.
    EXPECT_GT(b.caption.size(), 7u);
    EXPECT_FALSE(b.text.empty());
    EXPECT_EQ(b.flags, platform::MbCritical);
  }
  EXPECT_FALSE(SendFileData("x"));
}

TEST_F(FileTransfer, WithoutAcceptedInTimeTheConnectionFailsWithItsBox) {
  struct Row {
    const char* what;
    bool listening;
    bool accepted;
  };
  const Row rows[] = {{"nobody listens", false, false}, {"no answer", true, false}, {"accepted", true, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ResetClientState();
    boxes.clear();
    Peer here;
    ASSERT_TRUE(here.listen());
    Socket().RemoteHost = "127.0.0.1";
    tcpClient().RemotePort = here.port();
    if (!r.listening) {
      // The port is freed at the end of this block, before the connection is tried, so it is one
      // that was valid a moment ago and now has no listener.
      Peer closedPeer;  // a port that nobody holds once this peer is gone
      ASSERT_TRUE(closedPeer.listen());
      tcpClient().RemotePort = closedPeer.port();
    }
    TFilePolacz();
    if (r.listening) {
      ASSERT_TRUE(waitFor([&] { return here.hasClient(); }));
      if (r.accepted) {
        here.send("Accepted,ok");
        ASSERT_TRUE(waitFor([] { return FileAccepted; }));
      }
    }
    // Lets a refused connection be noticed before the clock moves. The refusal by itself shows no
    // box; it appears when the wait for the acceptance runs out.
    testserver::TestServer::pump(50);
    // As with Pause, the full wait is still in time and 1 ms more is too late.
    advance(settings::FileTransferAcceptWaitMs);
    EXPECT_TRUE(boxes.empty());
    advance(1);
    if (r.accepted) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_TRUE(FileAccepted);
      EXPECT_EQ(tcpClient().state(), platform::SckConnected);
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, platform::cp("Nie mogę się połączyć z serwerem."));
      EXPECT_EQ(boxes[0].caption, "Connection Error");
      EXPECT_EQ(boxes[0].flags, platform::MbCritical);
      EXPECT_EQ(tcpClient().state(), platform::SckClosed);
      EXPECT_FALSE(FileAccepted);
    }
  }
}

TEST_F(FileTransfer, FilesArriveOverTheConnectionAndServerClosedEndsIt) {
  connectAccepted();
  // Waits until the client has acted on a message before the next is sent, because two quick
  // writes could arrive as one read and be taken for a single message.
  const auto sendAndWait = [this](const std::string& m, const std::function<bool()>& done) {
    peer.send(m);
    ASSERT_TRUE(waitFor(done));
    advance(201);  // the server's pause between messages
  };
  sendAndWait("OpenFile,..\\..\\pushed.txt", [] { return net::fileTransfer.Receiving; });
  // Zero and 0xED bytes are plain data on this connection, and the given length of 7 keeps them in
  // the string.
  sendAndWait(std::string("bytes\0\xED", 7), [] { return net::fileTransfer.ReceivedData.size() == 7; });
  sendAndWait("CloseFile,", [this] { return fs::exists(folder.file("pushed.txt")); });
  EXPECT_EQ(folder.read("pushed.txt"), std::string("bytes\0\xED", 7));

  sendAndWait("OpenFile,cut.txt", [] { return net::fileTransfer.Receiving; });
  sendAndWait("half", [] { return net::fileTransfer.ReceivedData == "half"; });
  // Ending the connection drops the half-received cut.txt, while pushed.txt, closed earlier, stays
  // on the disk.
  peer.send("ServerClosed,bye");
  ASSERT_TRUE(waitFor([] { return tcpClient().state() == platform::SckClosed; }));
  EXPECT_FALSE(FileAccepted);
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"pushed.txt"}));
}

TEST_F(FileTransfer, ThePeerDroppingTheConnectionMidFileLeavesNothing) {
  connectAccepted();
  peer.send("OpenFile,cut.txt");
  ASSERT_TRUE(waitFor([] { return net::fileTransfer.Receiving; }));
  advance(201);
  peer.send("half");
  ASSERT_TRUE(waitFor([] { return !net::fileTransfer.ReceivedData.empty(); }));
  // The peer hangs up without a ServerClosed message, so the client has to notice the loss from
  // the socket itself and give up the open file.
  peer.drop();
  ASSERT_TRUE(waitFor([] { return !net::fileTransfer.Receiving; }));
  EXPECT_EQ(tcpClient().state(), platform::SckClosed);
  EXPECT_TRUE(namesIn(folder.path()).empty());
}

}  // namespace
