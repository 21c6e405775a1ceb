/*
 * Answers loopback HTTP requests from one folder, driven by the Qt event loop of the thread that
 * owns it. A new connection is wired to onData(), which gathers bytes until the blank line,
 * records the target, reduces it to a path and lets respond() choose an answer by the path's
 * prefix. What is known of one connection is kept in dynamic properties of its socket, while the
 * server holds guarded pointers so that stop() can cut whatever is still open. start() must have
 * succeeded before port() and url() describe a reachable address.
 */
#include "httptest/http_server.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace testserver {
namespace {

const char* reason(int code) {
  switch (code) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// extra must be empty or whole header lines that each end in CRLF. The last CRLF added here is the
// blank line that ends the head, so a body can be appended directly.
QByteArray head(int code, const std::string& extra) {
  std::string text =
      "HTTP/1.1 " + std::to_string(code) + " " + reason(code) + "\r\nConnection: close\r\n" + extra + "\r\n";
  return QByteArray::fromStdString(text);
}

QByteArray withLength(int code, const QByteArray& body) {
  return head(code,
              "Content-Type: application/octet-stream\r\nContent-Length: " + std::to_string(body.size()) + "\r\n") +
         body;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

HttpServer::HttpServer(fs::path root, QObject* parent) : QObject(parent), root_(std::move(root)) {
  connect(&server_, &QTcpServer::newConnection, this, &HttpServer::onConnection);
}

HttpServer::~HttpServer() { stop(); }

// Port 0 lets the system pick a free port, which port() reads back afterwards.
bool HttpServer::start() { return server_.listen(QHostAddress::LocalHost, 0); }

void HttpServer::stop() {
  server_.close();
  // A guarded pointer is null once its socket has been deleted. abort() drops unsent bytes and
  // also ends the connections that /stall/ leaves open.
  for (auto& socket : sockets_)
    if (socket) socket->abort();
  sockets_.clear();
}

std::uint16_t HttpServer::port() const { return server_.serverPort(); }

std::string HttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port()) + path;
}

void HttpServer::onConnection() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    sockets_.emplace_back(socket);
    // The socket arrives as a child of server_; from here it belongs to this object until its
    // disconnected signal has it deleted.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void HttpServer::onData(QTcpSocket* socket) {
  // One request per connection; the answer closes it.
  if (socket->property("answered").toBool()) {
    socket->readAll();
    return;
  }
  // A head may come in several reads, even split inside the blank line, so the search covers all
  // bytes kept so far.
  QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
  if (buffer.indexOf("\r\n\r\n") < 0) {
    socket->setProperty("buffer", buffer);
    return;
  }
  socket->setProperty("answered", true);
  const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
  const std::string target = requestLine.size() >= 2 ? requestLine[1].toStdString() : "/";
  requests_.push_back(target);
  // A request as to a proxy names the whole address; it is served by its
  // path whatever the host, so tests can stand in for any host without a
  // look-up.
  std::string path = target;
  if (const auto scheme = path.find("://"); scheme != std::string::npos && path.front() != '/') {
    const auto slash = path.find('/', scheme + 3);
    path = slash == std::string::npos ? "/" : path.substr(slash);
  }
  respond(socket, path);
}

void HttpServer::respond(QTcpSocket* socket, const std::string& target) {
  auto fileBody = [this](const std::string& name) -> std::optional<QByteArray> {
    const std::string decoded = QUrl::fromPercentEncoding(QByteArray::fromStdString(name)).toStdString();
    const fs::path relative(decoded);
    // Tested after percent-decoding, so "%2e%2e" counts as ".." too.
    for (const auto& part : relative)
      if (part == "..") return std::nullopt;
    // relative_path() drops a leading "/"; joining an absolute path would replace root_ instead of
    // extending it.
    std::ifstream in(root_ / relative.relative_path(), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return QByteArray::fromStdString(s.str());
  };
  auto finish = [socket](const QByteArray& bytes) {
    socket->write(bytes);
    // Bytes already written are still sent before the connection closes.
    socket->disconnectFromHost();
  };
  auto notFound = [&] { finish(withLength(404, "not found")); };
  auto route = [&](const std::string& prefix) { return target.substr(prefix.size()); };

  if (startsWith(target, "/404/")) return notFound();
  if (startsWith(target, "/status/")) {
    const std::string rest = route("/status/");
    const auto slash = rest.find('/');
    const auto body = fileBody(slash == std::string::npos ? "" : rest.substr(slash + 1));
    // In "/status/503/a.txt" rest is "503/a.txt": stoi() stops at the slash and gives 503, and
    // a.txt supplies the body, or the word "body" if it cannot be read.
    return finish(withLength(std::stoi(rest), body.value_or("body")));
  }
  if (startsWith(target, "/redirect-to?"))
    return finish(head(302, "Location: " + route("/redirect-to?") + "\r\nContent-Length: 0\r\n"));
  if (startsWith(target, "/redirect-file/")) {
    const std::string location =
        QUrl::fromLocalFile(QString::fromStdString((root_ / route("/redirect-file/")).string()))
            .toString()
            .toStdString();
    return finish(head(302, "Location: " + location + "\r\nContent-Length: 0\r\n"));
  }
  if (startsWith(target, "/redirect/"))
    return finish(head(302, "Location: " + url("/" + route("/redirect/")) + "\r\nContent-Length: 0\r\n"));

  const bool truncated = startsWith(target, "/truncated/");
  const bool chunked = startsWith(target, "/chunked/");
  const bool slow = startsWith(target, "/slow/");
  const bool stall = startsWith(target, "/stall/");
  std::string name = target.substr(1);
  if (truncated || chunked || slow || stall) name = name.substr(name.find('/') + 1);
  const auto body = fileBody(name);
  if (!body) return notFound();

  const std::string length = "Content-Length: " + std::to_string(body->size()) + "\r\n";
  if (truncated) return finish(head(200, length) + body->left(body->size() / 2));
  if (stall) {
    // Never closes: the client's own timeout has to end it.
    socket->write(head(200, length) + body->left(body->size() / 2));
    return;
  }
  if (chunked) {
    QByteArray out = head(200, "Transfer-Encoding: chunked\r\n");
    // A file of 5000 bytes goes out as 4096 (hex 1000) and 904 (hex 388); an empty one sends just
    // the closing zero chunk.
    for (qsizetype at = 0; at < body->size(); at += 4096) {
      const QByteArray piece = body->mid(at, 4096);
      out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    return finish(out + "0\r\n\r\n");
  }
  if (slow) {
    socket->write(head(200, length));
    auto at = std::make_shared<qsizetype>(0);
    auto timer = new QTimer(socket);
    const QByteArray data = *body;
    // The shared offset outlives respond() and advances with each tick: 2500 bytes at 1024 go out
    // as 1024, 1024 and 452, then the socket closes. The timer is the socket's child, so a client
    // that leaves early ends it. slowChunk must be positive for the offset to reach the end.
    connect(timer, &QTimer::timeout, socket, [socket, timer, at, data, chunk = slowChunk] {
      socket->write(data.mid(*at, chunk));
      *at += chunk;
      if (*at >= data.size()) {
        timer->stop();
        socket->disconnectFromHost();
      }
    });
    timer->start(slowDelayMs);
    return;
  }
  finish(withLength(200, *body));
}

}  // namespace testserver
