// DL: downloads an http(s) address into a named file in the background and
// reports progress and completion. The data goes to a side file beside the
// destination, which takes the destination's place only when the whole body
// has arrived, so a caller that finds the destination knows it is complete.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

class QAbstractButton;
class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

class DL : public QWidget {
  Q_OBJECT

 public:
  explicit DL(QWidget* parent = nullptr);
  ~DL() override;

  // Addresses and ids are Windows-1250 text; the destination is a full path.
  // Reports nothing: a refused start gives no event, a failed download ends in
  // Completed without a destination file.
  void Download(const std::string& sWWWFile, const std::filesystem::path& sDestination, const std::string& sID = "Id");
  void CancelDownload(const std::string& sID = "Id");

  // Limits of one transfer; the defaults come from the settings.
  void setTransferTimeout(int milliseconds) { transferTimeoutMs_ = milliseconds; }
  void setMaxBytes(std::int64_t bytes) { maxBytes_ = bytes; }

  // The side file a download of that destination is written into.
  static std::filesystem::path sideFile(const std::filesystem::path& destination);

  // Destination of each started download, by id.
  std::map<std::string, std::filesystem::path> PendingDestinations;

 signals:
  // TotalBytes is 0 while the size is not known.
  void Progress(std::int32_t DownLoadedBytes, std::int32_t TotalBytes, const std::string& sID);
  void Completed(std::int32_t Bytes, const std::string& sID);

 private:
  struct Transfer;

  QNetworkAccessManager* network();
  // Sends the request of a transfer whose host has been looked up.
  void sendRequest(const std::string& id, const QUrl& url);
  void onReadyRead(const std::string& id);
  void onFinished(const std::string& id);
  void complete(const std::string& id);
  void fail(const std::string& id);
  void endLater(const std::string& id);

  QAbstractButton* butBDR = nullptr;
  QNetworkAccessManager* network_ = nullptr;
  std::map<std::string, std::unique_ptr<Transfer>> running_;
  std::uint64_t transfers_ = 0;
  int transferTimeoutMs_;
  std::int64_t maxBytes_;
};
