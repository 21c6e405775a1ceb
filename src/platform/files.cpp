/*
 * Reads whole files into strings and replaces files by way of a temporary neighbour. A write
 * passes through a chain of steps guarded by one success flag, so the target's name is touched
 * only after the bytes are written, synced and closed.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace platform {

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Straight into the string: a large file is copied once, not three times.
  std::string bytes;
  std::error_code ec;
  // The size only saves reallocations: /proc entries commonly report 0, so the read loop decides
  // the length.
  if (const auto size = std::filesystem::file_size(path, ec); !ec) bytes.reserve(size);
  char block[65536];
  while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<size_t>(in.gcount()));
  return bytes;
}

bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::filesystem::perms perms,
                     bool replace) {
  std::string temp = path.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, static_cast<mode_t>(perms)) == 0;
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  // link() fails when the name exists, which keeps the old file. It leaves the temporary name
  // behind for the unlink below, while a successful rename() uses it up.
  if (ok) ok = replace ? ::rename(temp.c_str(), path.c_str()) == 0 : ::link(temp.c_str(), path.c_str()) == 0;
  if (!ok || !replace) ::unlink(temp.c_str());
  return ok;
}

}  // namespace platform
