#include "platform/profile.h"

#include <unistd.h>

#include <algorithm>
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
std::string_view trimView(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}

std::string trimName(std::string_view text) { return std::string(trimView(text)); }

// The line's pieces as views into it, so that a reader of a whole file copies
// only what it keeps; the forms below copy them.
bool headerView(std::string_view line, std::string_view& name) {
  const std::string_view t = trimView(line);
  if (t.empty() || t.front() != '[') return false;
  const size_t close = t.find(']');
  name = trimView(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  return true;
}

bool keyView(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view t = trimView(line);
  if (t.empty() || t.front() == ';') return false;
  const size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  key = trimView(t.substr(0, eq));
  value = trimView(t.substr(eq + 1));
  return true;
}

std::string_view unquoteView(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

bool sectionHeader(const std::string& line, std::string& name) {
  std::string_view view;
  if (!headerView(line, view)) return false;
  name = std::string(view);
  return true;
}

bool keyLine(const std::string& line, std::string& key, std::string& value) {
  std::string_view k, v;
  if (!keyView(line, k, v)) return false;
  key = std::string(k);
  value = std::string(v);
  return true;
}

std::string unquote(std::string value) { return std::string(unquoteView(value)); }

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

ProfileFile::ProfileFile(const fs::path& file) {
  auto bytes = readWholeFile(file);
  if (!bytes) return;
  bytes_ = std::move(*bytes);
  // Room for every key up front: the views into it must never move.
  keys_.reserve(bytes_.size());
  // Split as readLines splits, each line looked at as profileRead does.
  const std::string_view data = bytes_;
  Section* current = nullptr;
  for (size_t start = 0; start < data.size();) {
    size_t end = data.find('\n', start);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    std::string_view name, k, v;
    if (headerView(line, name)) {
      // The first section of a name is the one that counts; a later one of
      // the same name is passed over.
      const auto [it, first] = sections_.try_emplace(lcase(name));
      current = first ? &it->second : nullptr;
      continue;
    }
    if (current && keyView(line, k, v)) {
      const size_t at = keys_.size();
      keys_ += lcase(k);
      // A key's first line is the one that counts.
      if (!current->add(std::string_view(keys_).substr(at), unquoteView(v).substr(0, kProfileValueMax)))
        keys_.resize(at);
    }
  }
}

const ProfileFile::Section& ProfileFile::section(std::string_view name) const {
  static const Section none;
  const auto it = sections_.find(lcase(trimView(name)));
  return it == sections_.end() ? none : it->second;
}

const ProfileFile::Section::Entry* ProfileFile::Section::find(std::string_view key, std::size_t hash) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == 0) return nullptr;
    const Entry& entry = entries_[slots_[slot] - 1];
    if (entry.hash == hash && entry.key == key) return &entry;
  }
}

bool ProfileFile::Section::add(std::string_view key, std::string_view value) {
  const std::size_t hash = std::hash<std::string_view>{}(key);
  if (find(key, hash)) return false;
  entries_.push_back({key, value, hash});
  // At most half the slots taken, so a look-up ends soon at an empty one.
  if (entries_.size() * 2 > slots_.size()) {
    slots_.assign(std::max<std::size_t>(16, slots_.size() * 2), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      std::size_t slot = entries_[i].hash & mask;
      while (slots_[slot] != 0) slot = (slot + 1) & mask;
      slots_[slot] = static_cast<std::uint32_t>(i + 1);
    }
    return true;
  }
  std::size_t slot = hash & (slots_.size() - 1);
  while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
  slots_[slot] = static_cast<std::uint32_t>(entries_.size());
  return true;
}

std::string ProfileFile::Section::value(std::string_view key) const {
  const std::string folded = lcase(trimView(key));
  const Entry* entry = find(folded, std::hash<std::string_view>{}(folded));
  return entry ? std::string(entry->value) : std::string();
}

std::string ProfileSection::value(std::string_view key) const {
  const auto it = values_.find(lcase(trimName(key)));
  return it == values_.end() ? std::string() : it->second;
}

}  // namespace platform
