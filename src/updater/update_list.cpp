#include "updater/update_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QHostAddress>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "tarvolis_settings.h"

namespace fs = std::filesystem;

namespace updater {
namespace {

bool isLoopbackHost(const QString& host) {
  if (host.compare("localhost", Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

std::optional<fs::path> realProgramFolder() {
  std::error_code ec;
  fs::path folder = fs::canonical(platform::programFolder(), ec);
  if (ec || folder.empty()) return std::nullopt;
  return folder;
}

// Strictly below the folder; both are already free of symlinks and dots.
bool strictlyInside(const fs::path& path, const fs::path& folder) {
  auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return f == folder.end() && p != path.end();
}

}  // namespace

std::string updateHost() {
  if (const char* value = std::getenv("TARVOLIS_UPDATE_HOST"); value && *value) {
    const QUrl url(QString::fromUtf8(value), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == "http" || scheme == "https") && isLoopbackHost(url.host()) &&
        (url.path().isEmpty() || url.path() == "/")) {
      std::string host = value;
      while (!host.empty() && host.back() == '/') host.pop_back();
      return host;
    }
  }
  return settings::UpdateHost;
}

std::string updateListAddress() { return updateHost() + UpdateListPath; }

bool isAllowedAddress(std::string_view address) {
  return isAllowedUrl(QUrl(platform::toUnicode(std::string(address)), QUrl::StrictMode));
}

bool isAllowedUrl(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == "https") return true;
  if (scheme == "http") return settings::UpdateAllowHttp || isLoopbackHost(url.host());
  return false;
}

std::optional<int> parseUpdateCount(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Leading zeros are part of the number; any digit past the cap ends it.
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > MaxUpdateCount) return std::nullopt;
  }
  return value;
}

bool isWellFormedDigest(std::string_view digest) {
  return digest.size() == 32 && std::all_of(digest.begin(), digest.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
         });
}

namespace {

// The checks of the text alone; the rest after the leading separator, with
// "/" between its parts.
std::optional<std::string> checkedRest(std::string_view location) {
  if (location.size() < 2 || (location.front() != '\\' && location.front() != '/')) return std::nullopt;
  // The list's reader gives at most this much: a location as long may have
  // been cut short, and would then name another file.
  if (location.size() >= platform::kProfileValueMax) return std::nullopt;
  for (unsigned char c : location)
    if (c < 0x20 || c == 0x7F) return std::nullopt;
  std::string rest = platform::normalizeSeparators(location.substr(1));
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = rest.find('/', start);
    parts.push_back(std::string_view(rest).substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (const std::string_view part : parts)
    if (part.empty() || part == "." || part == "..") return std::nullopt;
  if (parts.front().size() >= 2 && parts.front()[1] == ':') return std::nullopt;
  return rest;
}

// Any path: links followed and the result checked to stay inside.
std::optional<fs::path> resolveThroughLinks(const fs::path& folder, const std::string& rest) {
  const auto found = platform::resolveUnder(folder, rest);
  if (!found) return std::nullopt;
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(*found, ec);
  if (ec || !strictlyInside(real, folder)) return std::nullopt;
  // What is left is a link that leads nowhere (yet); it could be pointed
  // anywhere, so it is not followed.
  fs::path step = folder;
  for (auto it = std::next(real.begin(), std::distance(folder.begin(), folder.end())); it != real.end(); ++it) {
    step /= *it;
    if (fs::is_symlink(fs::symlink_status(step, ec))) return std::nullopt;
  }
  return real;
}

std::string foldedName(const std::string& name) { return QString::fromStdString(name).toCaseFolded().toStdString(); }

}  // namespace

std::optional<fs::path> resolveUpdateLocation(std::string_view location) {
  return LocationResolver().resolve(location);
}

LocationResolver::LocationResolver() : programFolder_(realProgramFolder()) {}

const std::string* LocationResolver::entryNamed(const fs::path& folder, const std::string& name) {
  auto [it, made] = listings_.try_emplace(folder.string());
  if (made) {
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
      std::string entryName = entry->path().filename().string();
      it->second[foldedName(entryName)].push_back(std::move(entryName));
    }
  }
  const auto found = it->second.find(foldedName(name));
  if (found == it->second.end()) return nullptr;
  // The first in the listing's order, as resolveUnder takes it.
  for (const std::string& entryName : found->second)
    if (platform::sameNameNoCase(entryName, name)) return &entryName;
  return nullptr;
}

std::optional<fs::path> LocationResolver::resolve(std::string_view location) {
  const auto rest = checkedRest(location);
  if (!rest || !programFolder_) return std::nullopt;
  // A path with no link in it stays inside as it is; each existing part is
  // found by its name, or in another letter case as resolveUnder finds it.
  // A link, or a part that cannot be looked at, goes the general way.
  fs::path current = *programFolder_;
  bool exists = true;
  for (size_t start = 0; start <= rest->size();) {
    size_t end = rest->find('/', start);
    if (end == std::string::npos) end = rest->size();
    const std::string name = platform::toUtf8(std::string_view(*rest).substr(start, end - start));
    start = end + 1;
    if (!exists) {
      current /= name;
      continue;
    }
    fs::path next = current / name;
    struct stat info {};
    bool found = ::lstat(next.c_str(), &info) == 0;
    if (!found) {
      if (errno != ENOENT && errno != ENOTDIR) return resolveThroughLinks(*programFolder_, *rest);
      if (const std::string* other = entryNamed(current, name)) {
        next = current / *other;
        found = ::lstat(next.c_str(), &info) == 0;
        if (!found) return resolveThroughLinks(*programFolder_, *rest);
      }
    }
    if (found && S_ISLNK(info.st_mode)) return resolveThroughLinks(*programFolder_, *rest);
    exists = found;
    current = std::move(next);
  }
  return current;
}

bool ensureParentFolders(const fs::path& file) {
  const auto folder = realProgramFolder();
  if (!folder) return false;
  const fs::path parent = file.parent_path();
  std::error_code ec;
  const fs::path before = fs::weakly_canonical(parent, ec);
  if (ec || (before != *folder && !strictlyInside(before, *folder))) return false;
  if (!fs::is_directory(parent, ec)) fs::create_directories(parent, ec);
  if (ec || !fs::is_directory(parent, ec)) return false;
  const fs::path after = fs::canonical(parent, ec);
  return !ec && (after == *folder || strictlyInside(after, *folder));
}

bool replaceFile(const fs::path& source, const fs::path& target) {
  struct stat sourceInfo {};
  if (::stat(source.c_str(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) return false;
  // The new file keeps the old one's permissions (a program stays
  // executable); a file that is new takes those of the downloaded copy.
  mode_t mode = sourceInfo.st_mode & 07777;
  struct stat targetInfo {};
  if (::lstat(target.c_str(), &targetInfo) == 0) {
    if (!S_ISREG(targetInfo.st_mode)) return false;
    mode = targetInfo.st_mode & 07777;
  }

  std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int out = ::mkstemp(pattern.data());
  if (out < 0) return false;
  const fs::path temp = pattern;
  bool ok = false;
  if (const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC); in >= 0) {
    ok = true;
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(in, buffer, sizeof buffer);
      if (got == 0) break;
      if (got < 0) {
        ok = false;
        break;
      }
      for (ssize_t done = 0; done < got;) {
        const ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
        if (put <= 0) {
          ok = false;
          break;
        }
        done += put;
      }
      if (!ok) break;
    }
    ::close(in);
  }
  ok = ok && ::fchmod(out, mode) == 0 && ::fsync(out) == 0;
  ok = (::close(out) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace updater
