// INI files as the system's programs use them: section and key names without
// regard to case, values trimmed and unquoted, at most 254 characters read
// back, writes that keep every other line in place. Text is Windows-1250.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr size_t kProfileValueMax = 254;

// Empty when the file, the section or the key is missing.
std::string profileRead(const std::filesystem::path& file, std::string_view section, std::string_view key);

// Creates the file, the section and the key as needed; replaces an existing
// value in place. False when the key or section is not a valid name or the
// file cannot be written. CR and LF inside the value become blanks.
bool profileWrite(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value);

}  // namespace platform
