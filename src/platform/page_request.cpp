#include "platform/page_request.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "platform/process_exit.h"

namespace platform {

namespace {

// Answers are read only to be dropped; a slow page should not pile up requests.
constexpr int TransferTimeoutMs = 30000;

std::function<void(const std::string&)> handler;

// Made on first use and deleted before the application object: its requests
// are cut off and its thread stopped while Qt's network machinery still stands.
QNetworkAccessManager* theManager = nullptr;

QNetworkAccessManager& manager() {
  if (!theManager) {
    theManager = new QNetworkAccessManager();
    atApplicationEnd([] {
      delete theManager;
      theManager = nullptr;
    });
  }
  return *theManager;
}

}  // namespace

void requestPage(const std::string& address) {
  if (address.empty()) return;
  if (handler) return handler(address);
  const QUrl url(QString::fromStdString(address));
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return;
  QNetworkRequest request(url);
  request.setTransferTimeout(TransferTimeoutMs);
  QNetworkReply* reply = manager().get(request);
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] { reply->readAll(); });
  QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void setPageRequestHandler(std::function<void(const std::string&)> h) { handler = std::move(h); }

}  // namespace platform
