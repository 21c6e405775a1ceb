#include "platform/processes.h"

#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QProcess>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <sstream>
#include <system_error>

#include "platform/codepage.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string readFile(const fs::path& path) { return readWholeFile(path).value_or(std::string()); }

// The kernel marks a program file that was replaced while it runs.
fs::path executableOf(pid_t pid) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
  if (ec) return {};
  std::string text = exe.string();
  const std::string deleted = " (deleted)";
  if (text.size() > deleted.size() && text.ends_with(deleted)) text.resize(text.size() - deleted.size());
  return text;
}

// Real and effective user from the Uid line of /proc/<pid>/status.
std::optional<std::pair<uid_t, uid_t>> usersOf(pid_t pid) {
  std::istringstream status(readFile("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("Uid:")) continue;
    std::istringstream fields(line.substr(4));
    long long real = -1, effective = -1;
    if (fields >> real >> effective && real >= 0 && effective >= 0)
      return std::make_pair(static_cast<uid_t>(real), static_cast<uid_t>(effective));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<ProcessEntry>> enumerateProcesses(int* error) {
  std::error_code ec;
  fs::directory_iterator it("/proc", ec);
  if (ec) {
    if (error) *error = ec.value();
    return std::nullopt;
  }
  std::vector<ProcessEntry> entries;
  for (fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string dir = it->path().filename().string();
    if (dir.empty() || !std::all_of(dir.begin(), dir.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(dir));
    // stat: "pid (comm) state ppid pgrp session ..."; comm may hold blanks
    // and parentheses, so fields are counted from the last ")".
    const std::string stat = readFile(it->path() / "stat");
    const auto close = stat.rfind(')');
    const auto open = stat.find('(');
    if (close == std::string::npos || open == std::string::npos || open > close) continue;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    long long ppid = 0, pgrp = 0, session = 0;
    rest >> state >> ppid >> pgrp >> session;

    ProcessEntry entry;
    entry.processId = pid;
    entry.sessionId = static_cast<std::int32_t>(session);
    const fs::path exe = executableOf(pid);
    const std::string name = exe.empty() ? stat.substr(open + 1, close - open - 1) : exe.filename().string();
    entry.name = fromUnicode(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (auto users = usersOf(pid)) entry.user = users->first;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(),
            [](const ProcessEntry& a, const ProcessEntry& b) { return a.processId < b.processId; });
  return entries;
}

std::string accountName(std::optional<uid_t> user) {
  std::string host, name;
  if (user) {
    char hostName[256] = {};
    if (gethostname(hostName, sizeof hostName - 1) == 0) host = hostName;
    passwd record{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(*user, &record, buffer.data(), buffer.size(), &found) == 0 && found) name = found->pw_name;
    if (name.empty()) host.clear();
  }
  return fromUnicode(QString::fromUtf8(host.c_str())) + "\\" + fromUnicode(QString::fromUtf8(name.c_str()));
}

std::optional<PinnedProcess> PinnedProcess::open(pid_t pid) {
  if (pid <= 0) return std::nullopt;
  const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (fd < 0) return std::nullopt;
  PinnedProcess process(pid, fd);
  process.executable_ = executableOf(pid);
  const auto users = usersOf(pid);
  process.runsAsCaller_ = users && users->first == getuid() && users->second == getuid();
  // What /proc said belongs to the pinned process only if it still runs now.
  if (process.hasEnded()) return std::nullopt;
  return process;
}

PinnedProcess::PinnedProcess(PinnedProcess&& other) noexcept
    : pid_(other.pid_), fd_(other.fd_), executable_(std::move(other.executable_)), runsAsCaller_(other.runsAsCaller_) {
  other.fd_ = -1;
}

PinnedProcess::~PinnedProcess() {
  if (fd_ >= 0) ::close(fd_);
}

bool PinnedProcess::hasEnded(int waitMs) const {
  pollfd p{fd_, POLLIN, 0};
  int result;
  do {
    result = ::poll(&p, 1, waitMs);
  } while (result < 0 && errno == EINTR);
  return result > 0;
}

bool PinnedProcess::terminate(int graceMs, int killWaitMs) const {
  if (hasEnded()) return true;
  if (syscall(SYS_pidfd_send_signal, fd_, SIGTERM, nullptr, 0) != 0) return hasEnded();
  if (hasEnded(graceMs)) return true;
  syscall(SYS_pidfd_send_signal, fd_, SIGKILL, nullptr, 0);
  return hasEnded(killWaitMs);
}

bool startProgram(const std::filesystem::path& program, const std::filesystem::path& workingFolder) {
  return QProcess::startDetached(QString::fromStdString(program.string()), {},
                                 QString::fromStdString(workingFolder.string()));
}

}  // namespace platform
