// A small HTTP/1.1 server on 127.0.0.1 for tests. It runs on the caller's
// event loop, serves the files of one folder and offers routes that fail in
// the ways a real server or network does:
//
//   /<file>                 the file, with Content-Length
//   /404/<anything>         404 Not Found
//   /status/<code>/<file>   the file's body with that status
//   /truncated/<file>       Content-Length of the whole file, half the body, close
//   /chunked/<file>         chunked body, no Content-Length
//   /slow/<file>            the body in pieces of slowChunk bytes every slowDelayMs
//   /stall/<file>           headers and half the body, then nothing until stop()
//   /redirect/<path>        302 to /<path> on this server
//   /redirect-file/<file>   302 to file:// of the served file
//   /redirect-to?<url>      302 to the given address
//
// Set as the application's http proxy, it also takes requests for any other
// host and serves them by their path; requests() keeps the whole address.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class QTcpSocket;

namespace testserver {

class HttpServer : public QObject {
  Q_OBJECT

 public:
  explicit HttpServer(std::filesystem::path root, QObject* parent = nullptr);
  ~HttpServer() override;

  // Listens on an ephemeral port of 127.0.0.1.
  bool start();
  void stop();
  std::uint16_t port() const;
  // "http://127.0.0.1:<port>" followed by the path, which starts with "/".
  std::string url(const std::string& path) const;

  // Targets of the requests received so far, in order: the path, or the
  // whole address of a request made through the proxy.
  const std::vector<std::string>& requests() const { return requests_; }

  int slowChunk = 1024;
  int slowDelayMs = 20;

 private:
  void onConnection();
  void onData(QTcpSocket* socket);
  void respond(QTcpSocket* socket, const std::string& target);

  std::filesystem::path root_;
  QTcpServer server_;
  std::vector<QPointer<QTcpSocket>> sockets_;
  std::vector<std::string> requests_;
};

}  // namespace testserver
