#include "platform/page_request.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace platform {

namespace {

// Answers are read only to be dropped; a slow page should not pile up requests.
constexpr int TransferTimeoutMs = 30000;

QNetworkAccessManager& manager() {
  static QNetworkAccessManager* m = new QNetworkAccessManager();
  return *m;
}

}  // namespace

void requestPage(const std::string& address) {
  if (address.empty()) return;
  const QUrl url(QString::fromStdString(address));
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return;
  QNetworkRequest request(url);
  request.setTransferTimeout(TransferTimeoutMs);
  QNetworkReply* reply = manager().get(request);
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] { reply->readAll(); });
  QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

}  // namespace platform
