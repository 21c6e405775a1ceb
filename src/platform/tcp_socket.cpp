/*
 * Wraps one QTcpSocket, made when first needed and reused for later connections. Its signals lead
 * to two stored callbacks, looked up when the signal comes, so they can be replaced at any time.
 * Received bytes stay in Qt's buffer until getData takes them; the arrival callback only tells how
 * many wait. Methods that just query or close do not create the socket and treat a missing one as
 * closed.
 */
#include "platform/tcp_socket.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <limits>

#include "platform/codepage.h"

namespace platform {

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() {
  // The pointer is null if the application has already deleted its child. Otherwise the signals
  // are cut first, because abort() can emit disconnected, which would run closed_ during
  // destruction.
  if (socket_) {
    socket_->disconnect();
    socket_->abort();
    delete socket_.data();
  }
}

// Made on first use and owned by the application, so that it never outlives
// the event machinery it depends on.
QTcpSocket* TcpSocket::socket() {
  if (!socket_) {
    socket_ = new QTcpSocket(QCoreApplication::instance());
    // Straight to the server, as the game's socket always went: asking the
    // system for a proxy may wait on the network, and starts a thread that
    // runs on past the application's end.
    socket_->setProxy(QNetworkProxy::NoProxy);
    QObject::connect(socket_.data(), &QTcpSocket::readyRead, socket_.data(), [this] {
      if (!dataArrival_ || !socket_) return;
      const qint64 waiting = socket_->bytesAvailable();
      if (waiting <= 0) return;
      // The count covers everything unread, not just the newest bytes, and is capped to fit the
      // callback's 32-bit parameter.
      dataArrival_(static_cast<int32_t>(std::min<qint64>(waiting, std::numeric_limits<int32_t>::max())));
    });
    QObject::connect(socket_.data(), &QTcpSocket::disconnected, socket_.data(), [this] {
      if (closed_) closed_();
    });
  }
  return socket_.data();
}

void TcpSocket::connectRemote() {
  QTcpSocket* s = socket();
  // Ends an earlier connection or attempt, since connectToHost needs an unconnected socket. If a
  // connection was up, closed_ runs during this call.
  s->abort();
  s->connectToHost(QString::fromStdString(RemoteHost), RemotePort);
}

void TcpSocket::close() {
  if (socket_) socket_->abort();
}

void TcpSocket::closeFlushed(int timeoutMs) {
  if (!socket_) return;
  if (socket_->state() == QAbstractSocket::ConnectedState) {
    socket_->flush();
    // Each round waits up to timeoutMs for some bytes to go; an empty queue or a failed or expired
    // wait ends the loop.
    while (socket_->bytesToWrite() > 0 && socket_->waitForBytesWritten(timeoutMs)) {
    }
    socket_->disconnectFromHost();
  }
  socket_->abort();
}

int TcpSocket::state() const {
  if (!socket_) return SckClosed;
  switch (socket_->state()) {
    case QAbstractSocket::HostLookupState: return SckResolvingHost;
    case QAbstractSocket::ConnectingState: return SckConnecting;
    case QAbstractSocket::ConnectedState: return SckConnected;
    case QAbstractSocket::ClosingState: return SckClosing;
    default: return SckClosed;
  }
}

void TcpSocket::sendData(const std::string& bytes) {
  QTcpSocket* s = socket();
  s->write(bytes.data(), static_cast<qint64>(bytes.size()));
  s->flush();
}

std::string TcpSocket::getData(int64_t maxBytes) {
  if (!socket_ || maxBytes <= 0) return {};
  const QByteArray data = socket_->read(maxBytes);
  return std::string(data.constData(), static_cast<size_t>(data.size()));
}

int64_t TcpSocket::bytesAvailable() const { return socket_ ? socket_->bytesAvailable() : 0; }

void TcpSocket::setDataArrival(std::function<void(int32_t)> handler) {
  dataArrival_ = std::move(handler);
  socket();
}

void TcpSocket::setClosed(std::function<void()> handler) {
  closed_ = std::move(handler);
  socket();
}

int TcpSocket::errorNumber() const {
  // A fresh socket reports UnknownSocketError, so that value is read as "nothing failed yet" and
  // answered with the not-connected pair of number and text.
  if (!socket_ || socket_->error() == QAbstractSocket::UnknownSocketError)
    return static_cast<int>(QAbstractSocket::OperationError);
  return static_cast<int>(socket_->error());
}

std::string TcpSocket::errorText() const {
  if (!socket_ || socket_->error() == QAbstractSocket::UnknownSocketError) return "The socket is not connected.";
  return fromUnicode(socket_->errorString());
}

}  // namespace platform
