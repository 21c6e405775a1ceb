// INI files as the system's programs use them: section and key names without
// regard to case, values trimmed and unquoted, at most 254 characters read
// back, writes that keep every other line in place. Text is Windows-1250.
#pragma once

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

}  // namespace platform
