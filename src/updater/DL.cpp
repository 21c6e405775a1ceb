#include "updater/DL.h"

#include <QCheckBox>
#include <QFile>
#include <QHostInfo>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPalette>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <system_error>

#include "platform/codepage.h"
#include "platform/host_lookup.h"
#include "tarvolis_settings.h"
#include "updater/update_list.h"

namespace fs = std::filesystem;

namespace {

constexpr int FaceSize = 33;
constexpr int MaxRedirects = 10;

std::int32_t clamp32(qint64 value) { return static_cast<std::int32_t>(std::clamp<qint64>(value, 0, INT32_MAX)); }

bool isWebScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

// A status outside 2xx is a failure even when the transport worked; an error
// page must never become a game file.
bool statusOk(QNetworkReply* reply) {
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) return false;
  const int code = status.toInt();
  return code >= 200 && code <= 299;
}

}  // namespace

struct DL::Transfer {
  QPointer<QNetworkReply> reply;
  QFile file;
  fs::path side;
  qint64 written = 0;
  bool failed = false;
  std::uint64_t serial = 0;  // which Download made it
};

DL::DL(QWidget* parent)
    : QWidget(parent), transferTimeoutMs_(settings::UpdateTransferTimeoutMs), maxBytes_(settings::UpdateMaxBytes) {
  setObjectName("DL");
  setAutoFillBackground(true);
  QPalette magenta = palette();
  magenta.setColor(QPalette::Window, QColor(255, 0, 255));
  setPalette(magenta);
  auto* face = new QCheckBox(this);
  face->setObjectName("butBDR");
  face->setGeometry(0, 0, FaceSize, FaceSize);
  butBDR = face;
  setEnabled(false);
  // The face keeps its size whatever a layout or caller asks for.
  setFixedSize(FaceSize, FaceSize);
}

DL::~DL() {
  for (auto& [id, transfer] : running_) {
    // Deleted with the network object, which ends it without a further
    // error report.
    if (transfer->reply) transfer->reply->disconnect(this);
    transfer->file.close();
    std::error_code ec;
    fs::remove(transfer->side, ec);
  }
}

fs::path DL::sideFile(const fs::path& destination) {
  fs::path side = destination;
  side += ".download";
  return side;
}

QNetworkAccessManager* DL::network() {
  if (!network_) network_ = new QNetworkAccessManager(this);
  return network_;
}

void DL::Download(const std::string& sWWWFile, const fs::path& sDestination, const std::string& sID) {
  const QUrl url(platform::toUnicode(sWWWFile), QUrl::StrictMode);
  // Only web addresses are fetched; anything else is a start the platform
  // refuses, which raises no event.
  if (!isWebScheme(url)) return;
  // One transfer per id: a second one would race the first for its destination.
  if (running_.count(sID)) return;
  PendingDestinations.try_emplace(sID, sDestination);

  auto transfer = std::make_unique<Transfer>();
  transfer->side = sideFile(PendingDestinations[sID]);
  transfer->file.setFileName(QString::fromStdString(transfer->side.string()));
  // Truncate: a side file left by an earlier run is never continued.
  if (!transfer->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) transfer->failed = true;

  const bool openFailed = transfer->failed;
  const std::uint64_t serial = transfer->serial = ++transfers_;
  running_[sID] = std::move(transfer);
  if (openFailed) return endLater(sID);
  // The host is looked up first, by a look-up the application's end waits
  // for; the request then takes the address from Qt's own cache, so none of
  // its look-ups is left running in Qt's pool when the program ends.
  platform::lookUpHost(url.host(), this, [this, id = sID, url, serial](const QHostInfo& host) {
    auto it = running_.find(id);
    if (it == running_.end() || it->second->serial != serial) return;  // cancelled meanwhile
    if (host.error() != QHostInfo::NoError) return fail(id);
    sendRequest(id, url);
  });
}

