// Processes of the machine, read from /proc, and ending one of them. A
// process is pinned by a pidfd while it is examined and signalled, so a
// process id that is reused meanwhile is never hit.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProcessEntry {
  std::int32_t sessionId = 0;
  std::int32_t processId = 0;
  std::string name;  // file name of the program, Windows-1250
  std::optional<uid_t> user;
};

// Every process, in process-id order; nullopt (and the error code) when /proc
// cannot be read.
std::optional<std::vector<ProcessEntry>> enumerateProcesses(int* error = nullptr);

// Starts a program without arguments, detached, in the working folder given;
// true when it started.
bool startProgram(const std::filesystem::path& program, const std::filesystem::path& workingFolder);

// "host\user" for an account, "\" when it cannot be looked up.
std::string accountName(std::optional<uid_t> user);

class PinnedProcess {
 public:
  static std::optional<PinnedProcess> open(pid_t pid);
  PinnedProcess(PinnedProcess&& other) noexcept;
  PinnedProcess& operator=(PinnedProcess&&) = delete;
  ~PinnedProcess();

  pid_t pid() const { return pid_; }
  // Absolute program file, empty when it cannot be read (another user's).
  const std::filesystem::path& executable() const { return executable_; }
  // True when both its real and its effective user are ours.
  bool runsAsCaller() const { return runsAsCaller_; }
  bool hasEnded(int waitMs = 0) const;
  // SIGTERM, up to graceMs for it to go, then SIGKILL and up to killWaitMs.
  // True once it has ended.
  bool terminate(int graceMs, int killWaitMs) const;

 private:
  PinnedProcess(pid_t pid, int fd) : pid_(pid), fd_(fd) {}
  pid_t pid_;
  int fd_;
  std::filesystem::path executable_;
  bool runsAsCaller_ = false;
};

}  // namespace platform
