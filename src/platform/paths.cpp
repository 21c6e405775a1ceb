#include "platform/paths.h"

#include <QString>
#include <system_error>

#include "platform/codepage.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path& folderOverride() {
  static fs::path folder;
  return folder;
}

fs::path executableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path();
  return exe.parent_path();
}

}  // namespace

bool sameNameNoCase(std::string_view a, std::string_view b) {
  return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

fs::path programFolder() {
  if (!folderOverride().empty()) return folderOverride();
  static const fs::path folder = executableFolder();
  return folder;
}

void setProgramFolder(const fs::path& folder) { folderOverride() = folder; }

std::string normalizeSeparators(std::string_view name) {
  std::string out(name);
  for (auto& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::optional<fs::path> resolveUnder(const fs::path& base, std::string_view name) {
  const std::string normal = normalizeSeparators(name);
  if (!normal.empty() && normal.front() == '/') return std::nullopt;
  if (normal.size() >= 2 && normal[1] == ':') return std::nullopt;
  fs::path current = base;
  bool exists = true;
  size_t start = 0;
  while (start <= normal.size()) {
    size_t end = normal.find('/', start);
    if (end == std::string::npos) end = normal.size();
    const std::string part = toUtf8(normal.substr(start, end - start));
    start = end + 1;
    if (part.empty() || part == ".") {
      if (end == normal.size()) break;
      continue;
    }
    if (part == "..") return std::nullopt;
    if (exists) {
      std::error_code ec;
      fs::path exact = current / part;
      if (fs::exists(fs::symlink_status(exact, ec))) {
        current = exact;
        continue;
      }
      bool found = false;
      for (fs::directory_iterator it(current, ec), endIt; !ec && it != endIt; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (sameNameNoCase(entry, part)) {
          current = it->path();
          found = true;
          break;
        }
      }
      if (found) continue;
      exists = false;
    }
    current /= part;
    if (end == normal.size()) break;
  }
  return current;
}

std::optional<fs::path> resolveInProgramFolder(std::string_view name) { return resolveUnder(programFolder(), name); }

fs::path programPath(std::string_view name) {
  auto p = resolveInProgramFolder(name);
  if (p) return *p;
  return programFolder() / ".refused-name" / "missing";
}

std::optional<fs::path> ensureFolder(std::string_view name) {
  auto p = resolveInProgramFolder(name);
  if (!p) return std::nullopt;
  std::error_code ec;
  if (fs::is_directory(*p, ec)) return p;
  fs::create_directories(*p, ec);
  if (ec) return std::nullopt;
  return p;
}

bool isHiddenName(const fs::path& path) {
  const std::string name = path.filename().string();
  return !name.empty() && name.front() == '.';
}

}  // namespace platform
