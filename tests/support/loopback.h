// Connects the client's game connection to a test server on this machine.
// Only for tests that link the client and the test server.
#pragma once

#include <QElapsedTimer>
#include <functional>
#include <string>
#include <vector>

#include "dispatch/modHandleData.h"
#include "net/modClientTCP.h"
#include "testserver/test_server.h"

namespace testsupport {

// Runs the event loop until done() holds or the time is up; done()'s answer.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < timeoutMs) testserver::TestServer::pump(2);
  return done();
}

// The server's received packets, a line each as the name and fields joined by
// `joiner`; the next look starts afresh.
inline std::vector<std::string> receivedLines(testserver::TestServer& server, const char* joiner) {
  std::vector<std::string> out;
  for (const auto& p : server.received()) {
    std::string line = p.name;
    for (const auto& f : p.fields) line += joiner + f;
    out.push_back(line);
  }
  server.clearReceived();
  return out;
}

// What the server received since the last look, as "name|field|field", after
// the client's last sends have had time to arrive; the next look starts afresh.
inline std::vector<std::string> takeReceived(testserver::TestServer& server) {
  testserver::TestServer::pump(30);
  return receivedLines(server, "|");
}

// True once both ends hold the connection.
inline bool connectToTestServer(testserver::TestServer& server) {
  InitGameConnection();
  PacketSeed.clear();
  Socket().RemotePort = server.port();
  ConnectGameServer();
  if (!server.waitForClient()) return false;
  QElapsedTimer t;
  t.start();
  while (!IsConnected() && t.elapsed() < 3000) testserver::TestServer::pump(2);
  return IsConnected();
}

// The client's game connection on the server, which starts listening, with
// packets handled as the program does; nothing received yet. stopClient()
// undoes it.
inline bool startClientOn(testserver::TestServer& server) {
  if (!server.listen()) return false;
  net::clientHooks().HandlePacket = [](const std::string& packet) { HandleData(packet); };
  if (!connectToTestServer(server)) return false;
  server.clearReceived();
  return true;
}

inline void stopClient() {
  Socket().close();
  net::clientHooks() = {};
}

// A packet of the test's own making on the client's connection: the test
// plays a client beyond what the client's builders send (a step with fields it
// chooses, a request by a name it picks, a shorter form).
inline void sendAsClient(const std::string& name, const std::vector<std::string>& fields = {}) {
  std::string packet = name;
  for (const std::string& field : fields) packet += SEP + field;
  SendData(packet + END);
}

// What the server has received since the last call, a line each as "name
// field field…", once at least `expected` packets are in (or the time is up).
inline std::vector<std::string> takeReceived(testserver::TestServer& server, size_t expected) {
  if (expected) server.waitForPackets(expected, 1000);
  testserver::TestServer::pump(20);
  return receivedLines(server, " ");
}

// The fields after the name of the "mapdata" the server sends for map n.
inline std::vector<std::string> mapDataFields(int32_t n, const MapRec& map) {
  std::string packet = net::mapDataPacket(n, map);
  packet.pop_back();  // END
  std::vector<std::string> fields;
  size_t start = packet.find('\0') + 1;
  for (;;) {
    const size_t sep = packet.find('\0', start);
    fields.push_back(packet.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
    if (sep == std::string::npos) break;
    start = sep + 1;
  }
  return fields;
}

}  // namespace testsupport
