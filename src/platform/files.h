// Whole-file reads: every reader of small files (INI files, /proc entries)
// takes its bytes through here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The file's bytes; nullopt when it cannot be opened.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace platform
