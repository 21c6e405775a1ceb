/*
 * Drives the client's sending functions over real sockets on the same machine and compares the
 * bytes that arrive with packets put together by hand. The fixture tests connect the client to a
 * test server in this process, and they wait by pumping events until a condition holds or the time
 * is up. The flush test uses a peer on a thread of its own instead, because closing must finish
 * its work without that pumping. The prefix rule, the letter-and-digit check and the cleaning of
 * field texts are tested without a connection. The prefix depends on the last seed received, so
 * tests clear the seed before they connect.
 */
#include "net/modClientTCP.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QElapsedTimer>

#include <thread>

#include "dispatch/modHandleData.h"
#include "platform/codepage.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;

// Joins the parts with zero bytes and closes with the end byte, so {"delchar", "3"} becomes
// delchar, a zero byte, 3 and 0xED. The flag, and not a look at whether the output is empty,
// decides about the separator, so an empty first part still gets one after it. An empty last part
// leaves a trailing separator, which the login packet needs.
std::string bytes(std::initializer_list<std::string> parts, bool withEnd = true) {
  std::string out;
  bool first = true;
  for (const auto& p : parts) {
    if (!first) out += '\0';
    out += p;
    first = false;
  }
  if (withEnd) out += '\xED';
  return out;
}

// A client connected to an in-process test server.
class Connection : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server has to listen first, because its port is known only then, and the client needs
    // that port before it connects.
    ASSERT_TRUE(server.listen());
    InitGameConnection();
    // The dispatcher keeps the seed of each packet the framing hands it.
    net::clientHooks().HandlePacket = &HandleData;
    // The seed is global and would carry over from an earlier test. Empty, it gives the prefix
    // expected for seed 0.
    PacketSeed.clear();
    Socket().RemotePort = server.port();
    ConnectGameServer();
    QElapsedTimer t;
    // Connecting completes only while events are handled, hence the pumping loop with its limit of
    // three seconds.
    t.start();
    while (!IsConnected() && t.elapsed() < 3000) TestServer::pump(5);
    ASSERT_TRUE(IsConnected());
    // The client can be connected before the server has taken the connection, so both sides are
    // waited for.
    ASSERT_TRUE(server.waitForClient());
  }
  void TearDown() override {
    Socket().close();
    // One test installs a chat filter here, and it must not reach the tests after it.
    net::clientHooks() = {};
  }
  // What the server got for one packet, prefix included.
  std::string sentRaw() {
    EXPECT_TRUE(server.waitForPackets(1));
    // With no packet the caller gets an empty text and a readable mismatch, where front() on an
    // empty list would be undefined.
    if (server.received().empty()) return {};
    // The server keeps packets without their end byte. It is put back so that the expected text
    // can be the complete packet.
    std::string raw = server.received().front().raw + '\xED';
    // Clearing makes the next packet the front one for the next call.
    server.clearReceived();
    return raw;
  }
  TestServer server;
};

// A peer on its own thread that reads everything until the client closes,
// so that the client's closing cannot be helped by this thread's events.
class DrainingPeer {
 public:
  // The zeroed address holds port 0, so the system picks a free port and getsockname reads it
  // back. The socket already listens before the thread starts, so the client can connect even if
  // accept has not been reached yet.
  DrainingPeer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // It is set on the listener, before any connection exists, because the accepted socket takes
    // its buffer size from there.
    const int small = 64 * 1024;  // a small window keeps the rest waiting in the client
    ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 1);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] {
      const int peer = ::accept(listener_, nullptr, nullptr);
      ::usleep(300 * 1000);  // let the client's queue fill up first
      char chunk[65536];
      // The loop ends when read returns 0, after the client has closed, or on an error.
      for (ssize_t n; (n = ::read(peer, chunk, sizeof chunk)) > 0;) data_.append(chunk, static_cast<size_t>(n));
      ::close(peer);
    });
  }
  ~DrainingPeer() { ::close(listener_); }
  uint16_t port() const { return port_; }
  // Returns only after the client has closed its end. Joining first means the reader thread has
  // finished with data_, so no lock is needed.
  std::string wait() {
    thread_.join();
    return data_;
  }

 private:
  int listener_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  std::string data_;
};

TEST(CloseGameConnection, FlushesWhatIsStillQueued) {
  DrainingPeer peer;
  InitGameConnection();
  // Both packets below then carry the prefix for seed 0.
  PacketSeed.clear();
  Socket().RemotePort = peer.port();
  ConnectGameServer();
  QElapsedTimer t;
  t.start();
  while (!IsConnected() && t.elapsed() < 3000) TestServer::pump(5);
  ASSERT_TRUE(IsConnected());
  // Far more than the system takes at once, so most of it waits in the socket's queue.
  const std::string big(32 * 1024 * 1024, 'x');
  SendGlobalMsg(big);
  // This small packet is queued behind the big one, so finding it whole at the end of the stream
  // shows that everything before it went out as well.
  SendData(bytes({"savechar", "1"}));
  // No events are pumped after this call, so the call itself has to get the queue out before it
  // closes.
  CloseGameConnection();
  EXPECT_FALSE(IsConnected());
  const std::string got = peer.wait();
  const std::string p = TestServer::expectedPrefix(0);
  // Two packets mean two prefixes. The exact total also rules out a part lost in the middle, which
  // a look at the end alone would miss.
  EXPECT_EQ(got.size(), 2 * p.size() + bytes({"globalmsg", big}).size() + bytes({"savechar", "1"}).size());
  const std::string last = p + bytes({"savechar", "1"});
  ASSERT_GE(got.size(), last.size());
  EXPECT_EQ(got.substr(got.size() - last.size()), last);
}

