// A game server for tests: listens on 127.0.0.1, takes one client at a time,
// cuts what it sends into packets (checking and removing the packet prefix)
// and sends packets with a four-character seed in front, as the real server
// does. Scripted replies answer packets by name.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace testserver {

struct ReceivedPacket {
  std::string name;                 // field 0 as sent
  std::vector<std::string> fields;  // fields after the name
  std::string raw;                  // everything before the end marker, prefix included
  bool prefixOk = false;            // the prefix is the one a recent seed asks for
  bool extraSep = false;            // the last field was empty: a separator stood before the end marker
};

class TestServer : public QObject {
 public:
  explicit TestServer(QObject* parent = nullptr);
  ~TestServer() override;

  // 0 picks a free port.
  bool listen(uint16_t port = 0);
  uint16_t port() const;
  bool hasClient() const;

  // The seed written into the next packets (0 to 9999).
  void setSeed(int seed) { seed_ = seed; }
  int seed() const { return seed_; }
  // The prefix the client must put in front while the last seed it saw was `seenSeed` (0: none yet).
  static std::string expectedPrefix(int seenSeed);

  // One packet: seed, name, SEP and each field, END.
  void send(const std::string& name, const std::vector<std::string>& fields = {});
  // Bytes exactly as given, for framing tests.
  void sendRaw(const std::string& bytes);
  void disconnectClient();

  const std::vector<ReceivedPacket>& received() const { return received_; }
  void clearReceived() { received_.clear(); }
  // Names received so far, in order.
  std::vector<std::string> receivedNames() const;

  // Waits (delivering events) until at least n packets have come, or the time is up.
  bool waitForPackets(size_t n, int timeoutMs = 3000);
  bool waitForClient(int timeoutMs = 3000);
  // Delivers events for a while; lets the client take what was sent.
  static void pump(int ms);

  using Reply = std::function<void(const ReceivedPacket&, TestServer&)>;
  // Runs the reply whenever a packet of that name (lower case) arrives.
  void onPacket(const std::string& name, Reply reply);
  void onConnect(std::function<void(TestServer&)> reply) { onConnect_ = std::move(reply); }

 private:
  void takeConnection();
  void readClient();

  QTcpServer* server_ = nullptr;
  QPointer<QTcpSocket> client_;
  std::string buffer_;
  int seed_ = 1234;
  // Seeds of the latest two packets sent: the client may not have read the newest yet.
  int seenSeed_ = 0;
  int earlierSeed_ = 0;
  std::vector<ReceivedPacket> received_;
  std::map<std::string, Reply> replies_;
  std::function<void(TestServer&)> onConnect_;
};

}  // namespace testserver
