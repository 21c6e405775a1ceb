// frmMain: the updater's wizard. It fetches the update list, compares the
// local files with it, downloads the changed ones one at a time, ends the
// programs that hold them, puts the new files in place and starts the client.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class DL;
class MD5Hash;
class XP_ProgressBar;
class ucHorizontal3DLine;
class ucWaitSpinner;

class frmMain : public QWidget {
  Q_OBJECT

 public:
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  // Columns of lvData.
  enum Column { ColUpdate = 0, ColDescription = 1, ColFilePath = 2, ColFileName = 3 };
  // Row data beside the columns: the download address (the row's tag) and
  // the checked local file, empty for a refused row.
  static constexpr int RowTagRole = Qt::UserRole;
  static constexpr int RowFileRole = Qt::UserRole + 1;

  // The window's operations.
  void Form_Load();
  void Form_Unload();
  void tmrDownloadUpdates_Timer();
  void tmrSearchPBAR_Timer();
  void tmrNextUpdate_Timer();
  void tmrCopyFileandResume_Timer();
  void cmdNext_Click();
  void cmdCancel_Click();
  void DL1_Progress(std::int32_t DownLoadedBytes, std::int32_t TotalBytes, const std::string& sID);
  void DL1_Completed(std::int32_t Bytes, const std::string& sID);
  void DownloadUpdates();
  void RunGame();

  // The list step: reads ~update.tmp into lvData and takes one of the outcomes.
  void CheckUpdateList();
  // The finished page after the downloads.
  void FinishUpdate();

  // How the program ends; tests put a recorder in. The window does nothing
  // more once it has ended.
  std::function<void()> endProgram;
  bool hasEnded() const { return ended_; }

  std::int16_t WizardState = 0;
  std::int16_t FilesTotal = 0;
  std::int16_t FileNumber = 0;
  std::int16_t PendingCount = 0;
  bool Downloading = false;
  std::string CurrentLocation;
  std::string CurrentProcessName;
  std::int32_t MarqueeValue = 0;
  std::unique_ptr<MD5Hash> Hash;
  // The process window's two tags.
  std::string Tag;
  std::string lvDataTag;
  // The checked file and expected digest of the download under way.
  std::filesystem::path CurrentFile;
  std::string CurrentDigest;
  // The download did not bring the listed file; it is neither ended nor copied.
  bool CurrentFileRejected = false;

  QWidget* shpBACK = nullptr;
  std::array<QLabel*, 4> lblInfo{};
  QLabel* lblUpdateStatus = nullptr;
  QLabel* imgUpdate = nullptr;
  ucHorizontal3DLine* ucHorizontal3DLine1 = nullptr;
  QWidget* picLoading = nullptr;
  XP_ProgressBar* pbLoad = nullptr;
  ucWaitSpinner* ucFfWait = nullptr;
  DL* DL1 = nullptr;
  QTimer* tmrDownloadUpdates = nullptr;
  QTimer* tmrSearchPBAR = nullptr;
  QWidget* picUpdate = nullptr;
  XP_ProgressBar* pbUpdate = nullptr;
  ucWaitSpinner* ucFfUpdate = nullptr;
  QTimer* tmrNextUpdate = nullptr;
  QTimer* tmrCopyFileandResume = nullptr;
  QWidget* picFinished = nullptr;
  QLabel* lblUpdateMessage = nullptr;
  QLabel* Aktualizacja = nullptr;
  QTreeWidget* lvData = nullptr;
  ucHorizontal3DLine* ucHorizontal3DLine2 = nullptr;
  QPushButton* cmdBack = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdCancel = nullptr;

  int markedRows() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void endNow();
  void showUpdateError();

  bool ended_ = false;
};
