// INI files as the system's programs use them: section and key names without
// regard to case, values trimmed and unquoted, at most 254 characters read
// back, writes that keep every other line in place. Text is Windows-1250.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

inline constexpr size_t kProfileValueMax = 254;

// Empty when the file, the section or the key is missing.
std::string profileRead(const std::filesystem::path& file, std::string_view section, std::string_view key);

// Creates the file, the section and the key as needed; replaces an existing
// value in place. False when the key or section is not a valid name or the
// file cannot be written. CR and LF inside the value become blanks.
bool profileWrite(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value);

// The writes of profileWrite for each pair in turn, the file read and written
// once. False when a pair was refused (the others still go in) or the file
// could not be written.
using ProfileEntries = std::vector<std::pair<std::string, std::string>>;
bool profileWriteAll(const std::filesystem::path& file, std::string_view section, const ProfileEntries& entries);

// One section as profileRead finds its keys, read from the file once: for
// the look-ups of a whole file, which would each read it again.
class ProfileSection {
 public:
  ProfileSection() = default;
  ProfileSection(const std::filesystem::path& file, std::string_view section);
  // Empty when the key is missing.
  std::string value(std::string_view key) const;

 private:
  std::unordered_map<std::string, std::string> values_;  // by the key's lower-case name
};

// Every section of a file as ProfileSection finds it, the file read once:
// for look-ups across many sections of one large file. Its values are kept as
// views into the file's bytes, so it is neither copied nor moved.
class ProfileFile {
 public:
  class Section {
   public:
    // Empty when the key is missing.
    std::string value(std::string_view key) const;

   private:
    friend class ProfileFile;
    struct Entry {
      std::string_view key;  // lower case
      std::string_view value;
      std::size_t hash;
    };
    // The entry of a lower-case key, or nullptr.
    const Entry* find(std::string_view key, std::size_t hash) const;
    // False when the key already has its entry.
    bool add(std::string_view key, std::string_view value);

    std::vector<Entry> entries_;        // each key's first line, in the file's order
    std::vector<std::uint32_t> slots_;  // open addressing over entries_: index + 1, or 0 for none
  };

  explicit ProfileFile(const std::filesystem::path& file);
  ProfileFile(const ProfileFile&) = delete;
  ProfileFile& operator=(const ProfileFile&) = delete;

  // An empty section when the file has none of that name.
  const Section& section(std::string_view name) const;
  std::string value(std::string_view section, std::string_view key) const { return this->section(section).value(key); }

 private:
  std::string bytes_;
  std::string keys_;                                   // the keys' lower-case names, one after the other
  std::unordered_map<std::string, Section> sections_;  // by the section's lower-case name
};

}  // namespace platform