// The rule is seed * 7 + 1013, with 4711 taken in place of 0. Seed 1 gives 1020 and -5 gives 978.
// The largest seed does not fit the product into 32 bits and wraps round to -2147482642.
TEST(PacketPrefix, DefaultSeedStandsInForZeroAndTheRuleIsFixed) {
  EXPECT_EQ(GetPacketPrefix(0), GetPacketPrefix(4711));
  EXPECT_EQ(GetPacketPrefix(1), 7 + 1013);
  EXPECT_EQ(GetPacketPrefix(1234), 1234 * 7 + 1013);
  EXPECT_EQ(GetPacketPrefix(-5), -35 + 1013);
  // Wraps to 32 bits instead of overflowing.
  EXPECT_EQ(GetPacketPrefix(2147483647), static_cast<int32_t>(static_cast<uint32_t>(2147483647LL * 7 + 1013)));
}

// An empty text is refused as well. The Polish letter is a single byte above 127 in the code page,
// and a zero byte inside the text must not end the check early, so that case passes its length
// explicitly.
TEST(IsAlphaNumeric, AcceptsOnlyAsciiLettersAndDigits) {
  struct Case {
    std::string text;
    bool expected;
  } cases[] = {
      {"", false},
      {"Abc123", true},
      {"abc def", false},
      {"abc_def", false},
      {platform::cp("Łukasz"), false},
      {"Z9", true},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAlphaNumeric(c.text), c.expected) << c.text;
}

TEST(WireText, SeparatorAndEndBytesNeverTravelInsideAField) {
  // The literal is broken before the c because a hex escape would take that letter as a further
  // digit. The length 5 keeps the zero byte inside.
  EXPECT_EQ(net::wireText(std::string("a\0b\xED"
                                      "c",
                                      5)),
            "a?b?c");
  EXPECT_TRUE(net::hasWireMarks(std::string("x\0", 2)));
  EXPECT_TRUE(net::hasWireMarks("x\xED"));
  // The Polish letters are high bytes too, but none of them equals the end byte, so they may
  // travel.
  EXPECT_FALSE(net::hasWireMarks(platform::cp("zażółć")));
}

TEST(SendData, WhileDisconnectedSendsNothingAndDoesNotFail) {
  InitGameConnection();
  Socket().close();
  ASSERT_FALSE(IsConnected());
  SendData(bytes({"whosonline"}));
  SendWhosOnline();
  EXPECT_FALSE(IsConnected());
}

