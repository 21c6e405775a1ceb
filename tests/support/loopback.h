// Connects the client's game connection to a test server on this machine.
// Only for tests that link the client and the test server.
#pragma once

#include <QElapsedTimer>

#include "net/modClientTCP.h"
#include "testserver/test_server.h"

namespace testsupport {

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

}  // namespace testsupport
