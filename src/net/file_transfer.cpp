#include "net/file_transfer.h"

#include <QLoggingCategory>
#include <QTimer>
#include <algorithm>
#include <array>

#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/process_exit.h"
#include "platform/text.h"
#include "tarvolis_settings.h"

Q_LOGGING_CATEGORY(lcFileTransfer, "tarvolis.filetransfer", QtWarningMsg)

namespace fs = std::filesystem;

namespace net {
FileTransferState fileTransfer;
}  // namespace net

namespace {

FileTransferState& state() { return net::fileTransfer; }

// The wait after every message, which keeps the receiver's arrivals apart.
constexpr int32_t MessagePauseMs = 200;

// Files the server may not replace: the three programs and the client's settings.
constexpr std::array<std::string_view, 4> RefusedNames = {"game.kvx", "Quorvane", "Vireviredudi.exe", "config.ini"};

bool isRefusedName(std::string_view name) {
  return std::any_of(RefusedNames.begin(), RefusedNames.end(),
                     [name](std::string_view refused) { return platform::equalsNoCase(name, refused); });
}

QString logText(std::string_view text) { return platform::toUnicode(text.substr(0, 200)); }

// Made on first use, deleted with the application's end.
QTimer* thePauseTimer = nullptr;

QTimer& pauseTimer() {
  if (!thePauseTimer) {
    thePauseTimer = new QTimer();
    thePauseTimer->setSingleShot(true);
    thePauseTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(thePauseTimer, &QTimer::timeout, thePauseTimer, [] { net::runDuePauses(); });
    platform::atApplicationEnd([] {
      delete thePauseTimer;
      thePauseTimer = nullptr;
    });
  }
  return *thePauseTimer;
}

bool pauseDue(const FileTransferState::PendingPause& p, uint32_t now) {
  // The difference, not the sum, so that a wait across the tick count's wrap ends on time.
  return static_cast<int64_t>(static_cast<uint32_t>(now - p.start)) > p.ms;
}

void schedulePauses() {
  if (state().Pauses.empty()) {
    pauseTimer().stop();
    return;
  }
  const uint32_t now = platform::tickCount();
  int64_t wait = 1000;  // a clock that moves by other means is looked at again soon
  for (const auto& p : state().Pauses) {
    const int64_t left = int64_t{p.ms} + 1 - static_cast<uint32_t>(now - p.start);
    wait = std::min(wait, std::max<int64_t>(left, 0));
  }
  pauseTimer().start(static_cast<int>(wait));
}

void discardReceivedFile(const char* why) {
  FileTransferState& s = state();
  if (s.Receiving)
    qCWarning(lcFileTransfer) << "received file" << QString::fromStdString(s.ReceivingPath.filename().string())
                              << "dropped:" << why;
  s.Receiving = false;
  s.ReceivingPath.clear();
  s.ReceivedData.clear();
  s.ReceivedData.shrink_to_fit();
}

// Only the last path element names the file, so it lands directly in the
// program folder; names that leave none, and the files the client runs on,
// open nothing.
void openReceivedFile(std::string_view argument) {
  discardReceivedFile("another file was opened before its end");
  FileTransferState& s = state();
  s.DropLogged = false;
  const size_t slash = argument.find_last_of("\\/");
  const std::string_view name = slash == std::string_view::npos ? argument : argument.substr(slash + 1);
  if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string_view::npos) {
    qCWarning(lcFileTransfer) << "received file refused: no name in" << logText(argument);
    return;
  }
  if (isRefusedName(name)) {
    qCWarning(lcFileTransfer) << "received file refused: the client's own" << logText(name);
    return;
  }
  const auto path = platform::resolveInProgramFolder(name);
  if (!path) {
    qCWarning(lcFileTransfer) << "received file refused:" << logText(name);
    return;
  }
  s.Receiving = true;
  s.ReceivingPath = *path;
}

void appendReceivedData(std::string_view data) {
  FileTransferState& s = state();
  if (!s.Receiving) {
    if (!s.DropLogged) qCWarning(lcFileTransfer) << "file data with no file open dropped";
    s.DropLogged = true;
    return;
  }
  if (s.ReceivedData.size() + data.size() > static_cast<size_t>(settings::FileTransferMaxBytes)) {
    discardReceivedFile("larger than the file-transfer limit");
    s.DropLogged = true;
    return;
  }
  s.ReceivedData.append(data);
}

// The file appears whole or not at all: a temporary file beside it is renamed into place.
void closeReceivedFile() {
  FileTransferState& s = state();
  if (!s.Receiving) return;
  std::error_code ec;
  fs::perms perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  const fs::file_status old = fs::status(s.ReceivingPath, ec);
  if (!ec && fs::is_regular_file(old)) perms = old.permissions();
  if (!platform::writeFileAtomic(s.ReceivingPath, s.ReceivedData, perms))
    qCWarning(lcFileTransfer) << "received file could not be written:"
                              << QString::fromStdString(s.ReceivingPath.string());
  s.Receiving = false;
  s.ReceivingPath.clear();
  s.ReceivedData.clear();
  s.ReceivedData.shrink_to_fit();
}

void endAcceptWait(uint32_t number) {
  FileTransferState& s = state();
  if (!s.AcceptWaiting || s.AcceptWaitNumber != number) return;
  s.AcceptWaiting = false;
  if (s.FileAccepted) return;
  platform::messageBoxAsync(platform::cp("Nie mogę się połączyć z serwerem."), "Connection Error",
                            platform::MbCritical);
  tcpClient().close();
}