TEST_F(Connection, EveryOutboundPacketIsByteExact) {
  const std::string p = TestServer::expectedPrefix(0);
  // The values are 1, 2, 7 and then 103 to 124. They all differ, so a number in the wrong place
  // shows up.
  std::array<int32_t, 25> look{};
  for (int i = 0; i < 25; ++i) look[i] = i == 0 ? 1 : i == 1 ? 2 : i == 2 ? 7 : 100 + i;
  // The word filter the client installs.
  net::clientHooks().FilterChatText = [](const std::string& t) {
    return t == "brzydkie" ? std::string("********") : t;
  };

  struct Case {
    const char* what;
    std::function<void()> send;
    std::string expected;
  } cases[] = {
      {"newaccount trims every field", [] { SendNewAccount("  jan ", " tajne ", " a@b.pl "); },
       p + bytes({"newaccount", "jan", "tajne", "a@b.pl"})},
      {"delaccount", [] { SendDelAccount(" jan", "tajne "); }, p + bytes({"delaccount", "jan", "tajne"})},
      {"acclogin ends with the build text and one extra separator", [] { SendLogin("  jan  ", "haslo"); },
       p + bytes({"acclogin", "jan", "haslo", "1", "0", "0", "343", ""})},
      {"getclasses has no fields", [] { SendGetClasses(); }, p + bytes({"getclasses"})},
      {"addchar: trimmed name then the 25 numbers", [&] { SendAddChar(" Wojo ", look); },
       [&] {
         std::string s = p + "addchar" + '\0' + "Wojo";
         for (int32_t n : look) s += '\0' + std::to_string(n);
         return s + '\xED';
       }()},
      {"delchar", [] { SendDelChar(3); }, p + bytes({"delchar", "3"})},
      {"usechar", [] { SendUseChar(10); }, p + bytes({"usechar", "10"})},
      {"saymsg is filtered and keeps leading blanks", [] { SendSayMsg("brzydkie"); },
       p + bytes({"saymsg", "********"})},
      {"saymsg untouched text keeps its blanks", [] { SendSayMsg("  hej"); }, p + bytes({"saymsg", "  hej"})},
      {"globalmsg is not filtered", [] { SendGlobalMsg("brzydkie"); }, p + bytes({"globalmsg", "brzydkie"})},
      {"broadcastmsg is filtered", [] { SendBroadcastMsg("brzydkie"); }, p + bytes({"broadcastmsg", "********"})},
      {"emotemsg is filtered", [] { SendEmoteMsg("brzydkie"); }, p + bytes({"emotemsg", "********"})},
      {"39 puts the target before the filtered text", [] { SendPlayerMsg("brzydkie", "Ola"); },
       p + bytes({"39", "Ola", "********"})},
      {"adminmsg is not filtered", [] { SendAdminMsg("brzydkie"); }, p + bytes({"adminmsg", "brzydkie"})},
      {"whosonline has no fields", [] { SendWhosOnline(); }, p + bytes({"whosonline"})},
      {"playerchat", [] { SendPlayerChat("Ola"); }, p + bytes({"playerchat", "Ola"})},
      {"a separator or end byte inside a text is replaced", [] { SendGlobalMsg(std::string("a\0b\xED", 4)); },
       p + bytes({"globalmsg", "a?b?"})},
      {"Polish letters travel as single Windows-1250 bytes", [] { SendGlobalMsg(platform::cp("żółw")); },
       p + bytes({"globalmsg", "\xBF\xF3\xB3w"})},
  };
  for (const auto& c : cases) {
    // One packet is sent and taken before the next case. The server sends nothing in between, so
    // the seed and with it the prefix stay the same for all cases.
    c.send();
    EXPECT_EQ(sentRaw(), c.expected) << c.what;
  }
}

// Chat texts get a question mark for such bytes, but a name or password changed that way would be
// a different one, so these calls return false. The accepted login at the end also serves as a
// marker: a refused packet that had been sent would stand before it in the list.
TEST_F(Connection, ANameOrPasswordThatCannotTravelIsRefusedUnsent) {
  const std::string zero("a\0b", 3);
  const std::string end = "ha\xEDslo";
  std::array<int32_t, 25> look{};
  EXPECT_FALSE(SendLogin(zero, "haslo"));
  EXPECT_FALSE(SendLogin("jan", end));
  EXPECT_FALSE(SendNewAccount("jan", zero, "a@b.pl"));
  EXPECT_FALSE(SendDelAccount(end, "haslo"));
  EXPECT_FALSE(SendAddChar(zero, look));
  EXPECT_TRUE(SendLogin("jan", "haslo"));
  ASSERT_TRUE(server.waitForPackets(1));
  // Gives an unexpected second packet time to arrive before the names are compared.
  TestServer::pump(20);
  EXPECT_EQ(server.receivedNames(), std::vector<std::string>{"acclogin"});
}

TEST_F(Connection, ThePrefixFollowsTheLatestInboundSeed) {
  SendWhosOnline();
  ASSERT_TRUE(server.waitForPackets(1));
  EXPECT_TRUE(server.received()[0].prefixOk);
  EXPECT_EQ(server.received()[0].raw.substr(0, TestServer::expectedPrefix(0).size()), TestServer::expectedPrefix(0));

  server.clearReceived();
  server.setSeed(2345);
  // The client knows no packet of this name, which shows that the seed is taken from every packet
  // it is handed, whatever the name.
  server.send("nosuchpacket");
  QElapsedTimer t;
  t.start();
  while (PacketSeed != "2345" && t.elapsed() < 3000) TestServer::pump(5);
  ASSERT_EQ(PacketSeed, "2345");
  SendWhosOnline();
  ASSERT_TRUE(server.waitForPackets(1));
  // The seed 2345 gives 2345 * 7 + 1013 = 17428, written as decimal digits directly in front of
  // the name.
  EXPECT_EQ(server.received()[0].raw, std::to_string(2345 * 7 + 1013) + "whosonline");
}

TEST_F(Connection, AConnectAttemptUnderWayIsReplacedByANewOne) {
  // Connected: returns true at once and keeps the connection.
  EXPECT_TRUE(ConnectGameServer());
  EXPECT_TRUE(IsConnected());
  Socket().close();
  EXPECT_FALSE(ConnectGameServer());  // the attempt completes later
  EXPECT_FALSE(ConnectGameServer());  // closes that attempt and starts another
  QElapsedTimer t;
  t.start();
  while (!IsConnected() && t.elapsed() < 3000) TestServer::pump(5);
  // Replacing the first attempt must not disturb the second, which still has to complete.
  EXPECT_TRUE(IsConnected());
}

}  // namespace
