// The game connection's socket: asynchronous connect, a state value, sending
// bytes and a data-arrival notice with the byte count. Bytes are the wire's
// Windows-1250 text, one per character.
#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

class QTcpSocket;

namespace platform {

// State values as the callers test them; only SckConnected is ever compared.
enum SocketState : int {
  SckClosed = 0,
  SckResolvingHost = 4,
  SckConnecting = 6,
  SckConnected = 7,
  SckClosing = 8,
  SckError = 9,
};

class TcpSocket {
 public:
  TcpSocket();
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  std::string RemoteHost;
  uint16_t RemotePort = 0;

  // Starts an attempt to RemoteHost:RemotePort; it completes while events are delivered.
  void connectRemote();
  // Drops the connection or the attempt at once; unsent bytes are lost.
  void close();
  // Writes what is still queued (waiting at most timeoutMs without delivering events), then closes.
  void closeFlushed(int timeoutMs);
  int state() const;

  // Queues the bytes and pushes as much as the system takes now; delivers no events.
  void sendData(const std::string& bytes);
  // Takes at most maxBytes of the received bytes.
  std::string getData(int64_t maxBytes);
  int64_t bytesAvailable() const;

  // Called with the number of waiting bytes whenever data arrives.
  void setDataArrival(std::function<void(int32_t)> handler);
  // Called when a connection ends, whichever side ended it.
  void setClosed(std::function<void()> handler);

  // The latest failure as the user is told it: a number and its description
  // (Windows-1250); "not connected" when nothing failed but no connection is up.
  int errorNumber() const;
  std::string errorText() const;

 private:
  QTcpSocket* socket();
  QPointer<QTcpSocket> socket_;
  std::function<void(int32_t)> dataArrival_;
  std::function<void()> closed_;
};

}  // namespace platform
