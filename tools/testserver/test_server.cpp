/*
 * Splits a client's byte stream into packets and runs any reply registered for the packet's name,
 * all on the Qt event loop. takeConnection() replaces the client and shifts the seeds, send()
 * records each seed it writes, and readClient() checks incoming prefixes against the latest two.
 * Replies run inside readClient() and may send at once. The wait methods turn the event loop
 * themselves, so a test needs no app.exec().
 */
#include "testserver/test_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <cstdio>

#include "net/modClientTCP.h"
#include "platform/text.h"

namespace testserver {

namespace {
constexpr char Sep = '\0';
// Fields are written unescaped, so they must hold neither of the two markers.
constexpr char End = '\xED';
}  // namespace

TestServer::TestServer(QObject* parent) : QObject(parent), server_(new QTcpServer(this)) {
  connect(server_, &QTcpServer::newConnection, this, [this] { takeConnection(); });
}

TestServer::~TestServer() {
  if (client_) client_->abort();
}

bool TestServer::listen(uint16_t port) { return server_->listen(QHostAddress::LocalHost, port); }
uint16_t TestServer::port() const { return server_->serverPort(); }
bool TestServer::hasClient() const { return client_ && client_->state() == QAbstractSocket::ConnectedState; }

std::string TestServer::expectedPrefix(int seenSeed) {
  return platform::str(static_cast<long long>(GetPacketPrefix(seenSeed)));
}

// Drains the queue, as one signal may stand for several sockets; the last one taken stays the
// client.
void TestServer::takeConnection() {
  while (QTcpSocket* next = server_->nextPendingConnection()) {
    if (client_) client_->abort();
    client_ = next;
    // Half a packet from the former client must not run into the new one's bytes.
    buffer_.clear();
    // A client that comes back keeps the seed of its last packet; a new one
    // starts from the default. Both are taken until this server speaks.
    earlierSeed_ = seenSeed_;
    seenSeed_ = 0;
    connect(next, &QTcpSocket::readyRead, this, [this] { readClient(); });
    if (onConnect_) onConnect_(*this);
  }
}

void TestServer::send(const std::string& name, const std::vector<std::string>& fields) {
  char seed[8];
  // The modulo and the padding keep the seed at four characters: 7 gives "0007", 12345 gives
  // "2345".
  std::snprintf(seed, sizeof seed, "%04d", seed_ % 10000);
  std::string packet = seed + name;
  for (const std::string& f : fields) {
    packet += Sep;
    packet += f;
  }
  packet += End;
  earlierSeed_ = seenSeed_;
  seenSeed_ = seed_ % 10000;
  sendRaw(packet);
}

void TestServer::sendRaw(const std::string& bytes) {
  if (!hasClient()) return;
  client_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  client_->flush();
}

void TestServer::disconnectClient() {
  if (client_) client_->disconnectFromHost();
}

void TestServer::readClient() {
  if (!client_) return;
  const QByteArray data = client_->readAll();
  buffer_.append(data.constData(), static_cast<size_t>(data.size()));
  // One read may hold several packets or part of one; the rest stays in buffer_ for the next read.
  for (;;) {
    const size_t end = buffer_.find(End);
    if (end == std::string::npos) break;
    ReceivedPacket p;
    p.raw = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    std::string body = p.raw;
    // If neither prefix fits, the body keeps what came, and the name below includes it.
    for (int seed : {seenSeed_, earlierSeed_}) {
      const std::string prefix = expectedPrefix(seed);
      if (body.compare(0, prefix.size(), prefix) == 0) {
        p.prefixOk = true;
        body.erase(0, prefix.size());
        break;
      }
    }
    size_t start = 0;
    std::vector<std::string> parts;
    for (;;) {
      const size_t sep = body.find(Sep, start);
      parts.push_back(body.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
      if (sep == std::string::npos) break;
      start = sep + 1;
    }
    // A body of "x", Sep, "a", Sep gives the name "x", the fields "a" and "", and extraSep true.
    p.name = parts.front();
    p.fields.assign(parts.begin() + 1, parts.end());
    p.extraSep = !p.fields.empty() && p.fields.back().empty();
    received_.push_back(p);
    // Only the packet's name is lowered here, so onPacket() needs lower-case keys; a second reply
    // under a name replaces the first.
    const auto reply = replies_.find(platform::lcase(p.name));
    if (reply != replies_.end()) reply->second(p, *this);
  }
}

std::vector<std::string> TestServer::receivedNames() const {
  std::vector<std::string> names;
  for (const auto& p : received_) names.push_back(p.name);
  return names;
}

void TestServer::onPacket(const std::string& name, Reply reply) { replies_[name] = std::move(reply); }

bool TestServer::waitForPackets(size_t n, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  // n is a total since the last clearReceived(), not a number of new packets.
  while (received_.size() < n && timer.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return received_.size() >= n;
}

bool TestServer::waitForClient(int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!hasClient() && timer.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return hasClient();
}

void TestServer::pump(int ms) {
  QElapsedTimer timer;
  timer.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  } while (timer.elapsed() < ms);
}

}  // namespace testserver
