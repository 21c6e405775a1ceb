#include "platform/profile.h"

#include <unistd.h>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::vector<std::string> readLines(const fs::path& file, bool& exists) {
  std::vector<std::string> lines;
  const auto bytes = readWholeFile(file);
  exists = bytes.has_value();
  if (!bytes) return lines;
  const std::string& data = *bytes;
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find('\n', start);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Trims blanks and tabs, which the profile functions ignore around names.
std::string trimName(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return std::string(text.substr(b, e - b));
}

bool sectionHeader(const std::string& line, std::string& name) {
  const std::string t = trimName(line);
  if (t.empty() || t.front() != '[') return false;
  const size_t close = t.find(']');
  name = trimName(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

bool keyLine(const std::string& line, std::string& key, std::string& value) {
  const std::string t = trimName(line);
  if (t.empty() || t.front() == ';') return false;
  const size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = trimName(t.substr(0, eq));
  value = trimName(t.substr(eq + 1));
  return true;
}

std::string unquote(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

bool validName(std::string_view name) {
  if (trimName(name).empty()) return false;
  for (char c : name)
    if (c == '\r' || c == '\n' || c == '\0' || c == '=') return false;
  // A name that opens like a section or a comment would not read back as a key.
  const char first = trimName(name).front();
  return first != '[' && first != ';';
}

bool validSection(std::string_view name) {
  if (trimName(name).empty()) return false;
  for (char c : name)
    if (c == '\r' || c == '\n' || c == '\0' || c == ']') return false;
  return true;
}

bool writeWhole(const fs::path& file, const std::vector<std::string>& lines) {
  std::string data;
  for (const auto& line : lines) {
    data += line;
    data += "\r\n";
  }
  fs::path dir = file.parent_path();
  if (dir.empty()) dir = ".";
  std::string pattern = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return false;
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = done == data.size() && ::fsync(fd) == 0;
  ::close(fd);
  std::error_code ec;
  if (ok) {
    // Keep the old file's permission bits; a new file gets the usual 0644.
    auto perms = fs::status(file, ec).permissions();
    if (ec) perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(name.data(), perms, ec);
    fs::rename(name.data(), file, ec);
    if (!ec) return true;
  }
  fs::remove(name.data(), ec);
  return false;
}

}  // namespace

std::string profileRead(const fs::path& file, std::string_view section, std::string_view key) {
  bool exists = false;
  const auto lines = readLines(file, exists);
  bool inSection = false;
  bool sectionSeen = false;
  for (const auto& line : lines) {
    std::string name, k, v;
    if (sectionHeader(line, name)) {
      // The first section of a name is the one that counts.
      if (inSection) return {};
      inSection = !sectionSeen && equalsNoCase(name, trimName(section));
      sectionSeen = sectionSeen || inSection;
      continue;
    }
    if (inSection && keyLine(line, k, v) && equalsNoCase(k, trimName(key))) {
      v = unquote(v);
      if (v.size() > kProfileValueMax) v.resize(kProfileValueMax);
      return v;
    }
  }
  return {};
}

namespace {

// A file's lines with the one section's keys found once, so that each write
// into it is a look-up instead of a walk over the file.
struct SectionEdit {
  std::vector<std::string> lines;
  std::string section;
  size_t sectionLine = std::string::npos;
  size_t lastContent = std::string::npos;         // the section's last line that is not blank
  std::unordered_map<std::string, size_t> keyAt;  // the first line of each key, by its lower-case name

  void index() {
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string name, k, v;
      if (sectionHeader(lines[i], name)) {
        if (sectionLine != std::string::npos) break;
        if (equalsNoCase(name, trimName(section))) {
          sectionLine = i;
          lastContent = i;
        }
        continue;
      }
      if (sectionLine == std::string::npos) continue;
      if (keyLine(lines[i], k, v)) keyAt.try_emplace(lcase(k), i);
      if (!trimName(lines[i]).empty()) lastContent = i;
    }
  }

  // Keys stand before the section's blank tail, so a new line there moves no indexed key.
  void put(std::string_view key, std::string_view value) {
    std::string cleanValue(value);
    for (auto& c : cleanValue)
      if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    std::string newLine = std::string(key) + "=" + cleanValue;
    const std::string folded = lcase(trimName(key));
    if (const auto it = keyAt.find(folded); it != keyAt.end()) {
      lines[it->second] = std::move(newLine);
      return;
    }
    if (sectionLine == std::string::npos) {
      lines.push_back("[" + section + "]");
      sectionLine = lines.size() - 1;
      lines.push_back(std::move(newLine));
    } else {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastContent + 1), std::move(newLine));
    }
    lastContent = lastContent == std::string::npos ? lines.size() - 1 : lastContent + 1;
    keyAt.emplace(folded, lastContent);
  }
};

}  // namespace

bool profileWrite(const fs::path& file, std::string_view section, std::string_view key, std::string_view value) {
  return profileWriteAll(file, section, {{std::string(key), std::string(value)}});
}

bool profileWriteAll(const fs::path& file, std::string_view section, const ProfileEntries& entries) {
  if (!validSection(section)) return false;
  bool allTaken = true;
  ProfileEntries valid;
  for (const auto& e : entries) {
    if (validName(e.first))
      valid.push_back(e);
    else
      allTaken = false;
  }
  if (valid.empty()) return allTaken;

  bool exists = false;
  SectionEdit edit{readLines(file, exists), std::string(section)};
  if (!exists) {
    std::error_code ec;
    if (fs::exists(file, ec)) return false;  // there but unreadable
  }
  edit.index();
  for (const auto& [key, value] : valid) edit.put(key, value);
  return writeWhole(file, edit.lines) && allTaken;
}

ProfileSection::ProfileSection(const fs::path& file, std::string_view section) {
  bool exists = false;
  bool inSection = false;
  for (const auto& line : readLines(file, exists)) {
    std::string name, k, v;
    if (sectionHeader(line, name)) {
      // The first section of a name is the one that counts.
      if (inSection) return;
      inSection = equalsNoCase(name, trimName(section));
      continue;
    }
    if (inSection && keyLine(line, k, v)) {
      v = unquote(v);
      if (v.size() > kProfileValueMax) v.resize(kProfileValueMax);
      values_.try_emplace(lcase(k), std::move(v));
    }
  }
}

std::string ProfileSection::value(std::string_view key) const {
  const auto it = values_.find(lcase(trimName(key)));
  return it == values_.end() ? std::string() : it->second;
}

}  // namespace platform