void DL::sendRequest(const std::string& id, const QUrl& url) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(MaxRedirects);
  request.setTransferTimeout(transferTimeoutMs_);
  QNetworkReply* reply = network()->get(request);
  running_[id]->reply = reply;

  connect(reply, &QNetworkReply::redirected, this, [this, id, reply, from = url](const QUrl& to) {
    // Every hop passes the rule the list's own addresses pass, and never
    // drops from https to http.
    const bool downgrade = from.scheme().toLower() == "https" && to.scheme().toLower() != "https";
    auto it = running_.find(id);
    if (it == running_.end() || it->second->reply != reply) return;
    if (!updater::isAllowedUrl(to) || downgrade) return fail(id);
    // Its host is looked up first too.
    platform::lookUpHost(to.host(), reply, [this, id, reply](const QHostInfo& host) {
      auto found = running_.find(id);
      if (found == running_.end() || found->second->reply != reply) return;
      if (host.error() != QHostInfo::NoError) return fail(id);
      emit reply->redirectAllowed();
    });
  });
  connect(reply, &QNetworkReply::readyRead, this, [this, id] { onReadyRead(id); });
  connect(reply, &QNetworkReply::finished, this, [this, id] { onFinished(id); });
}

void DL::CancelDownload(const std::string& sID) {
  auto it = running_.find(sID);
  if (it == running_.end()) return;
  std::unique_ptr<Transfer> transfer = std::move(it->second);
  running_.erase(it);
  if (transfer->reply) {
    transfer->reply->disconnect(this);
    transfer->reply->deleteLater();
  }
  transfer->file.close();
  std::error_code ec;
  fs::remove(transfer->side, ec);
}

void DL::fail(const std::string& id) {
  auto it = running_.find(id);
  if (it == running_.end() || it->second->failed) return;
  it->second->failed = true;
  endLater(id);
}

// A failed transfer is ended by dropping its reply rather than aborting it:
// a reply whose server answered with an error status has that error on its
// way, and an abort would report a second one.
void DL::endLater(const std::string& id) {
  auto it = running_.find(id);
  if (it == running_.end()) return;
  // Later, so that Completed never arrives inside the caller's own call.
  QMetaObject::invokeMethod(
      this,
      [this, id, reply = QPointer<QNetworkReply>(it->second->reply)] {
        auto found = running_.find(id);
        if (found != running_.end() && found->second->reply == reply) complete(id);
      },
      Qt::QueuedConnection);
}

void DL::onReadyRead(const std::string& id) {
  auto it = running_.find(id);
  if (it == running_.end()) return;
  Transfer& transfer = *it->second;
  QNetworkReply* reply = transfer.reply;
  if (!reply || !reply->isOpen()) return;
  const QByteArray data = reply->readAll();
  if (transfer.failed) return;
  if (!statusOk(reply)) return fail(id);
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > maxBytes_) return fail(id);
  if (transfer.written + data.size() > maxBytes_) return fail(id);
  if (data.isEmpty()) return;
  if (transfer.file.write(data) != data.size()) return fail(id);
  transfer.written += data.size();
  // One report per piece that arrived: the bytes kept so far and the size the
  // server announced (0 when it gave none).
  emit Progress(clamp32(transfer.written), length.isValid() ? clamp32(length.toLongLong()) : 0, id);
}

void DL::onFinished(const std::string& id) {
  // Whatever is still buffered belongs to the body.
  onReadyRead(id);
  complete(id);
}

void DL::complete(const std::string& id) {
  auto it = running_.find(id);
  if (it == running_.end()) return;
  std::unique_ptr<Transfer> transfer = std::move(it->second);
  running_.erase(it);
  QNetworkReply* reply = transfer->reply;
  bool ok = reply && !transfer->failed && reply->error() == QNetworkReply::NoError && statusOk(reply);
  if (ok) {
    // A body cut short of its announced length is not the file.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != transfer->written) ok = false;
  }
  ok = transfer->file.flush() && ok;
  transfer->file.close();

  std::error_code ec;
  auto pending = PendingDestinations.find(id);
  if (ok && pending != PendingDestinations.end()) {
    // Replaces a destination left from before: only the new data is current.
    fs::rename(transfer->side, pending->second, ec);
    if (ec) fs::remove(transfer->side, ec);
  } else {
    fs::remove(transfer->side, ec);
  }
  if (pending != PendingDestinations.end()) PendingDestinations.erase(pending);
  if (reply) {
    // Deleting a reply that still runs ends it.
    reply->disconnect(this);
    reply->deleteLater();
  }
  emit Completed(clamp32(transfer->written), id);
}
