// The file-transfer connection: a second socket to the game server's host on
// its own port, for uploading one file and receiving the files the server
// pushes. Messages are "<command>,<argument>" with no prefix and no end
// marker; each data arrival is one message and the sender waits 200 ms after
// each one. The main window holds this connection, but nothing opens it; the
// main window's methods TFilePolacz, TFileRozlacz and TFilePrzeslij and the
// socket's events live here, beside the routines they use. Pause is the wait
// the quest editor uses too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tcp_socket.h"

struct FileTransferState {
  // True once the server has answered "Accepted"; cleared when a connection
  // attempt starts, by TFileRozlacz, on the server's "ServerClosed" and when
  // the main window loads.
  bool FileAccepted = false;
  // A connection attempt waiting for "Accepted": its number (the latest one
  // counts) and whether it still waits.
  uint32_t AcceptWaitNumber = 0;
  bool AcceptWaiting = false;
  // The received file: opened by "OpenFile", where it will land, and its data
  // so far. Nothing reaches the disk before "CloseFile".
  bool Receiving = false;
  std::filesystem::path ReceivingPath;
  std::string ReceivedData;
  // Data with no file to take it is dropped; the first drop of a run is logged.
  bool DropLogged = false;
  // The upload under way: the file being read, until 200 ms after its "CloseFile,".
  bool Uploading = false;
  std::shared_ptr<std::ifstream> UploadFile;
  // Pending pauses, in the order they were asked for.
  struct PendingPause {
    uint64_t number = 0;
    uint32_t start = 0;
    int32_t ms = 0;
    std::function<void()> then;
    // A continuation cannot be compared: two pauses are equal when they are
    // the same wait and both have one or neither.
    bool operator==(const PendingPause& o) const {
      return number == o.number && start == o.start && ms == o.ms && !then == !o.then;
    }
  };
  std::vector<PendingPause> Pauses;
  uint64_t NextPauseNumber = 0;
  bool operator==(const FileTransferState&) const = default;
};

namespace net {
extern FileTransferState fileTransfer;
}  // namespace net

inline bool& FileAccepted = net::fileTransfer.FileAccepted;

// Pieces of an uploaded file are at most this long.
inline constexpr size_t FilePieceBytes = 4196;

// The connection's socket control; its remote port is the file-transfer port
// from the start, as a control's own setting.
platform::TcpSocket& tcpClient();

// Connects to the game socket's remote host and waits (a timer, not a loop)
// for "Accepted"; without one in time: "Nie mogę się połączyć z serwerem." and
// the socket is closed. Returns at once; FileAccepted tells the outcome.
void TFilePolacz();
// Closes the connection and clears FileAccepted.
void TFileRozlacz();
// Uploads the program folder's "temp.ini" while the socket is not closed.
void TFilePrzeslij();
// The server closed the connection.
void tcpClient_Close();
// Data arrived: one message.
void tcpClient_DataArrival(int32_t bytesTotal);

// Sends "OpenFile," with the name, the program folder's file of that name in
// pieces, and "CloseFile,", each followed by a 200 ms pause. A file that cannot
// be opened, or a second upload while one runs, is refused and logged.
void SendFile(const std::string& fileName);
// Sends one message; when it cannot go, the "Error #" box, and false.
bool SendFileData(const std::string& text);
// The text after the last backslash; empty when there is none.
std::string FileNameFromPath(std::string_view path);
// Field 1: the text before the first separator; field 2: the text after the
// last one; empty when the separator does not occur or for another field. An
// empty separator means ",".
std::string ParseTransferField(std::string_view text, int16_t field, std::string_view separator);

// Waits without holding the caller: `then` runs from the event loop, at the
// first pass after this one at which the tick count has passed the start plus
// ms. Events are delivered meanwhile; a pause of 0 still lets them be delivered
// once. The caller's work after the wait goes into `then`.
void Pause(int32_t ms, std::function<void()> then = {});

namespace net {

// One received message, as tcpClient_DataArrival hands it on.
void handleTransferMessage(std::string_view message);

// Runs the pauses that are due now; the timer calls it, and tests after moving
// their clock.
void runDuePauses();

// The connection closed, no file open, no upload, no pause pending.
void clearFileTransferState();

}  // namespace net
