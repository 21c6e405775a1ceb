// Whole-file reads and writes: every reader of small files (INI files, /proc
// entries) takes its bytes through here, and files that must never be seen
// half written are replaced through here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes; nullopt when it cannot be opened.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Writes the bytes to a new file beside the target with the given permissions,
// flushed to disk, then moves it into place: a reader sees the old file or the
// whole new one. With replace false an existing file is kept and the call fails.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::filesystem::perms perms,
                     bool replace = true);

}  // namespace platform