void sendNextPiece() {
  FileTransferState& s = state();
  if (!s.Uploading || !s.UploadFile) return;
  std::string piece(FilePieceBytes, '\0');
  s.UploadFile->read(piece.data(), static_cast<std::streamsize>(piece.size()));
  piece.resize(static_cast<size_t>(std::max<std::streamsize>(s.UploadFile->gcount(), 0)));
  if (!piece.empty()) {
    SendFileData(piece);
    Pause(MessagePauseMs, &sendNextPiece);
    return;
  }
  SendFileData("CloseFile,");
  s.UploadFile.reset();
  // The upload holds the connection until its last pause is over, so that a
  // next "OpenFile," cannot arrive together with this "CloseFile,".
  Pause(MessagePauseMs, [] { state().Uploading = false; });
}

}  // namespace

platform::TcpSocket& tcpClient() {
  static platform::TcpSocket socket;
  static const bool ready = [] {
    socket.RemotePort = static_cast<uint16_t>(settings::FileTransferPort);
    return true;
  }();
  (void)ready;
  return socket;
}

void TFilePolacz() {
  platform::TcpSocket& socket = tcpClient();
  if (socket.state() == platform::SckConnected) return;
  FileAccepted = false;
  // A new connection never continues a file of the last one.
  discardReceivedFile("the connection was opened anew");
  socket.setDataArrival(&tcpClient_DataArrival);
  socket.setClosed(&tcpClient_Close);
  socket.RemoteHost = Socket().RemoteHost;
  socket.connectRemote();
  FileTransferState& s = state();
  const uint32_t number = ++s.AcceptWaitNumber;
  s.AcceptWaiting = true;
  Pause(settings::FileTransferAcceptWaitMs, [number] { endAcceptWait(number); });
}

void TFileRozlacz() {
  tcpClient().close();
  FileAccepted = false;
}

void TFilePrzeslij() {
  if (tcpClient().state() == platform::SckClosed) return;
  SendFile(FileNameFromPath(platform::programFolder().string() + "\\temp.ini"));
}

void tcpClient_Close() {
  if (tcpClient().state() != platform::SckClosed) tcpClient().close();
  discardReceivedFile("the connection closed before its end");
}

void tcpClient_DataArrival(int32_t bytesTotal) { net::handleTransferMessage(tcpClient().getData(bytesTotal)); }

void SendFile(const std::string& fileName) {
  FileTransferState& s = state();
  if (s.Uploading) {
    qCWarning(lcFileTransfer) << "upload of" << logText(fileName) << "refused: another upload is under way";
    return;
  }
  // The program folder's file, whatever the current folder is.
  const auto path = platform::resolveInProgramFolder(fileName);
  std::error_code ec;
  auto file = std::make_shared<std::ifstream>();
  if (path && fs::is_regular_file(*path, ec)) file->open(*path, std::ios::binary);
  if (!file->is_open()) {
    qCWarning(lcFileTransfer) << "upload of" << logText(fileName) << "refused: no such file in the program folder";
    return;
  }
  s.Uploading = true;
  s.UploadFile = std::move(file);
  SendFileData("OpenFile," + fileName);
  Pause(MessagePauseMs, &sendNextPiece);
}

bool SendFileData(const std::string& text) {
  platform::TcpSocket& socket = tcpClient();
  if (socket.state() != platform::SckConnected) {
    platform::messageBoxAsync(socket.errorText(),
                              "Error #" + platform::str(static_cast<long long>(socket.errorNumber())),
                              platform::MbCritical);
    return false;
  }
  socket.sendData(text);
  return true;
}

std::string FileNameFromPath(std::string_view path) {
  const size_t slash = path.rfind('\\');
  if (slash == std::string_view::npos) return {};
  return std::string(path.substr(slash + 1));
}

std::string ParseTransferField(std::string_view text, int16_t field, std::string_view separator) {
  if (separator.empty()) separator = ",";
  if (field == 1) {
    const size_t at = text.find(separator);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
  }
  if (field == 2) {
    const size_t at = text.rfind(separator);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at + separator.size()));
  }
  return {};
}

void Pause(int32_t ms, std::function<void()> then) {
  FileTransferState& s = state();
  s.Pauses.push_back({s.NextPauseNumber++, platform::tickCount(), ms, std::move(then)});
  schedulePauses();
}

namespace net {

void handleTransferMessage(std::string_view message) {
  const std::string command = ParseTransferField(message, 1, ",");
  if (command == "Accepted") {
    FileAccepted = true;
    fileTransfer.AcceptWaiting = false;
  } else if (command == "ServerClosed") {
    FileAccepted = false;
    tcpClient().close();
    discardReceivedFile("the server closed the connection before its end");
  } else if (command == "OpenFile") {
    openReceivedFile(ParseTransferField(message, 2, ","));
  } else if (command == "CloseFile") {
    closeReceivedFile();
  } else {
    appendReceivedData(message);
  }
}

void runDuePauses() {
  // Pauses asked for while these run wait for a later pass.
  const uint64_t askedBefore = fileTransfer.NextPauseNumber;
  const uint32_t now = platform::tickCount();
  for (;;) {
    auto& pauses = fileTransfer.Pauses;
    const auto due = std::find_if(pauses.begin(), pauses.end(), [&](const FileTransferState::PendingPause& p) {
      return p.number < askedBefore && pauseDue(p, now);
    });
    if (due == pauses.end()) break;
    std::function<void()> then = std::move(due->then);
    pauses.erase(due);
    if (then) then();
  }
  schedulePauses();
}

void clearFileTransferState() {
  if (tcpClient().state() != platform::SckClosed) tcpClient().close();
  fileTransfer = {};
  tcpClient().RemotePort = static_cast<uint16_t>(settings::FileTransferPort);
  pauseTimer().stop();
}

}  // namespace net
